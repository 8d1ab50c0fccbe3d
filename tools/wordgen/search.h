#pragma once
// Search packs: the word-search puzzles of the five Search languages, one pack file each in the
// app package's files folder ("puzzles/puzzle_en.pack"), one puzzle a line:
// "PACK,PUZZLE,,WORD1,WORD2,...".

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "frame/state/language_type.h"
#include "wordgen/languages.h"
#include "wordgen/lexicon.h"
#include "wordgen/meanings.h"
#include "wordgen/random.h"
#include "wordgen/ranking.h"
#include "wordgen/themes.h"
#include "wordgen/translations.h"

namespace wordgen {

inline constexpr int kSearchPacks = 12;

struct SearchLanguage {
    std::string_view file;  // "puzzle_en.pack"
    Language letters;       // the fill alphabet and the word sources; code "us" = English
    PuzzleLanguage game;    // the game's language, whose alphabet fills the grid
    // The pack themes' names in the language, in pack order; a puzzle is "NAME N".
    std::array<std::string_view, kSearchPacks> themeNames;
};

std::span<const SearchLanguage> searchLanguages();

inline constexpr int kSearchPuzzlesPerPack = 30;
inline constexpr std::size_t kSearchWordsPerPuzzle = 12;

// The grid side and the words a puzzle places, by pack and puzzle index.
int searchGridSide(int pack, int puzzle);
int searchWordsNeeded(int pack, int puzzle);

struct SearchPuzzle {
    std::string name;
    std::vector<std::u32string> words;
};
struct SearchPack {
    std::string name;
    std::vector<SearchPuzzle> puzzles;
};

// Each theme's words in the language's Search alphabet, each once: the English ranked words whose
// most common sense lies in the theme, or, translated, the English base forms of the theme by
// their best-ranked single-word translation that the language's ranking holds, of the theme's
// part of speech by the dictionary's marks and the language's own lexicon `own`.
std::vector<std::vector<std::u32string>> searchThemeWords(
    const SearchLanguage& language, const std::vector<RankedWord>& ranked, const Lexicon& english,
    const std::vector<RankedWord>& englishRanked, const WordNet& wordnet,
    const FreeDict* dictionary, const Lexicon* own = nullptr);

// The packs, one per theme, from each theme's words (in the Search alphabet). A theme with
// fewer words than a puzzle takes is a problem.
std::vector<SearchPack> generateSearch(const SearchLanguage& language,
                                       const std::vector<std::vector<std::u32string>>& themeWords,
                                       std::uint64_t seed, std::vector<std::string>& problems);

// The fewest words a theme needs: a full puzzle and a few more, so puzzles differ.
inline constexpr std::size_t kThemeWordsNeeded = kSearchWordsPerPuzzle + 4;

// The name of the language's Search ranking record ("search-fr").
std::string searchRankingName(const SearchLanguage& language);

// The pack and puzzle names of pack p as the games show them.
std::string searchPuzzleName(const SearchLanguage& language, int pack, int puzzle);
std::string searchPackText(const std::vector<SearchPack>& packs);

// How many of `trials` grids the game's own generator, on a side x side grid of `language`'s
// alphabet, fills with `need` of the words within the tries before it lowers its need to 4.
// The generator's random source and its word picks are drawn from `rng`, so the count is the
// same on every run; it holds the generator's shared settings while it runs, so threads may call
// it side by side.
int searchPlacementSuccesses(const std::vector<std::u32string>& words, PuzzleLanguage language,
                             int side, int need, int trials, Rng& rng);

}  // namespace wordgen
