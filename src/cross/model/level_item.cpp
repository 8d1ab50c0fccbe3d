/*
 * Holds a level's words and answers the questions of play: which word was entered, what is solved,
 * which word to hint and what the letter grid looks like. Progress is kept twice, as IsFinished on
 * each word and as the counter _founCount, and SetPuzzleFound is where both change together. The
 * lookups return pointers into PuzzleItems, so they hold only while that vector is not resized or
 * replaced.
 */
#include "cross/model/level_item.h"

#include <algorithm>
#include <set>
#include <utility>

#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_random_util.h"
#include "cross/model/vx_share_class.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/io/text.h"

void mapJson(engine::json::Fields& f, LevelItem& v) {
    f("PuzzleItems", v.PuzzleItems)("words", v.words)("rowLength", v.rowLength)(
        "columnLength", v.columnLength)("order", v.order);
}

// Fields are copied by name, so a new data field has to be added here as well as in mapJson.
LevelItem LevelItem::dataCopy() const {
    LevelItem copy;
    copy.PuzzleItems.reserve(PuzzleItems.size());
    for (const PuzzleItem& item : PuzzleItems) copy.PuzzleItems.push_back(item.dataCopy());
    copy.words = words;
    copy.rowLength = rowLength;
    copy.columnLength = columnLength;
    copy.order = order;
    return copy;
}

const std::vector<std::u32string>& LevelItem::GenCharBoard(int rowOffset, int columnOffset) {
    // A negative size from the data becomes an empty board; cast to size_t, it would ask for an
    // enormous one.
    const int rows = std::max(rowLength, 0);
    const int columns = std::max(columnLength, 0);
    charBoard.assign(static_cast<std::size_t>(rows),
                     std::u32string(static_cast<std::size_t>(columns), U'\0'));
    for (const PuzzleItem& item : PuzzleItems) {
        const std::u32string& letters = item.letters();
        for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
            const int r = rowOffset + item.row + (item.IsVertical() ? i : 0);
            const int c = columnOffset + item.column + (item.IsVertical() ? 0 : i);
            // Damaged data must not write outside the board.
            if (r < 0 || r >= rows || c < 0 || c >= columns) {
                engine::log::error("LevelItem.GenCharBoard: level " + std::to_string(order) +
                                   " puts '" + item.puzzle + "' outside its grid");
                // The rest of this word is dropped, while letters already placed stay on the
                // board.
                break;
            }
            // Where words cross, the later one in PuzzleItems writes the shared cell last.
            charBoard[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                letters[static_cast<std::size_t>(i)];
        }
    }
    return charBoard;
}

PuzzleItem* LevelItem::GetPuzzleItem(const std::string& word) {
    for (PuzzleItem& item : PuzzleItems)
        if (engine::culture::equalsOrdinalIgnoreCase(item.puzzle, word)) return &item;
    return nullptr;
}

PuzzleItem* LevelItem::GetPuzzleItem(const std::string& word, bool& wordLenghtValid) {
    wordLenghtValid = false;
    const std::size_t length = engine::culture::toCodePoints(word).size();
    for (PuzzleItem& item : PuzzleItems) {
        if (engine::culture::equalsOrdinalIgnoreCase(item.puzzle, word)) {
            wordLenghtValid = true;
            return &item;
        }
        // Finished words don't count here. With "dog" still open, "cat" gives null but a valid
        // length, while "horse" gives null and an invalid one if no open word has five letters.
        if (!item.IsFinished && static_cast<std::size_t>(item.CharCount()) == length)
            wordLenghtValid = true;
    }
    return nullptr;
}

void LevelItem::FoundCount(int /*value*/) {
    _founCount = std::min(_founCount + 1, static_cast<int>(PuzzleItems.size()));
}

bool LevelItem::IsFinished() const {
    // A level without words counts as finished, since both sides are 0.
    return _founCount == static_cast<int>(PuzzleItems.size());
}

