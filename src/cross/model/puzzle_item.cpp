/*
 * Keeps one word of the grid with its place, its direction and the letters revealed so far. The
 * decoded letters, the cell positions and the hint and star arrays are built on first use and then
 * kept. The word and its place must therefore be set before those methods are called, because
 * later changes would not reach what is already built.
 */
#include "cross/model/puzzle_item.h"

#include "engine/core/log.h"
#include "engine/io/text.h"

void mapJson(engine::json::Fields& f, PuzzleItem& v) {
    f("puzzle", v.puzzle)("row", v.row)("column", v.column)("direction", v.direction);
}

// Hints, stars and the cached lists are left behind, so the copy builds its own from the word.
PuzzleItem PuzzleItem::dataCopy() const {
    PuzzleItem copy;
    copy.puzzle = puzzle;
    copy.row = row;
    copy.column = column;
    copy.direction = direction;
    return copy;
}

const std::u32string& PuzzleItem::letters() const {
    if (!_lettersDecoded) {
        _letters = engine::culture::toCodePoints(puzzle);
        _lettersDecoded = true;
    }
    return _letters;
}

int PuzzleItem::CharCount() const {
    return static_cast<int>(letters().size());
}

engine::Vec2 PuzzleItem::GetCharPosition(int index) {
    if (_charPositionList.empty()) {
        const int count = CharCount();
        _charPositionList.reserve(static_cast<std::size_t>(count));
        // A position holds the row in x and the column in y. A vertical word at row 2, column 3
        // has its letter 1 at (3, 3); a horizontal one has it at (2, 4).
        for (int i = 0; i < count; ++i)
            _charPositionList.emplace_back(row + (IsVertical() ? i : 0),
                                           column + (IsVertical() ? 0 : i));
    }
    if (index < 0 || index >= static_cast<int>(_charPositionList.size())) {
        engine::log::error("PuzzleItem.GetCharPosition: no letter " + std::to_string(index) +
                           " in '" + puzzle + "'");
        // An index outside the word falls back to the cell of the first letter.
        return {static_cast<float>(row), static_cast<float>(column)};
    }
    const kxUtil::vx_Point& p = _charPositionList[static_cast<std::size_t>(index)];
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

std::vector<bool>& PuzzleItem::HintArray() {
    if (_hintArray.empty()) _hintArray.assign(static_cast<std::size_t>(CharCount()), false);
    return _hintArray;
}

std::vector<bool>& PuzzleItem::SpecialWordArray() {
    if (_specialWordArray.empty())
        _specialWordArray.assign(static_cast<std::size_t>(CharCount()), false);
    return _specialWordArray;
}

void PuzzleItem::SetLetterHinted(int index) {
    std::vector<bool>& hinted = HintArray();
    if (index < 0 || index >= static_cast<int>(hinted.size())) {
        engine::log::error("PuzzleItem.SetLetterHinted: no letter " + std::to_string(index) +
                           " in '" + puzzle + "'");
        return;
    }
    // A letter hinted twice counts once, which keeps _hintCount equal to the number of true
    // entries.
    if (hinted[static_cast<std::size_t>(index)]) return;
    hinted[static_cast<std::size_t>(index)] = true;
    ++_hintCount;
}

void PuzzleItem::SetSpecialWordFound(int index) {
    std::vector<bool>& stars = SpecialWordArray();
    if (index < 0 || index >= static_cast<int>(stars.size())) {
        engine::log::error("PuzzleItem.SetSpecialWordFound: no letter " + std::to_string(index) +
                           " in '" + puzzle + "'");
        return;
    }
    stars[static_cast<std::size_t>(index)] = true;
}

// Finds the first letter not yet hinted: a horizontal word at row 0, column 2 with two leading
// hints gives (0, 4). When all letters are hinted, the result is the cell just past the word, so
// check HintCount against CharCount first.
engine::Vec2 PuzzleItem::GetNextLetterPosition() {
    const std::vector<bool>& hinted = HintArray();
    int i = 0;
    while (i < static_cast<int>(hinted.size()) && hinted[static_cast<std::size_t>(i)]) ++i;
    return {static_cast<float>(row + (IsVertical() ? i : 0)),
            static_cast<float>(column + (IsVertical() ? 0 : i))};
}

std::string PuzzleItem::GetText() {
    if (IsFinished) return puzzle;
    const std::vector<bool>& hinted = HintArray();
    const std::u32string& word = letters();
    std::u32string text;
    text.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) text.push_back(hinted[i] ? word[i] : U'?');
    return engine::culture::toUtf8(text);
}
