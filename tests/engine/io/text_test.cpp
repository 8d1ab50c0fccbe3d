#include "engine/io/text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/color.h"
#include "engine/io/url.h"

namespace engine {
namespace {

TEST(TextTest, UpperCasingMapsOneLetterToOneLetter) {
    struct Case {
        const char* in;
        const char* upper;
    };
    const Case cases[] = {
        {"cat", "CAT"},
        {"élan café", "ÉLAN CAFÉ"},
        {"straße", "STRAßE"},  // no letter turns into two
        {"ǆemal", "ǄEMAL"},    // the single-letter upper form, not the title form
        {"ﬁne", "ﬁNE"},        // the ligature has no one-letter upper form
        {"ıi", "II"},          // no Turkish rule in en-US
        {"σοφός", "ΣΟΦΌΣ"},    // final sigma too
        {"привет", "ПРИВЕТ"},
        {"ภาษาไทย", "ภาษาไทย"},  // no case
        {"ひらがな", "ひらがな"},
        {"a\xff"
         "b",
         "A\uFFFD"
         "B"},  // a stray byte reads as U+FFFD, as in every other text path
    };
    for (const Case& c : cases) {
        EXPECT_EQ(culture::toUpper(c.in), c.upper) << c.in;
        EXPECT_EQ(culture::toCodePoints(culture::toUpper(c.in)).size(),
                  culture::toCodePoints(c.in).size())
            << c.in;
    }
    EXPECT_EQ(culture::toUpper(U'ß'), U'ß');
    EXPECT_EQ(culture::toUpper(U'é'), U'É');
    EXPECT_EQ(culture::toLower("ÉCOLE İ"), "école i");
}

TEST(TextTest, CultureOrderDiffersFromByteOrder) {
    std::vector<std::string> words{"cherry", "Banana", "apple", "Apple", "côte",
                                   "cote",   "coté",   "côté",  "Zebra", "éclair"};
    std::sort(words.begin(), words.end(), culture::lessThan);
    EXPECT_EQ(words, (std::vector<std::string>{"apple", "Apple", "Banana", "cherry", "cote", "coté",
                                               "côte", "côté", "éclair", "Zebra"}));
    EXPECT_LT(culture::compare("CAT", "DOG"), 0);
    EXPECT_EQ(culture::compare("dog", "dog"), 0);
    EXPECT_GT(culture::compare("b", "A"), 0);
    std::vector<std::string> bytewise = words;
    std::sort(bytewise.begin(), bytewise.end());
    EXPECT_EQ(bytewise.front(), "Apple") << "bytes put every capital first";
}

TEST(TextTest, IgnoreCaseEquality) {
    struct Case {
        const char* a;
        const char* b;
        bool culture;
        bool ordinal;
    };
    const Case cases[] = {
        {"hello", "HELLO", true, true},
        {"école", "ÉCOLE", true, true},
        {"ecole", "école", false, false},  // accents still count
        {"Привет", "пРИВЕТ", true, true},
        {"straße", "STRASSE", false, false},  // ß is not ss, whatever the case
        {"cat", "cats", false, false},
        {"", "", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(culture::equalsIgnoreCase(c.a, c.b), c.culture) << c.a << " " << c.b;
        EXPECT_EQ(culture::equalsOrdinalIgnoreCase(c.a, c.b), c.ordinal) << c.a << " " << c.b;
    }
}

TEST(TextTest, CodePointsRoundTrip) {
    const std::string text = "Aé日ไ😀";
    std::u32string points = culture::toCodePoints(text);
    EXPECT_EQ(points, U"Aé日ไ😀");
    EXPECT_EQ(culture::toUtf8(points), text);
    EXPECT_EQ(culture::toCodePoints("a\xc3"), U"a\uFFFD");
    EXPECT_EQ(culture::toUtf8(std::u32string{U'a', char32_t{0xD800}, char32_t{0x110000}}),
              "a\uFFFD\uFFFD");
}

// The one reading of bad bytes: one U+FFFD per maximal ill-formed subpart.
TEST(TextTest, IllFormedUtf8ReadsAsOneReplacementPerMaximalSubpart) {
    struct Case {
        std::string_view bytes;
        std::u32string points;
        bool valid;
    };
    const Case cases[] = {
        {"", U"", true},
        {"Aé日😀", U"Aé日😀", true},
        {"\xEF\xBF\xBD", U"\uFFFD", true},  // a written-out U+FFFD is well formed
        {std::string_view("a\0b", 3), std::u32string(U"a\0b", 3), true},
        {"a\xff"
         "b",
         U"a\uFFFD"
         "b",
         false},                              // a byte that never starts a sequence
        {"\x80x", U"\uFFFDx", false},         // a stray continuation byte
        {"D\xC3\x28G", U"D\uFFFD(G", false},  // a lead byte without its continuation
        {"\xE2\x82", U"\uFFFD", false},       // a sequence cut short: one replacement
        {"\xF0\x9F\x98", U"\uFFFD", false},
        {"\xC0\xAF", U"\uFFFD\uFFFD", false},  // overlong: neither byte can start a letter
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD", false},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", false},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},  // above U+10FFFF
    };
    for (const Case& c : cases) {
        const std::string label = culture::toUtf8(c.points);
        EXPECT_EQ(culture::toCodePoints(c.bytes), c.points) << label;
        EXPECT_EQ(culture::isValidUtf8(c.bytes), c.valid) << label;
        EXPECT_EQ(culture::codePointCount(c.bytes), c.points.size()) << label;
        EXPECT_EQ(culture::toValidUtf8(c.bytes), label) << label;
        EXPECT_TRUE(culture::isValidUtf8(culture::toValidUtf8(c.bytes))) << label;
        // Stepping by code points visits the same letters, and the prefix and last-start
        // offsets fall on the same boundaries.
        std::u32string stepped;
        std::size_t last = 0;
        for (std::size_t i = 0; i < c.bytes.size();) {
            last = i;
            stepped.push_back(culture::nextCodePoint(c.bytes, i));
            EXPECT_EQ(culture::codePointPrefix(c.bytes, stepped.size()), i) << label;
        }
        EXPECT_EQ(stepped, c.points) << label;
        EXPECT_EQ(culture::lastCodePointStart(c.bytes), last) << label;
        EXPECT_EQ(culture::codePointPrefix(c.bytes, c.points.size() + 5), c.bytes.size()) << label;
    }
    EXPECT_EQ(culture::toUtf8(U'é'), "é");
    EXPECT_EQ(culture::toUtf8(char32_t{0xDC00}), "\uFFFD");
}

TEST(UrlTest, EscapesForMailLinks) {
    EXPECT_EQ(escapeUrl("Word Search feedback"), "Word%20Search%20feedback");
    EXPECT_EQ(escapeUrl("a+b=c&d/e?"), "a%2Bb%3Dc%26d%2Fe%3F");
    EXPECT_EQ(escapeUrl("café 日"), "caf%C3%A9%20%E6%97%A5");
    EXPECT_EQ(escapeUrl("A-z_0.9~"), "A-z_0.9~");
}

TEST(ColorTest, ParsesHexColours) {
    struct Case {
        const char* text;
        std::optional<Rgba> color;
    };
    const Case cases[] = {
        {"#FF000080", Rgba{0, 0, 128 / 255.f, 1}},
        {"0x3366CC", Rgba{0x33 / 255.f, 0x66 / 255.f, 0xCC / 255.f, 1}},
        {"#336699", Rgba{0x33 / 255.f, 0x66 / 255.f, 0x99 / 255.f, 1}},
        {"#ffffff", Rgba{1, 1, 1, 1}},
        {"#3366991", Rgba{0x33 / 255.f, 0x66 / 255.f, 0x99 / 255.f, 1}},  // extra digits ignored
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"0X336699", std::nullopt},  // only "0x" is a prefix
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseHexColor(c.text), c.color) << c.text;
}

}  // namespace
}  // namespace engine
