#pragma once
// Colours written as hex text ("#FF000080" is AARRGGBB, "0x3366CC" is RRGGBB).

#include <string>

#include "engine/ui/color.h"

namespace VXUtils {

class ColorUtil {
public:
    // Every "0x" and "#" removed; eight digits are alpha, red, green, blue, otherwise the first
    // six are red, green, blue with full alpha. Throws std::invalid_argument for fewer than six
    // digits or a pair that is not hex, which ends the calling operation.
    static engine::Color hexToColor(const std::string& hex);
};

}  // namespace VXUtils
