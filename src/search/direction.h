#pragma once
// Names the straight line between two grid cells by the drag direction codes the selection uses
// (1 down, 2 right, 3 up, 4 left, 5 down-right, 6 down-left, 7 up-right, 8 up-left, 0 none).
// These codes are not the generator's placement directions.

#include "search/point.h"

class Direction {
public:
    // 0 when the cells are equal or not on one of the eight lines.
    static int getDirection(Point start, Point end);
};
