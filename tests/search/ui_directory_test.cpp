// The Search pack and puzzle lists: what each row shows for open, locked and solved packs and
// puzzles, where the list is scrolled to, which rows take taps, and the way back.

#include "search/ui_directory.h"

#include <gtest/gtest.h>

#include "engine/core/sound_output.h"
#include "engine/ui/canvas.h"
#include "frame/sound/sound_clips.h"
#include "sea_menus.h"
#include "search/serch_data.h"

namespace {

using seatest::PackSpec;
using seatest::SeaMenus;

// Drives the pack and puzzle lists through the real scene: packs made to measure go into the
// store, the scene is loaded, rows are tapped, and what the rows, the title and SerchData then
// hold is checked. A tap on an open pack refills the same list with its puzzles, so rows are
// looked up afresh after each change and not kept. Packs, GroupIndex and Gameback have to be set
// before the scene opens, because the screen acts on them as it starts. Two checks bypass the
// taps: the scroll test feeds the adapter directly, and the adapter's text and icon helpers are
// called without a scene.
class LevelSea : public ::testing::Test {
protected:
    void openWith(const std::vector<PackSpec>& packs) {
        s.packs(packs);
        // Long enough for the list to settle where it scrolls to.
        s.open("Level_Sea", 1.5);
    }
    UIDirectory& screen() { return *s.app.world().findObjectOfType<UIDirectory>(); }
    ScrollViewAdapter& list() { return *screen().adapter; }
    // Rows being destroyed can still be children of the content after a refill; counting them
    // would mix the old list with the new one.
    std::vector<engine::Object*> rows() {
        std::vector<engine::Object*> out;
        for (engine::Object* row : list().content->object().children())
            if (!row->destroying()) out.push_back(row);
        return out;
    }
    // The index is checked: a row that is missing throws and fails the test instead of reading
    // past the end.
    engine::Object* row(std::size_t i) { return rows().at(i); }
    // A missing child and an inactive one, itself or through a parent, both read as "<hidden>", so
    // that result alone does not prove the child exists.
    std::string text(engine::Object* r, const char* path) {
        engine::Object* o = r->find(path);
        return o && o->activeInHierarchy() ? o->getComponent<engine::Text>()->text() : "<hidden>";
    }
    bool shown(engine::Object* r, const char* path) {
        engine::Object* o = r->find(path);
        return o && o->activeInHierarchy();
    }
    // Unlike text, this needs the child, its Image and a sprite to be present; it also reads the
    // sprite of a hidden child.
    std::string sprite(engine::Object* r, const char* path) {
        return r->find(path)->getComponent<engine::Image>()->sprite()->name;
    }
    float alpha(engine::Object* r) { return r->getComponent<engine::CanvasGroup>()->alpha(); }
    // Rows share their template's name, so by place rather than by path.
    void tap(engine::Object* r) { s.app.tapAt(s.app.ui().screenPointOf(*r)); }
    float contentY() { return list().content->anchoredPosition().y; }

