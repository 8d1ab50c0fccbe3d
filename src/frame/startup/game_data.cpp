/*
 * Brings the app from its first scene to the mode selection. The state routine is the backbone: it
 * settles the preferences and theme, waits for the configuration download, applies the stored or
 * built-in configuration, runs the checks that depend on it and then lets the preloaded scene in.
 * The early progress routine moves the same `process` value until `isUpdateFinish` is set, so the
 * two never drive the bar together. The download writes a file that the applying step reads back,
 * so `downLoadPath` has to be set before either runs.
 */
#include "frame/startup/game_data.h"

// [SECTION] counters
// [SECTION] start
// [SECTION] state routine and first-run state
// [SECTION] download
// [SECTION] applying the server configuration
// [SECTION] resources and the progress bar

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_play_pref_constant.h"
#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/dates.h"
#include "engine/io/json.h"
#include "engine/io/text.h"
#include "engine/ui/rect_transform.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/device_link.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "frame/util/vx_crestlet_util.h"
#include "frame/widgets/canvas_match.h"

namespace {

// The presence of this key marks the first-run state as written, so nothing may store it before
// writeFirstRunDefaults has run.
constexpr const char* kTotalcoinKey = "Totalcoin";
constexpr const char* kThemeKey = "Theme";
constexpr const char* kPurchaseTypeKey = "PurchaseType";
constexpr const char* kInstallDateKey = "installDate";
// Plays the same part for Connect: while it is absent, the Connect keys are written afresh.
constexpr const char* kConnectCoinKey = "space_coin";
constexpr const char* kDateTimePattern = "yyyy-MM-dd HH:mm:ss";
constexpr int kFirstRunHints = 8;
constexpr int kLikelyPayer = 1;
constexpr int kUnlikelyPayer = 2;
// This 2 is a value of KEY_NO_AD, while the 2 of kUnlikelyPayer is stored under "PurchaseType";
// the two are not interchangeable.
constexpr int kAdFree = 2;
constexpr float kEarlyProgressEnd = 0.6f;

// Network countries whose players are likely to pay.
constexpr std::array<std::string_view, 7> kLikelyPayerCountries{"US", "GB", "CA", "AU",
                                                                "NZ", "FR", "DE"};

// Only for code that runs while an engine exists, as the pointer is dereferenced at once.
engine::Engine& engineNow() {
    return *engine::Engine::current();
}

engine::Preferences& prefs() {
    return engineNow().prefs();
}

int removeAdsState() {
    return prefs().getInt(vx_PlayPrefConstant::KEY_NO_AD, 0);
}

// Whether the bar is still short of `limit`: summed hundredths and tenths drift off the exact
// value, and one step too many would overshoot it.
bool below(float process, float limit) {
    // The margin is half of the smallest step, 0.01: a sum of 0.5999 counts as having reached 0.6,
    // while 0.59 still gets its step.
    return process < limit - 0.005f;
}

engine::DateTime localNow() {
    return engineNow().world().clock().nowLocal();
}

// A document whose root holds a Strategies object: worth keeping as the stored copy.
bool hasStrategies(std::string_view text) {
    engine::json::Result<engine::json::Value> parsed = engine::json::parse(text);
    if (!parsed || !parsed->is_object()) return false;
    auto it = parsed->find("Strategies");
    return it != parsed->end() && it->is_object();
}

// The members of the document's Strategies that map one by one, applied together. The last
// resort when no whole document maps: every value that reads is better than none.
bool applyMembersThatRead(frame::ServerConfig& holder, std::string_view text,
                          const std::string& source) {
    engine::json::Result<engine::json::Value> parsed = engine::json::parse(text);
    if (!parsed || !parsed->is_object()) return false;
    auto strategies = parsed->find("Strategies");
    if (strategies == parsed->end() || !strategies->is_object()) return false;
    // Each member is first tried alone in a small document of its own, and only those the holder
    // takes are collected. With members A and B of which only A maps, the final document is
    // {"Strategies": {"A": ...}}.
    engine::json::Value usable = engine::json::Value::object();
    for (auto it = strategies->begin(); it != strategies->end(); ++it) {
        engine::json::Value one = {{"Strategies", {{it.key(), it.value()}}}};
        if (holder.Apply(one.dump(), source + " (" + it.key() + ")")) usable[it.key()] = it.value();
    }
    engine::json::Value root = {{"Strategies", usable}};
    // The collected members go in as one document, so the result does not depend on which member
    // was tried last.
    return holder.Apply(root.dump(), source);
}

}  // namespace

