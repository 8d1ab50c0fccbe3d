// The start-up against a real configuration server on loopback that serves, fails, refuses or
// never answers: what a first start writes, which configuration is applied (the download, the
// copy kept from an earlier start, or the built-in one), the region rules, the earlier version's
// balance, the one-time Connect copy and the install date.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "engine/device/android.h"
#include "frame/startup/game_data.h"
#include "frame/state/share_class.h"
#include "services/flurry_manager.h"
#include "services/new_celue.h"
#include "startup_world.h"
#include "test_server.h"

namespace {

using apptest::StartupWorld;
using engine::testing::CannedServer;
using engine::testing::SilentServer;

// The built-in configuration's starting coins.
constexpr int kBuiltInCoins = 200;
const std::string kDownloaded = apptest::completeConfig(345, "\"BR\"");

std::string httpResponse(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Error") +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}

// A loopback host that refuses every connection.
std::string refusingHost() {
    int port = 0;
    ::close(engine::testing::listenOnLoopback(port));
    return engine::testing::loopbackUrl(port, "");
}

std::string hostOf(const std::string& url) {
    return url.substr(0, url.find('/', std::string("http://").size()));
}

int appliedCoins() {
    return NewCelue::single ? NewCelue::single->config.Strategies.InitialCoins : -1;
}

// --- first start without a configuration server's answer ---------------------------------------

struct NoAnswer {
    const char* name;
    std::function<std::string()> host;  // "" for no server set at all
    double atLeastSeconds;              // of game time before the selection shows
};

TEST(StartupTest, FirstStartWithoutAnAnswerAppliesTheBuiltInConfiguration) {
    CannedServer failing(httpResponse(500, "boom"));
    SilentServer silent;
    const NoAnswer cases[] = {
        {"refused", refusingHost, 0},
        {"failing", [&] { return hostOf(failing.url()); }, 0},
        {"never answers", [&] { return hostOf(silent.url()); }, 4},
        {"no server set", [] { return std::string(); }, 0},
    };
    for (const NoAnswer& c : cases) {
        SCOPED_TRACE(c.name);
        StartupWorld w(c.host());
        w.h.device().android().profile().country = "us";
        w.start();
        ASSERT_TRUE(w.runUntilSelect(c.atLeastSeconds + 3));
        EXPECT_GE(w.world().time().time, c.atLeastSeconds);
        EXPECT_EQ(w.world().sceneName(), "SelectMode_1");

        EXPECT_EQ(w.prefs().getInt("Totalcoin"), 8);
        EXPECT_EQ(w.prefs().getInt("Theme"), 1);
        EXPECT_EQ(w.prefs().getInt("Sound"), 1);
        EXPECT_EQ(w.prefs().getInt("choujL"), -1);
        EXPECT_EQ(w.prefs().getString("anzhuandate"), "1/1/2026");
        EXPECT_EQ(w.prefs().getInt("space_coin"), kBuiltInCoins);
        EXPECT_EQ(w.prefs().getInt("isCopyOldEnglishLevel"), 1);
        // Written once the configuration is applied, after the wait.
        EXPECT_EQ(w.prefs().getString("installDate").rfind("2026-01-01 12:00:0", 0), 0u);
        EXPECT_FALSE(std::filesystem::exists(w.configCopy()));
        EXPECT_TRUE(w.h.log().contains("successFalse"));
        // Region rules: the telephony service's country.
        EXPECT_EQ(ShareClass::SimRegionStr, "US");
        EXPECT_EQ(w.prefs().getInt("PurchaseType"), 1);
        EXPECT_EQ(ShareClass::EncourageVedioReward, 20);
        // The Cross seven-day sign-in, settled against the shipped strategy, which runs the test
        // in every country: a first run joins it.
        EXPECT_NE(w.prefs().getInt("use_sevent_daily_dialog_for_sign_in", -1), -1);
        EXPECT_EQ(w.prefs().getInt("is_sevent_daily_dialog_test_user", -1), 1);
    }
}

TEST(StartupTest, WhileTheServerKeepsSilentTheBarCreepsToSixTenthsAtMost) {
    SilentServer silent;
    StartupWorld w(hostOf(silent.url()));
    w.start();
    engine::Image* bar = nullptr;
    for (int i = 0; i < 150; ++i) {
        w.h.frame();
        if (!bar)
            if (auto* data = w.world().findObjectOfType<GameData>()) bar = data->progressBar.get();
    }
    ASSERT_TRUE(bar);
    EXPECT_EQ(w.world().sceneName(), "Splash");
    EXPECT_GT(bar->fillAmount(), 0.3f);
    EXPECT_LE(bar->fillAmount(), 0.6f + 1e-4f);
    ASSERT_TRUE(w.runUntilSelect(4));
}

// --- region rules ------------------------------------------------------------------------------

struct Region {
    const char* country;  // as the telephony service reports it
    int removeAds;
    const char* region;
    int purchaseType;  // 0: left as it was (absent)
    int reward;
};

TEST(StartupTest, RegionRulesWhileNoDownloadWasEverKept) {
    const Region cases[] = {
        {"us", 0, "US", 1, 20},  // likely payer, paying region
        {"", 0, "CN", 2, 40},    // no SIM: China, unlikely payer
        {"jp", 0, "JP", 2, 20},  // pays for videos, yet an unlikely payer
        {"br", 0, "BR", 2, 40},
        {"gb", 2, "GB", 0, 20},  // bought the ad-free state: the purchase type stays
    };
    const std::string host = refusingHost();
    for (const Region& c : cases) {
        SCOPED_TRACE(c.country);
        StartupWorld w(host);
        w.h.device().android().profile().country = c.country;
        w.prefs().setInt("Totalcoin", 5);  // not a first run: the defaults stay out of the way
        w.prefs().setInt("remove_ads", c.removeAds);
        w.start();
        ASSERT_TRUE(w.runUntilSelect());
        EXPECT_EQ(ShareClass::SimRegionStr, c.region);
        EXPECT_EQ(w.prefs().getInt("PurchaseType", 0), c.purchaseType);
        EXPECT_EQ(ShareClass::EncourageVedioReward, c.reward);
    }
}

// --- with a configuration server ---------------------------------------------------------------

TEST(StartupTest, ADownloadIsKeptAndAppliedAndLaterFailedStartsApplyTheKeptCopy) {
    CannedServer serving(httpResponse(200, kDownloaded));
    {
        StartupWorld w(hostOf(serving.url()));
        w.h.device().android().profile().country = "br";
        w.start();
        ASSERT_TRUE(w.runUntilSelect());
        EXPECT_TRUE(w.h.log().contains("successTrue"));
        EXPECT_TRUE(w.h.log().contains("Success UpdateJsonFile"));
        EXPECT_EQ(engine::readFile(w.configCopy()).value_or(""), kDownloaded);
        EXPECT_EQ(w.prefs().getInt("space_coin"), 345);
        // A kept download means no region rules: the defaults stand.
        EXPECT_EQ(ShareClass::SimRegionStr, "CN");
        EXPECT_EQ(ShareClass::EncourageVedioReward, 20);
        EXPECT_FALSE(w.prefs().hasKey("PurchaseType"));

        // The next start cannot reach the server: the kept copy is applied.
        std::filesystem::remove(w.h.dataDir() / "settings.json");
        w.restart();
        w.start();
        ASSERT_TRUE(w.runUntilSelect());
        EXPECT_TRUE(w.h.log().contains("successFalse"));
        EXPECT_EQ(appliedCoins(), 345);
        EXPECT_EQ(engine::readFile(w.configCopy()).value_or(""), kDownloaded);
    }
}

TEST(StartupTest, AKeptCopyThatDoesNotReadGivesWayToTheBuiltInConfiguration) {
    StartupWorld w(refusingHost());
    ASSERT_TRUE(
        engine::writeFileAtomic(w.configCopy(), "{\"Strategies\": {\"InitialCoins\": \"x\""));
    w.start();
    ASSERT_TRUE(w.runUntilSelect());
    EXPECT_EQ(appliedCoins(), kBuiltInCoins);
    EXPECT_EQ(w.prefs().getInt("space_coin"), kBuiltInCoins);
    EXPECT_TRUE(w.h.log().contains(engine::LogLevel::Warning, "is not usable"));
}

TEST(StartupTest, AReplyThatIsNoConfigurationKeepsTheEarlierCopy) {
    CannedServer garbage(httpResponse(200, "<html>maintenance</html>"));
    StartupWorld w(hostOf(garbage.url()));
    ASSERT_TRUE(engine::writeFileAtomic(w.configCopy(), kDownloaded));
    w.start();
    ASSERT_TRUE(w.runUntilSelect());
    EXPECT_EQ(engine::readFile(w.configCopy()).value_or(""), kDownloaded);
    EXPECT_EQ(appliedCoins(), 345);
}

TEST(StartupTest, WhenNoConfigurationMapsTheBuiltInValuesThatReadAreUsed) {
    // The real resources, but a built-in configuration with two members of the wrong type.
    std::filesystem::path root = enginetest::makeTempDir("startup-resources");
    std::filesystem::path real = *apptest::appResources().resourceRoot;
    for (const auto& entry : std::filesystem::directory_iterator(real))
        if (entry.path().filename() != "Config")
            std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
    std::filesystem::create_directories(root / "Config");
    ASSERT_TRUE(engine::writeFileAtomic(
        root / "Config" / "search_test.json",
        R"({"Strategies": {"InitialCoins": 150, "Video": 5, "HintPrice": "cheap", "BonusWord": 3}})"));
    enginetest::HarnessOptions options;
    options.resourceRoot = root;
    {
        StartupWorld w(refusingHost(), options);
        w.start();
        ASSERT_TRUE(w.runUntilSelect());
        EXPECT_TRUE(w.h.log().contains(engine::LogLevel::Error, ") has usable Strategies"));
        EXPECT_EQ(appliedCoins(), 150);
        EXPECT_EQ(NewCelue::single->config.Strategies.BonusWord, 3);
        EXPECT_EQ(w.prefs().getInt("space_coin"), 150);
    }
    std::filesystem::remove_all(root);
}

// --- the earlier version, Connect's keys and the install date -----------------------------------

struct Earlier {
    const char* name;
    bool present;
    int ap;
    bool purchaseHint, adblk2;
    int totalcoin, removeAds;
    bool rted;
};

TEST(StartupTest, TheFirstRunImportsTheEarlierVersionsBalanceAndFlags) {
    const Earlier cases[] = {
        {"absent", false, 0, false, false, 8, 0, false},
        {"bought everything", true, 35, true, true, 35, 2, true},
        {"spent every hint", true, 0, false, true, 8, 0, true},
        {"damaged balance", true, -4, false, false, 8, 0, false},
    };
    const std::string host = refusingHost();
    for (const Earlier& c : cases) {
        SCOPED_TRACE(c.name);
        StartupWorld w(host);
        if (c.present)
            w.h.device().android().setSharedPreferences(
                "award_point_table",
                engine::SharedPreferences(
                    {{"ap", c.ap}, {"purchaseHint", c.purchaseHint}, {"adblk2", c.adblk2}}));
        w.start();
        ASSERT_TRUE(w.runUntilSelect());
        EXPECT_EQ(w.prefs().getInt("Totalcoin"), c.totalcoin);
        EXPECT_EQ(w.prefs().getInt("remove_ads", -1), c.removeAds);
        EXPECT_EQ(w.prefs().hasKey("rted"), c.rted);
    }
}

TEST(StartupTest, OlderConnectProgressIsCopiedOnce) {
    StartupWorld w(refusingHost());
    w.prefs().setInt("Totalcoin", 5);
    w.prefs().setInt("space_coin", 90);
    w.prefs().setInt("space_finishnum", 41);
    w.prefs().setInt("space_nowL", 42);
    w.prefs().setInt("space_selectLanguage", 3);
    w.start();
    ASSERT_TRUE(w.runUntilSelect());
    EXPECT_EQ(w.prefs().getInt("Englishfinishnum"), 41);
    EXPECT_EQ(w.prefs().getInt("EnglishnowL"), 42);
    EXPECT_EQ(w.prefs().getInt("space_selectLanguage", -1), 0);
    EXPECT_EQ(w.prefs().getInt("space_coin"), 90);

    w.prefs().setInt("space_finishnum", 60);
    w.restart();
    w.start();
    ASSERT_TRUE(w.runUntilSelect());
    EXPECT_EQ(w.prefs().getInt("Englishfinishnum"), 41);
}

struct Installed {
    const char* installDate;
    int removeAds;
    int purchaseType;  // afterwards; 1 was stored before
};

TEST(StartupTest, FifteenDaysAfterInstallThePlayerCountsAsAnUnlikelyPayer) {
    // The harness's clock reads 2026-01-01 12:00:00.
    const Installed cases[] = {
        {"2025-12-17 12:00:00", 0, 2},  // exactly 15 days
        {"2025-12-17 12:00:01", 0, 1},  // a second short
        {"2025-11-01 08:00:00", 2, 1},  // ad-free players keep their type
        {"not a date", 0, 1},           // logged, nothing changes
    };
    const std::string host = refusingHost();
    for (const Installed& c : cases) {
        SCOPED_TRACE(c.installDate);
        StartupWorld w(host);
        ASSERT_TRUE(engine::writeFileAtomic(w.configCopy(), kDownloaded));  // no region rules
        w.prefs().setInt("Totalcoin", 5);
        w.prefs().setString("installDate", c.installDate);
        w.prefs().setInt("remove_ads", c.removeAds);
        w.prefs().setInt("PurchaseType", 1);
        w.start();
        ASSERT_TRUE(w.runUntilSelect());
        EXPECT_EQ(w.prefs().getInt("PurchaseType"), c.purchaseType);
        EXPECT_EQ(w.prefs().getString("installDate"), c.installDate);
    }
}

// The start-up asks the second analytics service to check its dependencies; an answer other than
// "available" is logged with the status the service gave, and the service stays off.
TEST(StartupTest, TheSecondAnalyticsServiceIsAskedAndItsRealStatusLogged) {
    for (const char* status : {"available", "unavailable_missing"}) {
        SCOPED_TRACE(status);
        StartupWorld w("");
        w.start();
        ASSERT_TRUE(w.runUntilSelect());
        EXPECT_EQ(w.device->journal().count("analytics2", "initialize"), 1u);
        if (std::string(status) == "available")
            w.device->secondAnalytics().makeReady();
        else
            w.device->secondAnalytics().makeUnavailable(status);
        EXPECT_EQ(FlurryManager::FirebaseInited.load(), std::string(status) == "available");
        EXPECT_EQ(w.h.log().contains(engine::LogLevel::Error,
                                     std::string("(status: ") + status + "); it stays off"),
                  std::string(status) != "available");
        FlurryManager::FirebaseInited = false;
    }
}

}  // namespace
