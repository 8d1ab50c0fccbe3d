// The Riddle home, pack screen, level list and settings as the player meets them on the real
// scenes: what each shows for a progress, the back key that closes a dialog before it leaves
// (and does nothing under an advert cover), the unlock effect shown once, the rows that make room
// as a topic opens and closes, and the sound switch.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/sound_output.h"
#include "engine/io/dates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "riddle/guan_control.h"
#include "riddle/level_page_control.h"
#include "riddle/pagebtn.h"
#include "riddle/shezhi_panl.h"
#include "riddle/start_control.h"
#include "riddle_screen.h"
#include "services/ad.h"
#include "services/dailyreward.h"
#include "services/stored_dates.h"

namespace {

using riddletest::RiddleScreen;

// Stands in for the sound output and notes which clips were asked for. The test does no more than
// construct one, so it has to be alive while the tap is made.
struct ClipRecorder : engine::SoundOutput {
    bool play(std::string_view path, float) override {
        // The path arrives as a view, so it is copied into a string that outlives the call.
        played.emplace_back(path);
        return true;
    }
    std::vector<std::string> played;
};

// Every test starts signed in for today, so that the sign-in dialog does not cover the home; a
// test that wants the dialog deletes the key again. The theme defaults to Ocean, whose scenes end
// in _1, and a derived fixture can pass another.
class RiddleMenu : public ::testing::Test {
protected:
    explicit RiddleMenu(Theme theme = Theme::Ocean) : screen(theme) {
        signedInToday();
        for (const char* selection : {"SelectMode_0", "SelectMode_1"})
            screen.h.world().registerScene(selection, [](engine::World&) {});
    }
    void signedInToday() {
        screen.prefs().setString(Dailyreward::kDateKey,
                                 engine::culture::shortDate(services::now()));
    }
    // After these two frames the pack screen has not yet added its rows: the next frame is the
    // first of its build. Tests that need the full list go through packs.
    void open(const std::string& scene) {
        SceneLoader::LoadScene(scene);
        screen.h.frame();
        screen.h.frame();
    }
    // The pack screen with every row arrived.
    LevelPageControl& packs(int finishnum) {
        // Progress is stored before the scene loads, because the screen is built from it. The
        // returned reference belongs to the loaded scene and must not be used after another scene
        // is opened.
        screen.prefs().setInt("finishnum", finishnum);
        open("Page_Rid");
        auto* control = screen.h.world().findObjectOfType<LevelPageControl>();
        EXPECT_NE(control, nullptr);
        // Rows come one a frame, so even a start at pack 0 needs about 25 frames. The limit of 60
        // turns a build that hangs into a failed check, not an endless loop.
        for (int i = 0; i < 60 && !control->built(); ++i) screen.h.frame();
        EXPECT_TRUE(control->built());
        return *control;
    }
    // Sets what a tapped pack row would have written and loads the list directly. Unlike packs it
    // does not wait for a build, as the topic rows are there after the two frames of open.
    GuanControl& topics(int finishnum, int pack) {
        screen.prefs().setInt("finishnum", finishnum);
        Pagebtn::pnum = pack;
        open("Level_Rid");
        auto* control = screen.h.world().findObjectOfType<GuanControl>();
        EXPECT_NE(control, nullptr);
        return *control;
    }
    std::string scene() { return screen.h.world().sceneName(); }
    void backKey() {
        screen.h.input().backKey();
        screen.h.frame();
        screen.h.frame();
    }

