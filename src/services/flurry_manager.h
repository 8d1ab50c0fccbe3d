#pragma once
// The analytics facade: events to the primary service and, once it is ready, to the second
// service; and the Search game's install-quality milestones for the attribution service.

#include <atomic>
#include <functional>
#include <string>

#include "engine/device/analytics.h"
#include "frame/startup/game_data.h"

class FlurryManager {
public:
    using Dictionary = engine::EventParameters;

    static constexpr const char* kCompleteLevelCountKey = GameData::kCompleteLevelCountKey;
    static constexpr const char* kCompleteAdDisplayCountKey = GameData::kCompleteAdDisplayCountKey;
    static constexpr const char* kMilestoneKeyFormat = "ADjust_Level_Complete_{0}";

    // Set once, from the second service's own thread, when it reports ready.
    static inline std::atomic<bool> FirebaseInited{false};
    // The 0-based index of the Search level being played; installed by the Search game.
    static inline std::function<int()> currentSearchLevel;

    static Dictionary GetDictionary(const std::string& key, const std::string& value);
    static Dictionary GetDictionary(const std::string& key, int value);

    // The primary service gets the event whole; the second service, while ready, one event of
    // the same name per parameter, in order.
    static void LogEvent(const std::string& name, const Dictionary& parameters);
    static void LogEvent(const std::string& name);
    // The second service only, while ready.
    static void FirebaseLog(const std::string& name, const std::string& parameterName,
                            const std::string& value);
    static void FirebaseLog(const std::string& name, const std::string& parameterName, int value);
    static void FirebaseLog(const std::string& name);

    // After a Search win: checks the milestone of the current level against the shown adverts
    // and the won levels counted since the last milestone.
    static void AdjustReport();
    static void AdjustReport(int levelIndex);
    // Sends a level's attribution milestone, once per install.
    static void ADjustLevelCompleteReport(int level);
};
