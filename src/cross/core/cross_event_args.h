#pragma once
// What the Cross board cells, the board and the level controller tell each other when a cell is
// tapped or a special letter is uncovered.

#include <string>

#include "cross/model/puzzle_item.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

// What kind of letter a board cell holds.
enum class CharType { Default = 0, vx_Special = 1, FlyBonus = 2 };

struct CharClickEventArgs {
    std::string wordChar;  // the tapped cell's letter (one code point, UTF-8)
};

struct CharTypeFoundArgs {
    CharType charType = CharType::Default;
    bool HintFound = false;  // uncovered by a hint
};

struct SpecialWordEventArgs {
    // A star letter.
    SpecialWordEventArgs(PuzzleItem* starWord, engine::Handle<engine::Object> letterTransform,
                         int letterIndex, CharType charType, bool hintFound)
        : specialPuzzleItem(starWord),
          LetterTransform(letterTransform),
          index(letterIndex),
          TypeOfChar(charType),
          HintFound(hintFound) {}
    // The fly bonus, which belongs to no word.
    SpecialWordEventArgs(engine::Handle<engine::Object> letterTransform, CharType charType,
                         bool hintFound)
        : LetterTransform(letterTransform), TypeOfChar(charType), HintFound(hintFound) {}

    PuzzleItem* specialPuzzleItem = nullptr;  // the star word in the level copy; none for the bonus
    engine::Handle<engine::Object> LetterTransform;
    int index = 0;  // the letter's index in the star word
    CharType TypeOfChar = CharType::Default;
    bool HintFound = false;
};
