/*
 * Builds a puzzle grid in three stages: GenerateGameWords filters the given words, then repeatedly
 * picks a remaining one and has placeWord search for a spot, and last fills the leftover cells
 * from the alphabet. tryTo serves both as the test and as the writer, so a word is checked in full
 * before its first letter is stored. The alphabet, its size, NUM and NEED_TO_FOUND are static and
 * thus shared by all generators; they must be set before the grid is generated.
 */
#include "search/game_generator.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "search/random_util.h"

// A negative side becomes 0, a grid without cells. num_ is declared before cells_, so the cell
// count is taken from the corrected value.
CharGrid::CharGrid(int num)
    : num_(std::max(num, 0)), cells_(static_cast<std::size_t>(num_ * num_), U'\0') {}

std::string CharGrid::text(int x, int y) const {
    const char32_t letter = (*this)(x, y);
    return engine::culture::toUtf8(std::u32string_view(&letter, 1));
}

void GameGenerator::init(PuzzleLanguage language) {
    switch (language) {
        case PuzzleLanguage::English: store = CharacterStore::English; break;
        case PuzzleLanguage::French: store = CharacterStore::French; break;
        case PuzzleLanguage::German: store = CharacterStore::German; break;
        case PuzzleLanguage::Spain: store = CharacterStore::Spain; break;
        case PuzzleLanguage::Portuguesa: store = CharacterStore::Portuguesa; break;
        default: break;
    }
    // Has to change together with store: the fill passes size to get an index into store.
    size = static_cast<int>(store.size());
}

GameGenerator::GameGenerator()
    : pick_([](int count) { return engine::Engine::currentRandom().range(0, count); }) {}

GameGenerator::GameGenerator(std::uint64_t pickSeed)
    : pick_([random = engine::Random(pickSeed)](int count) mutable {
          return random.range(0, count);
      }) {}

GameGenerator::GameGenerator(PickSource pick) : pick_(std::move(pick)) {}

void GameGenerator::GenerateGameWords(const std::vector<std::string>& puzzleWords) {
    // NUM is copied once, so the bounds checks and the fill all work with the side length the grid
    // was allocated with.
    num_ = std::max(NUM, 0);
    GameChars = CharGrid(num_);
    AnswerWords.clear();
    answerWordsBackUp.clear();
    AnswerPosition = {};
    answerWordPositionMap.clear();
    answerCount = 0;

    words.clear();
    wordTexts_.clear();
    for (const std::string& word : puzzleWords) {
        // An empty field would count as placed without a single cell to find it by.
        if (word.empty() || word.find(' ') != std::string::npos) continue;
        std::u32string letters = engine::culture::toCodePoints(word);
        // Length counts code points, not bytes, and the limit itself is excluded, so 14 letters is
        // the longest word kept. A word longer than the grid's side still passes here, but
        // startRange leaves it no start cell in any direction.
        if (static_cast<int>(letters.size()) >= MAX_WORD_LEN) continue;
        if (static_cast<int>(words.size()) == MAX_WORDS) {
            engine::log::warning("GameGenerator: more than " + std::to_string(MAX_WORDS) +
                                 " usable words in a puzzle; the rest are left out");
            break;
        }
        words.push_back(std::move(letters));
        wordTexts_.push_back(word);
    }
    const int eligible = static_cast<int>(words.size());
    used.assign(static_cast<std::size_t>(eligible), 0);
    RandList.resize(static_cast<std::size_t>(eligible));
    // RandList holds the indexes of the words not yet placed. A placed word is erased from it; a
    // failed one stays and can be picked again.
    for (int i = 0; i < eligible; ++i) RandList[static_cast<std::size_t>(i)] = i;

    // The position table holds MAX_ANSWERS words; a larger need could not be recorded.
    int need = std::min(NEED_TO_FOUND, MAX_ANSWERS);
    int placed = 0;
    int tries = 0;
    // placed < eligible keeps RandList non-empty, so the clamp below has a valid range. The need
    // can drop during the loop: with 8 wanted and 6 placed at the 200th try, it becomes 4 and the
    // loop ends with 6 words.
    while (tries < MAX_TRY_COUNT && placed < need && placed < eligible) {
        const int remaining = static_cast<int>(RandList.size());
        // A pick outside the list would read past it; the nearest end is taken instead.
        const int pickIndex = std::clamp(pick_(remaining), 0, remaining - 1);
        const int wordIndex = RandList[static_cast<std::size_t>(pickIndex)];
        if (placeWord(wordIndex)) {
            used[static_cast<std::size_t>(wordIndex)] = 1;
            RandList.erase(RandList.begin() + pickIndex);
            ++placed;
        } else {
            used[static_cast<std::size_t>(wordIndex)] = -1;
        }
        ++tries;
        // A crowded grid still comes out: it settles for fewer words.
        if (tries >= RELAX_AFTER_TRIES) need = RELAXED_NEED;
    }

    // The fill must follow all placements, because tryTo treats a non-zero cell as a letter that a
    // word has to match.
    for (int x = 0; x < num_; ++x)
        for (int y = 0; y < num_; ++y)
            if (GameChars(x, y) == U'\0')
                GameChars(x, y) = store[static_cast<std::size_t>(RandomUtil::getTmp(size))];

    // AnswerWords shrinks as words are found, so the full list is kept for the counts. Positions
    // are also keyed by text here, while list and table indexes still agree; a text placed twice
    // keeps the later cells.
    answerWordsBackUp = AnswerWords;
    for (std::size_t i = 0; i < AnswerWords.size(); ++i)
        answerWordPositionMap[AnswerWords[i]] = AnswerPosition[i];
}

