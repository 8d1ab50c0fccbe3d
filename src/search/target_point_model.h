#pragma once
// Snaps the cell under the finger to the nearest of the eight straight lines from the cell where
// the drag began, so a selection is always a straight run.

#include <array>

#include "search/point.h"

class TargetPointModel {
public:
    // Searched in order; on equal distance the earlier entry wins (so 180, not -180).
    static constexpr std::array<int, 10> ANGLE_ARRAY = {0,    45,   90,  135, 180,
                                                        -180, -135, -90, -45, 0};

    // The finger's coordinate along the larger span is kept and the other derived, so the result
    // lies on the snapped line; it may lie outside the grid, which the caller checks.
    static Point GetTargetPoint(Point startPoint, Point endPoint);
    static double radianToDegree(double radians);
};

class NumericExtensions {
public:
    static double ToRadians(int degrees);
};
