#pragma once
// One word of a Cross level: the data read from the level list (word, first cell, direction) and
// its state while the level is played (found, hinted letters, star letters).

#include <string>
#include <vector>

#include "cross/model/vx_random_util.h"
#include "engine/core/math.h"
#include "engine/io/json.h"

class PuzzleItem {
public:
    // --- data
    std::string puzzle;  // UTF-8; letters are counted in code points
    int row = 0;
    int column = 0;
    int direction = 0;  // 1 down, anything else right

    // --- state
    bool IsFinished = false;

    // A copy with the data fields only, every state field at its start value.
    PuzzleItem dataCopy() const;

    bool IsVertical() const { return direction == 1; }
    int CharCount() const;
    // The cell of letter `index` as (row, column).
    engine::Vec2 GetCharPosition(int index);
    int HintCount() const { return _hintCount; }
    void HintCount(int value) { _hintCount = value; }
    std::vector<bool>& HintArray();
    std::vector<bool>& SpecialWordArray();
    void SetLetterHinted(int index);
    void SetSpecialWordFound(int index);
    // The cell of the first letter not yet hinted (one past the word when all are).
    engine::Vec2 GetNextLetterPosition();
    // The word when found, else its hinted letters with '?' for the others.
    std::string GetText();

    const std::u32string& letters() const;

private:
    mutable std::u32string _letters;  // decoded on first use
    mutable bool _lettersDecoded = false;
    std::vector<kxUtil::vx_Point> _charPositionList;
    int _hintCount = 0;
    std::vector<bool> _hintArray;
    std::vector<bool> _specialWordArray;
};

void mapJson(engine::json::Fields& f, PuzzleItem& v);