    RiddleScreen screen;
};

TEST(RiddleTree, EachScoreGrowsTheTreeToItsStage) {
    // Most pairs sit on a threshold: 9 is stage 3 and 10 is stage 4, 3599 is 18 and 3600 is 19,
    // 9999 is 19 and 10000 is 20. Beyond the ends the stage is held, so -5 gives 1 and 50000 gives
    // 20.
    const std::pair<int, int> cases[] = {{0, 1},     {1, 1},      {2, 2},      {4, 2},
                                         {9, 3},     {10, 4},     {3599, 18},  {3600, 19},
                                         {9999, 19}, {10000, 20}, {50000, 20}, {-5, 1}};
    for (auto [score, stage] : cases) EXPECT_EQ(StartControl::treeStage(score), stage) << score;
}

TEST_F(RiddleMenu, TheHomeShowsTheScoreAndItsTreeAndSignsInOncePerDay) {
    screen.prefs().setInt("fen", 3600);
    // Undoes the sign-in that the fixture stored, so this visit counts as the first of the day.
    screen.prefs().deleteKey(Dailyreward::kDateKey);
    open("Home_Rid");
    auto* home = screen.h.world().findObjectOfType<StartControl>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->fen->text(), "3600");
    // A score of 3600 is exactly where stage 19 begins, and the sprite's name carries the stage
    // number.
    EXPECT_EQ(home->shu->sprite()->name, "shu19");
    EXPECT_EQ(ShareClass::scen, "Home");
    EXPECT_NE(dynamic_cast<Dailyreward*>(DialogManager::CurrentDialog()), nullptr);
    // The same day again: no dialog.
    DialogManager::CloseCurrent();
    // The dialog was closed without a tap on anything in it, and still the second visit shows
    // none: the day is recorded without the player claiming a reward.
    open("Home_Rid");
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
}

TEST_F(RiddleMenu, TheBackKeyClosesTheShopFirstAndIsIgnoredUnderAnAdvertCover) {
    open("Home_Rid");
    screen.h.tap("Canvas/Header/Shop");
    screen.h.step(0.5);
    ASSERT_NE(DialogManager::CurrentDialog(), nullptr);
    backKey();
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_EQ(scene(), "Home_Rid_1");
    AD::isADcovering = true;
    backKey();
    // The flag is static and would carry over into later tests, so it is reset before the check
    // that could fail.
    AD::isADcovering = false;
    EXPECT_EQ(scene(), "Home_Rid_1");
    // The same key with the cover gone now leaves the scene, which shows that the cover alone held
    // it back before.
    backKey();
    EXPECT_EQ(scene(), "SelectMode_1");
}

TEST_F(RiddleMenu, TheHomeButtonsLeadToThePacksTheSettingsAndTheSelection) {
    open("Home_Rid");
    screen.h.tap("Canvas/Header/Setting");
    screen.h.step(0.5);
    EXPECT_NE(dynamic_cast<ShezhiPanl*>(DialogManager::CurrentDialog()), nullptr);
    DialogManager::CloseCurrent();
    screen.h.step(0.5);
    screen.h.tap("Canvas/Footer/Play");
    screen.h.frame();
    EXPECT_EQ(scene(), "Page_Rid_1");
    // With no progress stored the rows arrive from pack 0, one a frame, and the mask stays active
    // meanwhile. A full second is enough for all 25 and for the mask to go before Back is tapped.
    screen.h.step(1);
    screen.h.tap("Canvas/Header/Back");
    screen.h.frame();
    EXPECT_EQ(scene(), "Home_Rid_1");
    screen.h.step(0.2);
    screen.h.tap("Canvas/Header/Back");
    screen.h.frame();
    EXPECT_EQ(scene(), "SelectMode_1");
}

struct PackCase {
    int finishnum;
    int current;  // the current pack, or 25 when all are done
    // The row at which the arrival starts, or -1 when it has to be worked out from the scroll
    // limit.
    int firstAnimated;
};

