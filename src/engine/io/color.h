#pragma once
// Colours written as hex text in data and configuration ("#FF000080", "0x3366CC").

#include <optional>
#include <string_view>

namespace engine {

// Channels from 0 to 1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Every "0x" and "#" is removed first. Eight digits read as alpha, red, green, blue; otherwise
// the first three pairs are red, green, blue with full alpha and further digits are ignored.
// Fewer than six digits, or a pair that is not hex, gives nullopt.
std::optional<Rgba> parseHexColor(std::string_view text);

}  // namespace engine
