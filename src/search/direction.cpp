/*
 * A line code needs one of the two differences to be zero, or both equal in size: (2, 3) to (4, 1)
 * differs by 2 and -2 and gives 6.
 */
#include "search/direction.h"

int Direction::getDirection(Point start, Point end) {
    const int dx = end.x - start.x;
    const int dy = end.y - start.y;
    if (dy == 0) return dx > 0 ? 1 : dx < 0 ? 3 : 0;
    if (dx == 0) return dy > 0 ? 2 : 4;
    if (dx != dy && dx != -dy) return 0;
    if (dx > 0) return dy > 0 ? 5 : 6;
    return dy > 0 ? 7 : 8;
}
