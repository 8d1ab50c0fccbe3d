#pragma once
// The phone's local-notification service and the app package's floating-notification plug-in
// (com.kx.notificationview.FloatNotificationManager), as the games schedule reminders with them.

#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string ticker;
    std::chrono::milliseconds delay{0};  // from now; zero or less shows it at once
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string smallIcon;
    float smallIconColor[3] = {0, 0, 0};  // red, green, blue in 0..1
    std::string largeIcon;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    // Replaces a scheduled notification with the same id.
    virtual void schedule(const LocalNotification& notification) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
};

class FloatNotifications {
public:
    virtual ~FloatNotifications() = default;
    // The plug-in's static "send"; replaces one with the same id.
    virtual void send(int id, int type, const std::string& message, const std::string& play,
                      std::int64_t delayMilliseconds, int theme) = 0;
    // Its static ints "sHasNotificationShowed", "sNotificationType", "sNotificationUserAction".
    virtual int hasNotificationShowed() = 0;
    virtual int notificationType() = 0;
    virtual int notificationUserAction() = 0;
    virtual void cancelAllSystemNotification() = 0;
};

}  // namespace engine
