#pragma once
// A text label: UTF-8 text with rich colour tags (<color=#rrggbb>, <color="#rrggbb">, also
// #rrggbbaa, closed by </color>), font, size, style, alignment, wrapping and line spacing. Its
// layout (lines of coloured runs placed in the rectangle) is worked out here with the text
// measurer and is what the renderer draws, so both agree on every line break.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_measurer.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A stretch of one line in one colour.
struct TextRun {
    std::string text;  // plain UTF-8
    Color color;       // the tag's colour or the label's, alpha multiplied by the label's
    float x = 0;       // left edge, from the line's left edge
    float width = 0;
    // Its characters' quads in the label's mesh (built only when mesh effects colour it).
    std::size_t firstQuad = 0, quadCount = 0;
    // The colour tag it came from, if any; the label's colour fills in the rest.
    bool tagged = false;
    Color tagColor;
};

struct TextLine {
    std::vector<TextRun> runs;
    float x = 0;    // left edge in the rectangle's local space
    float top = 0;  // top edge in the rectangle's local space (y up)
    float baseline = 0;
    float width = 0;
};

// The label as drawn: lines in local canvas units.
class TextLayout {
public:
    std::vector<TextLine> lines;
    std::string font;
    FontStyle style = FontStyle::Normal;
    float fontSize = 14;
    FontMetrics metrics;
    // Size of the whole block (widest line, lines times the line height).
    float width = 0, height = 0;
};

// The plain text of a rich text and its coloured spans (byte ranges into the plain text).
struct RichSpan {
    std::size_t begin = 0, end = 0;
    bool hasColor = false;
    Color color;
};
struct RichText {
    std::string plain;
    std::vector<RichSpan> spans;  // cover the plain text, in order
};
// Unknown or malformed tags stay as literal text.
RichText parseRichText(std::string_view text);

class Text : public Graphic {
    ENGINE_COMPONENT("Text", "engine.ui.Text")
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& font() const { return font_; }
    void setFont(std::string font);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    FontStyle fontStyle() const { return style_; }
    void setFontStyle(FontStyle s);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s);
    bool richText() const { return richText_; }
    void setRichText(bool on);
    HorizontalOverflow horizontalOverflow() const { return hOverflow_; }
    void setHorizontalOverflow(HorizontalOverflow o);
    VerticalOverflow verticalOverflow() const { return vOverflow_; }
    void setVerticalOverflow(VerticalOverflow o);
    // Best fit: the text is laid out at the largest size from fontSize() down to `minSize` at
    // which it fits its rectangle (its width when it does not wrap, else its height).
    bool bestFit() const { return bestFit_; }
    void setBestFit(bool on, int minSize);
    // The size the layout uses: fontSize(), or the size best fit chose.
    int layoutFontSize() { return int(layout().fontSize); }

    // The widest line without wrapping, measured with the real font.
    float preferredWidth() override;
    // The height of the text wrapped at the rectangle's current width.
    float preferredHeight() override;

    const TextLayout* textLayout() override { return &layout(); }
    const TextLayout& layout();
    // Grows with every change of what is drawn, so a renderer can keep the glyphs it made.
    std::uint64_t version() const { return version_; }

protected:
    // Empty unless the object has mesh effects: then one quad per character, for them to colour.
    void populateMesh(Mesh& out) override;

private:
    void changed();
    TextMeasurer& measurer() const;
    void build(TextLayout& out, float width, bool wrap, bool truncate, int size);
    bool fits(const TextLayout& l);

    std::string text_;
    std::string font_;
    int fontSize_ = 14;
    FontStyle style_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    bool richText_ = true;
    HorizontalOverflow hOverflow_ = HorizontalOverflow::Wrap;
    VerticalOverflow vOverflow_ = VerticalOverflow::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 1;

    TextLayout layout_;
    std::uint64_t version_ = 0;
    bool layoutDirty_ = true;
    std::uint64_t layoutSizeVersion_ = ~std::uint64_t{0};
    Color layoutColor_;
    float preferredWidth_ = -1;
    bool preferredDirty_ = true;
};

// The measurer the widgets use: the one given to the UI system, else a fixed-advance one.
TextMeasurer& activeTextMeasurer();

}  // namespace engine
