// The mode selection as a player meets it after the start-up: choosing each game (what is stored,
// prepared, reported and loaded), a game without its home scene, the jump button, the theme
// dialog, the back key and the quit prompt, and the new-version prompt.

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/scenes/startup_scenes.h"
#include "frame/startup/slect_game.h"
#include "frame/startup/update_panel.h"
#include "search/read_puzzle_sea.h"
#include "startup_world.h"
#include "test_server.h"

namespace {

using apptest::StartupWorld;

// A home scene that only says it was reached.
void registerHome(engine::World& world, const std::string& name) {
    world.registerScene(name, [](engine::World& w) { w.createObject("Home"); });
}

// The last digit is the theme number. In theme 0 only Connect and Cross get a home here, which is
// enough for the cases below.
const char* const kHomes[] = {"Home_Con_1", "Home_Cro_1", "Home_Sea_1",
                              "Home_Rid_1", "Home_Con_0", "Home_Cro_0"};

// The selection scene reached through the start-up, the update prompt already used up.
struct Selection : StartupWorld {
    // The preferences must be written before start(), which reads them. A stored Totalcoin keeps
    // this from being a first run, whose defaults would overwrite the chosen theme, and a reminder
    // count of 3 is the used-up update prompt.
    explicit Selection(int theme = 1, bool homes = true) {
        prefs().setInt("Totalcoin", 5);
        prefs().setInt("Theme", theme);
        prefs().setInt(UpdatePanel::kRemindVersionKey, 3);
        if (homes)
            for (const char* home : kHomes) registerHome(world(), home);
        start();
        // EXPECT, since the fatal ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(runUntilSelect());
        // The start-up's own reports (the launch) are not the selection's.
        before = h.device().journal().find("analytics", "logEvent").size();
    }
    void tap(const std::string& path) { h.tap(path); }
    // The events since the selection showed.
    std::vector<engine::JournalEntry> events() {
        std::vector<engine::JournalEntry> all = h.device().journal().find("analytics", "logEvent");
        // The journal grows at its end, so dropping the first `before` entries leaves the later
        // ones: with 2 events at that point and 3 now, one remains.
        all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(before));
        return all;
    }
    std::size_t before = 0;
    bool shown(const std::string& path) { return h.find(path) != nullptr; }
};

// One row: the card tapped and the theme it is tapped in, then what must hold afterwards.
// `prepared` is a function so that the global flags are read after the tap and not while the table
// is being built.
struct Choice {
    const char* card;
    int mode;
    int theme;
    const char* home;
    const char* event;
    std::function<bool()> prepared;
    int gameid;  // the advert service's game family after the choice
};

// A game family no choice writes.
constexpr int kEarlier = 7;

