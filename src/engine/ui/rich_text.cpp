/*
 * Separates colour markup from text, giving the plain characters and a list of spans over them.
 * Open colours are kept on a stack, so tags nest and a closing tag brings back the colour outside
 * it. A tag that cannot be read stays in the text as typed.
 */
#include <optional>

#include "engine/ui/text.h"

namespace engine {

namespace {

// Takes six or eight hex digits after '#', quoted or not; with six the alpha stays 255, so #FF8000
// gives 255, 128, 0, 255.
std::optional<Color> hexColor(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.empty() || v.front() != '#') return std::nullopt;
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    auto nibble = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t k = 0; k < v.size() / 2; ++k) {
        int hi = nibble(v[2 * k]), lo = nibble(v[2 * k + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[k] = hi * 16 + lo;
    }
    return Color::bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

RichText parseRichText(std::string_view text) {
    RichText out;
    std::vector<Color> stack;
    std::size_t spanStart = 0;
    // Called before the stack changes, so the run just ended gets the colour it was written under.
    // Empty runs leave no span.
    auto closeSpan = [&] {
        if (out.plain.size() > spanStart) {
            RichSpan s{spanStart, out.plain.size(), !stack.empty(),
                       stack.empty() ? Color::white() : stack.back()};
            out.spans.push_back(s);
        }
        spanStart = out.plain.size();
    };
    // "a<color=#FF0000>b</color>c" becomes "abc" with spans 0 to 1 uncoloured, 1 to 2 red and 2 to
    // 3 uncoloured.
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            std::size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, end - i - 1);
                if (tag.starts_with("color=")) {
                    if (auto c = hexColor(tag.substr(6))) {
                        closeSpan();
                        stack.push_back(*c);
                        i = end + 1;
                        continue;
                    }
                } else if (tag == "/color" && !stack.empty()) {
                    closeSpan();
                    stack.pop_back();
                    i = end + 1;
                    continue;
                }
            }
        }
        out.plain.push_back(text[i]);
        ++i;
    }
    closeSpan();
    return out;
}

}  // namespace engine