// [SECTION] counters ---------------------------------------------------------------------------

int GameData::CompleteLevelCount() {
    return prefs().getInt(kCompleteLevelCountKey, 0);
}

void GameData::CompleteLevelCount(int value) {
    prefs().setInt(kCompleteLevelCountKey, value);
}

int GameData::CompleteAdDisplayCount() {
    // A negative cache means "not read yet"; the preference is then read once and later calls
    // answer from memory.
    if (_CompleteAdDisplayCount < 0)
        _CompleteAdDisplayCount = prefs().getInt(kCompleteAdDisplayCountKey, 0);
    return _CompleteAdDisplayCount;
}

void GameData::CompleteAdDisplayCount(int value) {
    // Comparing through the getter loads the cache first, so even the first write of a process is
    // checked against the stored count.
    if (value == CompleteAdDisplayCount()) return;
    _CompleteAdDisplayCount = value;
    prefs().setInt(kCompleteAdDisplayCountKey, value);
}

// [SECTION] start ------------------------------------------------------------------------------

void GameData::awake() {
    // Number and date texts are en-US and the frame loop runs at 60 Hz in every engine, so of the
    // process settings only the touch handling is left to fix here.
    engineNow().input().setMultiTouchEnabled(false);
}

void GameData::start() {
    startSecondAnalytics();
    // Set before the routines start, because both keeping the download and applying the copy use
    // it; it stays empty when there is no data folder.
    if (auto path = engineNow().paths().dataFile(kConfigFileName)) downLoadPath = path->string();
    // The state routine's first step (first-run state, theme) runs before the others begin.
    startRoutine(stateRoutine(), "state");
    startRoutine(resourceRoutine(), "resources");
    startRoutine(earlyProgressRoutine(), "early progress");
    // The full name takes the theme's number at this call, so the state routine's first step must
    // already have set the theme: Ocean gives "SelectMode_1". The load must also be held before
    // that routine reaches CutTo, which it cannot do earlier because the download waits for at
    // least one frame.
    SceneLoader::Preload("SelectMode");
}

void GameData::startSecondAnalytics() {
    engine::DeviceServices* device = frame::DeviceLink::current();
    if (!device) {
        engine::log::info("GameData: no second analytics service on this device");
        return;
    }
    // The answer comes on the service's own thread: it only passes the news on.
    device->secondAnalytics().initialize([](const std::string& status) {
        if (status != engine::SecondAnalytics::kAvailable) {
            engine::log::error(
                "GameData: the second analytics service's dependencies are not available "
                "(status: " +
                status + "); it stays off");
            return;
        }
        if (frame::AppServices* services = frame::AppServices::current())
            services->secondAnalyticsReady();
    });
}

// [SECTION] state routine and first-run state --------------------------------------------------

engine::Routine GameData::stateRoutine() {
    engine::Preferences& store = prefs();
    if (!store.hasKey(kTotalcoinKey)) writeFirstRunDefaults();
    showThemeBackground();
    // The holder has to exist before the download, since keepDownload lets it judge the reply.
    if (frame::AppServices* services = frame::AppServices::current())
        serverConfig_ = services->makeServerConfig();
    else
        engine::log::error(
            "GameData: no server configuration holder is linked; the server configuration is "
            "not applied");

    engine::Routine download = downloadRoutine();
    // Waits for the download to end, successful or not, so that a configuration fetched now is
    // applied in this same start.
    co_await std::move(download);

    if (engine::Object* canvas = world().find("Canvas"))
        CanvasMatch::canvasSize = engine::RectTransform::of(*canvas).size();
    // Must come before the Connect keys, whose starting balance is read from the applied
    // configuration.
    applyServerConfig();
    // A player without the Connect balance gets fresh keys, including the copy flag, and so never
    // enters the second branch. That branch is for a player who has a balance but no flag yet.
    if (!store.hasKey(kConnectCoinKey))
        writeConnectFirstRunKeys();
    else if (!store.hasKey(ShareClass::isCopyOldEnglishLevel))
        copyOlderConnectProgress();
    checkInstallDate();
    // Ends the early progress loop even when no configuration could be applied; otherwise both
    // loops would add to `process`.
    isUpdateFinish = true;

    while (below(process, 1)) {
        process += 0.1f;
        setBar(process);
        co_await engine::seconds(0.01f);
    }
    // The steps start from wherever the early loop stopped and need not land on 1, so the final
    // fill is set exactly.
    setBar(1);
    // The full bar gets the rest of this frame before the held scene is let in.
    co_await engine::endOfFrame();
    SceneLoader::CutTo();
}