TEST(SelectModeTest, ChoosingAGameStoresItPreparesItReportsItAndLoadsItsHome) {
    const Choice cases[] = {
        {"Connect", 0, 1, "Home_Con_1", "NewThemeGamePlay mode=Connect",
         [] {
             return ReadPuzzle_Con::isInited && AD::isSpaceGame && AD::currentGameNotCross &&
                    !L10NSprite::LangueSpritedir.empty();
         },
         1},
        // Cross leaves the family as it was.
        {"Cross", 1, 1, "Home_Cro_1", "NewThemeGamePlay mode=Cross",
         [] { return !AD::currentGameNotCross && !L10NSprite::LangueSpritedir.empty(); }, kEarlier},
        {"Cross", 1, 0, "Home_Cro_0", "OldThemeGamePlay mode=Cross",
         [] { return !AD::currentGameNotCross; }, kEarlier},
        {"Search", 2, 1, "Home_Sea_1", "NewThemeGamePlay mode=Search",
         [] {
             ReadPuzzle_Sea* packs = ReadPuzzle_Sea::Instance();
             return jinbi::isSerch && !AD::isSpaceGame && AD::currentGameNotCross && packs &&
                    !packs->PuzzlePackList().empty();
         },
         2},
        {"Riddle", 3, 1, "Home_Rid_1", "NewThemeGamePlay mode=Riddle",
         [] {
             return ReadPuzzle_Rid::isInited && !ReadPuzzle_Rid::levelword.empty() &&
                    !jinbi::isSerch && AD::currentGameNotCross;
         },
         0},
    };
    for (const Choice& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " in theme " + std::to_string(c.theme));
        Selection s(c.theme);
        // Flags as another game would have left them.
        AD::isSpaceGame = c.mode != 0;
        AD::currentGameNotCross = c.mode != 1;
        // For Search this starts false and must be turned on; for Riddle it starts true and must
        // be cleared.
        jinbi::isSerch = c.mode != 2;
        ASSERT_TRUE(AD::ad);
        // Set after the start-up, so a 7 still there after the tap shows that Cross wrote nothing,
        // while the other games must replace it with 1, 2 or 0.
        AD::ad->gameid = kEarlier;
        s.tap(std::string("Canvas/Games/") + c.card);
        EXPECT_EQ(AD::ad->gameid, c.gameid);
        EXPECT_EQ(s.prefs().getInt("LastModeSelect", -1), c.mode);
        EXPECT_TRUE(c.prepared());
        auto events = s.events();
        // Guards events[0] below, and also catches a choice that is reported twice.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].detail, c.event);
        // The scene name is read only after a further frame, in which the requested load can take
        // effect.
        s.h.frame();
        EXPECT_EQ(s.world().sceneName(), c.home);
    }
}

TEST(SelectModeTest, AGameWithoutItsHomeSceneStaysOnTheSelection) {
    Selection s(1, false);
    // A game whose home is not built yet.
    std::optional<frame::GameMode> missing;
    // Takes the first mode whose theme 1 home is not registered. The homes above are left out
    // here, so the outcome depends on what StartupWorld registers itself; if that covers all four
    // games, there is nothing to test and the test is skipped.
    for (frame::GameMode mode : {frame::GameMode::Connect, frame::GameMode::Cross,
                                 frame::GameMode::Search, frame::GameMode::Riddle})
        if (!missing && !s.world().hasScene(SlectGame::HomeScene(mode) + "_1")) missing = mode;
    if (!missing) GTEST_SKIP() << "every game has its home scene";
    const std::string home = SlectGame::HomeScene(*missing) + "_1";
    s.tap("Canvas/Games/" + SlectGame::ModeName(*missing));
    s.h.step(0.2);
    EXPECT_EQ(s.world().sceneName(), "SelectMode_1");
    EXPECT_TRUE(s.h.log().contains(engine::LogLevel::Error, home + " does not exist"));
    // A missing home must stop the choice before its side effects: the key must be absent, not
    // merely hold some default, and no event may be sent.
    EXPECT_FALSE(s.prefs().hasKey("LastModeSelect"));
    EXPECT_TRUE(s.events().empty());
}

TEST(SelectModeTest, AJumpButtonLeadsIntoItsGameWithoutAnEvent) {
    for (bool toCross : {false, true}) {
        SCOPED_TRACE(toCross ? "Cross" : "Connect");
        Selection s;
        engine::Object* canvas = s.h.find("Canvas");
        // The Ocean button matches theme 1, the theme Selection starts in, so the homes expected
        // below end in _1.
        engine::Object* jump =
            s.world().instantiate(toCross ? frame::scenes::jumpToCrossPath(Theme::Ocean)
                                          : frame::scenes::jumpToConnectPath(Theme::Ocean),
                                  canvas);
        s.h.frame();
        // The path is asked of the object, so the test does not depend on the name the new button
        // was given.
        s.tap(jump->path());
        s.h.frame();
        EXPECT_EQ(s.prefs().getInt("LastModeSelect", -1), toCross ? 1 : 0);
        EXPECT_EQ(s.world().sceneName(), toCross ? "Home_Cro_1" : "Home_Con_1");
        EXPECT_TRUE(s.events().empty());
    }
}

