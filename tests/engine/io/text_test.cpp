#include "engine/io/text.h"

#include <algorithm>
#include <optional>
#include <string>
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
         "A\xff"
         "B"},  // a stray byte stays where it was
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
