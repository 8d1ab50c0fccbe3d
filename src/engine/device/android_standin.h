#pragma once
// The Android runtime on the desktop and in tests: answers from a device profile, a UI thread of
// its own, and links and intents that take the app out and back. On the desktop what a phone would
// open elsewhere appears as a toast; tests change the profile and read the calls back.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/android.h"
#include "engine/device/ask_friend_image.h"
#include "engine/device/foreground.h"
#include "engine/device/journal.h"
#include "engine/device/toasts.h"
#include "engine/device/worker_thread.h"
#include "engine/io/settings.h"

namespace engine {

struct AndroidStandInConfig {
    DeviceProfile profile;
    // Shared preferences files by name ("award_point_table"), as the earlier version left them.
    std::map<std::string, SharedPreferences> sharedPreferences;
    // Where relative folders of the profile live, and the folder pictures fall back to.
    std::filesystem::path dataDir;
    std::string fileProviderAuthority = "com.kx.fileprovider";

    // The profile and the earlier version's preferences ("device": {"sharedPreferences":
    // {"award_point_table": {"ap": 12, "purchaseHint": true}}}) from the settings.
    static AndroidStandInConfig fromSettings(const Settings& settings,
                                             std::filesystem::path dataDir);
};

// Reads the screen back from whatever draws it; nullopt when nothing has been drawn.
using ScreenReader = std::function<std::optional<ScreenPixels>()>;

class AndroidStandIn final : public AndroidRuntime {
public:
    AndroidStandIn(AndroidStandInConfig config, DeviceJournal& journal, Foreground& foreground,
                   Toasts* toasts);

    std::string currentActivity() override;
    std::string packageName() override;
    std::string networkCountryIso() override;
    SharedPreferences sharedPreferences(const std::string& name) override;
    bool isPackageInstalled(const std::string& package) override;
    void openUrl(const std::string& url) override;
    void startActivity(const Intent& intent) override;
    std::string uriForFile(const std::string& authority,
                           const std::filesystem::path& file) override;
    std::optional<std::filesystem::path> externalFilesDir() override;
    void runOnUiThread(std::function<void()> work) override;
    bool runOnUiThreadAndWait(std::function<void()> work, std::chrono::milliseconds limit) override;
    bool captureScreenToJpeg(const std::filesystem::path& file) override;
    std::unique_ptr<AskFriendImageBuilder> newAskFriendImageBuilder(int mode, int columns, int rows,
                                                                    int keyCount) override;

    // --- set by the renderer
    void setScreenReader(ScreenReader reader) { screenReader_ = std::move(reader); }
    void setAskFriendPainter(AskFriendPainter painter) { painter_ = std::move(painter); }

    // --- scripting: what the phone reports can change between calls
    DeviceProfile& profile() { return config_.profile; }
    void setSharedPreferences(const std::string& name, SharedPreferences prefs);
    WorkerThread& uiThread() { return uiThread_; }
    const std::vector<Intent>& startedIntents() const { return intents_; }
    const std::vector<std::string>& openedUrls() const { return urls_; }

private:
    AndroidStandInConfig config_;
    DeviceJournal& journal_;
    Foreground& foreground_;
    Toasts* toasts_;
    ScreenReader screenReader_;
    AskFriendPainter painter_;
    std::vector<Intent> intents_;
    std::vector<std::string> urls_;
    WorkerThread uiThread_{"ui"};
};

}  // namespace engine
