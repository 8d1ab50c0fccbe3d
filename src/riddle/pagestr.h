#pragma once
// The names of the 25 Riddle packs, by pack index: the pack screen lists them, and a won topic
// that opens a new pack announces its name.

#include <array>

#include "riddle/board_layout.h"

namespace riddle {

inline constexpr std::array<const char*, kPackCount> pagestr{
    "Baby",   "Child",  "Preschooler", "Pupil",        "Junior",     "Teen",   "Youth",
    "Rookie", "Layman", "Trainee",     "Professional", "Proficient", "Expert", "Fanatic",
    "Ace",    "Master", "Star",        "Champion",     "Giant",      "Legend", "Podigy",
    "Savant", "Genius", "Virtuoso",    "Immortal"};

}  // namespace riddle
