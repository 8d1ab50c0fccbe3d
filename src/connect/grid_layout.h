#pragma once
// Where the answer tiles of a Connect level go: the answers in play order (shorter first, equal
// lengths in the culture's order), then one column of rows for up to three answers or two
// columns for more, with one tile size for the level. Positions are anchored at the top left of
// the answer area, y down as negative.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace connect {

// Shorter answers first; equal lengths by the en-US collation, as neighbour swaps would order
// them (the order is stable).
void sortAnswers(std::vector<std::string>& answers);

struct GridLayout {
    float tileSize = 0;
    int rows = 0;
    bool twoColumns = false;
    // tiles[i][j]: the centre of letter j of answer i.
    std::vector<std::vector<engine::Vec2>> tiles;
};

// The layout of sorted answers in an area `width` x `height`. Letters are code points.
GridLayout layoutGrid(const std::vector<std::string>& sorted, float width, float height);

}  // namespace connect
