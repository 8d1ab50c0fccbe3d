// Riddle as a player walks it from the mode selection: the selection's card opens the home (the
// day's sign-in first), play leads to the packs, a pack to its topics, a level button to the
// level screen on that level, where the level is won (the success sequence moves on to the next
// level in place) and a hint flies into its slot, and the back buttons and the back key lead home
// again.

#include <gtest/gtest.h>

#include "app_harness.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/startup/update_panel.h"
#include "riddle/game_control.h"
#include "riddle/guan_control.h"
#include "riddle/guanbtn.h"
#include "riddle/level_page_control.h"
#include "riddle/pagebtn.h"
#include "riddle/start_control.h"
#include "riddle_solver.h"
#include "services/dailyreward.h"
#include "services/jinbi.h"

namespace {

class RiddleRoad : public ::testing::Test {
protected:
    void SetUp() override {
        app.prefs().setInt(UpdatePanel::kRemindVersionKey, 3);
        app.start();
        ASSERT_TRUE(app.runUntilScene("SelectMode"));
    }
    engine::World& world() { return app.world(); }
    bool reach(const char* scene) { return app.runUntilScene(scene, 4); }
    // A tap on the middle of the object as it is on the screen.
    void tap(engine::Object& o) { app.tapAt(app.ui().screenPointOf(o)); }
    bool advertUp() {
        engine::Object* advert = app.find("DeviceOverlay/Advert");
        return advert && advert->activeInHierarchy();
    }

    enginetest::AppHarness app;
};

TEST_F(RiddleRoad, FromTheSelectionThroughAPackAndATopicToALevelAndBackHome) {
    app.tap("Canvas/Games/Riddle");
    ASSERT_TRUE(reach("Home_Rid"));
    // First visit: the sign-in dialog is up over the score and tree of a new player.
    auto* home = world().findObjectOfType<StartControl>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->fen->text(), "0");
    EXPECT_EQ(home->shu->sprite()->name, "shu1");
    auto* daily = dynamic_cast<Dailyreward*>(DialogManager::CurrentDialog());
    ASSERT_NE(daily, nullptr);
    app.step(0.5);
    app.tap(daily->signbtn->object().path());
    app.step(1.5);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);

    app.tap("Canvas/Footer/Play");
    ASSERT_TRUE(reach("Page_Rid"));
    auto* packs = world().findObjectOfType<LevelPageControl>();
    ASSERT_NE(packs, nullptr);
    for (int i = 0; i < 90 && !packs->built(); ++i) app.frame();
    ASSERT_TRUE(packs->built());
    app.step(1);
    std::vector<engine::Object*> rows = packs->grid->object().children();
    ASSERT_EQ(rows.size(), 25u);
    // A locked pack does not open.
    tap(*rows[1]);
    app.step(0.3);
    EXPECT_EQ(world().sceneName(), "Page_Rid_1");
    tap(*rows[0]);
    ASSERT_TRUE(reach("Level_Rid"));
    EXPECT_EQ(Pagebtn::pnum, 0);

    auto* topics = world().findObjectOfType<GuanControl>();
    ASSERT_NE(topics, nullptr);
    ASSERT_EQ(topics->guanarr.size(), 2u);
    app.step(1);
    Guanbtn& first = *topics->guanarr[0];
    EXPECT_TRUE(first.iszk);
    EXPECT_EQ(first.numtext->text(), "<color=#ffd500>1</color>/5");
    // The second level is still locked; the first opens the level screen.
    tap(first.guanbtn[1]->object());
    app.step(0.3);
    EXPECT_EQ(world().sceneName(), "Level_Rid_1");
    tap(first.guanbtn[0]->object());
    ASSERT_TRUE(reach("Game_Rid"));
    EXPECT_EQ(Guanbtn::Gnum, 0);
    // The first level starts with its tutorial; closing it builds the board.
    app.input().backKey();
    app.step(1.5);
    GameControl* game = GameControl::Instance.get();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->guan, 0);
    ASSERT_TRUE(game->initFinish);

    // The win: the score grows, the level-end interstitial is closed as a player closes it, and
    // the next level of the topic builds in place.
    riddletest::Solver solver(app, 0.05f);
    ASSERT_TRUE(solver.solve());
    bool advertSeen = false;
    for (int i = 0; i < 1200 && !(GameControl::Instance && GameControl::Instance->guan == 1 &&
                                  solver.ready() && !advertUp());
         ++i) {
        if (DialogManager::CurrentDialog()) DialogManager::CloseCurrent();
        if (advertUp()) {
            advertSeen = true;
            app.tap("DeviceOverlay/Advert/Close");
        }
        app.frame();
    }
    EXPECT_TRUE(advertSeen);
    game = GameControl::Instance.get();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->guan, 1);
    EXPECT_EQ(app.prefs().getInt("finishnum", 0), 1);
    EXPECT_GT(app.prefs().getInt("fen", 0), 0);

    // A hint is paid at once, and its letter lands in the first slot after its flight.
    const int hints = app.prefs().getInt(jinbi::kBalanceKey, 0);
    ASSERT_GT(hints, 0);
    app.tap(game->hintbtn->path());
    app.step(1);
    EXPECT_EQ(app.prefs().getInt(jinbi::kBalanceKey, 0), hints - 1);
    EXPECT_FALSE(game->Valueobj[0]->text->text().empty());

    app.tap("Canvas/UIC/Header/Back");
    ASSERT_TRUE(reach("Level_Rid"));
    app.step(0.5);
    app.tap("Canvas/Header/Back");
    ASSERT_TRUE(reach("Page_Rid"));
    // The back key, once the rows are built, as the back button.
    for (int i = 0; i < 90 && !world().findObjectOfType<LevelPageControl>()->built(); ++i)
        app.frame();
    app.input().backKey();
    ASSERT_TRUE(reach("Home_Rid"));
    // Signed in today: the home opens without the dialog this time.
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    app.input().backKey();
    ASSERT_TRUE(reach("SelectMode"));
    EXPECT_EQ(app.errorLines(), "");
}

}  // namespace
