#pragma once
// Search packs: the word-search puzzles of the five Search languages, one pack file each in the
// app package's files folder ("puzzles/puzzle_en.pack"), one puzzle a line:
// "PACK,PUZZLE,,WORD1,WORD2,...".

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "frame/state/language_type.h"
#include "wordgen/languages.h"
#include "wordgen/lexicon.h"
#include "wordgen/meanings.h"
#include "wordgen/random.h"

namespace wordgen {

struct SearchLanguage {
    std::string_view file;      // "puzzle_en.pack"
    Language letters;           // the fill alphabet and the word sources; code "us" = English
    std::string_view packWord;  // "Pack {n}" for unthemed packs
    PuzzleLanguage game;        // the game's language, whose alphabet fills the grid
};

std::span<const SearchLanguage> searchLanguages();

inline constexpr int kSearchPacks = 12;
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

// English packs are themed by WordNet's word classes when `wordnet` is given; the others are
// numbered packs of common words.
std::vector<SearchPack> generateSearch(const SearchLanguage& language, const Lexicon& lexicon,
                                       const WordNet* wordnet, std::uint64_t seed);
std::string searchPackText(const std::vector<SearchPack>& packs);

// How many of `trials` grids the game's own generator, on a side x side grid of `language`'s
// alphabet, fills with `need` of the words within the tries before it lowers its need to 4.
// The generator's random source and its word picks are drawn from `rng`, so the count is the
// same on every run; it holds the generator's shared settings while it runs, so threads may call
// it side by side.
int searchPlacementSuccesses(const std::vector<std::u32string>& words, PuzzleLanguage language,
                             int side, int need, int trials, Rng& rng);

}  // namespace wordgen
