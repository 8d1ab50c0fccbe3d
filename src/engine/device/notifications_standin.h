#pragma once
// Both notification services on the desktop and in tests: one schedule, kept in the data folder
// ("notifications.json", replaced atomically on every change) and listed again at the next start,
// with each reminder replaced by its id.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/device/journal.h"
#include "engine/device/notifications.h"

namespace engine {

struct ScheduledNotification {
    enum class Kind { Local, Float };
    Kind kind = Kind::Local;
    int id = 0;
    std::int64_t fireAtUnixMs = 0;
    std::string title;  // local only
    std::string text;   // the message
    int type = 0;       // float only
    std::string play;   // float only
    int theme = 0;      // float only

    friend bool operator==(const ScheduledNotification&, const ScheduledNotification&) = default;
};

class NotificationsStandIn final : public LocalNotifications, public FloatNotifications {
public:
    static constexpr const char* kFile = "notifications.json";

    // Reads the schedule an earlier run left and lists it in the log and the journal.
    NotificationsStandIn(std::filesystem::path dataDir, const WallClock& clock,
                         DeviceJournal& journal);

    void schedule(const LocalNotification& notification) override;
    void cancel(int id) override;
    void cancelAll() override;
    void send(int id, int type, const std::string& message, const std::string& play,
              std::int64_t delayMilliseconds, int theme) override;
    int hasNotificationShowed() override;
    int notificationType() override;
    int notificationUserAction() override;
    void cancelAllSystemNotification() override;

    // Everything scheduled, local and floating, in the order first scheduled.
    const std::vector<ScheduledNotification>& scheduled() const { return schedule_; }

private:
    void put(ScheduledNotification n);
    void load();
    void save();

    std::filesystem::path file_;
    const WallClock& clock_;
    DeviceJournal& journal_;
    std::vector<ScheduledNotification> schedule_;
};

}  // namespace engine