void GameData::writeFirstRunDefaults() {
    engine::Preferences& store = prefs();
    store.setInt("Sound", 1);
    store.setInt("finishnum", 0);
    store.setInt("fen", 0);
    store.setInt("choujL", -1);
    store.setFloat("lbanben", 4.24f);
    store.setInt("Tosc", 0);
    store.setString("anzhuandate", engine::culture::shortDate(localNow()));
    store.setInt("Nohins", 0);
    store.setInt("rateSnum", 0);
    store.setInt(kThemeKey, static_cast<int>(Theme::Ocean));
    // Runs before the save, so the balance key that marks the first run as done is saved together
    // with the other defaults.
    importEarlierVersion();
    store.save();
}

void GameData::importEarlierVersion() {
    // Without the earlier version's file every value reads as its default.
    engine::SharedPreferences earlier;
    if (engine::AndroidRuntime* android = frame::DeviceLink::android())
        earlier = android->sharedPreferences(kEarlierVersionPrefs);
    // An earlier balance of 25 carries over as 25; 0, a negative number or an absent key gives the
    // 8 first-run hints.
    int hints = earlier.getInt("ap", 0);
    engine::Preferences& store = prefs();
    // The balance never goes below 0: a negative one can only be a damaged file.
    store.setInt(kTotalcoinKey, hints > 0 ? hints : kFirstRunHints);
    // The key is written in either case, and the earlier purchase then raises it from 0 to 2.
    store.setInt(vx_PlayPrefConstant::KEY_NO_AD, 0);
    if (earlier.getBoolean("purchaseHint", false))
        store.setInt(vx_PlayPrefConstant::KEY_NO_AD, kAdFree);
    if (earlier.getBoolean("adblk2", false)) store.setInt("rted", 1);
}

void GameData::showThemeBackground() {
    // The fallback here is Space, although a first run stores Ocean: it applies to preferences
    // that already hold a balance but no theme.
    int stored = prefs().getInt(kThemeKey, static_cast<int>(Theme::Space));
    if (stored != static_cast<int>(Theme::Space) && stored != static_cast<int>(Theme::Ocean)) {
        // No scene exists for another number: the app would never leave this scene.
        engine::log::warning("GameData: the stored theme " + std::to_string(stored) +
                             " is unknown; the Ocean theme is used");
        // Only the value in memory is corrected. A stored 7 stays in the preferences and is turned
        // into Ocean again on the next start.
        stored = static_cast<int>(Theme::Ocean);
    }
    // SceneLoader builds scene names from this value, so it has to be one of the two known numbers
    // before anything is preloaded.
    ShareClass::theme = static_cast<Theme>(stored);
    for (std::size_t i = 0; i < BGs.size(); ++i)
        if (engine::Object* bg = BGs[i].get()) bg->setActive(static_cast<int>(i) == stored);
}

void GameData::writeConnectFirstRunKeys() {
    engine::Preferences& store = prefs();
    store.setInt("space_finishnum", 0);
    store.setInt("space_nowL", 0);
    store.setInt("space_spel", -1);
    // Storing this key is what keeps later starts from resetting Connect. Without a holder the
    // balance starts at 0.
    store.setInt(kConnectCoinKey, serverConfig_ ? serverConfig_->InitialCoins() : 0);
    store.setInt("space_RateL", 0);
    store.setInt("space_Review", 0);
    store.setInt(ShareClass::isCopyOldEnglishLevel, 1);
    store.setFloat(ShareClass::space4_6NewUser, 4.6f);
    store.save();
}

// Runs once per installation: the flag stored here keeps a later start from overwriting the
// "English" counters with the "space_" ones. Counters that are absent are copied as 0.
void GameData::copyOlderConnectProgress() {
    engine::Preferences& store = prefs();
    store.setInt(ShareClass::isCopyOldEnglishLevel, 1);
    store.setInt("Englishfinishnum", store.getInt("space_finishnum", 0));
    store.setInt("EnglishnowL", store.getInt("space_nowL", 0));
    store.setInt("space_selectLanguage", 0);
    store.save();
}

