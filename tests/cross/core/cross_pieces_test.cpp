// The pieces of the Cross level screen on their own: a board cell's states and special roles, the
// board's taps, modes, star letters, fly bonus and sweep on a small hand-made level, the wheel's
// slots, and the word display's and the toast's measures and times.

#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "cross/core/vx_game_board.h"
#include "cross/core/vx_letter_position.h"
#include "cross/core/vx_tishi.h"
#include "cross/core/vx_xs_text.h"
#include "cross/scenes/cross_scenes.h"
#include "cross_screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "frame/scenes/startup_art.h"

namespace {

using engine::Object;

// A canvas with a 400 x 300 board area, the board of the Ocean theme in it.
struct BoardBench {
    // The statics are reset and the Cross templates registered before the board is given its
    // template paths. The board itself starts at size zero and takes its room from the area set as
    // Root.
    BoardBench() {
        crosstest::resetCrossStatics();
        cross::scenes::registerCrossTemplates(h.world());
        engine::World::BuildScope build(h.world());
        canvas = engine::createUiObject(h.world(), "UICanvas");
        canvas->addComponent<engine::Canvas>();
        Object* area = frame::scenes::uiObject(h.world(), "Area", canvas, {0, 0}, {400, 300});
        Object* o = frame::scenes::uiObject(h.world(), "Board", area, {0, 0}, {0, 0});
        o->addComponent<engine::GridLayoutGroup>()->setSpacing({6, 6});
        board = o->addComponent<vx_GameBoard>();
        board->Item = cross::scenes::cellTemplatePath(Theme::Ocean);
        board->EmptyItem = cross::scenes::emptyCellTemplatePath(Theme::Ocean);
        board->LastLetterTemplate = cross::scenes::letterFlagTemplatePath(Theme::Ocean);
        board->Root = &engine::RectTransform::of(*area);
        // Far above anything a 400 x 300 area allows, so the cell size in these tests comes from
        // the fit and not from this limit.
        board->MaxCellSize = 1000;
        // Holds a pointer to the bench, so a bench has to stay where it was made.
        board->SpecialHandler = [this](vx_GameBoard*, const SpecialWordEventArgs& args) {
            specials.push_back(args.TypeOfChar);
        };
    }
    // A destructor's body runs before the members go, so the statics are reset while the world in
    // h still exists.
    ~BoardBench() { crosstest::resetCrossStatics(); }

    // CAT across the top row, COT down from its C, ACT across the bottom from row 2.
    LevelItem& build(std::vector<PuzzleItem> words, int rows, int columns) {
        // Starting from an empty level drops whatever an earlier build left. The member keeps its
        // address, so a LevelItem reference from an earlier call stays good, but references to its
        // old words do not.
        level = LevelItem{};
        level.PuzzleItems = std::move(words);
        level.rowLength = rows;
        level.columnLength = columns;
        // Needs the words and both sizes in place, and the board's Init comes after it.
        level.GenCharBoard(0, 0);
        board->Init(level);
        // One frame lets the new cells be laid out before a test reads them.
        h.frame();
        return level;
    }
    // Row and column give the first letter, counted from 0. Direction 0 runs across and 1 runs
    // down: COT at 0, 0 with direction 1 has its T in row 2.
    static PuzzleItem word(const char* text, int row, int column, int direction) {
        PuzzleItem w;
        w.puzzle = text;
        w.row = row;
        w.column = column;
        w.direction = direction;
        return w;
    }
    // The row goes into the vector's first component and the column into its second, the reverse
    // of the usual x and y.
    vx_GameGridItem* at(int row, int column) {
        return board->GetItemInBoard({float(row), float(column)});
    }

