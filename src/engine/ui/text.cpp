/*
 * Turns a label's string into positioned, coloured lines and keeps the result until something it
 * depends on changes. Setters mark the cached layout stale, and layout() refreshes it on the next
 * request through build(), which splits the text into paragraphs, breaks them, cuts each line into
 * runs and places the lines in the rectangle. Preferred sizes run the same build() into a scratch
 * layout, so they are measured by the same rules as the drawn text. Offsets throughout are byte
 * positions in the plain text.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/io/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace engine {

TextMeasurer& activeTextMeasurer() {
    if (Ui* ui = Ui::current()) return ui->textMeasurer();
    // Static, so the returned reference stays valid after the call.
    static FixedAdvanceMeasurer fallback;
    return fallback;
}

namespace {

// The byte after the code point that starts at `i`.
std::size_t codePointEnd(std::string_view s, std::size_t i) {
    culture::nextCodePoint(s, i);
    return i;
}

// Trailing blanks are neither measured nor drawn, and dropping '\r' lets CRLF text end its lines
// cleanly. A range of blanks only comes back empty, as `begin`.
std::size_t trimEnd(std::string_view s, std::size_t begin, std::size_t end) {
    while (end > begin && (s[end - 1] == ' ' || s[end - 1] == '\t' || s[end - 1] == '\r')) --end;
    return end;
}

struct LineRange {
    std::size_t begin, end;
};

// Greedy breaking of one paragraph at the measurer's opportunities; a word wider than the line
// is broken between code points, keeping at least one on each line.
void breakParagraph(std::string_view plain, std::size_t p0, std::size_t p1, float width,
                    const FontRequest& font, TextMeasurer& m, std::vector<LineRange>& out) {
    std::vector<std::size_t> ops;
    m.breakOpportunities(plain.substr(p0, p1 - p0), ops);
    // The measurer saw only the paragraph, so its offsets are shifted into `plain`; adding p1
    // makes the paragraph's end a candidate too.
    for (auto& o : ops) o += p0;
    ops.push_back(p1);
    // A space at the break may hang past the edge, since trailing blanks do not count. The small
    // margin absorbs float rounding.
    auto fits = [&](std::size_t b, std::size_t e) {
        return m.lineWidth(plain.substr(b, trimEnd(plain, b, e) - b), font) <= width + 0.01f;
    };
    std::size_t start = p0;
    std::size_t k = 0;
    while (start < p1) {
        while (k < ops.size() && ops[k] <= start) ++k;
        std::size_t lastGood = 0;
        bool any = false;
        std::size_t j = k;
        // Takes the furthest opportunity before the first that does not fit. With 5 units per
        // character and width 27, "aa bb cc" has candidates 3, 6 and 8: "aa bb" measures 25 and
        // fits, the whole measures 40, so the line is [0, 5) and the next starts at 6.
        for (; j < ops.size(); ++j) {
            if (!fits(start, ops[j])) break;
            lastGood = ops[j];
            any = true;
        }
        if (any) {
            out.push_back({start, trimEnd(plain, start, lastGood)});
            start = lastGood;
            continue;
        }
        // Nothing up to the first opportunity fits: cut by code points.
        std::size_t end = codePointEnd(plain, start);
        // The first code point was taken without a width test, so `start` moves on at every pass
        // and the outer loop ends even at a tiny width.
        while (end < p1) {
            std::size_t next = codePointEnd(plain, end);
            if (!fits(start, next)) break;
            end = next;
        }
        out.push_back({start, trimEnd(plain, start, end)});
        // Spaces right after a cut are skipped, so the next line does not open with them.
        start = end;
        while (start < p1 && plain[start] == ' ') ++start;
    }
}

}  // namespace

// Several UI systems may live at once, so the one over this label's own world is preferred to the
// most recent one.
TextMeasurer& Text::measurer() const {
    Ui* ui = Ui::of(world());
    return ui ? ui->textMeasurer() : activeTextMeasurer();
}

// For changes that can alter the preferred size. Alignment and vertical overflow only move or drop
// lines, so their setters mark the layout and vertices alone.
void Text::changed() {
    setVerticesDirty();
    layoutDirty_ = true;
    preferredDirty_ = true;
    setLayoutDirty();
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void Text::setFont(std::string font) {
    font_ = std::move(font);
    changed();
}

void Text::setFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    changed();
}

void Text::setFontStyle(FontStyle s) {
    style_ = s;
    changed();
}

void Text::setAlignment(TextAnchor a) {
    alignment_ = a;
    layoutDirty_ = true;
    setVerticesDirty();
}

void Text::setLineSpacing(float s) {
    lineSpacing_ = s;
    changed();
}

void Text::setRichText(bool on) {
    richText_ = on;
    changed();
}

void Text::setHorizontalOverflow(HorizontalOverflow o) {
    hOverflow_ = o;
    changed();
}

void Text::setVerticalOverflow(VerticalOverflow o) {
    vOverflow_ = o;
    layoutDirty_ = true;
    setVerticesDirty();
}

void Text::setBestFit(bool on, int minSize) {
    bestFit_ = on;
    bestFitMin_ = std::max(1, minSize);
    changed();
}

// Emits quads line by line, run by run, one per code point, the order in which build() numbers
// them in firstQuad. Changing either order would point effects at the wrong characters.
void Text::populateMesh(Mesh& out) {
    bool effects = false;
    for (MeshEffect* e : object().getComponents<MeshEffect>()) effects = effects || e->enabled();
    if (!effects) return;
    const TextLayout& l = layout();
    TextMeasurer& m = measurer();
    const FontRequest font{font_, style_, l.fontSize};
    const float height = l.metrics.lineHeight * lineSpacing_;
    for (const TextLine& line : l.lines)
        for (const TextRun& run : line.runs) {
            const float left = line.x + run.x;
            float x0 = left;
            for (std::size_t i = 0; i < run.text.size();) {
                std::size_t next = codePointEnd(run.text, i);
                // Measures the whole prefix instead of adding single advances, so spacing that the
                // measurer applies between characters is counted.
                float x1 = left + m.lineWidth(std::string_view(run.text).substr(0, next), font);
                // u runs from 0 to 1 across the run: the second of four 5-unit characters gets
                // 0.25 to 0.5.
                float u0 = run.width > 0 ? (x0 - left) / run.width : 0;
                float u1 = run.width > 0 ? (x1 - left) / run.width : 1;
                out.addQuad({{x0, line.top - height}, {u0, 1}, run.color},
                            {{x0, line.top}, {u0, 0}, run.color},
                            {{x1, line.top}, {u1, 0}, run.color},
                            {{x1, line.top - height}, {u1, 1}, run.color});
                x0 = x1;
                i = next;
            }
        }
}

// Built without wrapping at fontSize(), not at the best-fit size, and kept until changed() marks
// it stale.
float Text::preferredWidth() {
    if (preferredDirty_) {
        TextLayout l;
        build(l, 0, false, false, fontSize_);
        preferredWidth_ = l.width;
        preferredDirty_ = false;
    }
    return preferredWidth_;
}

// Not cached, because the rectangle's width can change without a call to changed(). Lines are not
// truncated, so the result is the full height needed.
float Text::preferredHeight() {
    TextLayout l;
    build(l, rectTransform().rect().width, hOverflow_ == HorizontalOverflow::Wrap, false,
          fontSize_);
    return l.height;
}

const TextLayout& Text::layout() {
    const std::uint64_t size = rectTransform().sizeVersion();
    if (layoutDirty_ || size != layoutSizeVersion_) {
        layoutDirty_ = false;
        layoutSizeVersion_ = size;
        layoutColor_ = color();
        const float width = rectTransform().rect().width;
        const bool wrap = hOverflow_ == HorizontalOverflow::Wrap;
        // With best fit on, this first build keeps all lines; a truncated one would hide the
        // excess height from fits().
        build(layout_, width, wrap, !bestFit_, fontSize_);
        if (bestFit_ && !fits(layout_)) {
            // The largest size that fits, found by halving; the smallest when none does.
            int lo = std::min(bestFitMin_, fontSize_), hi = fontSize_ - 1;
            // Starting at the smallest size covers the case where none fits. From 10 to 19 with 15
            // the largest that fits, the trials are 14 (fits), 17 (no), 15 (fits), 16 (no),
            // leaving 15.
            int best = lo;
            TextLayout trial;
            while (lo <= hi) {
                const int mid = (lo + hi) / 2;
                build(trial, width, wrap, false, mid);
                if (fits(trial)) {
                    best = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            // Trials were untruncated, so the chosen size is built again with truncation, which
            // matters when even the smallest size is too tall.
            build(layout_, width, wrap, true, best);
        } else if (bestFit_) {
            build(layout_, width, wrap, true, fontSize_);
        }
        ++version_;
    } else if (!(color() == layoutColor_)) {
        // A fade or tint: the lines stay, only the colours change.
        layoutColor_ = color();
        // Recomputed from tagColor, not from the run's last colour, so repeated fades do not
        // compound.
        for (TextLine& line : layout_.lines)
            for (TextRun& run : line.runs)
                run.color = run.tagged ? run.tagColor.withAlpha(run.tagColor.a * layoutColor_.a)
                                       : layoutColor_;
        ++version_;
    }
    return layout_;
}

bool Text::fits(const TextLayout& l) {
    const Rect r = rectTransform().rect();
    if (hOverflow_ == HorizontalOverflow::Overflow) return l.width <= r.width + 0.5f;
    return l.height <= r.height + 0.5f;
}

void Text::build(TextLayout& out, float width, bool wrap, bool truncate, int size) {
    TextMeasurer& m = measurer();
    const FontRequest font{font_, style_, float(size)};
    RichText rich;
    if (richText_) {
        rich = parseRichText(text_);
    } else {
        rich.plain = text_;
        // One uncoloured span over everything lets the run loop below serve both cases.
        rich.spans.push_back({0, text_.size(), false, {}});
    }
    const std::string& plain = rich.plain;

    out = TextLayout{};
    out.font = font_;
    out.style = style_;
    out.fontSize = float(size);
    out.metrics = m.metrics(font);
    const float lineHeight = out.metrics.lineHeight * lineSpacing_;

    std::vector<LineRange> ranges;
    for (std::size_t p0 = 0;;) {
        std::size_t nl = plain.find('\n', p0);
        std::size_t p1 = nl == std::string::npos ? plain.size() : nl;
        // An empty paragraph still adds an empty range, which keeps blank lines: "a\n" gives two
        // lines and "" gives one.
        if (wrap && width > 0 && p1 > p0)
            breakParagraph(plain, p0, p1, width, font, m, ranges);
        else
            ranges.push_back({p0, trimEnd(plain, p0, p1)});
        if (nl == std::string::npos) break;
        p0 = nl + 1;
    }

    const Rect r = rectTransform().rect();
    if (truncate && vOverflow_ == VerticalOverflow::Truncate && r.height > 0) {
        // Lines that do not fit the rectangle are dropped, as the toolkit truncates.
        std::size_t fit = std::size_t((r.height + 0.5f) / std::max(lineHeight, 0.001f));
        if (ranges.size() > fit) ranges.resize(fit);
    }

    const Color base = color();
    std::size_t quads = 0;
    for (const LineRange& lr : ranges) {
        TextLine line;
        line.width = m.lineWidth(std::string_view(plain).substr(lr.begin, lr.end - lr.begin), font);
        for (const RichSpan& s : rich.spans) {
            // Clips the span to this line, so a span crossing a break yields a run on each side:
            // span [3, 8) over lines [0, 5) and [6, 8) gives [3, 5) and [6, 8).
            std::size_t b = std::max(s.begin, lr.begin), e = std::min(s.end, lr.end);
            if (b >= e) continue;
            TextRun run;
            run.text = plain.substr(b, e - b);
            run.tagged = s.hasColor;
            run.tagColor = s.color;
            run.color = s.hasColor ? s.color.withAlpha(s.color.a * base.a) : base;
            run.x = b > lr.begin
                        ? m.lineWidth(std::string_view(plain).substr(lr.begin, b - lr.begin), font)
                        : 0;
            run.width = m.lineWidth(run.text, font);
            run.firstQuad = quads;
            run.quadCount = culture::codePointCount(run.text);
            quads += run.quadCount;
            line.runs.push_back(std::move(run));
        }
        out.width = std::max(out.width, line.width);
        out.lines.push_back(std::move(line));
    }
    // Counts only the lines kept, so middle and lower alignment place the visible block.
    out.height = lineHeight * float(out.lines.size());

    const int a = static_cast<int>(alignment_);
    // Relies on TextAnchor listing three columns per row: MiddleRight is 5, giving column 2 and
    // row 1. Reordering the enum would break this.
    const int column = a % 3, row = a / 3;
    float top = row == 0   ? r.yMax()
                : row == 1 ? r.center().y + out.height / 2
                           : r.yMin() + out.height;
    for (std::size_t k = 0; k < out.lines.size(); ++k) {
        TextLine& line = out.lines[k];
        line.x = column == 0   ? r.xMin()
                 : column == 1 ? r.xMin() + (r.width - line.width) / 2
                               : r.xMax() - line.width;
        line.top = top - lineHeight * float(k);
        line.baseline = line.top - out.metrics.ascent;
    }
}

}  // namespace engine
