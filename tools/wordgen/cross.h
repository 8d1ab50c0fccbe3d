#pragma once
// Cross levels of one language: crossword grids over a wheel of letters, the bonus and star word
// lists keyed by the wheel, and the chapters the levels are grouped into.

#include <cstdint>
#include <string>
#include <vector>

#include "wordgen/languages.h"
#include "wordgen/layout.h"
#include "wordgen/lexicon.h"

namespace wordgen {

struct CrossLevel {
    int order = 0;         // from 1
    std::u32string wheel;  // the letters in button order
    Layout layout;
    std::vector<std::u32string> bonus;
    std::u32string star;  // "" = none; lower case asks for one star on the first letter
};

struct CrossPack {
    std::string name;
    int count = 0;
};
struct CrossChapter {
    std::string name;
    std::vector<CrossPack> packs;
};

struct CrossSet {
    std::vector<CrossLevel> levels;
    std::vector<CrossChapter> chapters;
    std::vector<std::string> problems;  // why the set is short of levels, if it is
};

// The wheel size the level curve asks for at a level (from 1).
int crossWheelSize(const Language& language, int order);
// The first level from which star words appear.
inline constexpr int kFirstStarLevel = 10;

CrossSet generateCross(const Language& language, const Lexicon& lexicon, std::uint64_t seed);
std::vector<CrossChapter> crossChapters(const Language& language, int levelCount);

// The resource texts.
std::string crossLevelsJson(const CrossSet& set);
std::string crossBonusLines(const CrossSet& set);
std::string crossStarLines(const CrossSet& set);
std::string crossChaptersJson(const std::vector<CrossChapter>& chapters);

// "Chapter {n}" with the number filled in.
std::string numbered(std::string_view pattern, int n);

}  // namespace wordgen
