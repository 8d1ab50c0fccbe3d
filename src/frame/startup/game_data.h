#pragma once
// The start-up of the app, on the scene "Splash": the first-run state of the preferences and the
// earlier native version's balance, the theme, the Cross strategy, the server strategy
// configuration (fetched on every start, kept in the data folder, applied from the copy or the
// built-in one), the region rules, the Connect first-run keys, the install date, and the progress
// bar that fills while the mode selection loads behind it. It also keeps two counters that the
// attribution report reads.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "frame/state/app_services.h"

class GameData : public engine::Component {
    ENGINE_COMPONENT("GameData", "GameData")

public:
    static constexpr const char* SearchJsonFilePathStr = "Config/search_test";
    static constexpr const char* kCrossConfigPath = "quillMoor/Config/cross_config";
    static constexpr const char* kConfigFileName = "/glimmer_ash_config";
    static constexpr const char* kConfigRequestPath = "/WordServer/search_test.json";
    static constexpr const char* kTestConfigRequestPath = "/WordServer/search_test_test.json";
    // The earlier native version's shared preferences.
    static constexpr const char* kEarlierVersionPrefs = "award_point_table";
    static constexpr const char* kCompleteLevelCountKey = "Complete_Level_Count";
    static constexpr const char* kCompleteAdDisplayCountKey = "Complete_AdDisplay_Count";
    // Days after the install date from which the player counts as an unlikely payer.
    static constexpr double kUnlikelyPayerDays = 15;

    // --- scene data
    // The Space background (0) and the Ocean one (1).
    std::array<engine::Handle<engine::Object>, 2> BGs;
    engine::Handle<engine::Image> progressBar;

    std::string downLoadPath;
    float process = 0;
    bool isUpdateFinish = false;

    // The stored count of shown adverts as last read or written; -1 until the first read.
    static inline int _CompleteAdDisplayCount = -1;

    // "Complete_Level_Count", read and written straight through (0 when absent).
    static int CompleteLevelCount();
    static void CompleteLevelCount(int value);
    // "Complete_AdDisplay_Count" through the cache: an equal write stores nothing. Main thread
    // only; the advert service hands its show reports over to the main thread first.
    static int CompleteAdDisplayCount();
    static void CompleteAdDisplayCount(int value);

    // The server configuration holder made by the last start; none before one ran.
    static frame::ServerConfig* serverConfig() { return serverConfig_.get(); }

protected:
    void awake() override;
    void start() override;

private:
    engine::Routine stateRoutine();
    engine::Routine downloadRoutine();
    engine::Routine resourceRoutine();
    engine::Routine earlyProgressRoutine();

    void startSecondAnalytics();
    void writeFirstRunDefaults();
    void importEarlierVersion();
    void showThemeBackground();
    // False when the resource yields no configuration: the start-up then fetches nothing.
    bool loadCrossStrategy();
    void keepDownload(bool success, std::string_view text);
    void applyServerConfig();
    void applyRegionRules();
    void writeConnectFirstRunKeys();
    void copyOlderConnectProgress();
    void checkInstallDate();
    void setBar(float fill);

    // Holders live on for the whole process: the games read them after this scene is gone.
    static inline std::unique_ptr<frame::ServerConfig> serverConfig_;
};
