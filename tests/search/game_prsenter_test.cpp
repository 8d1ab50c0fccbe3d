// The Search play presenter driven by fingers on a small board: which drags select what, what a
// release finds, the win with its saves and reports, and hints.

#include "search/game_prsenter.h"

#include <functional>

#include "play_board.h"

namespace {

using searchtest::PlayBoard;
using Calls = std::vector<std::string>;

// The letters of the cells, in order, as the selection text shows them.
std::string lettersOf(PlayBoard& b, const std::vector<Point>& cells) {
    std::string out;
    for (Point p : cells) out += b.cell(p).getChar();
    return out;
}

// Both ends must lie on one row, column or diagonal, because the loop ends only when it lands
// exactly on the last cell. Equal ends give a run of one cell.
std::vector<Point> runOf(Point from, Point to) {
    std::vector<Point> out;
    const int dx = (to.x > from.x) - (to.x < from.x), dy = (to.y > from.y) - (to.y < from.y);
    // The exit test comes after the push, so the last cell is part of the run. From (2, 2) to (0,
    // 0) the step is (-1, -1) and the run holds three cells.
    for (Point p = from;; p.offset(dx, dy)) {
        out.push_back(p);
        if (p == to) break;
    }
    return out;
}

// The paths are functions because the place of a word is known only once a case has built its
// board.
TEST(GamePrsenterDrag, AReleaseJudgesTheSelection) {
    struct Case {
        const char* what;
        // The press, then the cells the finger moves onto.
        std::function<std::vector<Point>(PlayBoard&, const std::string&)> path;
        // The cells selected at the release.
        std::function<std::vector<Point>(PlayBoard&, const std::string&)> selected;
        bool found;
    };
    auto first = [](PlayBoard& b, const std::string& w) { return b.firstCell(w); };
    auto last = [](PlayBoard& b, const std::string& w) { return b.lastCell(w); };
    auto forward = [&](PlayBoard& b, const std::string& w) {
        return runOf(first(b, w), last(b, w));
    };
    const Case cases[] = {
        {"forward over a word",
         [&](PlayBoard& b, const std::string& w) {
             return std::vector<Point>{first(b, w), last(b, w)};
         },
         forward, true},
        {"backwards over a word",
         [&](PlayBoard& b, const std::string& w) {
             // The run is selected and shown in the order the finger took, last letter first. It
             // covers the right cells but is not the answer, so the release judges it false.
             return std::vector<Point>{last(b, w), first(b, w)};
         },
         [&](PlayBoard& b, const std::string& w) { return runOf(last(b, w), first(b, w)); }, false},
        {"over a word, then back onto the start",
         [&](PlayBoard& b, const std::string& w) {
             // Coming back onto the pressed cell does not shrink the selection to one letter: the
             // run over the word stays selected and the release finds it.
             return std::vector<Point>{first(b, w), last(b, w), first(b, w)};
         },
         forward, true},
        {"a press without a move",
         [&](PlayBoard& b, const std::string& w) { return std::vector<Point>{first(b, w)}; },
         [&](PlayBoard& b, const std::string& w) { return std::vector<Point>{first(b, w)}; },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayBoard b;
        // A copy, because a found word leaves the presenter's list of answers.
        const std::string word = b.presenter->AnswerWords().front();
        const auto path = c.path(b, word);
        const auto selected = c.selected(b, word);

        b.press(path.front());
        for (std::size_t i = 1; i < path.size(); ++i) b.moveTo(path[i]);
        EXPECT_EQ(b.selectionText, lettersOf(b, selected));
        // The selected mark has to be read while the finger is down, as the release clears it
        // whether or not a word was found.
        for (Point p : selected) EXPECT_TRUE(b.cell(p).isSelectLetter) << p;
        b.release();

        ASSERT_EQ(b.judgements.size(), 1u);
        EXPECT_EQ(b.judgements[0], c.found);
        EXPECT_EQ(b.foundWords, c.found ? Calls{word} : Calls{});
        // The board starts with three answers; a find takes one away and a miss leaves them all.
        EXPECT_EQ(b.presenter->AnswerWords().size(), c.found ? 2u : 3u);
        for (Point p : selected) {
            EXPECT_EQ(b.cell(p).isAnswerState, c.found) << p;
            EXPECT_FALSE(b.cell(p).isSelectLetter) << p;
            EXPECT_EQ(b.cell(p).text->color(),
                      c.found ? engine::Color::white() : engine::Color::black());
        }
        // The selection line is hidden after either result. A found word gets an answer line of
        // its own, so a miss leaves no line on the board.
        EXPECT_FALSE(b.selectionLine().activeSelf());
        EXPECT_EQ(b.answerLines().size(), c.found ? 1u : 0u);
    }
}

TEST(GamePrsenterDrag, TheSelectionIsTheStraightRunToTheSnappedCell) {
    struct Case {
        const char* what;
        std::vector<Point> path;
        std::vector<Point> selected;
    };
    // From (0, 0) the finger at (3, 2) is nearest the diagonal, and the longer distance, 3, sets
    // the length, so the run ends at (3, 3). From (4, 4) the cell (5, 2) snaps to (6, 2), outside
    // rows 0 to 5, so the run to (4, 5) stays. The last path jumps four cells in one move, and the
    // cells between are selected too.
    const Case cases[] = {
        {"a finger off the eight lines", {{0, 0}, {3, 2}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"a finger whose snapped cell is off the grid", {{4, 4}, {4, 5}, {5, 2}}, {{4, 4}, {4, 5}}},
        {"a finger straight up", {{5, 1}, {1, 1}}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayBoard b;
        b.press(c.path.front());
        for (std::size_t i = 1; i < c.path.size(); ++i) b.moveTo(c.path[i]);
        EXPECT_EQ(b.selectionText, lettersOf(b, c.selected));
        int selectedCells = 0;
        // Counts over the whole 6 x 6 board, so a cell left selected outside the expected run
        // makes the test fail as well.
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y) selectedCells += b.cell({x, y}).isSelectLetter;
        EXPECT_EQ(selectedCells, static_cast<int>(c.selected.size()));
        // The selection line runs from the pressed cell to the last selected one.
        const auto& line = *b.selectionLine().getComponent<engine::LineWidget>();
        ASSERT_EQ(line.points().size(), 2u);
        const engine::Vec2 end =
            b.lineBoard->getEndPoint(b.cell(c.selected.front()), b.cell(c.selected.back()));
        EXPECT_FLOAT_EQ(line.points()[1].x, end.x);
        EXPECT_FLOAT_EQ(line.points()[1].y, end.y);
    }
}

TEST(GamePrsenterDrag, EveryPressStartsAFreshSelection) {
    PlayBoard b;
    // Leaves behind a selection of two letters and a last cell of (0, 1); the steps below would
    // show it if either were carried over.
    b.drag({{0, 0}, {0, 1}});
    // The one letter pressed, not the last drag's letters.
    b.drag({{5, 5}});
    ASSERT_EQ(b.judgements, (std::vector<bool>{false, false}));
    EXPECT_EQ(b.selectionText, b.cell({5, 5}).getChar());
    // A first move onto the cell the last drag moved onto counts.
    b.press({0, 3});
    b.moveTo({0, 1});
    EXPECT_EQ(b.selectionText, lettersOf(b, {{0, 3}, {0, 2}, {0, 1}}));
}

TEST(GamePrsenterDrag, NothingIsSelectedUnderAnAdvertCoverOrTheShopMask) {
    struct Case {
        const char* what;
        // Called with true to put the cover up and with false to take it away. The second call
        // also resets the static state, so it does not block the boards of later tests.
        std::function<void(PlayBoard&, bool)> block;
    };
    const Case cases[] = {
        {"advert cover", [](PlayBoard&, bool on) { AD::isADcovering = on; }},
        {"shop mask",
         [](PlayBoard& b, bool on) {
             if (!DialogAnimationTool::zhepanl)
                 DialogAnimationTool::zhepanl =
                     engine::createUiObject(b.h.world(), "Mask", b.canvas);
             DialogAnimationTool::zhepanl->setActive(on);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayBoard b;
        c.block(b, true);
        b.press({0, 0});
        // Gone while the finger is still down: the touch stays no selection.
        c.block(b, false);
        // Without the cover this drag would select (0, 0) to (0, 3), the four cells checked below.
        // Whether a touch counts is settled at the press, so the move has nothing to extend.
        b.moveTo({0, 3});
        EXPECT_EQ(b.selectionText, "");
        for (int y = 0; y < 4; ++y) EXPECT_FALSE(b.cell({0, y}).isSelectLetter);
        b.release();
        EXPECT_TRUE(b.foundWords.empty());
    }
}

TEST(GamePrsenterWin, FindingEveryWordWinsOnceAndRecordsIt) {
    PlayBoard b;
    // Copied before play, since the presenter's own list loses each word as it is found. The copy
    // also fixes the order in which the words are dragged.
    const Calls answers = b.presenter->AnswerWords();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(b.listed, answers);
    EXPECT_EQ(b.shownCount, (std::pair{0, 3}));
    EXPECT_EQ(b.shownBest, 0);
    EXPECT_EQ(b.clockStarts, 1);

    std::vector<std::pair<int, int>> counts;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        b.drag({b.firstCell(answers[i]), b.lastCell(answers[i])});
        counts.push_back(b.shownCount);
        if (i == 0) {
            // A found word's line lies over its cells; a press there still reaches the board.
            b.drag({b.firstCell(answers[0]), b.lastCell(answers[0])});
            EXPECT_EQ(b.selectionText, answers[0]);
            // The second drag over a found word shows its letters again but is judged false. It
            // adds no count, coin or line, which the totals after the loop confirm.
            EXPECT_EQ(b.judgements.back(), false);
        }
    }
    EXPECT_EQ(b.foundWords, answers);
    EXPECT_EQ(counts, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(b.coins, 3);
    // Each found word keeps a line in the colour it was found in.
    const auto lines = b.answerLines();
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Colours go by order of finding. The failed drag after the first word uses none up, so
        // the second word still has the second colour.
        EXPECT_EQ(lines[i]->color(), PlayBoard::kColours[i]);
        const engine::Vec2 end = b.lineBoard->getEndPoint(b.cell(b.firstCell(answers[i])),
                                                          b.cell(b.lastCell(answers[i])));
        EXPECT_FLOAT_EQ(lines[i]->points()[1].x, end.x);
        EXPECT_FLOAT_EQ(lines[i]->points()[1].y, end.y);
        const engine::Vec3 at = lines[i]->object().position();
        const engine::Vec3 startCell = b.cell(b.firstCell(answers[i])).GetPosition();
        EXPECT_NEAR(at.x, startCell.x, 1e-4);
        EXPECT_NEAR(at.y, startCell.y, 1e-4);
    }

    // The pair is the time played and the best time before this game, here 0 for none. The win
    // must report the old best even though the new one is saved.
    EXPECT_EQ(b.wins, (std::vector<std::pair<int, int>>{{42, 0}}));
    EXPECT_EQ(b.clockStops, 1);
    EXPECT_EQ(ReadPuzzle_Sea::Instance()->GetBestTime(0, 0), 42);
    auto& prefs = b.h.engine().prefs();
    EXPECT_EQ(prefs.getInt("total_win_count", 0), 1);
    EXPECT_EQ(prefs.getInt("Complete_Level_Count", 0), 1);

    // Nothing after the win counts, saves or reports the game again.
    b.drag({b.firstCell(answers[0]), b.lastCell(answers[0])});
    // Three ways to reach the win again: a drag, the automatic win and a hint. None may raise the
    // counts or log a second win.
    b.presenter->autoWin();
    b.presenter->OnHintItemClick(answers[0]);
    EXPECT_EQ(b.wins.size(), 1u);
    EXPECT_EQ(prefs.getInt("total_win_count", 0), 1);
    EXPECT_EQ(
        b.h.device().journal().flow("analytics", true),
        (Calls{"logEvent [Game]serchPlayed English-0=0", "logEvent [Game]serchWin English-0=0"}));
}

TEST(GamePrsenterWin, ABestTimeIsSavedOnlyWhenItIsTheFirstOrBetter) {
    struct Case {
        int stored, played;
        bool saved;
    };
    // A stored 0 means no time yet, so 42 is saved. 50 is beaten by 42, an equal 42 is not better,
    // and 30 stays.
    const Case cases[] = {{0, 42, true}, {50, 42, true}, {42, 42, false}, {30, 42, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " stored, " + std::to_string(c.played) + " played");
        // The board is built without starting a game, so that the stored best time is in place
        // before the game begins.
        PlayBoard b(6, false);
        const auto progressFile = b.h.dataDir() / "playerData_puzzle_en.pack";
        ReadPuzzle_Sea::Instance()->saveBestTime(0, 0, c.stored);
        // Storing the starting value may itself write the file. Removing it means that a file
        // found after the win was written by the win.
        std::filesystem::remove(progressFile);
        b.gameTime = c.played;
        b.startGame();
        b.presenter->autoWin();

        // Only a save writes the progress file.
        EXPECT_EQ(std::filesystem::exists(progressFile), c.saved);
        EXPECT_EQ(ReadPuzzle_Sea::Instance()->GetBestTime(0, 0), c.saved ? c.played : c.stored);
        EXPECT_EQ(b.wins, (std::vector<std::pair<int, int>>{{c.played, c.stored}}));
    }
}

TEST(GamePrsenterWin, PlayedSearchIsMarkedFromTheFifthPuzzleOfAPackOn) {
    // Child indexes count from 0, so 3 is the fourth puzzle, which leaves no mark, and 4 is the
    // fifth, the first that does.
    for (int child : {3, 4}) {
        SCOPED_TRACE(child);
        PlayBoard b(6, false);
        SerchData::ChildIndex = child;
        b.startGame();
        b.presenter->autoWin();
        auto& prefs = b.h.engine().prefs();
        EXPECT_EQ(prefs.hasKey("PlayedSearch"), child > 3);
        EXPECT_EQ(prefs.getString("PlayedSearch"), child > 3 ? "hasPlayedSearch" : "");
        EXPECT_EQ(b.h.device().journal().flow("analytics", true).back(),
                  "logEvent [Game]serchWin English-0=" + std::to_string(child));
    }
}

TEST(GamePrsenterHint, AHintOnTheLastWordWinsAndThenTakesOneHint) {
    PlayBoard b(6, false);
    b.h.engine().prefs().setInt(jinbi::kBalanceKey, 2);
    b.startGame();
    const Calls answers = b.presenter->AnswerWords();
    // Two words are found by dragging, which leaves the third as the only answer a hint can
    // reveal.
    for (int i = 0; i < 2; ++i) b.drag({b.firstCell(answers[i]), b.lastCell(answers[i])});

    // An answer already found is no hint to buy.
    b.presenter->OnHintItemClick(answers[0]);
    EXPECT_TRUE(b.h.log().contains("no remaining answer"));
    EXPECT_EQ(b.balance(), 2);

    b.presenter->OnHintItemClick(answers[2]);
    EXPECT_EQ(b.foundWords, answers);
    for (Point p : runOf(b.firstCell(answers[2]), b.lastCell(answers[2])))
        EXPECT_TRUE(b.cell(p).isAnswerState) << p;
    EXPECT_EQ(b.answerLines().size(), 3u);
    EXPECT_EQ(b.judgements.back(), true);
    // The hinted word earns its coin just as the two dragged ones did.
    EXPECT_EQ(b.coins, 3);
    ASSERT_EQ(b.wins.size(), 1u);
    // The win is reported while the balance is still 2, and the hint is taken off afterwards,
    // leaving 1. Charging before the reveal would change the balance seen at the win.
    EXPECT_EQ(b.balanceAtWin, 2);
    EXPECT_EQ(b.balance(), 1);
}

TEST(GamePrsenterHint, TheTestAnswerRevealsTheFirstRemainingAnswerForFree) {
    PlayBoard b(6, false);
    b.h.engine().prefs().setInt(jinbi::kBalanceKey, 2);
    b.startGame();
    const Calls answers = b.presenter->AnswerWords();
    // Reveals the first answer in list order and, unlike a bought hint, leaves the balance at 2.
    b.presenter->AutoAnswerTest();
    ASSERT_FALSE(b.foundWords.empty());
    EXPECT_EQ(b.foundWords.back(), answers[0]);
    for (Point p : runOf(b.firstCell(answers[0]), b.lastCell(answers[0])))
        EXPECT_TRUE(b.cell(p).isAnswerState) << p;
    EXPECT_EQ(b.balance(), 2);
}

TEST(GamePrsenterStart, APuzzleThatCannotBeReadStartsNoGame) {
    PlayBoard b(6, false);
    SerchData::ChildIndex = 99;
    b.startGame();
    EXPECT_TRUE(b.h.log().contains("no puzzle 99 in pack 0"));
    EXPECT_EQ(b.clockStarts, 0);
    EXPECT_TRUE(b.listed.empty());
    // Releasing the finger and asking for a win must both do nothing when no game has started: no
    // judgement and no win is reported.
    b.presenter->TouchUp();
    b.presenter->autoWin();
    EXPECT_TRUE(b.judgements.empty());
    EXPECT_TRUE(b.wins.empty());
}

}  // namespace