TEST_F(RiddleMenu, ThePackRowsAreDoneCurrentOrLockedAndTheListStartsAtTheCurrentPack) {
    // Pack 0 holds 10 levels and each later pack 20. So 9 is the last level of pack 0, 10 the
    // first of pack 1, 57 falls in pack 3 (levels 50 to 69), and 10 + 24 * 20 = 490 means that
    // everything is solved.
    const PackCase cases[] = {{0, 0, 0}, {9, 0, 0}, {10, 1, 1}, {57, 3, 3}, {490, 25, -1}};
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.finishnum);
        LevelPageControl& control = packs(c.finishnum);
        const float viewport = control.scroRt->rect().height;
        // The furthest the list can scroll: its full length less the part the viewport shows.
        const float limit = LevelPageControl::kScrollLength - viewport;
        // When all packs are done there is no current row, so the arrival starts at the whole
        // number of 170-unit steps that fit into the limit.
        const int first = c.firstAnimated >= 0 ? c.firstAnimated : static_cast<int>(limit) / 170;
        EXPECT_EQ(control.pnum, first);
        // The list scrolls 170 for each pack above the current one, up to the limit. Pack 3 asks
        // for 510 while its row is placed at 650, so some of the rows above it stay in view.
        EXPECT_FLOAT_EQ(control.grid->anchoredPosition().y, std::min(170.f * c.current, limit));
        EXPECT_EQ(ShareClass::scen, "Pack");
        const std::vector<engine::Object*> rows = control.grid->object().children();
        ASSERT_EQ(rows.size(), 25u);
        for (int p = 0; p < 25; ++p) {
            const Pagebtn& row = *rows[static_cast<std::size_t>(p)]->getComponent<Pagebtn>();
            EXPECT_EQ(row.pagetext->text(), LevelPageControl::pagestr[static_cast<std::size_t>(p)]);
            EXPECT_EQ(row.neitext->text(), std::to_string(p + 1));
            // The ten pictures repeat: packs 0 and 10 both show g1, and pack 9 shows g10.
            EXPECT_EQ(row.neir->sprite()->name, "g" + std::to_string(p % 10 + 1));
            // With current at 25 no row is beyond it, so the finished game has no locked row.
            const bool locked = p > c.current;
            EXPECT_EQ(row.getComponent<engine::Button>()->interactable(), !locked) << p;
            EXPECT_FLOAT_EQ(row.getComponent<engine::CanvasGroup>()->alpha(), locked ? 0.5f : 1)
                << p;
            // Sprite 1 marks the current pack and sprite 0 a finished one; what a locked row shows
            // is not checked here.
            if (!locked) {
                EXPECT_EQ(row.suo->sprite(), row.sp[p == c.current ? 1 : 0]) << p;
            }
        }
        EXPECT_EQ(rows[3]->getComponent<Pagebtn>()->leveltext->text(), "3X3");
        EXPECT_EQ(rows[24]->getComponent<Pagebtn>()->leveltext->text(), "6X6");
    }
}

TEST_F(RiddleMenu, TheRowsArriveOneAFrameFromTheCurrentPackBehindAClearMask) {
    screen.prefs().setInt("finishnum", 57);
    open("Page_Rid");
    auto* control = screen.h.world().findObjectOfType<LevelPageControl>();
    ASSERT_NE(control, nullptr);
    engine::Image* mask = DialogManager::MaskImg();
    ASSERT_NE(mask, nullptr);
    // The rows above the current pack and the current one come in the first frame of the build.
    screen.h.frame();
    // Progress 57 makes pack 3 current, so rows 0 to 3 come together and each later frame adds one
    // more.
    EXPECT_EQ(control->grid->object().children().size(), 4u);
    EXPECT_TRUE(mask->object().activeSelf());
    // The mask is active but has no alpha, so the player does not see it over the arriving rows.
    EXPECT_FLOAT_EQ(mask->color().a, 0);
    screen.h.frame();
    EXPECT_EQ(control->grid->object().children().size(), 5u);
    for (int i = 0; i < 30 && !control->built(); ++i) screen.h.frame();
    EXPECT_FALSE(mask->object().activeSelf());
    // This is the mask of DialogManager, shared with the dialogs. Its usual alpha has to be put
    // back, or the next dialog would open over a clear one.
    EXPECT_NEAR(mask->color().a, 0.6862f, 1e-4);
    // Every row has bounced back to its place.
    screen.h.step(1);
    const std::vector<engine::Object*> rows = control->grid->object().children();
    // Rows are 210 apart below a margin of 20, so row 0 rests at -20 and row 24 at -5060.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_FLOAT_EQ(engine::RectTransform::of(*rows[i]).anchoredPosition().y,
                        -(20 + 210.f * static_cast<float>(i)));
}

TEST_F(RiddleMenu, ANewlyOpenedPackShowsItsEffectOnce) {
    GameControl::jiepage = true;
    LevelPageControl& control = packs(10);
    engine::Object* current = control.grid->object().children()[1];
    EXPECT_NE(current->find("PageUnlock"), nullptr);
    // The screen clears the flag as it shows the effect; this is what keeps the second visit below
    // without one, although the progress is the same.
    EXPECT_FALSE(GameControl::jiepage);
    screen.h.step(2);
    EXPECT_EQ(current->find("PageUnlock"), nullptr);
    LevelPageControl& again = packs(10);
    for (engine::Object* row : again.grid->object().children())
        EXPECT_EQ(row->find("PageUnlock"), nullptr);
}