// Also finishes words that the player never entered but whose letters all lie on cells of finished
// words. Call it once per word, since the count goes up on every call, even for a word already
// finished.
void LevelItem::SetPuzzleFound(PuzzleItem& puzzleItem) {
    puzzleItem.IsFinished = true;
    FoundCount(FoundCount() + 1);
    std::set<std::pair<int, int>> found;  // (column, row)
    for (const PuzzleItem& item : PuzzleItems) {
        if (!item.IsFinished) continue;
        for (int i = 0; i < item.CharCount(); ++i)
            found.emplace(item.column + (item.IsVertical() ? 0 : i),
                          item.row + (item.IsVertical() ? i : 0));
    }
    // One pass is enough: a covered word adds no cell that is not already in the set, so it can't
    // complete another word.
    for (PuzzleItem& item : PuzzleItems) {
        if (item.IsFinished) continue;
        bool covered = true;
        for (int i = 0; i < item.CharCount() && covered; ++i)
            covered = found.count({item.column + (item.IsVertical() ? 0 : i),
                                   item.row + (item.IsVertical() ? i : 0)}) > 0;
        if (covered) {
            item.IsFinished = true;
            FoundCount(FoundCount() + 1);
        }
    }
}

PuzzleItem* LevelItem::GetSpecialPuzzleItem() {
    ReadPuzzle_Cro* reader = ReadPuzzle_Cro::Instance();
    if (!reader) return nullptr;
    // The star word is looked up by the global current level, not by this item's order.
    std::optional<std::string> word = reader->GetSpecialWord(vx_ShareClass::level);
    return word ? GetPuzzleItem(*word) : nullptr;
}

PuzzleItem* LevelItem::GetHintPuzzleItem() {
    PuzzleItem* kept = nullptr;
    for (PuzzleItem& item : PuzzleItems) {
        if (item.IsFinished || item.HintCount() == item.CharCount()) continue;
        // The open word with the fewest hints wins, and the strict comparison leaves ties to the
        // earlier one: hint counts 2, 1, 1 pick the second word.
        if (!kept || item.HintCount() < kept->HintCount()) kept = &item;
    }
    return kept;
}

std::vector<PuzzleItem*> LevelItem::GetFinishedPuzzles() {
    std::vector<PuzzleItem*> finished;
    for (PuzzleItem& item : PuzzleItems)
        if (item.IsFinished) finished.push_back(&item);
    return finished;
}

float LevelItem::GetFinishProgress() const {
    if (PuzzleItems.empty()) return 0.f;
    int finished = 0;
    // Counts the flags on the words and does not use _founCount.
    for (const PuzzleItem& item : PuzzleItems) finished += item.IsFinished ? 1 : 0;
    return static_cast<float>(finished) / static_cast<float>(PuzzleItems.size());
}

bool LevelItem::IsOnlyPuzzleLeft() const {
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    const vx_LanguageType language = data ? data->languageType() : vx_LanguageType::US;
    // True only in US, for example with 4 of 5 words found; in other languages the answer is false
    // however many are left.
    return language == vx_LanguageType::US &&
           static_cast<int>(PuzzleItems.size()) == _founCount + 1;
}

char32_t LevelItem::GetFillLetter() const {
    std::vector<std::pair<char32_t, int>> counts;  // in order of first appearance
    // A letter on a crossing is counted once for each word that uses it.
    for (const PuzzleItem& item : PuzzleItems)
        for (char32_t letter : item.letters()) {
            auto it = std::find_if(counts.begin(), counts.end(),
                                   [letter](const auto& entry) { return entry.first == letter; });
            if (it == counts.end())
                counts.emplace_back(letter, 1);
            else
                ++it->second;
        }
    if (counts.empty()) {
        engine::log::error("LevelItem.GetFillLetter: level " + std::to_string(order) +
                           " has no letters");
        return U'\0';
    }
    std::vector<char32_t> candidates;
    // Letters seen at least four times share a random pick. With a 5, e 4 and t 2, the choice is
    // between a and e; if none reaches four, the most frequent letter is taken.
    for (const auto& [letter, count] : counts)
        if (count > 3) candidates.push_back(letter);
    if (!candidates.empty()) {
        engine::Engine* e = engine::Engine::current();
        const int index = e ? e->world().random().range(0, static_cast<int>(candidates.size())) : 0;
        return candidates[static_cast<std::size_t>(index)];
    }
    // Ties go to the letter seen first.
    std::stable_sort(counts.begin(), counts.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return counts.front().first;
}

int LevelItem::GetSpcialWordRewardCount() const {
    if (!SpecialWord) return 0;
    // A single lowercase ASCII letter brings the reward down to 1: "STAR" gives 4, "STaR" gives 1.
    for (char c : *SpecialWord)
        if (c >= 'a' && c <= 'z') return 1;
    return static_cast<int>(engine::culture::toCodePoints(*SpecialWord).size());
}
