#pragma once
// Riddle levels (English only): boards of letter blocks in which the themed answers are traced
// through neighbouring blocks, the blocks above a found answer falling into its place. Boards are
// built backwards (each answer pushed into the columns, the inverse of the fall) and checked
// forwards with a solver that uses the game's own trace and fall rules.

#include <cstdint>
#include <string>
#include <vector>

#include "wordgen/lexicon.h"
#include "wordgen/meanings.h"
#include "wordgen/random.h"

namespace wordgen {

inline constexpr int kRiddleLevels = 490;
inline constexpr int kRiddleTopics = 98;

struct RiddleClass {
    int columns;
    int rows;
    int slotRows;   // rows of answer slots; 0 = the fixed layout of the first levels
    int slotWidth;  // the most slot positions one row keeps on screen
};
RiddleClass riddleClass(int level);

// A board as the games store it: rows top first, one letter per column.
using RiddleBoard = std::vector<std::string>;

// Whether the answers can all be traced in some order, each on the board the earlier ones left.
bool riddleSolvable(const RiddleBoard& board, const std::vector<std::string>& answers);

struct RiddleLevel {
    std::vector<std::string> answers;  // upper case, in slot order
    RiddleBoard board;
    std::vector<std::vector<std::size_t>> slotRows;  // answer indexes per slot row
};

struct RiddleSet {
    std::vector<std::string> topics;
    std::vector<RiddleLevel> levels;
    std::vector<std::string> problems;
};

RiddleSet generateRiddle(const Lexicon& english, const WordNet& wordnet, std::uint64_t seed);

// The four data files: "puzzle", "themes", "pailie" and "chouj".
std::string riddlePuzzleLines(const RiddleSet& set);
std::string riddleThemeLines(const RiddleSet& set);
std::string riddleLayoutLines(const RiddleSet& set);
std::string riddleLotteryLines(const RiddleSet& set);

// One slot row: "N:e1,e2" with an empty position between answers.
std::string riddleSlotRow(const std::vector<std::size_t>& lengths);

}  // namespace wordgen
