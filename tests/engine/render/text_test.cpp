/*
 * Checks font lookup and text measuring with real font faces: which face a character gets, how
 * wide a line is and where it may be cut. The tests mostly compare widths with each other or with
 * loose limits, so a small change in rounding does not fail them. Tests on loading and on bad font
 * files build their own Fonts, because the one from Fonts::shared() may already have read its
 * faces for an earlier test.
 */
#include "engine/io/text.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/font_measurer.h"
#include "engine/render/fonts.h"
#include "languages.h"

namespace engine {
namespace {

using rendertest::kLanguageSamples;

const FontRequest kBody{"", FontStyle::Normal, 40};

TEST(Fonts, EveryCharacterOfEveryLanguageHasAGlyph) {
    auto fonts = Fonts::shared();
    for (std::size_t f = 0; f < kFontFaceCount; ++f)
        ASSERT_TRUE(fonts->available(static_cast<FontFace>(f))) << "face " << f;
    for (const auto& sample : kLanguageSamples) {
        for (char32_t c : culture::toCodePoints(sample.text)) {
            auto face = fonts->faceFor(c, FontFace::Latin);
            // Asserted, since the next check dereferences face.
            ASSERT_TRUE(face.has_value())
                << sample.language << ": no glyph for U+" << std::hex << static_cast<unsigned>(c);
            EXPECT_TRUE(fonts->covers(*face, c));
        }
    }
}

TEST(FontMeasurer, EachScriptRunGetsItsFace) {
    FontMeasurer m;
    std::string faces;
    // The spaces between scripts make no run of their own, so the text gives seven entries, each a
    // face number, a script code and a space.
    for (const FaceRun& r : m.faceRuns("Ab ก日本 Жж「x」"))
        faces += std::to_string(static_cast<int>(r.face)) + r.script + " ";
    // Latin, Thai, Japanese, Cyrillic back in the Latin face, full-width brackets in Japanese.
    EXPECT_EQ(faces, "0Latn 1Thai 2Hani 0Cyrl 2Zyyy 0Latn 2Zyyy ");
}

TEST(FontMeasurer, WidthsFollowTextAndSize) {
    FontMeasurer m;
    float word = m.lineWidth("Word", kBody);
    EXPECT_GT(word, 40);
    EXPECT_GT(m.lineWidth("Word Word", kBody), word * 1.8f);
    // Rounding may differ between sizes, so the double is met only within a tenth of a word.
    EXPECT_NEAR(m.lineWidth("Word", {"", FontStyle::Normal, 80}), word * 2, word * 0.1f);
    EXPECT_GE(m.lineWidth("Word", {"", FontStyle::Bold, 40}), word);
    EXPECT_EQ(m.lineWidth("", kBody), 0);
    for (const auto& sample : kLanguageSamples)
        EXPECT_GT(m.lineWidth(sample.text, kBody), 100) << sample.language;
    FontMetrics metrics = m.metrics(kBody);
    EXPECT_GT(metrics.ascent, 20);
    // Descent is a positive distance here, so the sum below is the full height from lowest to
    // highest point.
    EXPECT_GT(metrics.descent, 0);
    EXPECT_GE(metrics.lineHeight, metrics.ascent + metrics.descent);
}

TEST(FontMeasurer, ThaiMarksStackOnTheirBase) {
    ASSERT_TRUE(Fonts::shared()->shaping()) << "SDL2_ttf without HarfBuzz";
    FontMeasurer m;
    // Shaped, a tone mark takes no advance of its own.
    EXPECT_NEAR(m.lineWidth("น้", kBody), m.lineWidth("น", kBody), 1.0f);
}

// Joined in order, the pieces give the text back: a space or hyphen stays at the end of the piece
// before the cut.
struct BreakCase {
    const char* name;
    const char* text;
    std::vector<std::string> pieces;  // the text cut at every break opportunity
};

TEST(FontMeasurer, BreaksFollowEachLanguage) {
    const BreakCase cases[] = {
        {"spaces", "alpha beta, gamma", {"alpha ", "beta, ", "gamma"}},
        {"hyphen", "well-known", {"well-", "known"}},
        // Thai has no spaces between words: ICU's dictionary finds them.
        {"thai", "สวัสดีครับ", {"สวัสดี", "ครับ"}},
        // Japanese breaks between characters, but never before a full stop or a small kana.
        {"japanese", "日本語。ゲーム", {"日", "本", "語。", "ゲー", "ム"}},
        {"one word", "Größe", {"Größe"}},
    };
    FontMeasurer m;
    for (const BreakCase& c : cases) {
        std::vector<std::size_t> breaks;
        m.breakOpportunities(c.text, breaks);
        std::vector<std::string> pieces;
        std::size_t from = 0;
        std::string text = c.text;
        // Breaks are byte offsets into the UTF-8 text and leave out its end. The Japanese case has
        // 3, 6, 12 and 18, and the last piece runs from 18 to the end at 21; a break at 21 would
        // add an empty piece.
        for (std::size_t b : breaks) {
            pieces.push_back(text.substr(from, b - from));
            from = b;
        }
        pieces.push_back(text.substr(from));
        EXPECT_EQ(pieces, c.pieces) << c.name;
    }
}

TEST(Fonts, AFaceIsReadOnlyWhenItsTextIsFirstNeeded) {
    auto fonts = std::make_shared<Fonts>();
    FontMeasurer m(fonts);
    for (std::size_t f = 0; f < kFontFaceCount; ++f)
        EXPECT_FALSE(fonts->loaded(static_cast<FontFace>(f))) << "face " << f;
    EXPECT_GT(m.lineWidth("Word, Жж!", kBody), 40);
    // The Cyrillic part is in the Latin face too, so one face is enough for this text.
    EXPECT_TRUE(fonts->loaded(FontFace::Latin));
    EXPECT_FALSE(fonts->loaded(FontFace::Thai));
    EXPECT_FALSE(fonts->loaded(FontFace::Japanese));
    EXPECT_GT(m.lineWidth("日本語", kBody), 40);
    EXPECT_TRUE(fonts->loaded(FontFace::Japanese));
    EXPECT_FALSE(fonts->loaded(FontFace::Thai));
}

TEST(Fonts, AMissingFontIsLoggedAndItsTextIsLeftOut) {
    LogCapture log;
    FaceSources sources = notoFaces();
    sources[static_cast<std::size_t>(FontFace::Thai)].file = "/nonexistent/NoSuchThai.ttf";
    auto fonts = std::make_shared<Fonts>(sources);
    EXPECT_FALSE(fonts->available(FontFace::Thai));
    EXPECT_TRUE(log.contains(LogLevel::Error, "no font for Thai text"));
    FontMeasurer m(fonts);
    std::string drawn;
    // Characters that no face has give no run, so they add neither text nor width.
    for (const FaceRun& r : m.faceRuns("abcสวัสดี")) drawn += r.text;
    EXPECT_EQ(drawn, "abc");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no font has a glyph for U+0E2A"));
    EXPECT_FLOAT_EQ(m.lineWidth("abcสวัสดี", kBody), m.lineWidth("abc", kBody));
}

TEST(Fonts, ASizeTheFontCannotTakeLeavesTheFaceForOtherSizes) {
    LogCapture log;
    auto fonts = std::make_shared<Fonts>();
    // FreeType refuses sizes past 65535 pixels (a label zoomed far up).
    EXPECT_EQ(fonts->font(FontFace::Latin, 1 << 20), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot open the font"));
    // A size that fails does not condemn the face: 1 << 20 is 1048576, over the limit, while 40
    // still opens.
    EXPECT_TRUE(fonts->available(FontFace::Latin));
    EXPECT_NE(fonts->font(FontFace::Latin, 40), nullptr);
    FontMeasurer m(fonts);
    EXPECT_GT(m.lineWidth("Word", kBody), 40);

    // A file that is no font at all is still given up.
    const auto notAFont = std::filesystem::temp_directory_path() / "wordgames-not-a-font.ttf";
    // The unnamed stream closes at the end of the statement, so the words are in the file before
    // Fonts opens it.
    std::ofstream(notAFont) << "not a font";
    FaceSources sources = notoFaces();
    sources[static_cast<std::size_t>(FontFace::Thai)].file = notAFont;
    Fonts broken(sources);
    EXPECT_EQ(broken.font(FontFace::Thai, 40), nullptr);
    EXPECT_FALSE(broken.available(FontFace::Thai));
    std::filesystem::remove(notAFont);
}

}  // namespace
}  // namespace engine
