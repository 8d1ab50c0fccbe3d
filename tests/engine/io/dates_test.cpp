/*
 * Checks US English date text in both directions: formatDateTime and its shortcuts write it, and
 * parseDateTime reads it back. The writing tests compare fixed values with exact text, the round
 * trip feeds written text to the parser, and the last two tests list variants it accepts and texts
 * it refuses. A refused text gives nullopt. Text holding a time without a date takes its day from
 * the second argument of parseDateTime.
 */
#include "engine/io/dates.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DatesTest, WritesTheEnUsForms) {
    struct Case {
        DateTime t;
        const char* pattern;
        const char* text;
    };
    // The last number is milliseconds, so 42 has to print as 042 under fff.
    const DateTime afternoon{2021, 3, 7, 16, 5, 9, 42};
    const DateTime midnight{2024, 12, 31, 0, 0, 0, 0};
    const DateTime noon{2024, 7, 4, 12, 30, 0, 500};
    // On the 12-hour clock hour 0 prints as 12 AM, 12 as 12 PM and 16 as 4 PM. FFF drops trailing
    // zeros, and the point too when nothing is left: 500 gives .5 and 0 gives no fraction. A lone
    // d means the short date, so %d is needed to get just the day number.
    const Case cases[] = {
        {afternoon, "d", "3/7/2021"},
        {afternoon, "G", "3/7/2021 4:05:09 PM"},
        {midnight, "G", "12/31/2024 12:00:00 AM"},
        {noon, "G", "7/4/2024 12:30:00 PM"},
        {afternoon, "g", "3/7/2021 4:05 PM"},
        {afternoon, "T", "4:05:09 PM"},
        {afternoon, "yyyy-MM-dd HH:mm:ss", "2021-03-07 16:05:09"},
        {afternoon, "HH:mm:ss.fff", "16:05:09.042"},
        {noon, "HH:mm:ss.FFF", "12:30:00.5"},
        {midnight, "HH:mm:ss.FFF", "00:00:00"},
        {afternoon, "dddd, MMMM d, yyyy", "Sunday, March 7, 2021"},
        {afternoon, "ddd MMM yy", "Sun Mar 21"},
        {afternoon, "h 'o''clock' \\t tt", "4 oclock t PM"},
        {afternoon, "%d", "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(culture::formatDateTime(c.t, c.pattern), c.text) << c.pattern;
    EXPECT_EQ(culture::shortDate(afternoon), "3/7/2021");
    EXPECT_EQ(culture::generalDateTime(afternoon), "3/7/2021 4:05:09 PM");
}

TEST(DatesTest, TheGeneralParserReadsEveryWrittenFormBack) {
    const DateTime samples[] = {
        {2021, 3, 7, 16, 5, 9},   {2024, 2, 29, 0, 0, 1},   {1999, 12, 31, 12, 0, 0},
        {2030, 1, 1, 23, 59, 59}, {2024, 7, 4, 11, 30, 15},
    };
    for (const DateTime& t : samples) {
        for (const char* pattern : {"G", "yyyy-MM-dd HH:mm:ss"}) {
            std::string text = culture::formatDateTime(t, pattern);
            EXPECT_EQ(culture::parseDateTime(text), t) << text;
        }
        // The short form carries no time, so it can only read back as the day.
        std::string day = culture::shortDate(t);
        EXPECT_EQ(culture::parseDateTime(day), t.date()) << day;
    }
}

TEST(DatesTest, TheGeneralParserAcceptsItsVariants) {
    const DateTime today{2026, 5, 17};
    struct Case {
        const char* text;
        DateTime t;
    };
    // Two-digit years split between centuries: 21 becomes 2021 and 75 becomes 1975. Fraction
    // digits past the third are cut, so .1234567 gives 123 ms.
    const Case cases[] = {
        {"  3/7/2021  ", {2021, 3, 7}},
        {"03/07/2021", {2021, 3, 7}},
        {"3/7/21", {2021, 3, 7}},
        {"3/7/75", {1975, 3, 7}},
        {"2021/3/7", {2021, 3, 7}},
        {"2021-03-07T16:05:09", {2021, 3, 7, 16, 5, 9}},
        {"3/7/2021 4:05 pm", {2021, 3, 7, 16, 5, 0}},
        {"3/7/2021 4:05:09PM", {2021, 3, 7, 16, 5, 9}},
        {"3/7/2021 12:15:00 AM", {2021, 3, 7, 0, 15, 0}},
        {"3/7/2021 16:05:09.1234567", {2021, 3, 7, 16, 5, 9, 123}},
        {"16:05:09.042", {2026, 5, 17, 16, 5, 9, 42}},
        {"4:05 AM", {2026, 5, 17, 4, 5, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(culture::parseDateTime(c.text, today), c.t) << c.text;
}

TEST(DatesTest, TheGeneralParserRejectsWhatIsNotADate) {
    // Among these are 2/29 in a year without a leap day, hour 13 combined with PM, and an hour
    // with no minutes.
    for (const char* text :
         {"", "   ", "abc", "13/1/2021", "0/1/2021", "2/30/2021", "2/29/2023", "3/7/2021 24:00:00",
          "3/7/2021 4:60", "3/7/2021 13:00 PM", "3/7/2021 4:05:09 PMX", "3/7", "3/7/202",
          "2021-13-01", "3/7/2021 4", "3/7/2021 garbage", "7/4/2024 1:2:3:4", "-1/2/2020"}) {
        EXPECT_EQ(culture::parseDateTime(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace engine
