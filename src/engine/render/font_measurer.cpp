/*
 * Splits a line into runs that one font face draws in one script, and measures the line as the sum
 * of its shaped runs. lineWidth and faceRuns each keep a cache: runs depend on the text alone,
 * while widths also depend on style and pixel size. Fonts open at whole pixel sizes, so widths and
 * metrics are taken there and scaled back to the requested size. Line breaking stands apart from
 * both caches and asks ICU on each call.
 */
#include "engine/render/font_measurer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <unicode/ubrk.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include "engine/core/log.h"
#include "engine/io/text.h"
#include "engine/render/fonts.h"

namespace engine {
namespace {

// Caches of measured lines are dropped whole past this many entries; labels re-measure only
// when they change, so this bounds memory, not speed.
constexpr std::size_t kMaxCached = 8192;

// Spaces, digits and combining marks have no script of their own, so they ask for the face of the
// text before them instead of switching back to Latin.
FontFace faceForScript(UScriptCode s, FontFace current) {
    switch (s) {
        case USCRIPT_THAI: return FontFace::Thai;
        case USCRIPT_HAN:
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_KATAKANA_OR_HIRAGANA: return FontFace::Japanese;
        case USCRIPT_COMMON:
        case USCRIPT_INHERITED: return current;
        default: return FontFace::Latin;
    }
}

// A failed lookup counts as common script, so the character joins the run around it.
UScriptCode scriptOf(char32_t c) {
    UErrorCode status = U_ZERO_ERROR;
    UScriptCode s = uscript_getScript(static_cast<UChar32>(c), &status);
    return U_FAILURE(status) ? USCRIPT_COMMON : s;
}

bool weak(UScriptCode s) {
    return s == USCRIPT_COMMON || s == USCRIPT_INHERITED;
}

}  // namespace

// Never below 1, so callers can divide by the result: 12.4 gives 12 and 0.3 gives 1.
int fontPixelSize(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

FontMeasurer::FontMeasurer() : FontMeasurer(Fonts::shared()) {}
FontMeasurer::FontMeasurer(std::shared_ptr<Fonts> fonts) : fonts_(std::move(fonts)) {}
FontMeasurer::~FontMeasurer() = default;

// The reference points into the cache. Later insertions leave it valid, but a call with a new text
// may clear the cache and end it, so don't hold it across calls.
const std::vector<FaceRun>& FontMeasurer::faceRuns(std::string_view text) {
    key_.assign(text);
    if (auto it = runs_.find(key_); it != runs_.end()) return it->second;
    // Clearing comes before the insertion, so the cache peaks at one entry over the limit.
    if (runs_.size() > kMaxCached) runs_.clear();

    std::vector<FaceRun> out;
    FontFace face = FontFace::Latin;
    UScriptCode script = USCRIPT_COMMON;
    bool open = false;
    for (char32_t c : culture::toCodePoints(text)) {
        // A tab is as wide as one space; other control characters, line feeds included, add
        // nothing to any run.
        if (c == U'\t') c = U' ';
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) continue;
        UScriptCode s = scriptOf(c);
        auto chosen = fonts_->faceFor(c, faceForScript(s, face));
        if (!chosen) {
            if (std::find(warnedMissing_.begin(), warnedMissing_.end(), c) ==
                warnedMissing_.end()) {
                warnedMissing_.push_back(c);
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
                log::warning(std::string("engine: no font has a glyph for ") + code +
                             "; it is not drawn");
            }
            continue;
        }
        // Spaces and punctuation join the run they sit in; a new script or face starts a run.
        bool sameScript = weak(s) || weak(script) || s == script;
        // In "Ab ก" the space joins the Latin run and the Thai letter opens a second one. A run
        // opened by a weak character, as in "1a", takes the script of the first strong one that
        // joins it.
        if (!open || *chosen != face || !sameScript) {
            out.push_back({{}, *chosen, {}});
            face = *chosen;
            script = s;
            open = true;
        } else if (weak(script) && !weak(s)) {
            script = s;
        }
        // Set again for each character, because the run's script may just have become known.
        out.back().script = uscript_getShortName(weak(script) ? USCRIPT_COMMON : script);
        out.back().text += culture::toUtf8(std::u32string_view(&c, 1));
    }
    return runs_.emplace(key_, std::move(out)).first->second;
}

float FontMeasurer::lineWidth(std::string_view text, const FontRequest& font) {
    const int px = fontPixelSize(font.size);
    std::string key;
    key.reserve(text.size() + 8);
    // The bar ends the size, so digits in the text can't be mistaken for it: style value 0 at 18
    // pixels with text "5" gives "018|5". The cached width is in pixels, so sizes 17.8 and 18.2
    // share an entry and differ only in the scaling.
    key.push_back(static_cast<char>('0' + static_cast<int>(font.style)));
    key += std::to_string(px);
    key.push_back('|');
    key += text;
    if (auto it = widths_.find(key); it != widths_.end())
        return it->second * font.size / static_cast<float>(px);
    if (widths_.size() > kMaxCached) widths_.clear();

    int total = 0;
    for (const FaceRun& run : faceRuns(text)) {
        TTF_Font* f = fonts_->font(run.face, px, font.style);
        int w = 0, h = 0;
        if (!f) continue;
        // Fonts hands out the same TTF_Font for a given face, size and style, so it may still
        // carry the script of another run.
        TTF_SetFontScriptName(f, run.script.c_str());
        TTF_SizeUTF8(f, run.text.c_str(), &w, &h);
        total += w;
    }
    widths_.emplace(std::move(key), static_cast<float>(total));
    return static_cast<float>(total) * font.size / static_cast<float>(px);
}

FontMetrics FontMeasurer::metrics(const FontRequest& font) {
    const int px = fontPixelSize(font.size);
    const float toUnits = font.size / static_cast<float>(px);
    TTF_Font* f = nullptr;
    // The first face that opens, in enum order, sets the metrics for the whole line, whatever
    // script the text is in.
    for (std::size_t i = 0; i < kFontFaceCount && !f; ++i)
        f = fonts_->font(static_cast<FontFace>(i), px, font.style);
    // With no font at all, layout still gets a line height in proportion to the size.
    if (!f) return {font.size * 0.8f, font.size * 0.2f, font.size};
    return {static_cast<float>(TTF_FontAscent(f)) * toUnits,
            static_cast<float>(-TTF_FontDescent(f)) * toUnits,
            static_cast<float>(TTF_FontLineSkip(f)) * toUnits};
}

// Gives ascending byte offsets strictly inside the text: "foo bar" yields only 4, since the break
// at its end is dropped.
void FontMeasurer::breakOpportunities(std::string_view text, std::vector<std::size_t>& out) {
    out.clear();
    if (text.empty()) return;
    // ICU calls do nothing once the status holds a failure, so one check after all of them is
    // enough.
    UErrorCode status = U_ZERO_ERROR;
    UText* ut = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    UBreakIterator* it = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
    if (U_SUCCESS(status)) ubrk_setUText(it, ut, &status);
    if (U_FAILURE(status)) {
        log::warning(std::string("engine: no line breaking rules (") + u_errorName(status) +
                     "); text breaks only at line feeds");
    } else {
        // UTF-8 text: the iterator's indices are byte offsets.
        for (int32_t p = ubrk_next(it); p != UBRK_DONE; p = ubrk_next(it))
            if (static_cast<std::size_t>(p) < text.size())
                out.push_back(static_cast<std::size_t>(p));
    }
    if (it) ubrk_close(it);
    utext_close(ut);
}

}  // namespace engine
