/*
 * Measures text without any font: width is the code point count times a fixed advance and the
 * size, so results are exact and repeatable. Break offsets are found in one pass that remembers
 * what the previous code point was.
 */
#include "engine/ui/text_measurer.h"

#include "engine/io/text.h"

namespace engine {

namespace {

bool breaksAround(char32_t cp) {
    return (cp >= 0x0E00 && cp <= 0x0E7F) ||  // Thai: every letter, lacking a dictionary here
           (cp >= 0x3000 && cp <= 0x30FF) ||  // CJK punctuation, kana
           (cp >= 0x4E00 && cp <= 0x9FFF) ||  // CJK ideographs
           (cp >= 0xFF00 && cp <= 0xFFEF);    // full-width forms
}

}  // namespace

float FixedAdvanceMeasurer::lineWidth(std::string_view text, const FontRequest& font) {
    return float(culture::codePointCount(text)) * advance_ * font.size;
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
        char32_t cp = culture::nextCodePoint(text, i);
        bool around = breaksAround(cp);
        bool space = cp == ' ' || cp == '\t';
        // Offset 0 and offsets before a blank are not reported, so a stretch of spaces gives one
        // break, after its last: "a  b" reports only 3.
        if (at > 0 && !space && (prevSpace || around || prevBreaksAround)) out.push_back(at);
        prevBreaksAround = around;
        prevSpace = space;
    }
}

}  // namespace engine
