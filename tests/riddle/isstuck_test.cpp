// The stuck detector: the trace rules on small boards, the fall of its model, resets, the
// switched-off class, and every generated level played through against a plain reference trace.

#include "riddle/isstuck.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/text.h"
#include "riddle_data.h"

namespace {

using riddletest::setLevel;

// Checks a detector that is told which answer was found and which cells it used, takes those cells
// away, lets the rest fall and says whether an unfound answer can still be traced. The order of
// calls matters: level data first, then init(), then for each find zqW() with the answer's index
// before panduan() with its cells. Level data is static, so each test takes a RiddleDataGuard
// before touching it. Small boards pin single rules, and the last test plays the levels against
// Reference, a second implementation of trace and fall.
TEST(IsstuckTest, TracesFollowThePlayersRules) {
    struct Case {
        const char* name;
        int columns, rows;
        const char* board;
        const char* answers;
        int found;  // answer found just now, -1 for none
        std::vector<int> cells;
        bool traceable;
    };
    // Cells are numbered row by row, so on three columns the end of one row and the start of the
    // next are neighbours by index only. In "XXA,BXX,XXX" A is cell 2 and B is cell 3, yet they do
    // not touch; the first- and last-column cases each catch one such wrapped step. In "a fall
    // closes a gap", taking Q from cell 3 drops A from 0 to 3, right above B in 6.
    const Case cases[] = {
        {"an empty middle column parts left and right",
         3,
         3,
         "ABC,DEF,GHI",
         "BEH,GI",
         0,
         {1, 4, 7},
         false},
        {"diagonal neighbours after a fall", 3, 3, "ABC,DEF,GHI", "DEF,GB", 0, {3, 4, 5}, true},
        {"a fall closes a gap", 3, 3, "AXX,QXX,BXX", "Q,AB", 0, {3}, true},
        {"a gap without a fall", 3, 3, "AXX,QXX,BXX", "AB", -1, {}, false},
        {"a cell serves once", 3, 3, "ABX,XXX,XXX", "ABA", -1, {}, false},
        {"two cells of one letter", 3, 3, "ABA,XXX,XXX", "ABA", -1, {}, true},
        {"found answers are not searched", 3, 3, "ABC,DEF,GHI", "AB,ZZ", 0, {0, 1}, false},
        {"first column: no step left", 3, 3, "XXA,BXX,XXX", "BA", -1, {}, false},
        {"first column: no step down-left", 3, 3, "BXA,XXX,XXX", "BA", -1, {}, false},
        {"first column: no step up-left", 3, 3, "XXA,XXX,BXX", "BA", -1, {}, false},
        {"last column: no step right", 3, 3, "XXA,BXX,XXX", "AB", -1, {}, false},
        {"last column: no step down-right", 3, 3, "XXA,XXX,BXX", "AB", -1, {}, false},
        {"last column: no step up-right", 3, 3, "XXX,BXA,XXX", "AB", -1, {}, false},
        {"a long snake", 4, 4, "ABCD,HGFE,IJKL,PONM", "ABCDEFGHIJKLMNOP", -1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        riddletest::RiddleDataGuard guard;
        setLevel(c.answers, c.board);
        Isstuck detector(3, c.columns, c.rows);
        detector.init();
        // With -1 nothing is reported and the empty cell list makes panduan() judge the board as
        // it stands.
        if (c.found >= 0) detector.zqW(c.found);
        EXPECT_EQ(detector.panduan(c.cells), c.traceable);
    }
}

TEST(IsstuckTest, FallsLikeTheBoardAndResetsToTheStart) {
    riddletest::RiddleDataGuard guard;
    setLevel("EH,GB,AD,CFI", "ABC,DEF,GHI");
    Isstuck detector(1, 3, 3);
    detector.init();
    // Nine cells and the literal's closing zero make 10. An array reference keeps the length, as
    // the zeros inside, which mark empty cells, would end a plain string early.
    auto expectBoard = [&](const char32_t(&cells)[10]) {
        for (int k = 0; k < 9; ++k) EXPECT_EQ(detector.at(k), cells[k]) << "cell " << k;
    };
    // Each answer comes with its cells where they stand when it is found, after earlier falls.
    detector.zqW(0);
    // E and H leave cells 4 and 7, and B falls from 1 to 7. GB is therefore found at 6 and 7 in
    // the next step, not at its starting cells.
    EXPECT_TRUE(detector.panduan({4, 7}));
    expectBoard(U"A\0CD\0FGBI");
    detector.zqW(1);
    EXPECT_TRUE(detector.panduan({6, 7}));
    expectBoard(U"\0\0CA\0FD\0I");
    detector.zqW(2);
    EXPECT_TRUE(detector.panduan({3, 6}));
    detector.zqW(3);
    // False also when the last answer has just been found: nothing is left to trace, though the
    // level is solved.
    EXPECT_FALSE(detector.panduan({2, 5, 8}));
    expectBoard(U"\0\0\0\0\0\0\0\0\0");

    // A second init() on the same detector has to undo all four finds, for the board and the
    // answers.
    detector.init();
    expectBoard(U"ABCDEFGHI");
    EXPECT_EQ(detector.word, (std::vector<std::u32string>{U"EH", U"GB", U"AD", U"CFI"}));
    EXPECT_TRUE(detector.panduan({}));
}

TEST(IsstuckTest, GridClassZeroIsSwitchedOff) {
    riddletest::RiddleDataGuard guard;
    setLevel("HOOF", "OH,FO");
    Isstuck detector(0, 2, 2);
    detector.init();
    // The answer list is empty for this class, so the index must not be used to reach into it.
    detector.zqW(0);
    EXPECT_TRUE(detector.word.empty());
    EXPECT_EQ(detector.at(0), U'\0');
    // A detector that is switched off says "not stuck", even with the whole board taken.
    EXPECT_TRUE(detector.panduan({0, 1, 2, 3}));
}

// --- Against a plain reference on the generated levels ------------------------------------

// The player's trace, written from rows and columns rather than index steps.
struct Reference {
    int columns, rows;
    // Row by row from the top, with 0 for an empty cell.
    std::vector<char32_t> cells;

    // Depth-first search in which the length of path is also the index of the next letter to
    // match. On success path holds the whole word; on failure path and used are as they were
    // before the call.
    bool trace(const std::u32string& w, std::vector<int>& path, std::vector<bool>& used, int r,
               int c) const {
        if (r < 0 || c < 0 || r >= rows || c >= columns) return false;
        const int k = r * columns + c;
        const auto cell = static_cast<std::size_t>(k);
        if (used[cell] || cells[cell] != w[path.size()]) return false;
        used[cell] = true;
        path.push_back(k);
        if (path.size() == w.size()) return true;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if ((dr || dc) && trace(w, path, used, r + dr, c + dc)) return true;
        // Undone so that another route may still pass through this cell.
        path.pop_back();
        used[cell] = false;
        return false;
    }

    std::vector<int> find(const std::u32string& w) const {
        std::vector<int> path;
        std::vector<bool> used(cells.size(), false);
        // Starts are tried in row order and the first hit wins. A failed start leaves path and
        // used clean, so they serve for the next one. No trace gives an empty path.
        for (int k = 0; k < columns * rows; ++k)
            if (trace(w, path, used, k / columns, k % columns)) return path;
        return {};
    }

    void removeAndFall(const std::vector<int>& path) {
        // All cells are cleared before anything falls, because the path holds places from before
        // the fall.
        for (int k : path) cells[static_cast<std::size_t>(k)] = 0;
        for (int c = 0; c < columns; ++c) {
            std::vector<char32_t> stack;  // bottom first
            for (int r = rows - 1; r >= 0; --r)
                if (char32_t l = cells[static_cast<std::size_t>(r * columns + c)])
                    stack.push_back(l);
            // Refills the column from the bottom and puts 0 above the letters. A column A, 0, B is
            // gathered as B, A and becomes 0, A, B.
            for (int r = rows - 1, i = 0; r >= 0; --r, ++i)
                cells[static_cast<std::size_t>(r * columns + c)] =
                    i < static_cast<int>(stack.size()) ? stack[static_cast<std::size_t>(i)] : 0;
        }
    }
};

TEST(IsstuckTest, AgreesWithTheReferenceOnEveryGeneratedLevel) {
    riddletest::RiddleDataGuard guard;
    enginetest::HarnessOptions options;
    options.resourceRoot = riddletest::appResources();
    enginetest::Harness h{options};
    ReadPuzzle_Rid::Init();
    ASSERT_EQ(ReadPuzzle_Rid::levelword.size(), 490u);
    // A fixed seed makes a failing game repeat exactly.
    std::mt19937 random(11);
    int stuckSeen = 0;
    // Levels 0 to 9 have grid class 0, for which the detector is switched off.
    for (int level = 10; level < 490; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(ReadPuzzle_Rid::readGuan(level));
        const std::vector<std::string> rows = ReadPuzzle_Rid::split(ReadPuzzle_Rid::linec, ',');
        // The width is a count of bytes while the cells are code points, so this needs rows with
        // one byte per letter.
        Reference ref{static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), {}};
        for (const std::string& row : rows)
            for (char32_t l : engine::culture::toCodePoints(row)) ref.cells.push_back(l);
        std::vector<std::u32string> answers;
        for (const std::string& a : ReadPuzzle_Rid::split(ReadPuzzle_Rid::word, ','))
            answers.push_back(engine::culture::toCodePoints(a));
        Isstuck detector(1, ref.columns, ref.rows);  // any class but 0
        detector.init();
        std::vector<bool> found(answers.size(), false);
        for (;;) {
            // A random traceable answer, found the first way the reference traces it.
            std::vector<std::size_t> open;
            for (std::size_t i = 0; i < answers.size(); ++i)
                if (!found[i] && !ref.find(answers[i]).empty()) open.push_back(i);
            if (open.empty()) break;
            const std::size_t pick = open[random() % open.size()];
            // Taken before the reference board falls, since both sides must remove the same cells
            // from the same position.
            const std::vector<int> path = ref.find(answers[pick]);
            found[pick] = true;
            detector.zqW(static_cast<int>(pick));
            ref.removeAndFall(path);
            bool anyLeft = false;
            for (std::size_t i = 0; i < answers.size(); ++i)
                anyLeft = anyLeft || (!found[i] && !ref.find(answers[i]).empty());
            // The reference has already fallen here, so both answers are about the board after
            // this find.
            ASSERT_EQ(detector.panduan(path), anyLeft);
            stuckSeen += anyLeft ? 0 : 1;
        }
        // Equal yes-or-no answers could hide boards that differ, so the cells are compared as
        // well.
        for (int k = 0; k < ref.columns * ref.rows; ++k)
            ASSERT_EQ(detector.at(k), ref.cells[static_cast<std::size_t>(k)]) << "cell " << k;
    }
    // Every level ends in "nothing left to trace": solved or stuck.
    EXPECT_EQ(stuckSeen, 480);
}

}  // namespace
