/*
 * Builds the app's settings from two optional JSON files. Each file is read and parsed alone, the
 * user's is patched over the shipped one, and the merged document is mapped onto a plain text
 * struct before being moved into Settings. That middle step is where secrets get wrapped and where
 * the platform name and analytics keys are checked by hand. If the merged document does not map,
 * loading falls back to the shipped file alone and then to the built-in defaults, so a caller is
 * given usable settings either way.
 */
#include "engine/io/settings.h"

#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/io/format.h"

namespace engine {

// The mapJson overloads sit in the namespace of their types because the mapping layer finds them
// by argument-dependent lookup. After a first mismatch the remaining members in a chain are
// skipped.
void mapJson(json::Fields& f, ServerHosts& v) {
    f("config", v.config)("promotion", v.promotion)("promotionAppCode", v.promotionAppCode);
}

void mapJson(json::Fields& f, DeviceProfile& v) {
    f("packageName", v.packageName)("country", v.country)("simRegion", v.simRegion);
    f("systemLanguage", v.systemLanguage)("installedPackages", v.installedPackages);
    f("externalFilesFolder", v.externalFilesFolder);
}

void mapJson(json::Fields& f, AdvertOutcomes& v) {
    f("interstitialFill", v.interstitialFill)("rewardedFill", v.rewardedFill);
    f("bannerFill", v.bannerFill);
}

void mapJson(json::Fields& f, StoreOutcomes& v) {
    f("initFailure", v.initFailure)("purchaseOutcome", v.purchaseOutcome);
}

namespace {

// The file as written; the secrets go from here straight into Secret.
struct SettingsText {
    std::string platform = "android";
    ServerHosts servers;
    std::string archivePassword;
    // Kept as raw JSON because the token table's member names are data, which a mapping by fixed
    // names cannot list. It stays null when the member is missing or null.
    json::Value analytics;
    DeviceProfile device;
    AdvertOutcomes adverts;
    StoreOutcomes store;
};

void mapJson(json::Fields& f, SettingsText& v) {
    f("platform", v.platform)("servers", v.servers)("archivePassword", v.archivePassword);
    f("analytics", v.analytics)("device", v.device)("adverts", v.adverts)("store", v.store);
}

// The settings file's text, or nothing when it is missing or broken (logged without its text).
std::optional<json::Value> readSettingsFile(const std::filesystem::path& path) {
    std::optional<std::string> text = readFile(path);
    if (!text) return std::nullopt;
    json::Result<json::Value> parsed = json::parse(*text);
    if (!parsed) {
        // Only the position is logged: the parser's own message can quote the text it last read,
        // which may be a secret.
        log::error("Settings file '" + path.string() + "' is not valid JSON at " +
                   parsed.error.where() + "; it is ignored");
        return std::nullopt;
    }
    // A patch that is not an object would replace the whole base document when merged, so it is
    // refused here.
    if (!parsed->is_object()) {
        log::error("Settings file '" + path.string() +
                   "' does not hold a JSON object; it is ignored");
        return std::nullopt;
    }
    return std::move(*parsed);
}

// Messages of the mapping layer name the member and the types, never a value.
void logMappingError(const std::string& what, const json::Error& error) {
    log::error("Settings " + what + ": member " + error.where() + ": " + error.message +
               "; the defaults are used");
}

}  // namespace

// The value is set only at the very end, so an early return carries an error and never half-filled
// settings.
json::Result<Settings> Settings::fromJson(const json::Value& document) {
    json::Result<Settings> result;
    json::Result<SettingsText> text = json::map<SettingsText>(document);
    if (!text) {
        result.error = std::move(text.error);
        return result;
    }
    Settings settings;
    // Android needs no assignment, being the default of both structs; any other name is an error,
    // and the comparison is case-sensitive.
    if (text->platform == "editor") {
        settings.platform = Platform::Editor;
    } else if (text->platform != "android") {
        result.error.path = "platform";
        result.error.message = "expected \"android\" or \"editor\"";
        return result;
    }
    settings.servers = std::move(text->servers);
    settings.archivePassword = Secret(std::move(text->archivePassword));
    settings.device = std::move(text->device);
    settings.adverts = text->adverts;
    settings.store = std::move(text->store);

    if (!text->analytics.is_null()) {
        if (!text->analytics.is_object()) {
            result.error.path = "analytics";
            result.error.message = "expected an object";
            return result;
        }
        const json::Value& analytics = text->analytics;
        // These members are looked up directly, so a null here fails as a wrong type instead of
        // reading as missing.
        if (auto key = analytics.find("primaryApiKey"); key != analytics.end()) {
            if (!key->is_string()) {
                result.error.path = "analytics.primaryApiKey";
                result.error.message = "expected a string";
                return result;
            }
            settings.analytics.primaryApiKey = Secret(key->get<std::string>());
        }
        if (auto tokens = analytics.find("attributionTokens"); tokens != analytics.end()) {
            if (!tokens->is_object()) {
                result.error.path = "analytics.attributionTokens";
                result.error.message = "expected an object";
                return result;
            }
            for (const auto& [level, token] : tokens->items()) {
                // The member name is the level: "15": "abc123" is stored under 15. One bad name or
                // token fails the whole document, and the error quotes neither.
                std::optional<int> number = culture::parseInt(level);
                if (!number || !token.is_string()) {
                    result.error.path = "analytics.attributionTokens";
                    result.error.message = "expected level numbers mapped to strings";
                    return result;
                }
                settings.analytics.attributionTokens[*number] = Secret(token.get<std::string>());
            }
        }
    }

    // The secrets are erased from a copy, as the caller's document is const. Erasing by name needs
    // an object, which the mapping above has already ensured; a name that is absent is no error.
    settings.document = document;
    settings.document.erase("archivePassword");
    settings.document.erase("analytics");
    result.value = std::move(settings);
    return result;
}

Settings Settings::load(const std::filesystem::path& resourceRoot,
                        const std::filesystem::path& dataFolder) {
    const std::filesystem::path basePath = resourceRoot / kFileName;
    const std::filesystem::path userPath = dataFolder / kFileName;
    json::Value base = readSettingsFile(basePath).value_or(json::Value::object());
    std::optional<json::Value> user = readSettingsFile(userPath);

    // The patch goes into a copy so that base stays intact for the fallback below. Nested objects
    // merge and arrays are replaced whole: overriding only servers.config keeps the shipped
    // servers.promotion, while an installedPackages list replaces the shipped one.
    json::Value merged = base;
    if (user) merged.merge_patch(*user);
    json::Result<Settings> settings = fromJson(merged);
    if (settings) return std::move(*settings);

    // Overrides that break the mapping are dropped as a whole, keeping the shipped settings.
    if (user) {
        logMappingError("overrides '" + userPath.string() + "'", settings.error);
        settings = fromJson(base);
        if (settings) return std::move(*settings);
    }
    // By now the error comes from the shipped file alone, either because there were no overrides
    // or because the second attempt failed too.
    logMappingError("file '" + basePath.string() + "'", settings.error);
    return Settings{};
}

}  // namespace engine