    enginetest::Harness h{crosstest::appResources()};
    // This and the board are plain pointers to objects made in h's world; the bench does not
    // delete them.
    Object* canvas = nullptr;
    vx_GameBoard* board = nullptr;
    LevelItem level;
    std::vector<CharType> specials;
};

// State 1 is a hinted letter and 2 a found one. In the second case the found state comes first, so
// the later 1 is ignored and the single report says false. In the third, the hint reports true and
// the find adds nothing.
TEST(CrossCell, StatesOnlyRiseAndASpecialLetterIsReportedOnce) {
    BoardBench b;
    b.build({BoardBench::word("CAT", 0, 0, 0)}, 1, 3);
    struct Case {
        const char* name;
        std::vector<int> states;
        int expectedState;
        std::vector<bool> hintedReports;
    } cases[] = {
        {"a hinted star", {1, 2}, 2, {true}},
        {"a star uncovered by a found word", {2, 1}, 2, {false}},
        {"hinted, then found", {1, 1, 2}, 2, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built again for each case, since a state cannot be lowered and a used cell could not
        // start over.
        b.build({BoardBench::word("CAT", 0, 0, 0)}, 1, 3);
        std::vector<bool> reports;
        // The handler is static and refers to this pass's list, so it has to be set anew in each
        // pass, or it would write to a list that is gone.
        vx_GameGridItem::SpecialHandler = [&](vx_GameGridItem*, const CharTypeFoundArgs& a) {
            reports.push_back(a.HintFound);
        };
        vx_GameGridItem& cell = *b.at(0, 0);
        cell.SetCharType(CharType::vx_Special);
        EXPECT_TRUE(cell.StarRoot->activeSelf());
        for (int s : c.states) cell.SetState(s, false);
        EXPECT_EQ(cell._State, c.expectedState);
        EXPECT_EQ(reports, c.hintedReports);
        EXPECT_FALSE(cell.StarRoot->activeSelf());
        // Too late for a star.
        cell.SetCharType(CharType::vx_Special);
        EXPECT_EQ(cell.charType(), CharType::Default);
        EXPECT_TRUE(cell.charText->enabled());
        EXPECT_EQ(cell.charText->color(), engine::Color::black());
    }
}

// The second argument of SetState marks a letter restored from saved play, which must not burst
// again when a level is reopened.
TEST(CrossCell, ARestoredFoundLetterHasNoBurstButAFoundOneInPlayDoes) {
    BoardBench b;
    b.build({BoardBench::word("CAT", 0, 0, 0)}, 1, 3);
    vx_GameGridItem& cell = *b.at(0, 1);
    cell.SetState(2, true);
    EXPECT_FALSE(cell._ParticleSystem->isPlaying());
    // The cell is already in state 2, yet the burst plays: repeating a state is not skipped the
    // way a lower one is.
    cell.SetState(2, false);
    EXPECT_TRUE(cell._ParticleSystem->isPlaying());
    EXPECT_EQ(cell.object().getComponent<engine::Image>()->color(), cell.FinishedColor);
}

TEST(CrossCell, ItsPartsTakeTheirSizeFromTheCell) {
    BoardBench b;
    b.build({BoardBench::word("CAT", 0, 0, 0)}, 1, 3);
    vx_GameGridItem& cell = *b.at(0, 2);
    // The parts scale with the cell size of 90: the letter and the lighten part take 0.8 of it,
    // 72, and the common part 0.7, 63.
    cell.Init(U'T', 90);
    EXPECT_EQ(cell.charText->fontSize(), 72);
    EXPECT_EQ(engine::RectTransform::of(*cell.StarRoot->find("common")).sizeDelta(),
              engine::Vec2(63, 63));
    EXPECT_EQ(engine::RectTransform::of(*cell.StarRoot->find("lighten")).sizeDelta(),
              engine::Vec2(72, 72));
}

TEST(CrossBoard, FitsTheAreaAndMapsEachWordToItsCells) {
    BoardBench b;
    LevelItem& level = b.build({BoardBench::word("CATS", 0, 0, 0), BoardBench::word("COT", 0, 0, 1),
                                BoardBench::word("TAB", 2, 0, 0)},
                               3, 4);
    EXPECT_NEAR(b.board->CellSize, 89.81f, 0.01f);
    EXPECT_NEAR(b.board->object().getComponent<engine::RectTransform>()->size().y, 284.4f, 0.01f);
    // COT starts on the C of CATS and ends on the T of TAB. A crossing is one cell object that
    // belongs to both words, which is why the same pointer comes back here.
    EXPECT_EQ(b.board->cellsOf(&level.PuzzleItems[1]).front(), b.at(0, 0));
    EXPECT_EQ(b.board->GetPuzzleByGrid(b.at(0, 0)).size(), 2u);
    EXPECT_EQ(b.board->hiddenItems().size(), 8u);  // 4 + 2 + 2 letters, the crossings shared
}

TEST(CrossBoard, ATapPicksAWordOfTheCellAndTheSuperHintPicksHiddenCells) {
    BoardBench b;
    LevelItem& level =
        b.build({BoardBench::word("CATS", 0, 0, 0), BoardBench::word("COT", 0, 0, 1)}, 3, 4);
    std::set<PuzzleItem*> chosen;
    b.board->PuzzleItemClickAction = [&](PuzzleItem* w) { chosen.insert(w); };
    // A crossing may choose either word, so one tap proves nothing. If both were equally likely,
    // 40 taps would miss one of them about once in 2 to the power 39 runs.
    for (int i = 0; i < 40; ++i) b.at(0, 0)->OnCharClick();  // the crossing
    EXPECT_EQ(chosen.size(), 2u);
    chosen.clear();
    for (int i = 0; i < 10; ++i) b.at(0, 3)->OnCharClick();  // S belongs to CATS alone
    EXPECT_EQ(chosen, std::set<PuzzleItem*>{&level.PuzzleItems[0]});

    b.board->ShowHintLetter(*b.at(0, 1));
    b.board->SetMode(GameBoardMode::MODE_ITEM_SELECTING);
    EXPECT_TRUE(b.at(0, 1)->coverMask->activeSelf());
    b.at(0, 1)->OnCharClick();  // hinted: ignored
    EXPECT_EQ(b.board->GetSelectingItem(), nullptr);
    b.at(0, 2)->OnCharClick();
    // The second tap moves the choice: the cell tapped before goes back to its waiting mask, and
    // the new one alone is selected.
    b.at(0, 3)->OnCharClick();
    EXPECT_TRUE(b.at(0, 2)->waitingSelectMask->activeSelf());
    EXPECT_TRUE(b.at(0, 3)->selectedMask->activeSelf());
    EXPECT_EQ(b.board->GetSelectingItem(), b.at(0, 3));
    // Leaving the selecting mode drops the choice as well as its mask, so a later visit does not
    // begin with an old cell.
    b.board->SetMode(GameBoardMode::MODE_DEFAULT);
    EXPECT_EQ(b.board->GetSelectingItem(), nullptr);
    EXPECT_FALSE(b.at(0, 3)->selectedMask->activeSelf());
}

TEST(CrossBoard, StarsAndTheFlyBonusGoWhereTheyMay) {
    BoardBench b;
    LevelItem& level = b.build({BoardBench::word("CAT", 0, 0, 0)}, 1, 3);
    PuzzleItem& cat = level.PuzzleItems[0];
    // The flags tell which letters can no longer take a star, and the last argument how many
    // letters count. With 1, the first letter gets a star and the second does not.
    b.board->SetSpecialWord(cat, {false, false, false}, 1);
    EXPECT_EQ(b.at(0, 0)->charType(), CharType::vx_Special);
    EXPECT_EQ(b.at(0, 1)->charType(), CharType::Default);
    // Every hidden cell a star: the fly bonus goes to one of them anyway.
    b.build({BoardBench::word("CAT", 0, 0, 0)}, 1, 3);
    // The word is read from the level again because the rebuild replaced the list that cat
    // referred to. The first letter's flag is true, so it stays plain and the other two become
    // stars.
    b.board->SetSpecialWord(level.PuzzleItems[0], {true, false, false}, 3);
    EXPECT_TRUE(level.PuzzleItems[0].SpecialWordArray()[0]);
    EXPECT_EQ(b.at(0, 0)->charType(), CharType::Default);
    b.board->ShowHintLetter(*b.at(0, 0));
    EXPECT_NE(b.board->UpdateWordFlyBonus(), nullptr);
    // With one hidden cell left the bonus stays on it; with none there is nothing to give.
    b.board->ShowHintLetter(*b.at(0, 1));
    engine::Object* last = &b.at(0, 2)->object();
    EXPECT_EQ(b.board->UpdateWordFlyBonus(), last);
    // Asked again with one hidden cell left, the board gives the same cell, so a bonus with
    // nowhere else to go is not lost.
    EXPECT_EQ(b.board->UpdateWordFlyBonus(), last);
    b.board->ShowHintLetter(*b.at(0, 2));
    EXPECT_EQ(b.board->UpdateWordFlyBonus(), nullptr);
    EXPECT_FALSE(b.specials.empty());
}

TEST(CrossBoard, TheSweepOfAOneCellBoardTakesItsStepsThenCallsBack) {
    BoardBench b;
    b.build({BoardBench::word("A", 0, 0, 0)}, 1, 1);
    bool done = false;
    // The callback must come between 0.6 and 0.7 seconds, and the cell has to be back at full
    // scale by then.
    b.board->ShowItemAnimation(0, [&] { done = true; });
    b.h.step(0.6);
    EXPECT_FALSE(done);
    b.h.step(0.1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(b.at(0, 0)->object().localScale().x, 1);
}

TEST(CrossWheel, SlotsStandOnTheCircleBeforeTheirShuffle) {
    // Slots run clockwise on a circle of radius 280. An odd count starts at the top: for 5 the
    // next slot is 72 degrees on, at 280 sin 72 = 266.3 and 280 cos 72 = 86.5. An even count
    // starts at the left: for 6 the steps are 60 degrees, giving 140 and 242.5.
    struct Case {
        int count;
        std::vector<engine::Vec2> slots;
    } cases[] = {
        {5, {{0, 280}, {266.3f, 86.5f}, {164.6f, -226.5f}, {-164.6f, -226.5f}, {-266.3f, 86.5f}}},
        {4, {{-280, 0}, {0, 280}, {280, 0}, {0, -280}}},
        {6, {{-280, 0}, {-140, 242.5f}, {140, 242.5f}, {280, 0}, {140, -242.5f}, {-140, -242.5f}}},
    };
    engine::Random random;
    for (const Case& c : cases) {
        vx_LetterPosition slots;
        slots.InitPosition(c.count, 280, random);
        // With equal sizes and distinct places, finding each expected place exactly once proves
        // that there are no extra or doubled slots.
        ASSERT_EQ(slots.position.size(), c.slots.size());
        // The shuffle puts them in some order; every place is there once.
        for (engine::Vec2 expected : c.slots)
            EXPECT_EQ(std::count_if(slots.position.begin(), slots.position.end(),
                                    [&](engine::Vec3 p) {
                                        // The expected places are rounded to one decimal, so an
                                        // exact comparison would fail.
                                        return std::abs(p.x - expected.x) < 0.1f &&
                                               std::abs(p.y - expected.y) < 0.1f;
                                    }),
                      1)
                << c.count << " letters: (" << expected.x << ", " << expected.y << ")";
    }
}

TEST(CrossWordDisplay, ItsWidthFollowsTheLettersAndTheToastItsTime) {
    for (Theme theme : {Theme::Ocean, Theme::Space}) {
        crosstest::CrossScreen s(theme);
        s.open(20);
        vx_xsText& display = s.display();
        // The width is cleared first, so the value read later can come only from UpdateText.
        display.rect->setSizeDelta({0, 80});
        std::vector<vx_LetterBtn*> b = s.buttons();
        // Fills the static list of chosen letters directly instead of swiping. Three letters
        // measure 159 in both themes; the frame adds 60 in Ocean, giving 219, and 80 in Space,
        // giving 239.
        vx_LetterBtn::keys = {b[0], b[1], b[2]};
        display.UpdateText();
        EXPECT_FLOAT_EQ(display.text->rectTransform().sizeDelta().x, 159);
        EXPECT_FLOAT_EQ(display.rect->sizeDelta().x, theme == Theme::Ocean ? 219 : 239);
        // These buttons belong to a screen that ends with this pass, so the static list must not
        // keep them for the next one.
        vx_LetterBtn::keys.clear();
        display.Clear();
    }
    crosstest::CrossScreen s;
    s.open(20);
    vx_tishi& toast = *vx_tishi::single.get();
    toast.setText(0);
    s.h.step(1.2);
    // The second text comes 1.2 seconds after the first. The toast is still up 0.25 seconds later
    // and gone by 0.35.
    toast.setText(2);
    s.h.step(0.25);
    EXPECT_TRUE(toast.object().activeSelf());
    s.h.step(0.1);
    EXPECT_FALSE(toast.object().activeSelf());
}

}  // namespace
