/*
 * Turns a free drag into a horizontal, vertical or diagonal one by choosing the listed angle
 * nearest to the drag and recomputing one coordinate of the end point.
 */
#include "search/target_point_model.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

double NumericExtensions::ToRadians(int degrees) {
    return degrees * std::numbers::pi / 180.0;
}

double TargetPointModel::radianToDegree(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

Point TargetPointModel::GetTargetPoint(Point startPoint, Point endPoint) {
    const int dx = endPoint.x - startPoint.x;
    const int dy = endPoint.y - startPoint.y;
    const double angle =
        radianToDegree(std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
    const bool isX = std::abs(angle) <= 45 || std::abs(angle) >= 135;

    int snapped = ANGLE_ARRAY[0];
    double nearest = std::abs(snapped - angle);
    for (int entry : ANGLE_ARRAY) {
        const double distance = std::abs(entry - angle);
        if (distance < nearest) {
            nearest = distance;
            snapped = entry;
        }
    }

    // From (2, 2) to (7, 5) the angle is about 31 degrees and snaps to 45; x is the larger span,
    // so y becomes 2 + 5 = 7. A drag of no length has angle 0 and returns the start. Vertical
    // lines are handled apart because tan has no usable value at 90.
    Point result = endPoint;
    if (std::abs(snapped) == 90) {
        result.x = startPoint.x;
    } else {
        // tan is 0 or +-1 here; rounding only removes the floating-point error.
        const double slope = std::tan(NumericExtensions::ToRadians(snapped));
        if (isX)
            result.y = startPoint.y + static_cast<int>(std::lround(slope * dx));
        else
            result.x = startPoint.x + static_cast<int>(std::lround(slope * dy));
    }
    return result;
}
