/*
 * Checks the culture functions that fill {index,width:format} patterns, format single numbers and
 * parse numbers from text. A composite item passes its value through the same kind of number
 * formats that formatNumber is tested with directly. Failure is reported, not thrown: formatNumber
 * and the parsers give nullopt, while format copies the broken item into its result and logs a
 * warning.
 */
#include "engine/io/format.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(FormatTest, CompositeFormatsOfTheGames) {
    // The zeros set a least width and not a limit, so 5 becomes 05 while 100 keeps its three
    // digits.
    EXPECT_EQ(culture::format("{0:00}:{1:00}", 5, 7), "05:07");
    EXPECT_EQ(culture::format("{0:00}:{1:00}:{2:00}", 1, 2, 5), "01:02:05");
    EXPECT_EQ(culture::format("{0:00}:{1:00}:{2:00}", 100, 0, 59), "100:00:59");
    EXPECT_EQ(culture::format("{0}:{1:00}:{2:00}", 3, 4, 5), "3:04:05");
    EXPECT_EQ(culture::format("{0:d}:{1:d2}", 9, 3), "9:03");
    // The precision of D counts digits without the sign, so -3 under d2 is -03.
    EXPECT_EQ(culture::format("{0:d2}:{1:D2}", -3, 123), "-03:123");
    EXPECT_EQ(culture::format("<color=#b53131>{0:F0}%</color>", 49.5),
              "<color=#b53131>50%</color>");
    EXPECT_EQ(culture::format("{0} {1}", "LEVEL", 12), "LEVEL 12");
    // The difference of two chars is an int, so it prints as the number 1, while a plain char
    // prints as a letter.
    EXPECT_EQ(culture::format("{1}{0}{1}{2}", std::string("a"), 'b' - 'a', 'c'), "1a1c");
    // Doubled braces give single ones. A positive width pads on the left and a negative one on the
    // right.
    EXPECT_EQ(culture::format("{{0}} {0,4}|{0,-4}|", 7), "{0}    7|7   |");
    EXPECT_EQ(culture::format("{0} {1}", true, 2.5f), "True 2.5");
}

TEST(FormatTest, NumberFormatsRoundHalvesAwayFromZero) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // Rounding works on the value the double really holds. 0.125 is exact and goes up to 0.13, but
    // 9.995 is stored slightly below the half and gives 9.99. A negative value that rounds to zero
    // loses its sign, as -0.4 does.
    const Case cases[] = {
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {2.5, "F0", "3"},
        {3.5, "F0", "4"},
        {-2.5, "F0", "-3"},
        {0.3, "F0", "0"},
        {-0.4, "F0", "0"},
        {1.005, "F2", "1.00"},  // 1.005 is just below the half
        {33.333333, "0.00", "33.33"},
        {1234.5, "F", "1234.50"},
        {7, "00", "07"},
        {0.5, "#.##", ".5"},
        {12.0, "0.##", "12"},
        {12.1, "0.0#", "12.1"},
        {1e21, "F0", "1000000000000000000000"},
        {9.995, "F2", "9.99"},
        {99.5, "0", "100"},
        {0.1, "", "0.1"},
        {1.0 / 3, "", "0.3333333333333333"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(culture::formatNumber(c.value, c.format), c.text) << c.value << " " << c.format;

    EXPECT_EQ(culture::formatNumber(std::int64_t{42}, "F2"), "42.00");
    EXPECT_EQ(culture::formatNumber(std::int64_t{-5}, "000"), "-005");
    // The magnitude of this value does not fit in int64, so the formatter cannot simply negate it.
    EXPECT_EQ(culture::formatNumber(std::numeric_limits<std::int64_t>::min(), "D"),
              "-9223372036854775808");
    EXPECT_EQ(culture::formatNumber(1.5, "D2"), std::nullopt) << "D is for integers";
    EXPECT_EQ(culture::formatNumber(std::int64_t{1}, "Q"), std::nullopt);
}

TEST(FormatTest, ABrokenItemIsCopiedAndLogged) {
    struct Case {
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {"You beat {1}% of the players!", "You beat {1}% of the players!"},
        {"{0", "{0"},
        {"a } b {0}", "a } b 5"},
        {"{x} {0}", "{x} 5"},
        {"{0:Q}", "{0:Q}"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps an earlier warning from satisfying this check.
        LogCapture log;
        EXPECT_EQ(culture::format(c.pattern, 5), c.text) << c.pattern;
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.pattern)) << c.pattern;
    }
}

TEST(FormatTest, ParsesNumbers) {
    EXPECT_EQ(culture::parseInt("42"), 42);
    EXPECT_EQ(culture::parseInt("  -7 "), -7);
    EXPECT_EQ(culture::parseInt("+3"), 3);
    EXPECT_EQ(culture::parseInt64("9000000000"), 9000000000);
    // 2147483648 is one more than the largest 32-bit int, so it is refused and does not wrap.
    for (const char* bad : {"", " ", "1.5", "12a", "--1", "+-1", "2147483648", "0x10"})
        EXPECT_EQ(culture::parseInt(bad), std::nullopt) << bad;

    EXPECT_EQ(culture::parseDouble("4.24"), 4.24);
    EXPECT_EQ(culture::parseDouble(" -2e3 "), -2000.0);
    EXPECT_EQ(culture::parseDouble(".5"), 0.5);
    for (const char* bad : {"", "1,5", "inf", "nan", "1.2.3", "abc"})
        EXPECT_EQ(culture::parseDouble(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace engine
