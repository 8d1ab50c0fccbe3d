/*
 * Checks what the reporting code sends to three services: analytics, a second analytics service
 * and attribution. Plain events go to the first service at once and to the second only while
 * FirebaseInited is true. Milestone reports compare the adverts and levels counted since the last
 * report with what is required, send a verdict to analytics, and tell attribution only when the
 * verdict is good. The tests read the device journal for what was sent and the preferences for the
 * counts and the once-per-install marks. The session tests also make sure that the key stays out
 * of all logs.
 */
#include "services/flurry_manager.h"

#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "app_harness.h"
#include "cross/model/vx_play_pref_constant.h"
#include "engine/device/device_services.h"
#include "frame/startup/game_data.h"
#include "frame/state/device_link.h"
#include "services/flurry_helper.h"

namespace {

// One constant feeds both the settings file and the later search through the logs, so the search
// looks for exactly the key in use.
constexpr const char* kApiKey = "K7UH7SN1J3BE5EG0FO5S";

// The app on the fixture resources, its settings carrying the analytics secrets.
class FlurryTest : public ::testing::Test {
protected:
    FlurryTest() {
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the engine is remade and reads it. Only milestones 15 and 30 get a
        // token.
        std::ofstream(h.dataDir() / engine::Settings::kFileName)
            << R"({"analytics": {"primaryApiKey": ")" << kApiKey
            << R"(", "attributionTokens": {"15": "tok015", "30": "tok030"}}})";
        h.kill();  // the settings are read as the engine is made
    }

    // The way the start-up hears of the second service: the flag is set on its pool thread.
    void secondServiceReady() {
        // The callback must be registered before makeReady is called, and it sets the flag only
        // for the available status, so any other outcome leaves the second service silent.
        h.device().secondAnalytics().initialize([](const std::string& status) {
            if (status == engine::SecondAnalytics::kAvailable) FlurryManager::FirebaseInited = true;
        });
        h.device().secondAnalytics().makeReady();
    }

    engine::DeviceJournal& journal() { return h.device().journal(); }
    engine::Preferences& prefs() { return h.prefs(); }

    enginetest::AppHarness h{enginetest::fixtureResources()};
};

using Flow = std::vector<std::string>;

TEST_F(FlurryTest, TheSecondServiceHearsEventsOnlyOnceReady) {
    FlurryManager::LogEvent("[Game]Win", {{"level", "3"}, {"time", "41"}});
    FlurryManager::LogEvent("LAUNCH");
    FlurryManager::FirebaseLog("[Hint]use", "count", 2);
    // FirebaseLog addresses the second service alone, so its event is missing from the first
    // service's list as well.
    EXPECT_EQ(journal().flow("analytics", true),
              (Flow{"logEvent [Game]Win level=3 time=41", "logEvent LAUNCH"}));
    EXPECT_TRUE(journal().find("analytics2").empty());

    secondServiceReady();
    ASSERT_TRUE(FlurryManager::FirebaseInited.load());
    // Clears the entries from before and during the second service's start, leaving only the
    // events logged below to compare.
    journal().clear();
    FlurryManager::LogEvent("[Game]Win", FlurryManager::GetDictionary("level", 4));
    FlurryManager::LogEvent("[Game]Lose", {{"level", "5"}, {"time", "12"}});
    FlurryManager::LogEvent("LAUNCH");
    FlurryManager::FirebaseLog("[Hint]use", "count", 2);
    FlurryManager::FirebaseLog("[Help]open", "page", "two");
    FlurryManager::FirebaseLog("[Sound]off");
    EXPECT_EQ(journal().flow("analytics", true),
              (Flow{"logEvent [Game]Win level=4", "logEvent [Game]Lose level=5 time=12",
                    "logEvent LAUNCH"}));
    // The second service gets one event per parameter: Lose with level and time arrives as two
    // events, while the first service gets it as one. An event without parameters is still sent
    // once.
    EXPECT_EQ(journal().flow("analytics2", true),
              (Flow{"logEvent [Game]Win level=4", "logEvent [Game]Lose level=5",
                    "logEvent [Game]Lose time=12", "logEvent LAUNCH", "logEvent [Hint]use count=2",
                    "logEvent [Help]open page=two", "logEvent [Sound]off"}));
}

TEST_F(FlurryTest, MilestoneLevelsJudgeAdvertsAndWonLevels) {
    struct Case {
        int ads, levels;
        const char* status;
        const char* cheat;  // "" = none
    };
    // One advert and 13 levels are enough for milestone 15, while 12 levels fall short. Each
    // shortfall has its own word, and a third one stands for both together.
    const Case cases[] = {
        {1, 13, "yes", ""},
        {0, 13, "no", "adsnotenough"},
        {1, 12, "no", "levelsnotenough"},
        {0, 0, "no", "bothnotenough"},
    };
    for (const Case& c : cases) {
        // The mark left by the passing case would by itself keep attribution quiet. Deleting it
        // makes sure that the later cases send nothing because of their counts.
        prefs().deleteKey("ADjust_Level_Complete_15");
        GameData::CompleteAdDisplayCount(c.ads);
        GameData::CompleteLevelCount(c.levels);
        journal().clear();
        // The argument is one below the level number, so 14 reports level 15 and 29 reports level
        // 30.
        FlurryManager::AdjustReport(14);

        Flow expected{std::string("logEvent AdjustStatus levelcomplete15=") + c.status};
        if (*c.cheat)
            expected.push_back(std::string("logEvent MaybeCheat levelcomplete15=") + c.cheat);
        EXPECT_EQ(journal().flow("analytics", true), expected) << c.ads << "/" << c.levels;
        EXPECT_EQ(journal().flow("attribution", true),
                  *c.cheat ? Flow{} : Flow{"trackEvent milestone 15"});
        // The fallback of -1 tells a stored 0 from a missing key. Both counts start again after
        // each report, whether the verdict was yes or no.
        EXPECT_EQ(prefs().getInt(FlurryManager::kCompleteAdDisplayCountKey, -1), 0);
        EXPECT_EQ(prefs().getInt(FlurryManager::kCompleteLevelCountKey, -1), 0);
    }
}

