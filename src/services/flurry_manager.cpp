/*
 * Sends events to two analytics services and turns Search wins into install-quality milestones.
 * LogEvent reaches both services, while FirebaseLog goes through toSecond alone. AdjustReport
 * compares the advert and level counters with the milestone's thresholds, resets both, and only on
 * success calls ADjustLevelCompleteReport, which uses a stored key to send each level once.
 */
#include "services/flurry_manager.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/format.h"
#include "frame/startup/game_data.h"
#include "frame/state/device_link.h"
#include "frame/state/share_class.h"

namespace {

// Both limits are exclusive: a counter must be above its value, not equal to it.
struct Milestone {
    int levelIndex;
    const char* key;
    int adsAbove;
    int levelsAbove;
};

// For index 14, 1 advert and 13 levels pass, while 12 levels fail because 12 is not above 12.
constexpr Milestone kMilestones[] = {
    {14, "levelcomplete15", 0, 12},    {29, "levelcomplete30", 1, 12},
    {59, "levelcomplete60", 3, 26},    {149, "levelcomplete150", 11, 80},
    {249, "levelcomplete250", 12, 89}, {499, "levelcomplete500", 24, 224},
};

// These are 1-based level numbers, each one more than a levelIndex in kMilestones; a milestone
// added to one table needs its partner in the other.
constexpr int kAttributionLevels[] = {15, 30, 60, 150, 250, 500};

engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

void toSecond(const std::string& name, const engine::EventParameters& parameters) {
    // Events that come before the service is ready are dropped, not queued.
    if (!FlurryManager::FirebaseInited.load()) return;
    if (engine::DeviceServices* device = frame::DeviceLink::current())
        device->secondAnalytics().logEvent(name, parameters);
}

}  // namespace

FlurryManager::Dictionary FlurryManager::GetDictionary(const std::string& key,
                                                       const std::string& value) {
    return {{key, value}};
}

FlurryManager::Dictionary FlurryManager::GetDictionary(const std::string& key, int value) {
    return {{key, std::to_string(value)}};
}

void FlurryManager::LogEvent(const std::string& name, const Dictionary& parameters) {
    if (engine::DeviceServices* device = frame::DeviceLink::current())
        device->analytics().logEvent(name, parameters);
    // One call per parameter, so an empty dictionary sends nothing to the second service, unlike
    // the overload without parameters.
    for (const auto& entry : parameters) toSecond(name, {entry});
}

void FlurryManager::LogEvent(const std::string& name) {
    if (engine::DeviceServices* device = frame::DeviceLink::current())
        device->analytics().logEvent(name);
    toSecond(name, {});
}

void FlurryManager::FirebaseLog(const std::string& name, const std::string& parameterName,
                                const std::string& value) {
    toSecond(name, {{parameterName, value}});
}

void FlurryManager::FirebaseLog(const std::string& name, const std::string& parameterName,
                                int value) {
    toSecond(name, {{parameterName, std::to_string(value)}});
}

void FlurryManager::FirebaseLog(const std::string& name) {
    toSecond(name, {});
}

void FlurryManager::AdjustReport() {
    if (ShareClass::IsRemoveAD()) return;
    if (!currentSearchLevel) {
        engine::log::warning("FlurryManager: no Search level is known; no milestone check");
        return;
    }
    AdjustReport(currentSearchLevel());
}

void FlurryManager::AdjustReport(int levelIndex) {
    if (ShareClass::IsRemoveAD()) return;
    const Milestone* milestone = nullptr;
    for (const Milestone& m : kMilestones)
        if (m.levelIndex == levelIndex) milestone = &m;
    // Other levels leave before the counters are touched, so the counts build up from one
    // milestone to the next.
    if (!milestone) return;

    // Through the start-up's counters, whose cache the advert service keeps up to date.
    int ads = GameData::CompleteAdDisplayCount();
    int levels = GameData::CompleteLevelCount();
    // Both counters restart whether or not the milestone passes, so their values must be read
    // first.
    GameData::CompleteLevelCount(0);
    GameData::CompleteAdDisplayCount(0);

    bool adsEnough = ads > milestone->adsAbove;
    bool levelsEnough = levels > milestone->levelsAbove;
    if (adsEnough && levelsEnough) {
        LogEvent("AdjustStatus", GetDictionary(milestone->key, "yes"));
        // Turns the 0-based index into the level number the attribution table uses: 14 becomes 15.
        ADjustLevelCompleteReport(levelIndex + 1);
        return;
    }
    LogEvent("AdjustStatus", GetDictionary(milestone->key, "no"));
    // With 0 adverts and 13 levels at index 14 the reason is "adsnotenough"; with 0 and 12 it is
    // "bothnotenough".
    const char* reason = !adsEnough && !levelsEnough ? "bothnotenough"
                         : !levelsEnough             ? "levelsnotenough"
                                                     : "adsnotenough";
    LogEvent("MaybeCheat", GetDictionary(milestone->key, reason));
}

void FlurryManager::ADjustLevelCompleteReport(int level) {
    bool isMilestone = false;
    for (int l : kAttributionLevels) isMilestone = isMilestone || l == level;
    if (!isMilestone) return;

    // Level 15 gives "ADjust_Level_Complete_15"; the presence of this key, not its value, marks
    // the level as reported.
    std::string key = engine::culture::format(kMilestoneKeyFormat, level);
    if (prefs().hasKey(key)) return;
    const auto& tokens = engine::Engine::current()->settings().analytics.attributionTokens;
    auto token = tokens.find(level);
    // Without its token the milestone stays unsent, so a build that has it still reports it.
    if (token == tokens.end() || token->second.empty()) {
        engine::log::warning("FlurryManager: no attribution token for " + key);
        return;
    }
    prefs().setInt(key, 1);
    if (engine::DeviceServices* device = frame::DeviceLink::current())
        device->attribution().trackEvent(token->second);
    engine::log::info(key);
}
