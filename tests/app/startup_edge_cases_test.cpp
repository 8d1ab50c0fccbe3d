// A download that does not map, and a back key pressed while a dialog closes.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/assets/files.h"
#include "engine/io/json.h"
#include "frame/startup/game_data.h"
#include "services/new_celue.h"
#include "startup_world.h"
#include "test_server.h"

namespace {

using apptest::StartupWorld;
using engine::testing::CannedServer;

const std::string kGoodCopy = apptest::completeConfig(345, "\"BR\"");

std::string httpOk(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

std::string hostOf(const std::string& url) {
    return url.substr(0, url.find('/', std::string("http://").size()));
}

// A reply that has a Strategies object whose members do not map (a field of the wrong type)
// is no configuration either: the good copy kept from an earlier start must stay and be applied.
TEST(StartupEdgeCases, ADownloadThatDoesNotMapKeepsTheEarlierCopy) {
    CannedServer serving(httpOk(R"({"Strategies": {"InitialCoins": "lots"}})"));
    StartupWorld w(hostOf(serving.url()));
    ASSERT_TRUE(engine::writeFileAtomic(w.configCopy(), kGoodCopy));
    w.prefs().setInt("Totalcoin", 5);
    w.start();
    ASSERT_TRUE(w.runUntilSelect());
    EXPECT_EQ(engine::readFile(w.configCopy()).value_or(""), kGoodCopy);
    ASSERT_TRUE(NewCelue::single);
    EXPECT_EQ(NewCelue::single->config.Strategies.InitialCoins, 345);
}

// A download that reads and maps but is not a whole, sane configuration is refused: it is logged
// with what is wrong, never stored over the good copy, and the good copy is applied.
TEST(StartupEdgeCases, ADownloadWithoutARealStrategyIsRefusedAndNeverStored) {
    engine::json::Value partial = engine::json::Value::parse(kGoodCopy);
    partial["Strategies"].erase("HintPrice");
    engine::json::Value hostile = engine::json::Value::parse(kGoodCopy);
    hostile["Strategies"]["InitialCoins"] = -2147483648LL;
    hostile["Strategies"]["Package_reward"] = "40-20";
    const struct {
        std::string body, fault;
    } cases[] = {
        {R"({"Strategies": {}})", "Strategies.InitialCoins is missing"},
        {partial.dump(), "Strategies.HintPrice is missing"},
        {hostile.dump(), "Strategies.InitialCoins is -2147483648, outside 0 to 1000000"},
        {hostile.dump(), "Strategies.Package_reward is \"40-20\""},
    };
    for (const auto& c : cases) {
        CannedServer serving(httpOk(c.body));
        StartupWorld w(hostOf(serving.url()));
        ASSERT_TRUE(engine::writeFileAtomic(w.configCopy(), kGoodCopy));
        w.prefs().setInt("Totalcoin", 5);
        w.start();
        ASSERT_TRUE(w.runUntilSelect());
        EXPECT_TRUE(w.h.log().contains(engine::LogLevel::Error, c.fault)) << c.fault;
        EXPECT_EQ(engine::readFile(w.configCopy()).value_or(""), kGoodCopy) << c.fault;
        EXPECT_EQ(NewCelue::single->config.Strategies.InitialCoins, 345) << c.fault;
    }
}

// On a first start nothing is stored yet: the built-in configuration gives the Connect balance,
// and a stored copy that an earlier version let in is refused in the same way.
TEST(StartupEdgeCases, HostileValuesNeverReachTheFirstConnectBalance) {
    engine::json::Value hostile = engine::json::Value::parse(kGoodCopy);
    hostile["Strategies"]["InitialCoins"] = -2147483648LL;
    for (bool stored : {false, true}) {
        CannedServer serving(httpOk(hostile.dump()));
        StartupWorld w(hostOf(serving.url()));
        if (stored) {
            ASSERT_TRUE(engine::writeFileAtomic(w.configCopy(), hostile.dump()));
        }
        w.start();
        ASSERT_TRUE(w.runUntilSelect());
        EXPECT_EQ(w.prefs().getInt("space_coin", -1), 200) << stored;
        EXPECT_EQ(std::filesystem::exists(w.configCopy()), stored);
    }
}

// A "Totalcoin" the store cannot read is still there: the start-up must not take the player for a
// new one and write the first-run defaults over their progress.
TEST(StartupEdgeCases, AnUnreadableBalanceIsNoFirstRun) {
    StartupWorld w;
    w.prefs().setInt("Totalcoin", 5);
    w.prefs().setInt("finishnum", 40);
    w.prefs().setInt("Sound", 0);
    w.prefs().save();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((w.h.dataDir() / "prefs.db").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "UPDATE prefs SET value = 'many' WHERE key = 'Totalcoin'", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    w.restart();
    w.start();
    ASSERT_TRUE(w.runUntilSelect());
    EXPECT_TRUE(w.h.log().contains(engine::LogLevel::Error, "\"Totalcoin\""));
    EXPECT_EQ(w.prefs().getInt("finishnum", -1), 40);
    EXPECT_EQ(w.prefs().getInt("Sound", -1), 0);
    EXPECT_FALSE(w.prefs().hasKey("choujL"));
}

std::string refusingHost() {
    int port = 0;
    ::close(engine::testing::listenOnLoopback(port));
    return engine::testing::loopbackUrl(port, "");
}

struct Selecting : StartupWorld {
    Selecting() : StartupWorld(refusingHost()) {
        prefs().setInt("Totalcoin", 5);
        prefs().setInt(UpdatePanel::kRemindVersionKey, 3);
        start();
        EXPECT_TRUE(runUntilSelect());
    }
    void tap(const std::string& path) { h.tap(path); }
    bool shown(const std::string& path) { return h.find(path) != nullptr; }
};

// The back key while a dialog is still shrinking away: the quit prompt it opens comes with its
// mask, which the closing dialog must not hide afterwards.
TEST(StartupEdgeCases, TheQuitPromptOpenedWhileADialogClosesKeepsItsMask) {
    Selecting s;
    s.tap("Canvas/ThemeButton");
    s.h.step(0.5);
    s.tap("Canvas/MaskPanel/ThemeChange/OK");  // the same theme: the tweened close
    s.h.input().backKey();
    s.h.frame();
    s.h.step(0.5);
    EXPECT_TRUE(s.shown("Canvas/Quitpanl"));
    EXPECT_TRUE(s.shown("Canvas/MaskPanel"));
}

}  // namespace
