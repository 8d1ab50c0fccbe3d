#pragma once
// A cell of the Search grid: x is the row (grows downward on screen), y the column (grows to the
// right), the same order the grid generator indexes its letters in.

#include <cstdint>
#include <ostream>
#include <string>

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    // Moves this point in place; returns it so steps can be chained.
    Point& offset(std::int32_t dx, std::int32_t dy) {
        x += dx;
        y += dy;
        return *this;
    }

    // "x:{0} y:{1}"
    std::string ToString() const { return "x:" + std::to_string(x) + " y:" + std::to_string(y); }

    friend bool operator==(const Point&, const Point&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Point& point) {
    return out << point.ToString();
}
