/*
 * Answers Android calls from a configured phone profile and writes them to the device journal.
 * Settings become an AndroidStandInConfig first, which the constructor takes over; preferences,
 * country and installed packages are then read from it. Opened links and intents are kept in lists
 * and passed to Foreground as a round trip. File calls rest on externalFilesDir: uriForFile takes
 * it as the one root it exposes, and the picture builder saves there when it exists. UI work goes
 * through the uiThread_ queue, either just posted or waited for with a time limit.
 */
#include "engine/device/android_standin.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/io/image.h"

namespace engine {

// --- SharedPreferences

int SharedPreferences::getInt(const std::string& key, int defaultValue) const {
    // The stored type must match exactly, with no conversion: an entry held as float 1.0 and read
    // here with default 5 gives 5. The other getters work the same way.
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

bool SharedPreferences::getBoolean(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const bool* v = std::get_if<bool>(&it->second);
    return v ? *v : defaultValue;
}

float SharedPreferences::getFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string SharedPreferences::getString(const std::string& key,
                                         const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

// --- configuration

AndroidStandInConfig AndroidStandInConfig::fromSettings(const Settings& settings,
                                                        std::filesystem::path dataDir) {
    // The profile and the data folder are filled in first, so the early returns below still carry
    // them and lack only the preferences.
    AndroidStandInConfig config;
    config.profile = settings.device;
    config.dataDir = std::move(dataDir);
    const json::Value& doc = settings.document;
    auto device = doc.find("device");
    if (device == doc.end() || !device->is_object()) return config;
    auto files = device->find("sharedPreferences");
    if (files == device->end()) return config;
    if (!files->is_object()) {
        log::error("Settings: device.sharedPreferences is not an object; it is ignored");
        return config;
    }
    for (const auto& [name, members] : files->items()) {
        if (!members.is_object()) {
            log::error("Settings: device.sharedPreferences." + name + " is not an object");
            continue;
        }
        std::map<std::string, SharedPreferences::Value> values;
        for (const auto& [key, value] : members.items()) {
            // The integer test must come before the general number test, which accepts integers
            // too. So 3 becomes an int and 3.0 a float, and getFloat finds only the second.
            if (value.is_boolean())
                values[key] = value.get<bool>();
            else if (value.is_number_integer())
                values[key] = value.get<int>();
            else if (value.is_number())
                values[key] = value.get<float>();
            else if (value.is_string())
                values[key] = value.get<std::string>();
            else
                log::error("Settings: device.sharedPreferences." + name + "." + key +
                           " is not a bool, number or string");
        }
        config.sharedPreferences[name] = SharedPreferences(std::move(values));
    }
    return config;
}

// --- AndroidStandIn

namespace {

std::string describe(const Intent& intent) {
    std::string out = "action=" + intent.action;
    if (!intent.type.empty()) out += " type=" + intent.type;
    if (!intent.data.empty()) out += " data=" + intent.data;
    for (const auto& [key, value] : intent.extras) out += " " + key + "=" + value;
    for (const auto& [key, values] : intent.arrayExtras) {
        out += " " + key + "=[";
        for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + values[i];
        out += "]";
    }
    if (intent.flags) out += " flags=" + std::to_string(intent.flags);
    if (!intent.chooserTitle.empty()) out += " chooser=" + intent.chooserTitle;
    return out;
}

}  // namespace

// The journal and the foreground are held by reference and must outlive this object. The toasts
// may be null; the calls that would show one then skip it.
AndroidStandIn::AndroidStandIn(AndroidStandInConfig config, DeviceJournal& journal,
                               Foreground& foreground, Toasts* toasts)
    : config_(std::move(config)), journal_(journal), foreground_(foreground), toasts_(toasts) {}

std::string AndroidStandIn::currentActivity() {
    std::string activity = config_.profile.packageName + ".MainActivity";
    journal_.call("android", "currentActivity", activity);
    return activity;
}

std::string AndroidStandIn::packageName() {
    journal_.call("android", "getPackageName", config_.profile.packageName);
    return config_.profile.packageName;
}

std::string AndroidStandIn::networkCountryIso() {
    journal_.call("android", "getNetworkCountryIso", config_.profile.country);
    return config_.profile.country;
}

SharedPreferences AndroidStandIn::sharedPreferences(const std::string& name) {
    auto it = config_.sharedPreferences.find(name);
    journal_.call("android", "getSharedPreferences",
                  name + (it == config_.sharedPreferences.end() ? " (none)" : ""));
    return it == config_.sharedPreferences.end() ? SharedPreferences{} : it->second;
}

void AndroidStandIn::setSharedPreferences(const std::string& name, SharedPreferences prefs) {
    config_.sharedPreferences[name] = std::move(prefs);
}

bool AndroidStandIn::isPackageInstalled(const std::string& package) {
    const auto& installed = config_.profile.installedPackages;
    bool yes = std::find(installed.begin(), installed.end(), package) != installed.end();
    journal_.call("android", "getPackageInfo", package + (yes ? " installed" : " not installed"));
    return yes;
}

void AndroidStandIn::openUrl(const std::string& url) {
    journal_.call("android", "openURL", url);
    urls_.push_back(url);
    if (toasts_) toasts_->show("Opens " + url);
    foreground_.roundTrip(url.starts_with("mailto:") ? "mail" : "link");
}

void AndroidStandIn::startActivity(const Intent& intent) {
    journal_.call("android", "startActivity", describe(intent));
    intents_.push_back(intent);
    // Either the message/rfc822 type or a mailto: address is enough. Any other intent is treated
    // as a share, one with the VIEW action included.
    const bool mail = intent.type == "message/rfc822" || intent.data.starts_with("mailto:");
    if (toasts_) toasts_->show(mail ? "Mail composer opens" : "Share sheet opens");
    foreground_.roundTrip(mail ? "mail" : "share");
}

std::string AndroidStandIn::uriForFile(const std::string& authority,
                                       const std::filesystem::path& file) {
    // This call writes its own journal entry, so getExternalFilesDir appears ahead of
    // getUriForFile. Without a folder the root is empty and every file is refused.
    std::optional<std::filesystem::path> root = externalFilesDir();
    // Both paths are absolute and normalised before the comparison, which works on the text alone,
    // so the file need not exist. With root /d/ext, /d/ext/a/b.jpg gives a/b.jpg, while /d/x.jpg
    // gives ../x.jpg and is refused.
    const std::filesystem::path absolute = std::filesystem::absolute(file).lexically_normal();
    std::filesystem::path relative;
    if (root) relative = absolute.lexically_relative(root->lexically_normal());
    const bool inside = root && !relative.empty() && *relative.begin() != "..";
    if (authority != config_.fileProviderAuthority || !inside) {
        journal_.call("android", "getUriForFile", absolute.string() + " refused");
        throw std::runtime_error(
            authority != config_.fileProviderAuthority
                ? "Couldn't find meta-data for provider with authority " + authority
                : "Failed to find configured root that contains " + absolute.string());
    }
    std::string uri = "content://" + authority + "/external_files/" + relative.generic_string();
    journal_.call("android", "getUriForFile", uri);
    return uri;
}

std::optional<std::filesystem::path> AndroidStandIn::externalFilesDir() {
    std::optional<std::filesystem::path> dir;
    // An empty setting plays a phone that offers no external folder: nothing is made and the
    // result is nullopt.
    if (!config_.profile.externalFilesFolder.empty()) {
        namespace fs = std::filesystem;
        // A setting, so outside input: it names a folder inside the data folder and nowhere else.
        const fs::path data = fs::absolute(config_.dataDir).lexically_normal();
        fs::path folder = config_.profile.externalFilesFolder;
        folder = (folder.is_relative() ? data / folder : folder).lexically_normal();
        // With data folder /d, the setting "ext" gives /d/ext and the relative path ext; "../x"
        // gives /x and ../x, which is refused; "." gives the data folder itself. An absolute
        // setting has to pass the same test.
        const fs::path relative = folder.lexically_relative(data);
        // The folder is made on demand. create_directories returns false for one that already
        // exists, so the error code decides and not the result.
        std::error_code ec;
        // The data folder itself would share the store and everything else in it.
        if (relative.empty() || *relative.begin() == ".." || relative == ".") {
            log::error("The setting device.externalFilesFolder ('" +
                       config_.profile.externalFilesFolder + "') leads outside the data folder '" +
                       data.string() + "'; the phone offers no external files folder");
        } else if (fs::create_directories(folder, ec); ec)
            log::error("External files folder '" + folder.string() +
                       "' cannot be made: " + ec.message());
        else
            dir = std::filesystem::absolute(folder).lexically_normal();
    }
    journal_.call("android", "getExternalFilesDir", dir ? dir->string() : "null");
    return dir;
}

void AndroidStandIn::runOnUiThread(std::function<void()> work) {
    journal_.call("android", "runOnUiThread");
    uiThread_.post(std::move(work));
}

bool AndroidStandIn::runOnUiThreadAndWait(std::function<void()> work,
                                          std::chrono::milliseconds limit) {
    journal_.call("android", "runOnUiThreadAndWait");
    // On the UI thread itself the work runs at once and the limit does not apply. Posting it and
    // waiting here would block the very thread that has to run it.
    if (uiThread_.isThisThread()) {
        work();
        return true;
    }
    struct Done {
        std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
    };
    // Shared ownership, because after a timeout this call returns while the posted work may still
    // run and then write to Done. On this stack it would be gone by then.
    auto done = std::make_shared<Done>();
    uiThread_.post([done, work = std::move(work)] {
        // Run before the lock is taken: wait_for must regain the mutex to return, so slow work
        // holding it would keep the caller past its limit.
        work();
        std::lock_guard lock(done->mutex);
        done->done = true;
        done->cv.notify_all();
    });
    std::unique_lock lock(done->mutex);
    // The predicate covers work that finished before the wait began, when the notification is
    // already past, and spurious wake-ups.
    if (done->cv.wait_for(lock, limit, [&] { return done->done; })) return true;
    log::warning("The UI thread did not answer within " + std::to_string(limit.count()) + " ms");
    journal_.record("android", JournalKind::Note, "uiThreadTimeout",
                    std::to_string(limit.count()) + " ms");
    return false;
}

bool AndroidStandIn::captureScreenToJpeg(const std::filesystem::path& file) {
    std::optional<ScreenPixels> screen = screenReader_ ? screenReader_() : std::nullopt;
    // Becomes true only through a successful write. A missing screen, a failed encoding or a
    // failed write leaves it false, and the journal entry then ends in "failed".
    bool ok = false;
    if (!screen) {
        log::error("Screen capture: there is no drawn screen to read");
    } else {
        std::string error;
        auto jpeg = encodeJpeg({screen->rgb, screen->width, screen->height, PixelFormat::Rgb8},
                               kDefaultJpegQuality, &error);
        if (!jpeg)
            log::error("Screen capture could not be encoded: " + error);
        else
            ok = writeFileAtomic(file, *jpeg);
    }
    journal_.call("android", "captureScreen", file.string() + (ok ? "" : " failed"));
    return ok;
}

std::unique_ptr<AskFriendImageBuilder> AndroidStandIn::newAskFriendImageBuilder(int mode,
                                                                                int columns,
                                                                                int rows,
                                                                                int keyCount) {
    journal_.call("askFriend", "new",
                  std::to_string(mode) + "," + std::to_string(columns) + "," +
                      std::to_string(rows) + "," + std::to_string(keyCount));
    AskFriendPicture picture;
    picture.mode = mode;
    picture.columns = columns;
    picture.rows = rows;
    // A negative count would turn into a huge size as size_t, so it is clamped to zero. The keys
    // start as spaces.
    picture.keys.assign(static_cast<std::size_t>(std::max(0, keyCount)), U' ');
    // The picture needs a folder even when the phone offers none, so the data folder takes its
    // place.
    std::filesystem::path folder = externalFilesDir().value_or(config_.dataDir);
    return std::make_unique<AskFriendImageStandIn>(std::move(picture), std::move(folder), painter_,
                                                   journal_);
}

}  // namespace engine