TEST(SelectModeTest, TheThemeDialogReloadsTheSelectionInTheChosenTheme) {
    Selection s;
    // The handle turns false once its object is destroyed, which tells a reloaded scene from one
    // that stayed. After Ocean is confirmed it must still hold; after Space it must not.
    engine::Handle<engine::Object> controller(s.h.find("SlectGame"));
    // The current theme picked again: the dialog closes the usual way and the scene stays.
    s.tap("Canvas/ThemeButton");
    // Half a second lets the dialog's opening animation finish before its buttons are tapped; the
    // same wait after OK covers the closing one.
    s.h.step(0.5);
    s.tap("Canvas/MaskPanel/ThemeChange/Ocean");
    s.tap("Canvas/MaskPanel/ThemeChange/OK");
    s.h.step(0.5);
    EXPECT_TRUE(controller);
    EXPECT_FALSE(s.shown("Canvas/MaskPanel"));

    s.tap("Canvas/ThemeButton");
    s.h.step(0.5);
    s.tap("Canvas/MaskPanel/ThemeChange/Space");
    s.h.step(0.4);
    s.tap("Canvas/MaskPanel/ThemeChange/OK");
    // One frame is asked for here, not the half second of the ordinary close: a changed theme
    // loads the new scene without waiting for the dialog to shrink away.
    s.h.frame();
    EXPECT_EQ(s.world().sceneName(), "SelectMode_0");
    EXPECT_FALSE(controller);
    // The stored number and the theme in memory must change together; 0 is Space.
    EXPECT_EQ(s.prefs().getInt("Theme"), 0);
    EXPECT_EQ(ShareClass::theme, Theme::Space);
}

TEST(SelectModeTest, TheBackKeyClosesTheDialogElseTogglesTheQuitPrompt) {
    Selection s;
    auto back = [&] {
        s.h.input().backKey();
        s.h.frame();
    };
    // The first press opens the prompt, the second closes it and the third opens it again so that
    // No can be tried. The prompt and its mask must come and go together each time.
    back();
    EXPECT_TRUE(s.shown("Canvas/Quitpanl"));
    EXPECT_TRUE(s.shown("Canvas/MaskPanel"));
    back();
    EXPECT_FALSE(s.shown("Canvas/Quitpanl"));
    EXPECT_FALSE(s.shown("Canvas/MaskPanel"));
    back();
    s.tap("Canvas/Quitpanl/No");
    EXPECT_FALSE(s.shown("Canvas/Quitpanl"));
    EXPECT_FALSE(s.shown("Canvas/MaskPanel"));

    // An open dialog takes the back key for itself.
    s.tap("Canvas/ThemeButton");
    s.h.step(0.5);
    // This one press must close the dialog without also raising the quit prompt.
    back();
    s.h.step(0.5);
    EXPECT_FALSE(s.shown("Canvas/Quitpanl"));
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);

    // The advert cover takes it too.
    AD::isADcovering = true;
    // Setting the flag by hand is enough; no cover has to be on screen for the press to be
    // swallowed.
    back();
    EXPECT_FALSE(s.shown("Canvas/Quitpanl"));
    // The flag is static. Left set, it would swallow the next press, so there would be no Yes to
    // tap, and it would carry over into later tests.
    AD::isADcovering = false;

    back();
    s.tap("Canvas/Quitpanl/Yes");
    EXPECT_TRUE(s.world().quitRequested());
}

