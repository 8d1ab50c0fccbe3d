#pragma once
// Loads the generated resources the way the games load them, through the games' own readers in a
// headless engine on the resource root (whose settings hold the archive password), and checks
// what the readers leave to the data: counts per language against the readers' tables, wheels
// that spell their words, sound crossword grids, bonus lengths, star words, chapter sums,
// separators, case and archive headers; and the word rules: answers in the top of their
// language's ranking, no word on the blocklist, Search pack names in the pack's language. Each
// problem names the language, the file and the level.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wordgen {

struct ValidationReport {
    std::vector<std::string> problems;  // empty = every rule holds
    int filesChecked = 0;
};

// `languageCodes` are Cross codes ("us", "de", ...); empty = every language and the shared files.
// `records` holds the rankings and blocklists the generator wrote.
ValidationReport validateResources(const std::filesystem::path& root,
                                   const std::vector<std::string>& languageCodes,
                                   const std::filesystem::path& records = WORDGEN_RECORDS_DIR);

// The problems of a zip archive's local headers: every entry must carry its sizes there, ahead
// of its data, which the games' reader needs.
std::vector<std::string> checkLocalHeaders(std::string_view archive);

}  // namespace wordgen