TEST_F(RiddleMenu, APackRowOpensItsTopicsWithItsGridClass) {
    LevelPageControl& control = packs(57);
    // The rows bounce as they arrive, so the tap point is taken only once they are at rest.
    screen.h.step(1);
    engine::Object* row = control.grid->object().children()[2];
    screen.h.tapAt(screen.ui->screenPointOf(*row));
    screen.h.frame();
    EXPECT_EQ(scene(), "Level_Rid_1");
    EXPECT_EQ(Pagebtn::pnum, 2);
    EXPECT_EQ(Pagebtn::level, 1);
}

// One visit to the level list: the stored progress and the pack opened, then the number of topic
// rows, which of them is open and its progress text.
struct TopicCase {
    int finishnum;
    int pack;
    std::size_t rows;
    int open;              // the open row
    const char* progress;  // of the open row, "" when hidden
};

TEST_F(RiddleMenu, TheLevelListOpensTheCurrentTopicOnItsCurrentLevel) {
    // Topics have five levels, so progress 57 is topic 57 / 5 = 11 at level 57 % 5 = 2, shown as 3
    // of 5. Pack 3 starts at topic 10, which makes it row 1. At 490 nothing is current: the last
    // row opens and its progress text is hidden.
    const TopicCase cases[] = {{0, 0, 2, 0, "<color=#ffd500>1</color>/5"},
                               {9, 0, 2, 1, "<color=#ffd500>5</color>/5"},
                               {57, 3, 4, 1, "<color=#ffd500>3</color>/5"},
                               {490, 24, 4, 3, ""}};
    for (const TopicCase& c : cases) {
        SCOPED_TRACE(c.finishnum);
        GuanControl& control = topics(c.finishnum, c.pack);
        ASSERT_EQ(control.guanarr.size(), c.rows);
        EXPECT_EQ(control.title->text(),
                  LevelPageControl::pagestr[static_cast<std::size_t>(c.pack)]);
        EXPECT_EQ(ShareClass::scen, "Theme");
        // A margin of 20 and 210 for each row: 440 for the two topics of pack 0, 860 for the four
        // of any other. The one open row adds its open length, 760 in Ocean, so pack 3 comes to
        // 1620.
        const int height = c.pack == 0 ? 440 : 860;
        EXPECT_FLOAT_EQ(control.gridrec->sizeDelta().y,
                        static_cast<float>(height) + GuanControl::openLength(Theme::Ocean));
        for (std::size_t r = 0; r < c.rows; ++r) {
            const Guanbtn& row = *control.guanarr[r];
            const int topic = control.startpage + static_cast<int>(r);
            EXPECT_EQ(row.num, topic);
            EXPECT_EQ(row.numtitle->text(),
                      ReadPuzzle_Rid::themes[static_cast<std::size_t>(topic)]);
            EXPECT_EQ(row.iszk, static_cast<int>(r) == c.open) << r;
            // A topic can be opened once progress reaches its first level. At 57, topic 11 starts
            // at 55 and is open to the player, while topic 12 starts at 60 and is not.
            const bool reached = c.finishnum >= 5 * topic;
            EXPECT_EQ(row.zhankgb->interactable(), reached) << r;
            for (int k = 0; k < 5; ++k) {
                const int level = 5 * topic + k;
                // The current level itself can be played, hence the <=: at 57 the button of level
                // 57 works and that of 58 does not. The buttons of closed rows are checked as
                // well.
                EXPECT_EQ(row.guanbtn[static_cast<std::size_t>(k)]->interactable(),
                          level <= c.finishnum)
                    << r << " " << k;
            }
        }
        const Guanbtn& open = *control.guanarr[static_cast<std::size_t>(c.open)];
        EXPECT_EQ(open.numtext->object().activeSelf(), *c.progress != 0);
        if (*c.progress) {
            EXPECT_EQ(open.numtext->text(), c.progress);
            const int k = c.finishnum % 5;
            // The marker of the current level is a child of that level's button, and the lock on
            // the same button is hidden.
            EXPECT_TRUE(open.dangq.get() &&
                        open.dangq->parent() ==
                            &open.guanbtn[static_cast<std::size_t>(k)]->object());
            EXPECT_TRUE(open.dangq->activeSelf());
            EXPECT_FALSE(open.suo[static_cast<std::size_t>(k)]->object().activeSelf());
        } else {
            // A finished topic shows the finished picture in place of the progress text.
            EXPECT_TRUE(open.zksuo->object().activeSelf());
            EXPECT_EQ(open.zksuo->sprite(), open.finishpic);
        }
    }
}