// The first start only records the date; later starts measure against it. This runs after the
// region rules, so once the days have passed it replaces a "likely" mark they made in the same
// start.
void GameData::checkInstallDate() {
    engine::Preferences& store = prefs();
    if (!store.hasKey(kInstallDateKey)) {
        store.setString(kInstallDateKey,
                        engine::culture::formatDateTime(localNow(), kDateTimePattern));
        return;
    }
    std::string text = store.getString(kInstallDateKey);
    std::optional<engine::DateTime> installed = engine::culture::parseDateTime(text);
    if (!installed) {
        engine::log::warning("GameData: the stored install date '" + text +
                             "' does not read; the purchase type stays as it is");
        return;
    }
    // With a limit of 15, a player at 14 days keeps the stored purchase type and one at 15 becomes
    // an unlikely payer, unless adverts have been removed.
    if (localNow().daysSince(*installed) >= kUnlikelyPayerDays && removeAdsState() != kAdFree)
        store.setInt(kPurchaseTypeKey, kUnlikelyPayer);
}

// [SECTION] download ---------------------------------------------------------------------------

engine::Routine GameData::downloadRoutine() {
    // Giving up the first frame lets start() go on to begin the other routines and preload the
    // next scene before any file or network work is done here.
    co_await engine::nextFrame();
    if (!loadCrossStrategy()) co_return;

    engine::Engine& e = engineNow();
    // The request paths begin with a slash, so trailing ones are stripped from the host; a setting
    // of just "/" becomes empty and counts as not set.
    std::string host = e.settings().servers.config;
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty()) {
        engine::log::warning(
            "GameData: no configuration server is set (settings: servers.config); the stored or "
            "the built-in configuration is used");
        keepDownload(false, {});
        co_return;
    }
    std::string url = host + (ShareClass::isTestMode ? kTestConfigRequestPath : kConfigRequestPath);
    // Shared because the completion callback reads the reply's text from it, so the callback holds
    // its own reference.
    auto request = std::make_shared<engine::http::Request>(e.http().get(std::move(url)));
    bool success = false;
    std::string text;
    // The callback writes to `success` and `text` by reference. Both live in this routine's frame,
    // which stays in place while the wait below is pending.
    engine::Routine wait =
        kxUtil::vx_CrestletUtil::DoHttpRequest(this, request, [&success, &text, request](bool ok) {
            success = ok;
            if (ok) text = std::string(request->text());
        });
    co_await std::move(wait);
    // Called for a failure too, so the outcome is logged in one place; a failure leaves the stored
    // copy untouched.
    keepDownload(success, text);
}

bool GameData::loadCrossStrategy() {
    std::optional<Model::Data::vx_UpdateConfig> config =
        Model::Data::vx_UpdateConfig::LoadLocalUpdateConfig(kCrossConfigPath);
    if (!config) return false;
    Model::vx_GameStrady* strady = Model::vx_GameStrady::Instance();
    // Without an instance there is nowhere to put the strategy, but the configuration did load, so
    // the download still goes ahead.
    if (!strady) return true;
    strady->UpdateBean = config->update;
    // The mapped strategy is never missing as such; the document tells whether it has one.
    std::optional<std::string> text = engineNow().resources().loadText(kCrossConfigPath);
    // The resource is parsed a second time as plain JSON because an absent or null "strategy" has
    // to leave the current one in place. A resource without text gives an empty result, which
    // fails the test below.
    engine::json::Result<engine::json::Value> parsed =
        text ? engine::json::parse(*text) : engine::json::Result<engine::json::Value>{};
    if (parsed && parsed->is_object() && parsed->contains("strategy") &&
        !(*parsed)["strategy"].is_null())
        strady->_strategy(std::move(config->strategy));
    return true;
}

void GameData::keepDownload(bool success, std::string_view text) {
    engine::log::info(std::string("success") + (success ? "True" : "False"));
    if (!success) return;
    engine::log::info("Success UpdateJsonFile");
    if (text.empty()) {
        engine::log::warning(
            "GameData: the configuration server sent nothing; the stored copy "
            "stays");
        return;
    }
    // A reply that is no configuration (an error page with a good status, or Strategies that do
    // not map) must not replace a good copy: the copy is what the next start applies.
    frame::ServerConfig* holder = serverConfig_.get();
    // The holder's own verdict decides when there is one. Without it only the shape is checked:
    // {"Strategies": {}} passes, {"Strategies": []} does not.
    if (holder ? !holder->Accept(text, "the configuration server") : !hasStrategies(text)) {
        engine::log::warning(
            "GameData: the configuration server's reply is no usable configuration; the "
            "stored copy stays");
        return;
    }
    // Checked last, so a missing folder is reported only when there was a usable configuration to
    // keep.
    if (downLoadPath.empty()) {
        engine::log::error("GameData: no data folder to keep the configuration in");
        return;
    }
    // applyServerConfig reads this file back later in the same start.
    engine::writeFileAtomic(downLoadPath, text);
}

