#pragma once
// The app's settings: one JSON file in the resource root ("settings.json") with the user's
// overrides in a file of the same name in the data folder, merged member by member (a null in the
// overrides removes a member). They hold the maker's server hosts, the archive password and the
// analytics keys (secrets: never logged), the device profile the stand-ins report, the outcomes
// the advert and store stand-ins give, and the platform profile.
//
// The file's members, all optional:
//   "platform": "android" | "editor"
//   "servers": {"config": "http://host:port", "promotion": "http://host:port",
//               "promotionAppCode": "..."}
//   "archivePassword": "..."
//   "analytics": {"primaryApiKey": "...", "attributionTokens": {"15": "abc123", ...}}
//   "device": {"packageName", "country", "simRegion", "systemLanguage",
//              "installedPackages": [...], "externalFilesFolder"}
//   "adverts": {"interstitialFill": true, "rewardedFill": true, "bannerFill": true}
//   "store": {"initFailure": "", "purchaseOutcome": "confirm"}
// Other members are kept in `document` for whoever reads them.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "engine/io/secret.h"

namespace engine {

enum class Platform { Android, Editor };

struct ServerHosts {
    std::string config;            // the strategy configuration server, "http://host[:port]"
    std::string promotion;         // the cross-promotion server
    std::string promotionAppCode;  // the app's code in the promotion server's folder names
};

struct AnalyticsKeys {
    Secret primaryApiKey;
    std::map<int, Secret> attributionTokens;  // by milestone level (15, 30, ...)
};

// What the phone around the app reports on the desktop and in tests.
struct DeviceProfile {
    std::string packageName = "com.wordgames.app";
    std::string country;    // the network country as Android reports it ("us"); "" = none
    std::string simRegion;  // the SIM's region ("US"); "" = none
    std::string systemLanguage = "English";
    std::vector<std::string> installedPackages;
    std::string externalFilesFolder;  // "" = the phone offers none
};

struct AdvertOutcomes {
    bool interstitialFill = true;
    bool rewardedFill = true;
    bool bannerFill = true;
};

struct StoreOutcomes {
    std::string initFailure;                  // "" = initialisation succeeds; else the reason
    std::string purchaseOutcome = "confirm";  // "confirm" asks in the window; "success",
                                              // "cancel", "failure" or "pending" answer at once
};

struct Settings {
    Platform platform = Platform::Android;
    ServerHosts servers;
    Secret archivePassword;  // empty = the archives have none
    AnalyticsKeys analytics;
    DeviceProfile device;
    AdvertOutcomes adverts;
    StoreOutcomes store;
    // The merged document without the secret members.
    json::Value document = json::Value::object();

    static constexpr const char* kFileName = "settings.json";

    // Missing files give the defaults silently; a file that does not parse or map is logged with
    // its path and the position only (its text may hold secrets) and left out.
    static Settings load(const std::filesystem::path& resourceRoot,
                         const std::filesystem::path& dataFolder);
    // From an already merged document; nullopt (with the error) when it does not map.
    static json::Result<Settings> fromJson(const json::Value& document);
};

}  // namespace engine