TEST_F(RiddleMenu, APackNumberNoRowWroteShowsTheNearestPack) {
    // Pack 30 is brought back to the last one, 24. Its first topic is 2 + 23 * 4 = 94, as pack 0
    // has two topics and the 23 packs after it have four each.
    GuanControl& control = topics(490, 30);
    EXPECT_EQ(control.title->text(), "Immortal");
    EXPECT_EQ(control.startpage, 94);
    EXPECT_TRUE(screen.h.log().contains(engine::LogLevel::Warning, "pack 30 does not exist"));
}

// RiddleMenu is already a gtest Test, so only the parameter interface is added to run the same
// fixture in both themes.
class RiddleTopicRows : public RiddleMenu, public ::testing::WithParamInterface<Theme> {
protected:
    // GetParam is static in gtest, so it can be read here although the interface base is
    // constructed after RiddleMenu.
    RiddleTopicRows() : RiddleMenu(GetParam()) {}
};

TEST_P(RiddleTopicRows, ATappedHeaderClosesAndOpensItsRowAndTheRowsBelowMakeRoom) {
    GuanControl& control = topics(57, 3);
    screen.h.step(1);
    const float d = GetParam() == Theme::Space ? 600 : 760;
    EXPECT_FLOAT_EQ(GuanControl::openLength(GetParam()), d);
    // Reads the position anew on each call, so the same helper serves before and after every tap.
    auto y = [&](std::size_t r) {
        return engine::RectTransform::of(control.guanarr[r]->object()).anchoredPosition().y;
    };
    // Row 2 rests at -(20 + 2 * 210) = -440 when all rows are closed. The open row 1 above it
    // pushes it down by d, which gives -1200 in Ocean and -1040 in Space.
    EXPECT_FLOAT_EQ(y(2), -440 - d);
    EXPECT_FLOAT_EQ(control.gridrec->sizeDelta().y, 860 + d);

    Guanbtn& open = *control.guanarr[1];
    screen.h.tapAt(screen.ui->screenPointOf(open.zhankgb->object()));
    // Half a second lets the rows finish sliding, so the checks below see their resting places.
    screen.h.step(0.5);
    EXPECT_FALSE(open.iszk);
    EXPECT_FALSE(open.panl->activeSelf());
    EXPECT_FLOAT_EQ(control.gridrec->sizeDelta().y, 860);
    EXPECT_FLOAT_EQ(y(1), -230);
    EXPECT_FLOAT_EQ(y(2), -440);
    EXPECT_FLOAT_EQ(y(3), -650);

    // A finished topic opens too, and pushes only the rows below it.
    Guanbtn& done = *control.guanarr[0];
    screen.h.tapAt(screen.ui->screenPointOf(done.zhankgb->object()));
    screen.h.step(0.5);
    EXPECT_TRUE(done.iszk);
    EXPECT_TRUE(done.panl->activeSelf());
    EXPECT_FLOAT_EQ(y(0), -20);
    // Row 1 was at -230 after its own closing; now it is moved by row 0 above it, while row 0
    // itself stays at -20.
    EXPECT_FLOAT_EQ(y(1), -230 - d);
    EXPECT_FLOAT_EQ(control.gridrec->sizeDelta().y, 860 + d);

    // Its level buttons open their levels; a locked topic's header does nothing.
    Guanbtn& locked = *control.guanarr[3];
    // Row 3 is topic 13, whose first level is 65, beyond the progress of 57.
    screen.h.tapAt(screen.ui->screenPointOf(locked.zhankgb->object()));
    screen.h.step(0.5);
    EXPECT_FALSE(locked.iszk);
    screen.h.tapAt(screen.ui->screenPointOf(done.guanbtn[3]->object()));
    screen.h.frame();
    // Row 0 is topic 10 and button 3 its fourth level, so level 53 opens: a solved level can be
    // played again.
    EXPECT_EQ(Guanbtn::Gnum, 5 * 10 + 3);
    EXPECT_EQ(scene(), GetParam() == Theme::Space ? "Game_Rid_0" : "Game_Rid_1");
}