TEST(SelectModeTest, TheNewVersionPromptShowsOncePerProcessAndUpToItsCount) {
    // The built-in configuration with three reminders for this version (0.1).
    std::string config =
        engine::readFile(enginetest::appResourceDir() / "Config" / "search_test.json").value_or("");
    const std::string none = R"("RemindVersion": "0")";
    // The replacement works on the raw text, so the spacing must match exactly. This also stops
    // the test when the file could not be read, as replace() throws when given npos as its
    // position.
    ASSERT_NE(config.find(none), std::string::npos);
    config.replace(config.find(none), none.size(), R"("RemindVersion": "1")");
    engine::testing::CannedServer serving(
        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(config.size()) +
        "\r\nConnection: close\r\n\r\n" + config);
    std::string url = serving.url();
    // Drops the URL's last character so that the base address carries no trailing slash.
    StartupWorld w(url.substr(0, url.size() - 1));
    w.prefs().setInt("Totalcoin", 5);
    w.start();
    ASSERT_TRUE(w.runUntilSelect());
    w.h.step(0.5);
    ASSERT_TRUE(w.h.find("Canvas/MaskPanel/UpdatePanel"));
    // Nothing was stored under this key before, so showing the prompt once takes the count from
    // absent to 1 of the 3 allowed.
    EXPECT_EQ(w.prefs().getInt(UpdatePanel::kRemindVersionKey), 1);
    EXPECT_EQ(w.h.find("Canvas/MaskPanel/UpdatePanel/Title")->getComponent<engine::Text>()->text(),
              "New version");
    w.h.tap("Canvas/MaskPanel/UpdatePanel/Close");
    w.h.step(0.5);
    EXPECT_FALSE(w.h.find("Canvas/MaskPanel"));
    // Not again in this process.
    EXPECT_FALSE(UpdatePanel::NeedUpdate());

    // The restart stands for a new process, which lifts the once-per-process rule. With the count
    // already at 3, the prompt must now stay away because of the count alone.
    w.prefs().setInt(UpdatePanel::kRemindVersionKey, 3);
    w.restart();
    w.start();
    ASSERT_TRUE(w.runUntilSelect());
    w.h.step(0.5);
    EXPECT_FALSE(w.h.find("Canvas/MaskPanel"));
}

TEST(SelectModeTest, AForcedUpdateCannotBeClosed) {
    engine::json::Value forced = engine::json::Value::parse(apptest::completeConfig(200, "\"US\""));
    // Replaces the whole list with a single entry, so that no other entry in the configuration can
    // decide which prompt appears.
    forced["Strategies"]["Update"]["Type"] = engine::json::Value::array(
        {engine::json::Value{{"RemindTimes", 100}, {"RemindVersion", "1"}}});
    const std::string config = forced.dump();
    engine::testing::CannedServer serving(
        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(config.size()) +
        "\r\nConnection: close\r\n\r\n" + config);
    std::string url = serving.url();
    StartupWorld w(url.substr(0, url.size() - 1));
    w.prefs().setInt("Totalcoin", 5);
    // Starts at 0, so a showing that was counted would leave 1 here, as it does for the ordinary
    // prompt in the test above.
    w.prefs().setInt(UpdatePanel::kRemindVersionKey, 0);
    w.start();
    ASSERT_TRUE(w.runUntilSelect());
    w.h.step(0.5);
    ASSERT_TRUE(w.h.find("Canvas/MaskPanel/UpdatePanel"));
    EXPECT_FALSE(w.h.find("Canvas/MaskPanel/UpdatePanel/Close"));
    // With no Close button, the back key and Update are the ways out left to try. Each gets half a
    // second, long enough for an ordinary dialog to disappear, and the panel must still be there
    // after both.
    w.h.input().backKey();
    w.h.step(0.5);
    w.h.tap("Canvas/MaskPanel/UpdatePanel/Update");
    w.h.step(0.5);
    EXPECT_TRUE(w.h.find("Canvas/MaskPanel/UpdatePanel"));
    // A forced prompt is not counted: it comes back in every process.
    EXPECT_EQ(w.prefs().getInt(UpdatePanel::kRemindVersionKey), 0);
}

}  // namespace
