/*
 * Strips the prefixes from a hex colour, then turns each pair of digits into a channel from 0 to
 * 1.
 */
#include "engine/io/color.h"

#include <array>
#include <string>

namespace engine {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The search resumes where the cut was made, so "##" loses both marks. An empty `what` would loop
// for ever.
void removeAll(std::string& text, std::string_view what) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

}  // namespace

std::optional<Rgba> parseHexColor(std::string_view text) {
    std::string digits(text);
    removeAll(digits, "0x");
    removeAll(digits, "#");
    if (digits.size() < 6) return std::nullopt;
    std::size_t pairs = digits.size() == 8 ? 4 : 3;
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i < pairs; ++i) {
        int high = hexDigit(digits[2 * i]), low = hexDigit(digits[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.f;
    }
    // Alpha was read first: "FF000080" fills the channels with 1, 0, 0 and 128/255, which is an
    // opaque, half-bright blue.
    if (pairs == 4) return Rgba{channels[1], channels[2], channels[3], channels[0]};
    return Rgba{channels[0], channels[1], channels[2], 1.f};
}

}  // namespace engine
