/*
 * Converts hex text to an engine colour, turning a failed parse into an exception that quotes the
 * input.
 */
#include "frame/util/color_util.h"

#include <stdexcept>

#include "engine/io/color.h"

namespace VXUtils {

engine::Color ColorUtil::hexToColor(const std::string& hex) {
    std::optional<engine::Rgba> c = engine::parseHexColor(hex);
    if (!c) throw std::invalid_argument("hexToColor: '" + hex + "' is not a hex colour");
    return {c->r, c->g, c->b, c->a};
}

}  // namespace VXUtils
