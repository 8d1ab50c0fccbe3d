#pragma once
// The word themes of the Search packs and the Riddle topics: WordNet lexicographer files whose
// words make readable themes, a word belonging to the theme of its most common sense.

#include <span>
#include <string_view>

#include "wordgen/meanings.h"

namespace wordgen {

struct WordTheme {
    std::string_view name;  // in English
    int lexFile;
    bool verb;
    // FreeDict subject labels that mark the sense a theme means ("zool."); "" = any.
    std::string_view labels;
    // Where the lexicographer file is wider than the theme's name: the nouns (space-separated)
    // the theme's words lie below; "" = the whole file.
    std::string_view roots;
};

std::span<const WordTheme> wordThemes();

// Whether the English lemma belongs to the theme by its most common sense; `attested` asks that
// WordNet's corpus tagged one of its senses, so the first sense is known to be the common one.
bool inTheme(const WordNet& wordnet, const std::string& lemma, const WordTheme& theme,
             bool attested = true);

}  // namespace wordgen
