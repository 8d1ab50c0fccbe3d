// The Riddle levels, loaded by the game's own level store, against the board rules: boards of the
// size the game gives their level, filled and solvable by their answers; slot layouts the game
// can place, within the screen; lottery words that are answers of their level.

#include <algorithm>

#include "riddle/board_layout.h"
#include "riddle/read_puzzle_rid.h"
#include "wordgen/riddle.h"
#include "wordgen/text.h"
#include "wordgen/validate_parts.h"

namespace wordgen {

namespace {

// The slot layouts start at this level; the levels before it use the fixed one.
constexpr int kFirstLaidOutLevel = 10;
constexpr std::size_t kLevelsPerTopic = 5;

std::size_t letterCount(const std::vector<std::string>& texts) {
    std::size_t n = 0;
    for (const std::string& t : texts) n += toU32(t).size();
    return n;
}

}  // namespace

void checkRiddle(Checker& c) {
    const Place puzzleFile{"us", "Cindermoss/Level/puzzle"};
    const Place themeFile{"us", "Cindermoss/Level/themes"};
    const Place layoutFile{"us", "Cindermoss/Level/pailie"};
    const Place lotteryFile{"us", "Cindermoss/Level/chouj"};
    bool present = true;
    for (const Place& file : {puzzleFile, themeFile, layoutFile, lotteryFile})
        present = c.present(file) && present;
    if (!present) return;
    // The store loads once per process; each validation reads the files of its own root.
    ReadPuzzle_Rid::isInited = false;
    c.logged(puzzleFile, [] { ReadPuzzle_Rid::Init(); });
    if (!ReadPuzzle_Rid::isInited) return;

    const std::vector<std::string>& levels = ReadPuzzle_Rid::levelword;
    const auto levelCount = static_cast<std::size_t>(riddle::kLevelCount);
    if (levels.size() != levelCount)
        c.fail(puzzleFile, "holds " + std::to_string(levels.size()) + " levels, not " +
                               std::to_string(levelCount));
    const std::size_t topics = (levelCount + kLevelsPerTopic - 1) / kLevelsPerTopic;
    if (ReadPuzzle_Rid::themes.size() != topics)
        c.fail(themeFile, "holds " + std::to_string(ReadPuzzle_Rid::themes.size()) +
                              " topics, not " + std::to_string(topics));

    const Language& english = *findLanguage("us");
    const WordRecords& records = c.records(english, "us", "us");
    std::vector<std::vector<std::string>> answersOf(levels.size());
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
        const Place where = puzzleFile.at(level);
        // The store reads the first three fields and drops the rest.
        if (split(levels[static_cast<std::size_t>(level)], ';').size() != 3) {
            c.fail(where, "does not have three fields");
            continue;
        }
        if (!ReadPuzzle_Rid::readGuan(level)) continue;
        const std::vector<std::string> answers = split(ReadPuzzle_Rid::word, ',');
        const std::vector<std::string> rows = split(ReadPuzzle_Rid::linec, ',');
        const int gridClass = riddle::gridClassOfPack(riddle::packOfLevel(level));
        const riddle::GridSize grid = riddle::gridSize(gridClass);
        for (const std::string& a : answers) {
            if (std::string p = wordProblem(english, toU32(a), false); !p.empty()) c.fail(where, p);
            c.checkAnswer(where, records, toU32(a));
        }
        bool shaped = rows.size() == static_cast<std::size_t>(grid.rows);
        for (const std::string& r : rows)
            shaped = shaped && toU32(r).size() == static_cast<std::size_t>(grid.columns);
        if (!shaped)
            c.fail(where, "the board is not " + std::to_string(grid.columns) + " x " +
                              std::to_string(grid.rows));
        const bool filled = letterCount(answers) == static_cast<std::size_t>(grid.columns) *
                                                        static_cast<std::size_t>(grid.rows);
        if (!filled) c.fail(where, "the answers do not fill the board");
        if (gridClass == 0 && (answers.size() != 1 || toU32(answers[0]).size() != 4))
            c.fail(where, "the first levels take one answer of four letters");
        if (shaped && filled && !riddleSolvable(rows, answers))
            c.fail(where, "the board cannot be solved");
        answersOf[static_cast<std::size_t>(level)] = answers;
    }

    const std::vector<std::string>& layouts = ReadPuzzle_Rid::pailie;
    if (layouts.size() + kFirstLaidOutLevel != levelCount)
        c.fail(layoutFile, "holds " + std::to_string(layouts.size()) + " layouts, not " +
                               std::to_string(levelCount - kFirstLaidOutLevel));
    for (std::size_t i = 0; i < layouts.size() && i + kFirstLaidOutLevel < levels.size(); ++i) {
        const int level = static_cast<int>(i) + kFirstLaidOutLevel;
        const Place where = layoutFile.at(level);
        const int gridClass = riddle::gridClassOfPack(riddle::packOfLevel(level));
        const riddle::GridSize grid = riddle::gridSize(gridClass);
        try {
            riddle::slotPositions(gridClass, layouts[i], grid.columns * grid.rows);
        } catch (const riddle::SlotLayoutError& e) {
            c.fail(where, e.what());
        }
        // The game places as many slots in a row as the line asks, on screen or not.
        const int slotWidth = riddleClass(level).slotWidth;
        for (const std::string& row : split(layouts[i], ';'))
            if (std::atoi(split(row, ':').front().c_str()) > slotWidth)
                c.fail(where, "a row is wider than the screen");
    }

    for (const auto& [level, word] : ReadPuzzle_Rid::choudic) {
        if (level < 1 || level >= static_cast<int>(levels.size())) {
            c.fail(lotteryFile, "level " + std::to_string(level) + " has no puzzle");
            continue;
        }
        const auto& answers = answersOf[static_cast<std::size_t>(level)];
        if (std::find(answers.begin(), answers.end(), word) == answers.end())
            c.fail(lotteryFile.at(level), "'" + word + "' is no answer of its level");
    }
}

}  // namespace wordgen
