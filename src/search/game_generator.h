#pragma once
// Builds one word-search grid from a puzzle's words: places up to NEED_TO_FOUND of them along the
// eight straight directions (crossing where letters agree), fills the rest from the language's
// alphabet and records where each placed word starts and ends. One generator per game.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/state/language_type.h"
#include "search/character_store.h"

// The letters of a square grid, addressed (x = row, y = column); the code point 0 marks an empty
// cell until the fill.
class CharGrid {
public:
    explicit CharGrid(int num = 0);
    int size() const { return num_; }
    char32_t operator()(int x, int y) const { return cells_[index(x, y)]; }
    char32_t& operator()(int x, int y) { return cells_[index(x, y)]; }
    // The cell's letter as UTF-8, for labels and selection texts.
    std::string text(int x, int y) const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(x * num_ + y); }
    int num_ = 0;
    std::vector<char32_t> cells_;
};

class GameGenerator {
public:
    // Set per game by the game screen before generating.
    static inline int NUM = 11;
    static inline int NEED_TO_FOUND = 8;
    static constexpr int MAX_WORDS = 200;
    static constexpr int MAX_WORD_LEN = 15;
    static constexpr int MAX_TRY_COUNT = 1000;
    // After this many tries the need becomes RELAXED_NEED, whatever it was.
    static constexpr int RELAX_AFTER_TRIES = 200;
    static constexpr int RELAXED_NEED = 4;
    static constexpr int MAX_ANSWERS = 8;
    // Fill alphabet of the current language and its length (English until init picks another).
    static inline std::u32string_view store = CharacterStore::English;
    static inline int size = static_cast<int>(CharacterStore::English.size());

    // Rows d and d + 4 are opposite; (dx, dy) is added to (x, y) at each letter.
    static constexpr std::array<std::array<int, 2>, 8> mDirections = {{
        {1, 0},
        {0, 1},
        {1, 1},
        {1, -1},
        {-1, 0},
        {0, -1},
        {-1, -1},
        {-1, 1},
    }};

    // Selects the fill alphabet; Korean has none and keeps the current one.
    static void init(PuzzleLanguage language);

    // Chooses which remaining word to try next: an index in 0 .. count - 1.
    using PickSource = std::function<int(int count)>;

    // Picks words from the engine's random source.
    GameGenerator();
    // Picks words from a source seeded by `pickSeed` (with RandomUtil::Reset, a fixed grid).
    explicit GameGenerator(std::uint64_t pickSeed);
    explicit GameGenerator(PickSource pick);

    // Builds the grid and the answers from the puzzle's words with the current NUM and
    // NEED_TO_FOUND.
    void GenerateGameWords(const std::vector<std::string>& puzzleWords);

    // The word's first cell x, y and last cell x, y; nothing for a word that was not placed.
    std::optional<std::array<int, 4>> GetAnswerPosition(std::string_view word) const;
    int TotalWordCount() const { return static_cast<int>(answerWordsBackUp.size()); }
    int FoundWordCount() const { return TotalWordCount() - static_cast<int>(AnswerWords.size()); }

    // --- results
    CharGrid GameChars;
    // Placed words in placement order; the presenter removes each one when it is found.
    std::vector<std::string> AnswerWords;
    std::vector<std::string> answerWordsBackUp;
    // Per placed word, in placement order: first cell x, y, last cell x, y.
    std::array<std::array<int, 4>, MAX_ANSWERS> AnswerPosition{};
    std::map<std::string, std::array<int, 4>, std::less<>> answerWordPositionMap;
    int answerCount = 0;

private:
    bool placeWord(int wordIndex);
    bool tryTo(int x, int y, int direction, int wordIndex, bool place);
    // First and last start row (or column) for a word of `length` moving by `step` per letter.
    std::pair<int, int> startRange(int step, int length) const;

    PickSource pick_;
    int num_ = 0;
    // Eligible words (code points, and as given) in puzzle order; `used` per word: 0 not tried,
    // 1 placed, -1 failed at its last try.
    std::vector<std::u32string> words;
    std::vector<std::string> wordTexts_;
    std::vector<int> used;
    std::vector<int> RandList;
};
