#pragma once
// The crossword layout of a Cross level: words crossing on equal letters in one connected grid,
// where no letter touches another word side by side, so no run of letters other than the placed
// words appears.

#include <string>
#include <vector>

#include "wordgen/random.h"

namespace wordgen {

struct Placement {
    std::u32string word;
    int row = 0;
    int column = 0;
    bool down = false;
};

struct Layout {
    std::vector<Placement> words;  // in placement order; the first is the longest word
    int rows = 0;
    int columns = 0;
    int crossings = 0;
};

struct LayoutOptions {
    int maxRows = 8;     // at most 31
    int maxColumns = 8;  // at most 31
    int attempts = 16;   // words tried as the anchor, longest first, while none holds them all
};

// Places as many of the (distinct) words as it can, longest first; the words it leaves out are
// the ones missing from the result. `rng` varies the choice between equally good placements.
Layout layOut(const std::vector<std::u32string>& words, Rng& rng, const LayoutOptions& options);

// The problems of a finished grid, empty when it is sound: letters outside the grid, crossings
// that disagree, runs of letters that are not placed words, words apart from the rest.
std::vector<std::string> checkLayout(const Layout& layout);

}  // namespace wordgen
