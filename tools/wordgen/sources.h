#pragma once
// Readers of the installed Debian word sources: each gives the entries as UTF-8 text, marked
// common or not, without judging whether they are words of a game.

#include <optional>
#include <string>
#include <vector>

#include "wordgen/languages.h"

namespace wordgen {

struct RawEntry {
    std::string text;  // UTF-8, as the source spells it
    bool common = false;
    std::string flags;  // a hunspell stem's affix flags
};

// Nullopt when the file is missing or unreadable (the reason goes to the log).
std::optional<std::vector<RawEntry>> readSource(const Source& source);

// Parsers of one source's text, apart from the file access so tests can feed them.
std::vector<RawEntry> parseWordList(const std::string& utf8, bool common);
std::vector<RawEntry> parseHunspell(const std::string& utf8);
std::vector<RawEntry> parseDictIndex(const std::string& utf8);
std::vector<RawEntry> parseEdict(const std::string& utf8);

std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace wordgen