INSTANTIATE_TEST_SUITE_P(BothThemes, RiddleTopicRows, ::testing::Values(Theme::Space, Theme::Ocean),
                         [](const ::testing::TestParamInfo<Theme>& p) {
                             return std::string(p.param == Theme::Space ? "Space" : "Ocean");
                         });

// A stored setting, with no value for a missing key, then the mark before the tap, whether the tap
// clicks, and the setting it leaves.
struct SoundCase {
    std::optional<int> stored;
    bool markShown;
    bool clickHeard;
    int after;
};

TEST_F(RiddleMenu, TheSoundSwitchFlipsTheSharedSettingAndReportsIt) {
    // Only 1 counts as on; a missing key, 0 and 2 all count as off and turn to 1. The click
    // follows the setting from before the tap, so switching off is heard and switching on is not.
    const SoundCase cases[] = {{std::nullopt, false, false, 1},
                               {0, false, false, 1},
                               {1, true, true, 0},
                               {2, false, false, 1}};
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-1));
        // Each case has to write or delete the key itself, because the tap of the case before left
        // a value in it.
        if (c.stored)
            screen.prefs().setInt("Sound", *c.stored);
        else
            screen.prefs().deleteKey("Sound");
        open("Home_Rid");
        auto* dialog = dynamic_cast<ShezhiPanl*>(DialogManager::Show(ShezhiPanl::kName));
        ASSERT_NE(dialog, nullptr);
        screen.h.step(0.5);
        EXPECT_EQ(dialog->soundbtnImage->activeSelf(), c.markShown);
        // Created after the dialog has opened, so that only what the tap plays is counted.
        ClipRecorder clips;
        const std::size_t before = screen.events().size();
        screen.h.tap(dialog->object().find("Body/Sound")->path());
        EXPECT_EQ(clips.played.size(), c.clickHeard ? 1u : 0u);
        EXPECT_EQ(screen.prefs().getInt("Sound", -1), c.after);
        EXPECT_EQ(dialog->soundbtnImage->activeSelf(), c.after == 1);
        const std::vector<std::string> events = screen.events();
        // Exactly one new event: the tap reports the new setting once and sends nothing else.
        ASSERT_EQ(events.size(), before + 1);
        EXPECT_EQ(events.back(), "logEvent [Sound]btn type=" + std::to_string(c.after));
    }
}

TEST_F(RiddleMenu, TheSettingsLeadToTheMoreGamesListAndClose) {
    open("Home_Rid");
    auto* dialog = dynamic_cast<ShezhiPanl*>(DialogManager::Show(ShezhiPanl::kName));
    ASSERT_NE(dialog, nullptr);
    screen.h.step(0.5);
    screen.h.tap(dialog->object().find("Body/MoreGame")->path());
    screen.h.step(0.5);
    ASSERT_NE(DialogManager::CurrentDialog(), nullptr);
    EXPECT_EQ(DialogManager::CurrentDialog()->object().name(), "MoreGame");
    // The settings dialog is hidden, not destroyed. The pointer stays valid, and the Show below
    // brings back the same object, which the later taps look up through it.
    EXPECT_FALSE(dialog->object().activeSelf());
    DialogManager::Show(ShezhiPanl::kName);
    screen.h.step(0.5);
    screen.h.tap(dialog->object().find("Body/Rate")->path());
    // Rating leaves the settings open, so Close can still be tapped next.
    EXPECT_TRUE(screen.sent("[RT-2]Setting-Normal"));
    screen.h.tap(dialog->object().find("Body/Close")->path());
    screen.h.step(0.5);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
}

}  // namespace
