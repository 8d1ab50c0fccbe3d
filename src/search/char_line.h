#pragma once
// Walks the cells of a straight selection run, first cell to last, one step per advance. One
// subclass per drag direction code (see direction.h) supplies the step.

#include <memory>

#include "search/point.h"

class CharLine {
public:
    virtual ~CharLine() = default;

    // The run for direction codes 1 to 8; nothing for any other code.
    static std::unique_ptr<CharLine> newInstance(Point start, Point end, int direction);

    // The cell reached by the last successful advance.
    Point Current() const { return mPoint; }
    // The first advance yields the start, each further one steps once; false past the end.
    bool MoveNext();
    // Back to before the first cell.
    void Reset();

protected:
    CharLine(Point start, Point end);
    virtual void nextPoint() = 0;

    Point mPoint;
    int mIndex = -1;
    // Cells in the run minus one: the longer of the two spans.
    int mGap = 0;

private:
    Point mStart;
};

class EastCharLine : public CharLine {  // down
public:
    EastCharLine(Point start, Point end) : CharLine(start, end) {}

protected:
    void nextPoint() override { mPoint.offset(1, 0); }
};

class SouthCharLine : public CharLine {  // right
public:
    SouthCharLine(Point start, Point end) : CharLine(start, end) {}

protected:
    void nextPoint() override { mPoint.offset(0, 1); }
};

class WestCharLine : public CharLine {  // up
public:
    WestCharLine(Point start, Point end) : CharLine(start, end) {}

protected:
    void nextPoint() override { mPoint.offset(-1, 0); }
};

class NorthCharLine : public CharLine {  // left
public:
    NorthCharLine(Point start, Point end) : CharLine(start, end) {}

protected:
    void nextPoint() override { mPoint.offset(0, -1); }
};

class SoutheastCharLine : public CharLine {  // down-right
public:
    SoutheastCharLine(Point start, Point end) : CharLine(start, end) {}

protected:
    void nextPoint() override { mPoint.offset(1, 1); }
};

class NortheastCharLine : public CharLine {  // down-left
public:
    NortheastCharLine(Point start, Point end) : CharLine(start, end) {}

protected:
    void nextPoint() override { mPoint.offset(1, -1); }
};

class SouthwestCharLine : public CharLine {  // up-right
public:
    SouthwestCharLine(Point start, Point end) : CharLine(start, end) {}

protected:
    void nextPoint() override { mPoint.offset(-1, 1); }
};

class NorthwestCharLine : public CharLine {  // up-left
public:
    NorthwestCharLine(Point start, Point end) : CharLine(start, end) {}

protected:
    void nextPoint() override { mPoint.offset(-1, -1); }
};
