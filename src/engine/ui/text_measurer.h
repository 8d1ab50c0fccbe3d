#pragma once
// How text is measured: the one place where the widgets meet fonts. The window and headless runs
// use the same implementation over the real fonts (engine/render), so preferred widths and line
// breaks agree between them; FixedAdvanceMeasurer is for unit tests of pure geometry.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// A font at a size. `font` names a font of the app ("" is the default UI font); `size` is in
// canvas units, which are pixels at scale factor 1.
struct FontRequest {
    std::string_view font;
    FontStyle style = FontStyle::Normal;
    float size = 14;
};

struct FontMetrics {
    float ascent = 0;      // from the top of a line to its baseline
    float descent = 0;     // from the baseline down, positive
    float lineHeight = 0;  // from one line's top to the next line's top at spacing 1
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    // The advance width of one line of plain UTF-8 text (no tags, no line feeds).
    virtual float lineWidth(std::string_view text, const FontRequest& font) = 0;
    virtual FontMetrics metrics(const FontRequest& font) = 0;
    // Byte offsets, ascending, where a line may break: the offset of the first byte that may
    // start the next line (after a space, between Thai words, between CJK characters, ...).
    virtual void breakOpportunities(std::string_view text, std::vector<std::size_t>& out) = 0;
};

// Every code point advances `advance * size` (a space too); breaks after spaces and around CJK
// and Thai characters. Metrics: ascent 0.8, descent 0.2, line height 1 (times the size).
class FixedAdvanceMeasurer final : public TextMeasurer {
public:
    explicit FixedAdvanceMeasurer(float advance = 0.5f) : advance_(advance) {}
    float lineWidth(std::string_view text, const FontRequest& font) override;
    FontMetrics metrics(const FontRequest& font) override;
    void breakOpportunities(std::string_view text, std::vector<std::size_t>& out) override;

private:
    float advance_;
};

}  // namespace engine
