#pragma once
// Re-reads the generated resources the way the games read them and checks the content rules:
// counts per language, wheels that spell their words, sound crossword grids, bonus lengths, star
// words, chapter sums, separators, case and archive headers.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wordgen {

struct ValidationReport {
    std::vector<std::string> problems;  // empty = every rule holds
    int filesChecked = 0;
};

ValidationReport validateResources(const std::filesystem::path& root, std::string_view password,
                                   const std::vector<std::string>& languageCodes);

// The problems of a zip archive's local headers: every entry must carry its sizes there, ahead
// of its data, which the games' reader needs.
std::vector<std::string> checkLocalHeaders(std::string_view archive);

}  // namespace wordgen
