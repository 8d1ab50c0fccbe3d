/*
 * Steps through a run by counting advances against mGap, while the subclass chosen by newInstance
 * moves the point.
 */
#include "search/char_line.h"

#include <algorithm>
#include <cstdlib>

CharLine::CharLine(Point start, Point end)
    : mPoint(start),
      mGap(std::max(std::abs(end.x - start.x), std::abs(end.y - start.y))),
      mStart(start) {}

std::unique_ptr<CharLine> CharLine::newInstance(Point start, Point end, int direction) {
    switch (direction) {
        case 1: return std::make_unique<EastCharLine>(start, end);
        case 2: return std::make_unique<SouthCharLine>(start, end);
        case 3: return std::make_unique<WestCharLine>(start, end);
        case 4: return std::make_unique<NorthCharLine>(start, end);
        case 5: return std::make_unique<SoutheastCharLine>(start, end);
        case 6: return std::make_unique<NortheastCharLine>(start, end);
        case 7: return std::make_unique<SouthwestCharLine>(start, end);
        case 8: return std::make_unique<NorthwestCharLine>(start, end);
        default: return nullptr;
    }
}

// The index starts at -1, so the first advance reaches 0 without moving. From (2, 3) to (5, 3)
// mGap is 3: four advances succeed and the fifth returns false. A one-cell run succeeds once.
bool CharLine::MoveNext() {
    if (mIndex >= mGap) return false;
    ++mIndex;
    if (mIndex > 0) nextPoint();
    return true;
}

void CharLine::Reset() {
    mPoint = mStart;
    mIndex = -1;
}
