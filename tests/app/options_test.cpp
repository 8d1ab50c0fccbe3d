/*
 * Checks command-line parsing from both sides: a table of argument lists that must be refused, and
 * one long list that must be accepted with its values converted. Both tests hand app::parseOptions
 * the arguments alone, with no program name in front. A result that tests false means refusal, and
 * the reason is then in the error string.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace {

struct BadCase {
    std::vector<std::string> args;
    // Matched anywhere in the error text, so a row may give just the telling part, such as "not
    // '3x'".
    const char* message;
};

TEST(OptionsTest, BadArgumentsGiveAClearMessage) {
    const BadCase cases[] = {
        {{"--frobnicate"}, "unknown argument '--frobnicate'"},
        {{"--headless", "--seconds"}, "--seconds needs a value"},
        {{"--headless", "--seconds", "soon"}, "--seconds needs a number of seconds, not 'soon'"},
        {{"--headless", "--seconds", "-1"}, "not '-1'"},
        {{"--headless", "--seconds", "3x"}, "not '3x'"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
        {{"--headless", "--screenshot", "shot.png"}, "--screenshot needs PATH@SECONDS"},
        {{"--headless", "--screenshot", "@2"}, "--screenshot needs PATH@SECONDS"},
        {{"--seconds", "2"}, "need --headless"},
        {{"--riddle-level", "490"}, "--riddle-level needs a level from 0 to 489, not '490'"},
        {{"--riddle-level", "2a"}, "not '2a'"},
        {{"--cross-level", "0"}, "--cross-level needs a level from 1 on, not '0'"},
        {{"--cross-level", "x"}, "not 'x'"},
        {{"--search-level", "-1"}, "--search-level needs a puzzle from 0 on, not '-1'"},
        {{"--search-level"}, "--search-level needs a value"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::parseOptions(c.args, error)) << c.args.front();
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(OptionsTest, GoodArguments) {
    std::string error;
    auto o =
        app::parseOptions({"--headless", "--seconds", "2.5", "--data-dir", "/tmp/d", "--screenshot",
                           "a@b.png@1.5", "--input", "in.txt", "--riddle-level", "489",
                           "--cross-level", "1955", "--search-level", "359"},
                          error);
    // Fatal on failure, because the checks below dereference o.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_DOUBLE_EQ(*o->seconds, 2.5);
    EXPECT_EQ(o->dataDir->string(), "/tmp/d");
    ASSERT_EQ(o->screenshots.size(), 1u);
    EXPECT_EQ(o->screenshots[0].path.string(), "a@b.png");
    EXPECT_DOUBLE_EQ(o->screenshots[0].atSeconds, 1.5);
    EXPECT_EQ(o->inputFile->string(), "in.txt");
    EXPECT_EQ(o->riddleLevel, 489);
    EXPECT_EQ(o->crossLevel, 1955);
    EXPECT_EQ(o->searchLevel, 359);
}

}  // namespace
