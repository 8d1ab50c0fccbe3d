#pragma once
// One Cross level: the data read from the level list (its words, wheel letters, grid size and
// number) and the state of the level while it is played (found words, board letters, star word,
// bonus words). The level screen works on a copy that the reader hands out.

#include <optional>
#include <string>
#include <vector>

#include "cross/model/puzzle_item.h"
#include "engine/io/json.h"
#include "frame/state/language_type.h"

class LevelItem {
public:
    // --- data
    std::vector<PuzzleItem> PuzzleItems;
    std::string words;  // the wheel letters; the key of the bonus and star lists
    int rowLength = 0;
    int columnLength = 0;
    int order = 0;

    // --- state
    vx_LanguageType Language = vx_LanguageType::US;
    bool IsRestore = false;
    std::vector<std::string> finishedBonusWords;
    // rowLength rows of columnLength letters; an empty cell holds 0.
    std::vector<std::u32string> charBoard;
    std::optional<std::string> SpecialWord;
    // Absent until the bonus panel sets it; while absent no word counts as a bonus word.
    std::optional<std::vector<std::string>> BonusWordList;

    // A copy with the data fields only (and those of its words), every state field at its start.
    LevelItem dataCopy() const;

    const std::vector<std::u32string>& GenCharBoard(int rowOffset, int columnOffset);
    // The first word equal to `word` ignoring case; null when none.
    PuzzleItem* GetPuzzleItem(const std::string& word);
    // The same search; wordLenghtValid tells whether a match or an unfinished word of the same
    // length was passed on the way.
    PuzzleItem* GetPuzzleItem(const std::string& word, bool& wordLenghtValid);
    int FoundCount() const { return _founCount; }
    // Raises the count by one (callers write the count plus one), never above the word count.
    void FoundCount(int value);
    bool IsFinished() const;
    void SetPuzzleFound(PuzzleItem& puzzleItem);
    PuzzleItem* GetSpecialPuzzleItem();
    PuzzleItem* GetHintPuzzleItem();
    std::vector<PuzzleItem*> GetFinishedPuzzles();
    float GetFinishProgress() const;
    bool IsOnlyPuzzleLeft() const;
    char32_t GetFillLetter() const;
    int GetSpcialWordRewardCount() const;

private:
    int _founCount = 0;
};

void mapJson(engine::json::Fields& f, LevelItem& v);
