#pragma once
// The Android runtime as the games reach it through the engine's bridge: one typed call for each
// thing they ask of the activity, the telephony and package services, intents and the UI thread.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A shared preferences file of the app, as the earlier native version left it.
class SharedPreferences {
public:
    using Value = std::variant<int, bool, float, std::string>;

    SharedPreferences() = default;
    explicit SharedPreferences(std::map<std::string, Value> values) : values_(std::move(values)) {}

    // A missing key, or one of another type, reads as the default, as Android's getters do when
    // they do not throw.
    int getInt(const std::string& key, int defaultValue) const;
    bool getBoolean(const std::string& key, bool defaultValue) const;
    float getFloat(const std::string& key, float defaultValue) const;
    std::string getString(const std::string& key, const std::string& defaultValue) const;
    bool contains(const std::string& key) const { return values_.contains(key); }

private:
    std::map<std::string, Value> values_;
};

// An android.content.Intent, with the members the games fill.
struct Intent {
    static constexpr const char* kActionSend = "android.intent.action.SEND";
    static constexpr const char* kActionView = "android.intent.action.VIEW";
    static constexpr const char* kExtraEmail = "android.intent.extra.EMAIL";
    static constexpr const char* kExtraTitle = "android.intent.extra.TITLE";
    static constexpr const char* kExtraSubject = "android.intent.extra.SUBJECT";
    static constexpr const char* kExtraText = "android.intent.extra.TEXT";
    static constexpr const char* kExtraStream = "android.intent.extra.STREAM";
    static constexpr int kFlagGrantReadUriPermission = 0x00000001;

    std::string action;
    std::string type;  // "image/*", "message/rfc822"
    std::string data;  // "mailto:..." for a mail composer
    std::map<std::string, std::string> extras;
    std::map<std::string, std::vector<std::string>> arrayExtras;
    int flags = 0;
    std::string chooserTitle;  // non-empty: wrapped in a chooser with this title
};

// An 8-bit RGB picture of the whole screen, rows top to bottom, as the renderer reads it back.
struct ScreenPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// The app package's ask-a-friend picture builder: the puzzle is passed cell by cell, then saved.
class AskFriendImageBuilder {
public:
    virtual ~AskFriendImageBuilder() = default;
    virtual void setTableItem(int column, int row, char32_t letter) = 0;
    virtual void setTableItemNotFound(int column, int row) = 0;
    virtual void setTableItemSpecial(int column, int row) = 0;
    virtual void setKeyChar(int index, char32_t letter) = 0;
    // The saved picture's path; empty when nothing was saved.
    virtual std::string saveAsExternalFiles(const std::string& fileName, const std::string& title,
                                            const std::string& caption) = 0;
};

class AndroidRuntime {
public:
    virtual ~AndroidRuntime() = default;

    // The current activity's class name; empty when there is no activity (not on a phone).
    virtual std::string currentActivity() = 0;
    virtual std::string packageName() = 0;
    // TelephonyManager.getNetworkCountryIso: normally two lower-case letters; empty without a SIM.
    virtual std::string networkCountryIso() = 0;
    // Context.getSharedPreferences(name, MODE_PRIVATE): empty when the file does not exist.
    virtual SharedPreferences sharedPreferences(const std::string& name) = 0;
    // PackageManager.getPackageInfo succeeding.
    virtual bool isPackageInstalled(const std::string& package) = 0;
    // The platform's link handler: store pages ("market://", the store's web page), web pages and
    // "mailto:" links. The app leaves for the opened screen and comes back.
    virtual void openUrl(const std::string& url) = 0;
    virtual void startActivity(const Intent& intent) = 0;
    // FileProvider.getUriForFile: a content address for a file under the exposed folder. Throws
    // std::runtime_error for any other file, as the provider does.
    virtual std::string uriForFile(const std::string& authority,
                                   const std::filesystem::path& file) = 0;
    // getExternalFilesDir(null); nullopt when the phone offers none.
    virtual std::optional<std::filesystem::path> externalFilesDir() = 0;

    // activity.runOnUiThread: the work runs later on the UI thread.
    virtual void runOnUiThread(std::function<void()> work) = 0;
    // Runs the work on the UI thread and waits for it at most `limit`. False when the limit passed
    // (the work still runs once the UI thread gets to it).
    virtual bool runOnUiThreadAndWait(std::function<void()> work,
                                      std::chrono::milliseconds limit) = 0;

    // The whole screen, JPEG-encoded at the encoder's default quality, written (replacing) to
    // `file`. False, logged, when there is no screen to read or the file cannot be written.
    virtual bool captureScreenToJpeg(const std::filesystem::path& file) = 0;

    // new com.kx.askfriendimage.AskFriendImageBuilder(mode, activity, columns, rows, keys).
    virtual std::unique_ptr<AskFriendImageBuilder> newAskFriendImageBuilder(int mode, int columns,
                                                                            int rows,
                                                                            int keyCount) = 0;
};

// The answer of a UI-thread call, or nullopt when the wait ran out.
template <typename T>
std::optional<T> callOnUiThread(AndroidRuntime& android, std::function<T()> fn,
                                std::chrono::milliseconds limit) {
    // Shared with the UI thread, which may still write it after a wait that ran out.
    auto result = std::make_shared<std::optional<T>>();
    auto done = std::make_shared<std::atomic<bool>>(false);
    bool inTime = android.runOnUiThreadAndWait(
        [result, done, fn = std::move(fn)] {
            *result = fn();
            done->store(true);
        },
        limit);
    if (!inTime || !done->load()) return std::nullopt;
    return *result;
}

}  // namespace engine
