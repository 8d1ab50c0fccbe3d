#pragma once
// Connect levels of one language: a wheel of letters, the answers shown as tiles, an optional
// special word and the bonus words, plus the chapter-name file.

#include <cstdint>
#include <string>
#include <vector>

#include "wordgen/languages.h"
#include "wordgen/lexicon.h"

namespace wordgen {

struct ConnectLevel {
    std::u32string letters;
    std::vector<std::u32string> answers;  // shortest first
    std::u32string special;               // "" = none
    std::vector<std::u32string> bonus;
};

struct ConnectSet {
    std::vector<ConnectLevel> levels;
    std::vector<std::string> problems;
};

int connectWheelSize(const Language& language, int chapter, int level);
// The chapter (0-based) of a level (0-based) in the language's chapter table.
int connectChapterOf(const Language& language, int level);

ConnectSet generateConnect(const Language& language, const Lexicon& lexicon, std::uint64_t seed);

// English: the three plain files; the other languages: one archive entry of four fields a line.
std::string connectEnglishLevels(const ConnectSet& set);
std::string connectEnglishExtra(const ConnectSet& set);
std::string connectEnglishSpecial(const ConnectSet& set);
std::string connectLevelLines(const ConnectSet& set);
std::string connectChapterFile(const Language& language);

// The chapter groups a chapter count needs.
int connectGroupCount(int chapters);

}  // namespace wordgen