// [SECTION] applying the server configuration --------------------------------------------------

void GameData::applyServerConfig() {
    engine::log::info("SetShareClassDataFromJson");
    std::error_code ec;
    // Evaluated after the download has ended, so a copy kept a moment ago counts. With the error
    // code, a path that cannot be examined counts as not stored instead of throwing.
    const bool stored = !downLoadPath.empty() && std::filesystem::exists(downLoadPath, ec);
    // Sources are tried from best to last resort: the stored copy, the built-in document as a
    // whole, then its single members. Each is tried only if those before it failed.
    if (frame::ServerConfig* holder = serverConfig_.get()) {
        bool applied = false;
        if (stored) {
            if (std::optional<std::string> copy = engine::readFile(downLoadPath))
                applied = holder->Accept(*copy, downLoadPath);
            if (!applied)
                engine::log::warning("GameData: the stored configuration " + downLoadPath +
                                     " is not usable; the built-in one is applied");
        }
        if (!applied) {
            std::optional<std::string> builtIn =
                engineNow().resources().loadText(SearchJsonFilePathStr);
            if (builtIn) applied = holder->Accept(*builtIn, SearchJsonFilePathStr);
            if (!applied) {
                engine::log::error(std::string("GameData: neither the stored nor the built-in "
                                               "server configuration (") +
                                   SearchJsonFilePathStr +
                                   ") has usable Strategies; the built-in values that read are "
                                   "used, the rest stay empty");
                if (builtIn)
                    applied = applyMembersThatRead(*holder, *builtIn, SearchJsonFilePathStr);
            }
        }
        // Lets the early progress loop stop now; the state routine sets the flag later in any
        // case.
        if (applied) isUpdateFinish = true;
    }
    // Made only while no download has ever been kept.
    if (stored) return;
    applyRegionRules();
}

void GameData::applyRegionRules() {
    std::string code;
    // The code is made upper case to match the country table, so "us" is found as "US".
    if (engine::AndroidRuntime* android = frame::DeviceLink::android())
        code = engine::culture::toUpper(android->networkCountryIso());
    else
        engine::log::info("GameData: no telephony service; the region is unknown");
    // The "CN" fallback serves only the reward choice below. The payer test uses the raw code, so
    // an unknown region counts as unlikely.
    ShareClass::SimRegionStr = code.empty() ? "CN" : code;

    engine::Preferences& store = prefs();
    bool likely = std::find(kLikelyPayerCountries.begin(), kLikelyPayerCountries.end(), code) !=
                  kLikelyPayerCountries.end();
    // An unlikely region is stored whatever the advert state. In a likely region a player without
    // adverts keeps the purchase type already stored.
    if (!likely)
        store.setInt(kPurchaseTypeKey, kUnlikelyPayer);
    else if (removeAdsState() != kAdFree)
        store.setInt(kPurchaseTypeKey, kLikelyPayer);

    std::vector<std::string> paying;
    if (serverConfig_) paying = serverConfig_->PayCountry();
    // The configuration's entries are compared with their quotation marks included, so region US
    // is looked up as "US" with the quotes as part of the text.
    const std::string quoted = "\"" + ShareClass::SimRegionStr + "\"";
    // Without a holder the list is empty, which gives the reward for countries that do not pay.
    ShareClass::EncourageVedioReward =
        std::find(paying.begin(), paying.end(), quoted) != paying.end()
            ? ShareClass::payCountryEncourageVedioReward
            : ShareClass::NopayCountryEncourageVedioReward;
}

// [SECTION] resources and the progress bar -----------------------------------------------------

engine::Routine GameData::resourceRoutine() {
    // The dialogs are initialised before the first wait, while the atlases may take longer; the
    // state routine does not wait for either.
    DialogManager::Init();
    engine::Routine atlases = GameResources::Init();
    co_await std::move(atlases);
}

engine::Routine GameData::earlyProgressRoutine() {
    // At 0.01 per 0.02 seconds the bar needs at least about 1.2 seconds to reach 0.6. It then
    // rests there until the state routine takes over, so a slow download never shows as finished.
    while (below(process, kEarlyProgressEnd) && !isUpdateFinish) {
        process += 0.01f;
        setBar(process);
        co_await engine::seconds(0.02f);
    }
}

void GameData::setBar(float fill) {
    // Without a bar in the scene only the drawing is skipped; `process` still advances and the
    // start-up completes.
    if (engine::Image* bar = progressBar.get()) bar->setFillAmount(fill);
}
