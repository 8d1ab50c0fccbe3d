/*
 * Keeps zero and negative times out of a puzzle, and derives a pack's solved share: 3 solved of 12
 * gives 0.25.
 */
#include "search/puzzle_pack.h"

#include <algorithm>

void Puzzle::Time(int value) {
    if (value <= 0) return;
    _time = value;
    CanPlay = true;
}

float PuzzlePack::CompletedRadio() const {
    if (_puzzles.empty()) return 0.0f;
    auto solved = std::count_if(_puzzles.begin(), _puzzles.end(),
                                [](const Puzzle& puzzle) { return puzzle.Time() > 0; });
    return static_cast<float>(solved) / static_cast<float>(_puzzles.size());
}