std::optional<std::array<int, 4>> GameGenerator::GetAnswerPosition(std::string_view word) const {
    // The map's transparent comparison finds a string_view without building a string from it.
    const auto found = answerWordPositionMap.find(word);
    if (found == answerWordPositionMap.end()) return std::nullopt;
    return found->second;
}

bool GameGenerator::placeWord(int wordIndex) {
    const int length = static_cast<int>(words[static_cast<std::size_t>(wordIndex)].size());
    const int start = RandomUtil::getStartDir(8);
    // Goes through all eight directions once from the drawn one: a start of 6 tries 6, 7, 0 and so
    // on up to 5.
    for (int i = 0; i < 8; ++i) {
        const int direction = (start + i) % 8;
        // The start cells from which the word stays inside the grid; the others are skipped
        // without a try, but their rows and columns are still drawn, so the choosers see every
        // call they would otherwise see.
        const auto [xLow, xHigh] =
            startRange(mDirections[static_cast<std::size_t>(direction)][0], length);
        const auto [yLow, yHigh] =
            startRange(mDirections[static_cast<std::size_t>(direction)][1], length);
        const int y0 = RandomUtil::getY(num_);
        // Wraps round the side so that each column comes up once: from 9 in a grid of 11 the order
        // is 9, 10, 0 up to 8.
        for (int j = 0, y = y0; j < num_; ++j, y = y + 1 == num_ ? 0 : y + 1) {
            // Every column starts from its own random row.
            const int x0 = RandomUtil::getX(num_);
            if (y < yLow || y > yHigh) continue;
            for (int k = 0, x = x0; k < num_; ++k, x = x + 1 == num_ ? 0 : x + 1) {
                if (x < xLow || x > xHigh) continue;
                // The dry run leaves the grid untouched; only when the whole word fits is the same
                // call repeated to write it. The first fit ends the search.
                if (tryTo(x, y, direction, wordIndex, false)) {
                    tryTo(x, y, direction, wordIndex, true);
                    return true;
                }
            }
        }
    }
    return false;
}

std::pair<int, int> GameGenerator::startRange(int step, int length) const {
    // With 5 letters in a grid of 11, step 1 gives 0 to 6, step -1 gives 4 to 10 and step 0 gives
    // 0 to 10.
    return {step == -1 ? length - 1 : 0, step == 1 ? num_ - length : num_ - 1};
}

bool GameGenerator::tryTo(int x, int y, int direction, int wordIndex, bool place) {
    const std::u32string& word = words[static_cast<std::size_t>(wordIndex)];
    const int length = static_cast<int>(word.size());
    const int dx = mDirections[static_cast<std::size_t>(direction)][0];
    const int dy = mDirections[static_cast<std::size_t>(direction)][1];
    if (dx == 1 && x + length > num_) return false;
    if (dx == -1 && x < length - 1) return false;
    if (dy == 1 && y + length > num_) return false;
    if (dy == -1 && y < length - 1) return false;

    int cx = x;
    int cy = y;
    for (int i = 0; i < length; ++i, cx += dx, cy += dy) {
        char32_t& cell = GameChars(cx, cy);
        if (!place) {
            // Words cross and overlap only on equal letters.
            if (cell != U'\0' && cell != word[static_cast<std::size_t>(i)]) return false;
            continue;
        }
        cell = word[static_cast<std::size_t>(i)];
        // answerCount is the next free row and moves on only at the last letter, so both ends of a
        // word land in one row. The need, capped at MAX_ANSWERS, keeps it inside the table. A
        // one-letter word fills both ends from the same cell.
        std::array<int, 4>& position = AnswerPosition[static_cast<std::size_t>(answerCount)];
        if (i == 0) {
            position[0] = cx;
            position[1] = cy;
        }
        if (i == length - 1) {
            position[2] = cx;
            position[3] = cy;
            ++answerCount;
            AnswerWords.push_back(wordTexts_[static_cast<std::size_t>(wordIndex)]);
        }
    }
    return true;
}
