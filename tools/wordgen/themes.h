#pragma once
// The word themes of the Search packs and the Riddle topics: WordNet lexicographer files whose
// words make readable themes, a word belonging to the theme of its most common sense.

#include <span>
#include <string_view>

namespace wordgen {

struct WordTheme {
    std::string_view name;  // in English
    int lexFile;
    bool verb;
    // FreeDict subject labels that mark the sense a theme means ("zool."); "" = any.
    std::string_view labels;
};

std::span<const WordTheme> wordThemes();

}  // namespace wordgen