TEST_F(FlurryTest, EachMilestoneReachesAttributionOncePerInstall) {
    for (int round = 0; round < 2; ++round) {
        // The counts are set again in each round because the report resets them; without this the
        // second round would fail on its counts and prove nothing about the mark.
        GameData::CompleteAdDisplayCount(2);
        GameData::CompleteLevelCount(13);
        FlurryManager::AdjustReport(29);
    }
    EXPECT_EQ(journal().count("analytics", "logEvent"), 2u);
    EXPECT_EQ(journal().flow("attribution", true), Flow{"trackEvent milestone 30"});
    EXPECT_EQ(prefs().getInt("ADjust_Level_Complete_30", 0), 1);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Info, "ADjust_Level_Complete_30"));

    // Levels without a milestone, and one whose token is not configured, send nothing.
    FlurryManager::ADjustLevelCompleteReport(16);
    // Level 60 is a milestone without a token: it is logged as a warning and not marked as sent,
    // so the mark cannot block a later report once a token is configured.
    FlurryManager::ADjustLevelCompleteReport(60);
    EXPECT_EQ(journal().count("attribution", "trackEvent"), 1u);
    EXPECT_FALSE(prefs().hasKey("ADjust_Level_Complete_60"));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "ADjust_Level_Complete_60"));
}

TEST_F(FlurryTest, NoReportWithAdvertsRemovedOrOffAMilestone) {
    GameData::CompleteAdDisplayCount(5);
    GameData::CompleteLevelCount(20);
    // 13 stands for level 14, which is no milestone. The next report would be one, but adverts are
    // removed by then. Both must return before touching the counts, which stay at 5 and 20.
    FlurryManager::AdjustReport(13);
    prefs().setInt(vx_PlayPrefConstant::KEY_NO_AD, 2);
    FlurryManager::AdjustReport(14);

    EXPECT_TRUE(journal().find("analytics").empty());
    EXPECT_TRUE(journal().find("attribution").empty());
    EXPECT_EQ(prefs().getInt(FlurryManager::kCompleteAdDisplayCountKey, -1), 5);
    EXPECT_EQ(prefs().getInt(FlurryManager::kCompleteLevelCountKey, -1), 20);
}

TEST_F(FlurryTest, TheReportReadsTheCurrentSearchLevel) {
    FlurryManager::AdjustReport();
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "no Search level"));

    // The level comes through a replaceable function. Until one is set, the call without an
    // argument only logs a warning; here it returns 14, and with no adverts or levels counted the
    // verdict is that both fall short.
    FlurryManager::currentSearchLevel = [] { return 14; };
    FlurryManager::AdjustReport();
    EXPECT_EQ(journal().flow("analytics", true),
              (Flow{"logEvent AdjustStatus levelcomplete15=no",
                    "logEvent MaybeCheat levelcomplete15=bothnotenough"}));
}

TEST_F(FlurryTest, TheSessionStartsWithTheSecretKeyThatNoLogLineHolds) {
    h.world().createObject("Flurry")->addComponent<FlurryHelper>();
    FlurryManager::LogEvent("LAUNCH");
    h.step(0.1);
    EXPECT_TRUE(h.device().analytics().sessionStarted());
    // The session start has to be the first entry, ahead of the event logged right after the
    // helper was made. The journal says only that a key is set, not what it is.
    EXPECT_EQ(journal().flow("analytics", true).front(),
              "startSession crashReporting=1 logEnabled=1 logLevel=2 messaging=1 apiKey=set");
    EXPECT_FALSE(h.log().contains(engine::LogLevel::Warning, "Analytics:"));

    for (const engine::LogLine& line : h.log().lines())
        EXPECT_EQ(line.text.find(kApiKey), std::string::npos) << line.text;
    for (const engine::JournalEntry& entry : journal().entries())
        EXPECT_EQ(entry.detail.find(kApiKey), std::string::npos) << entry.detail;
}

TEST_F(FlurryTest, ASceneMayChangeTheSessionOptions) {
    // Only two options differ from the defaults, so the expected line keeps crash reporting and
    // logging on. No frame runs before the check: the session must start while the component is
    // being added.
    FlurryHelper::Setup setup;
    setup.Messaging = false;
    setup.LogLevel = 4;
    h.world().createObject("Flurry")->addComponent<FlurryHelper>(setup);
    EXPECT_EQ(journal().flow("analytics", true),
              Flow{"startSession crashReporting=1 logEnabled=1 logLevel=4 messaging=0 apiKey=set"});
}

}  // namespace
