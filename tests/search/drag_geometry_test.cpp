// The drag geometry of the Search grid: snapping the finger to the eight lines, naming the
// direction and walking the run.

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "search/char_line.h"
#include "search/direction.h"
#include "search/point.h"
#include "search/target_point_model.h"

namespace {

// Checks the chain a drag goes through: the finger's cell is snapped to a line through the start,
// the snapped cell and the start give a direction code from 1 to 8, and that code drives an
// iterator over the cells. Each stage is tested on its own table, and an exhaustive sweep of a
// grid runs all three together. This helper collects a run's cells for those tests; a null run and
// a run without cells both come back as an empty list.
std::vector<Point> walk(Point start, Point end, int direction) {
    std::vector<Point> cells;
    auto run = CharLine::newInstance(start, end, direction);
    if (!run) return cells;
    while (run->MoveNext()) cells.push_back(run->Current());
    return cells;
}

TEST(DragGeometryTest, SnapsTheFingerToTheNearestLine) {
    // Angles are taken from the x axis towards y and go to the nearest multiple of 45. The larger
    // span then sets the length: {0,0} to {3,2} is 33.7 degrees, so 45, and the span of 3 gives
    // {3,3}.
    struct Case {
        Point start, finger, target;
        int direction;
    } cases[] = {
        {{4, 4}, {4, 4}, {4, 4}, 0},    // no move
        {{0, 0}, {3, 2}, {3, 3}, 5},    // 33.7 degrees: 45, x is the larger span
        {{0, 0}, {1, 2}, {2, 2}, 5},    // 63.4 degrees: 45, y is the larger span
        {{0, 0}, {1, -2}, {2, -2}, 6},  // -63.4 degrees: -45
        {{5, 5}, {4, 9}, {5, 9}, 2},    // 104 degrees: 90
        {{5, 5}, {2, 5}, {2, 5}, 3},    // straight up is 180, not -180
        {{5, 5}, {9, 6}, {9, 5}, 1},    // 14 degrees: 0, down
        {{5, 5}, {6, 1}, {5, 1}, 4},    // -76 degrees: -90, left
        {{5, 5}, {1, 4}, {1, 5}, 3},    // -166 degrees: -180, up
        {{5, 5}, {1, 2}, {1, 1}, 8},    // -143 degrees: -135, y from x
        {{5, 5}, {3, 9}, {1, 9}, 7},    // 117 degrees: 135, x from y
        {{5, 5}, {8, 3}, {8, 2}, 6},    // -33.7 degrees: -45, y from x
        {{0, 0}, {10, 10}, {10, 10}, 5}, {{10, 0}, {0, 10}, {0, 10}, 7},
        {{2, 2}, {0, 9}, {2, 9}, 2},    // 106 degrees: 90
        {{0, 5}, {-3, 5}, {-3, 5}, 3},  // off the grid: the caller drops it
    };
    for (const Case& c : cases) {
        const Point target = TargetPointModel::GetTargetPoint(c.start, c.finger);
        EXPECT_EQ(target, c.target) << "from " << c.start << " to " << c.finger;
        // The direction comes from the snapped target, not from the finger, whose own cell may lie
        // on none of the eight lines.
        EXPECT_EQ(Direction::getDirection(c.start, target), c.direction)
            << "from " << c.start << " to " << c.finger;
    }
}

TEST(DragGeometryTest, EverySnappedCellLiesOnALineFromTheStart) {
    // Every start and finger of an 11 x 11 grid: the snap never leaves the eight lines, keeps
    // the finger's coordinate along its larger span, and the run ends on the snapped cell.
    for (int sx = 0; sx < 11; ++sx)
        for (int sy = 0; sy < 11; ++sy)
            for (int fx = 0; fx < 11; ++fx)
                for (int fy = 0; fy < 11; ++fy) {
                    const Point start{sx, sy}, finger{fx, fy};
                    const Point target = TargetPointModel::GetTargetPoint(start, finger);
                    const int direction = Direction::getDirection(start, target);
                    // Code 0 also stands for a cell off the lines, so this equivalence proves that
                    // each snapped cell other than the start is on one.
                    ASSERT_EQ(direction == 0, target == start) << start << " " << finger;
                    // Equal spans may take either branch, because the finger is then exactly on a
                    // diagonal and keeps both coordinates.
                    const bool xLarger = std::abs(fx - sx) >= std::abs(fy - sy);
                    if (xLarger)
                        ASSERT_EQ(target.x, finger.x) << start << " " << finger;
                    else
                        ASSERT_EQ(target.y, finger.y) << start << " " << finger;
                    if (direction == 0) continue;
                    // The target may lie outside the grid, as {4,2} to {0,0} snaps to {0,-2}; the
                    // run still has to reach it.
                    const std::vector<Point> cells = walk(start, target, direction);
                    ASSERT_FALSE(cells.empty());
                    ASSERT_EQ(cells.front(), start);
                    ASSERT_EQ(cells.back(), target) << start << " " << finger;
                }
}

TEST(DragGeometryTest, DirectionCodesOfTheEightLinesAndOfCellsOffThem) {
    // From {5,5}, the cell {7,6} is 2 by 1 away, neither straight nor diagonal, so it gets 0 just
    // as the start itself does.
    struct Case {
        Point end;
        int direction;
    } cases[] = {
        {{7, 5}, 1}, {{5, 8}, 2}, {{1, 5}, 3}, {{5, 0}, 4}, {{8, 8}, 5}, {{6, 4}, 6},
        {{3, 7}, 7}, {{2, 2}, 8}, {{5, 5}, 0}, {{7, 6}, 0}, {{0, 9}, 0}, {{9, 4}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Direction::getDirection({5, 5}, c.end), c.direction) << c.end;
}

TEST(DragGeometryTest, RunsYieldEveryCellFromStartToEnd) {
    struct Case {
        Point start, end;
        int direction;
        std::vector<Point> cells;
    } cases[] = {
        {{2, 2}, {2, 6}, 2, {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}}},
        {{1, 3}, {3, 3}, 1, {{1, 3}, {2, 3}, {3, 3}}},
        {{3, 3}, {1, 3}, 3, {{3, 3}, {2, 3}, {1, 3}}},
        {{3, 3}, {3, 1}, 4, {{3, 3}, {3, 2}, {3, 1}}},
        {{0, 0}, {2, 2}, 5, {{0, 0}, {1, 1}, {2, 2}}},
        {{0, 2}, {2, 0}, 6, {{0, 2}, {1, 1}, {2, 0}}},
        {{2, 0}, {0, 2}, 7, {{2, 0}, {1, 1}, {0, 2}}},
        {{2, 2}, {0, 0}, 8, {{2, 2}, {1, 1}, {0, 0}}},
        {{4, 4}, {4, 4}, 2, {{4, 4}}},
        {{0, 0}, {2, 2}, 0, {}},
        {{0, 0}, {2, 2}, 9, {}},
        {{0, 0}, {2, 2}, -1, {}},
    };
    // Both ends belong to the run, so equal ends yield one cell. Codes outside 1 to 8 yield none,
    // even when the ends lie on a diagonal.
    for (const Case& c : cases)
        EXPECT_EQ(walk(c.start, c.end, c.direction), c.cells) << "direction " << c.direction;
}

TEST(DragGeometryTest, ResetWalksTheRunAgain) {
    auto run = CharLine::newInstance({1, 1}, {1, 3}, 2);
    ASSERT_TRUE(run);
    while (run->MoveNext()) {
    }
    // A finished run stays finished when it is asked again.
    EXPECT_FALSE(run->MoveNext());
    run->Reset();
    // Reset goes back to before the first cell, so MoveNext has to come before Current is read.
    ASSERT_TRUE(run->MoveNext());
    EXPECT_EQ(run->Current(), (Point{1, 1}));
    ASSERT_TRUE(run->MoveNext());
    EXPECT_EQ(run->Current(), (Point{1, 2}));
}

TEST(DragGeometryTest, PointTextStepAndAngleUnits) {
    Point p{3, -2};
    EXPECT_EQ(p.ToString(), "x:3 y:-2");
    // Each offset builds on the result of the one before: {3,-2} becomes {4,2}, then {2,2}.
    EXPECT_EQ(p.offset(1, 4).offset(-2, 0), (Point{2, 2}));
    EXPECT_NE(p, (Point{2, 3}));
    EXPECT_DOUBLE_EQ(NumericExtensions::ToRadians(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(NumericExtensions::ToRadians(-45), -std::numbers::pi / 4);
    EXPECT_DOUBLE_EQ(TargetPointModel::radianToDegree(std::numbers::pi / 2), 90.0);
}

}  // namespace