    SeaMenus s;
};

TEST_F(LevelSea, PackRowsShowNameCountIconProgressOrLock) {
    // Packs 0 to 2 are open and 3 to 11 locked, so row 2 is open at 0% while row 3 is the first
    // with a lock.
    std::vector<PackSpec> packs = SeaMenus::fresh(12, 5, 3);
    packs[0].times = {9, 9, 9, 9, 9};
    // Two of five solved gives the 40% expected below.
    packs[1].times = {9, 9, 0, 0, 0};
    openWith(packs);
    ASSERT_EQ(rows().size(), 12u);
    EXPECT_EQ(text(row(0), "detail/info/packName"), "Pack 1");
    EXPECT_EQ(text(row(0), "detail/info/counts"), "5 puzzles");
    EXPECT_EQ(text(row(0), "detail/state/progress"), "<color=#4bba3f>100%</color>");
    EXPECT_EQ(text(row(1), "detail/state/progress"), "<color=#b53131>40%</color>");
    EXPECT_EQ(text(row(2), "detail/state/progress"), "<color=#b53131>0%</color>");
    EXPECT_FALSE(shown(row(2), "detail/state/lock"));
    EXPECT_EQ(text(row(3), "detail/state/progress"), "<hidden>");
    EXPECT_TRUE(shown(row(3), "detail/state/lock"));
    EXPECT_FLOAT_EQ(alpha(row(0)), 1);
    EXPECT_LT(alpha(row(3)), 1);
    // The twelfth row takes the first icon again and the second background.
    EXPECT_EQ(sprite(row(0), "mask/icon"), "ic_category_0");
    EXPECT_EQ(sprite(row(11), "mask/icon"), "ic_category_0");
    EXPECT_EQ(sprite(row(11), "mask/bg"), "g2");
    EXPECT_EQ(sprite(row(4), "mask/icon"), "ic_category_4");
}

TEST(ScrollViewAdapterTest, ProgressTextIconOrderAndTimes) {
    // The colour follows the whole-number part, the text is rounded.
    EXPECT_EQ(ScrollViewAdapter::progressText(0.996f), "<color=#b53131>100%</color>");
    EXPECT_EQ(ScrollViewAdapter::progressText(1), "<color=#4bba3f>100%</color>");
    // Minutes are not padded but seconds are: 75 is 1 * 60 + 15, and 5 gives "0:05".
    EXPECT_EQ(ScrollViewAdapter::getTimeString(75), "1:15");
    EXPECT_EQ(ScrollViewAdapter::getTimeString(600), "10:00");
    EXPECT_EQ(ScrollViewAdapter::getTimeString(5), "0:05");
    EXPECT_EQ(ScrollViewAdapter::iconOrder(PuzzleLanguage::German)[4], 9);
    EXPECT_EQ(ScrollViewAdapter::iconOrder(PuzzleLanguage::Portuguesa)[9], 6);
    // Korean has no row of its own: English's.
    EXPECT_EQ(ScrollViewAdapter::iconOrder(PuzzleLanguage::Korean),
              ScrollViewAdapter::iconOrder(PuzzleLanguage::English));
}

TEST_F(LevelSea, TheListScrollsToTheLastOpenRows) {
    openWith(SeaMenus::fresh(3, 10, 2));
    std::vector<PrimaryDirectory> packs{{true, 0, 1, "A"}, {true, 0, 1, "B"}, {false, 0, 1, "C"}};
    list().onReceivePuzzlePacks(packs);
    // Two open packs give 460 - 920 = -460, so the offset may be negative and is not held at zero.
    EXPECT_FLOAT_EQ(contentY(), 230 * 2 - 920);
    std::vector<SecondDirectory> puzzles(10);
    for (int j = 0; j < 4; ++j) puzzles[static_cast<std::size_t>(j)].CanPlay = true;
    list().onReceivePuzzles(puzzles);
    // Puzzles 0 to 3 are open and 690 is 3 * 230. The packs' expression with 4 for 2 would give 0,
    // so the two lists place themselves differently.
    EXPECT_FLOAT_EQ(contentY(), 690);
}

TEST_F(LevelSea, PuzzleRowsShowTheBestTimeThePlayingMarkOrTheLock) {
    std::vector<PackSpec> packs = SeaMenus::fresh(2, 4, 1);
    // Puzzles 0 and 1 are solved, 2 is the first unsolved and therefore open, and 3 stays locked,
    // which covers each kind of row.
    packs[0].times = {75, 600, 0, 0};
    openWith(packs);
    tap(row(0));
    s.app.frame();
    EXPECT_TRUE(screen().hasBack);
    EXPECT_EQ(screen().titleText->text(), "Pack 1");
    ASSERT_EQ(rows().size(), 4u);
    EXPECT_EQ(text(row(0), "detail/info/score"), "BEST RECORD: 1:15");
    EXPECT_EQ(text(row(1), "detail/info/score"), "BEST RECORD: 10:00");
    EXPECT_EQ(text(row(0), "mask/number"), "1");
    EXPECT_TRUE(shown(row(0), "detail/stars"));
    EXPECT_FALSE(shown(row(0), "detail/playing"));
    const GameScore score;
    const auto stars = score.getScoreStars(75);
    // The stars come from the game's own scoring of the same 75 seconds, so the test holds no
    // rating of its own; index 2 belongs to star3.
    EXPECT_EQ(sprite(row(0), "detail/stars/star3"), stars[2]->name);
    // The first unsolved puzzle is the one to play.
    EXPECT_EQ(text(row(2), "detail/info/score"), "<hidden>");
    EXPECT_FALSE(shown(row(2), "detail/stars"));
    EXPECT_TRUE(shown(row(2), "detail/playing"));
    EXPECT_EQ(row(2)
                  ->find("detail/info/puzzleName")
                  ->getComponent<engine::RectTransform>()
                  ->anchoredPosition(),
              engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(alpha(row(2)), 1);
    EXPECT_TRUE(shown(row(3), "detail/lock"));
    EXPECT_FLOAT_EQ(alpha(row(3)), 0.5f);
    EXPECT_FALSE(shown(row(3), "detail/playing"));
}

TEST_F(LevelSea, OnlyOpenRowsTakeTapsAndAPuzzleOpensTheGame) {
    openWith(SeaMenus::fresh(2, 3, 1));
    // A locked pack does nothing.
    tap(row(1));
    s.app.frame();
    EXPECT_FALSE(screen().hasBack);
    tap(row(0));
    s.app.frame();
    EXPECT_EQ(SerchData::GroupIndex, 0);
    ASSERT_EQ(rows().size(), 3u);
    // No puzzle is solved, so only the first is open and this second row is locked.
    tap(row(1));
    s.app.frame();
    EXPECT_EQ(s.app.world().sceneName(), "Level_Sea_1") << "a locked puzzle opens nothing";
    tap(row(0));
    // Checked before the next frame: the tap itself stores the chosen puzzle, ahead of the scene
    // change.
    EXPECT_EQ(SerchData::ChildIndex, 0);
    EXPECT_TRUE(s.app.log().contains(engine::LogLevel::Info, "puzzle item click Puzzle 1"));
    // The game scene is asked for by name; this tree's stand-in test registers none.
    s.app.frame();
    EXPECT_TRUE(s.app.log().contains(engine::LogLevel::Error, "Game_Sea_1"));
}

TEST_F(LevelSea, BackStepsFromThePuzzlesToThePacksToTheHome) {
    // Both packs are open so that the second can be entered, which tells a stored index of 1 from
    // a default of 0.
    openWith(SeaMenus::fresh(2, 3, 2));
    tap(row(1));
    s.app.frame();
    EXPECT_EQ(SerchData::GroupIndex, 1);
    s.app.input().backKey();
    s.app.step(0.1);
    EXPECT_FALSE(screen().hasBack);
    EXPECT_EQ(screen().titleText->text(), "Select Pack");
    EXPECT_EQ(rows().size(), 2u);
    // The first step back used the key, this one uses the button on the screen; from the packs it
    // leaves for the home.
    ASSERT_TRUE(s.app.tap("Canvas/directory_tool/back"));
    s.app.frame();
    EXPECT_EQ(s.app.world().sceneName(), "Home_Sea_1");
}

// The clips asked for.
struct Clips : engine::SoundOutput {
    // Records the path of each request in order and plays nothing.
    bool play(std::string_view path, float) override {
        played.emplace_back(path);
        return true;
    }
    std::vector<std::string> played;
};

TEST_F(LevelSea, ReturningFromAGameOpensThatPacksPuzzlesWithoutAClick) {
    // Sound is switched on so that an empty record means no click was asked for, not that sound
    // was off.
    s.app.prefs().setInt(frame::kSoundKey, 1);
    Clips clips;
    s.packs(SeaMenus::fresh(3, 4, 2));
    SerchData::GroupIndex = 1;
    SerchData::Gameback = true;
    // Opened directly, since the packs were already stored above, before the return was set up.
    s.open("Level_Sea");
    EXPECT_TRUE(screen().hasBack);
    EXPECT_FALSE(SerchData::Gameback);
    EXPECT_EQ(screen().titleText->text(), "Pack 2");
    EXPECT_EQ(rows().size(), 4u);
    EXPECT_TRUE(clips.played.empty());
    // A pack chosen by hand clicks.
    screen().onItemClick({true, 0, 4, "Pack 1"}, 0);
    EXPECT_EQ(clips.played.size(), 1u);
}

TEST_F(LevelSea, TheShopButtonTakesTheOffersPlaceWhenTheOfferEnds) {
    openWith(SeaMenus::fresh(1, 1));
    engine::Object* shop = screen().scbtn.get();
    ASSERT_NE(shop, nullptr);
    // The offer may be absent; then the shop button has to be active without this step.
    if (engine::Object* offer = screen().spebtn.get()) offer->setActive(false);
    s.app.frame();
    EXPECT_TRUE(shop->activeSelf());
}

}  // namespace
