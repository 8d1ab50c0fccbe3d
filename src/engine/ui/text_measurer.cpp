#include "engine/ui/text_measurer.h"

namespace engine {

namespace {

// The code point starting at `i`, and the byte after it; malformed bytes read as one unit each.
char32_t decode(std::string_view s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) break;
        cp = (cp << 6) | (c & 0x3F);
    }
    return cp;
}

bool breaksAround(char32_t cp) {
    return (cp >= 0x0E00 && cp <= 0x0E7F) ||  // Thai: every letter, lacking a dictionary here
           (cp >= 0x3000 && cp <= 0x30FF) ||  // CJK punctuation, kana
           (cp >= 0x4E00 && cp <= 0x9FFF) ||  // CJK ideographs
           (cp >= 0xFF00 && cp <= 0xFFEF);    // full-width forms
}

}  // namespace

float FixedAdvanceMeasurer::lineWidth(std::string_view text, const FontRequest& font) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        decode(text, i);
        ++count;
    }
    return float(count) * advance_ * font.size;
}

FontMetrics FixedAdvanceMeasurer::metrics(const FontRequest& font) {
    return {0.8f * font.size, 0.2f * font.size, font.size};
}

void FixedAdvanceMeasurer::breakOpportunities(std::string_view text,
                                              std::vector<std::size_t>& out) {
    out.clear();
    bool prevBreaksAround = false;
    bool prevSpace = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t at = i;
        char32_t cp = decode(text, i);
        bool around = breaksAround(cp);
        bool space = cp == ' ' || cp == '\t';
        if (at > 0 && !space && (prevSpace || around || prevBreaksAround)) out.push_back(at);
        prevBreaksAround = around;
        prevSpace = space;
    }
}

}  // namespace engine
