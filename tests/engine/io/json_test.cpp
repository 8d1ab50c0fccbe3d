/*
 * Checks the JSON layer at two levels: parse and parseOrdered build a document, and read<T> also
 * maps it onto C++ records. Each record type has a mapJson overload that ties member names to
 * fields, and nested records, vectors and optionals are mapped through the same overloads. Errors
 * are returned with the result: a syntax error carries a line and column, a mapping error the path
 * of the member. Keys are matched exactly, unknown ones are ignored and missing ones leave the
 * field's default.
 */
#include "engine/io/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Shapes like the games' level and configuration records.
struct Word {
    std::string puzzle;
    int row = 0;
    int column = 0;
    int direction = 0;
};
// Each call on f returns something that can be called again, so members can be chained. The
// strings are the JSON names and are case-sensitive.
void mapJson(json::Fields& f, Word& v) {
    f("puzzle", v.puzzle)("row", v.row)("column", v.column)("direction", v.direction);
}

struct Level {
    std::vector<Word> PuzzleItems;
    std::string words;
    int order = -1;  // a default that a missing member keeps
};
void mapJson(json::Fields& f, Level& v) {
    f("PuzzleItems", v.PuzzleItems)("words", v.words)("order", v.order);
}

struct Video {
    std::vector<std::string> PayCountry;
    int Pay_TimesPerDay = 0;
};
void mapJson(json::Fields& f, Video& v) {
    f("PayCountry", v.PayCountry)("Pay_TimesPerDay", v.Pay_TimesPerDay);
}

struct StrategiesData {
    int InitialCoins = 0;
    float prob = 0;
    bool PushMode_random = false;
    std::int64_t big = 0;
    unsigned count = 0;
    Video video;  // a missing object comes back empty
};
// The JSON name need not equal the field name: "Video" fills the field video.
void mapJson(json::Fields& f, StrategiesData& v) {
    f("InitialCoins", v.InitialCoins)("prob", v.prob)("PushMode_random", v.PushMode_random);
    f("big", v.big)("count", v.count)("Video", v.video);
}

struct ConfigRoot {
    std::optional<StrategiesData> Strategies;  // presence is what the loader tests
};
void mapJson(json::Fields& f, ConfigRoot& v) {
    f("Strategies", v.Strategies);
}

TEST(JsonTest, MapsMembersByExactNameAndIgnoresTheRest) {
    auto level = json::read<Level>(R"({
        "PuzzleItems": [{"puzzle": "CAT", "row": 1, "column": 2, "direction": 1, "extra": [1]},
                        {"puzzle": "ACT", "Row": 9}],
        "WORDS": "shouting", "words": "TCA", "unknown": {"deep": true}
    })");
    ASSERT_TRUE(level) << level.error.describe();
    ASSERT_EQ(level->PuzzleItems.size(), 2u);
    EXPECT_EQ(level->PuzzleItems[0].puzzle, "CAT");
    EXPECT_EQ(level->PuzzleItems[0].row, 1);
    EXPECT_EQ(level->PuzzleItems[0].column, 2);
    EXPECT_EQ(level->PuzzleItems[0].direction, 1);
    // The wrongly cased member is skipped like any unknown one, so the 9 is lost and the default 0
    // remains.
    EXPECT_EQ(level->PuzzleItems[1].row, 0) << "\"Row\" is another member";
    EXPECT_EQ(level->words, "TCA");
    EXPECT_EQ(level->order, -1);
}

TEST(JsonTest, MissingMembersKeepDefaultsAndOptionalsTellPresence) {
    struct Case {
        const char* text;
        bool present;
        int coins;
    };
    // For an optional, null counts the same as a missing member, while an empty object counts as
    // present. A null for the plain Video record leaves it empty and is no error.
    const Case cases[] = {
        {R"({})", false, 0},
        {R"({"Strategies": null})", false, 0},
        {R"({"strategies": {"InitialCoins": 5}})", false, 0},
        {R"({"Strategies": {}})", true, 0},
        {R"({"Strategies": {"InitialCoins": 300, "Video": null}})", true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto root = json::read<ConfigRoot>(c.text);
        ASSERT_TRUE(root) << root.error.describe();
        ASSERT_EQ(root->Strategies.has_value(), c.present);
        if (c.present) {
            EXPECT_EQ(root->Strategies->InitialCoins, c.coins);
            EXPECT_TRUE(root->Strategies->video.PayCountry.empty());
        }
    }
}

TEST(JsonTest, NumbersBooleansAndStringsMapByType) {
    // 3.0 is accepted for an int because it has no fraction, whereas 2.5 is refused in the next
    // test. The 9000000000 needs the 64-bit field, and the escaped quotes are part of the country
    // strings.
    auto s = json::read<StrategiesData>(
        R"({"InitialCoins": 3.0, "prob": 0.25, "PushMode_random": true, "big": 9000000000,
            "count": 7, "Video": {"PayCountry": ["\"US\"", "\"GB\""], "Pay_TimesPerDay": 10}})");
    ASSERT_TRUE(s) << s.error.describe();
    EXPECT_EQ(s->InitialCoins, 3);
    EXPECT_FLOAT_EQ(s->prob, 0.25f);
    EXPECT_TRUE(s->PushMode_random);
    EXPECT_EQ(s->big, 9000000000);
    EXPECT_EQ(s->count, 7u);
    EXPECT_EQ(s->video.PayCountry, (std::vector<std::string>{"\"US\"", "\"GB\""}));
    EXPECT_EQ(s->video.Pay_TimesPerDay, 10);
}

TEST(JsonTest, AWrongTypeFailsWithThePathOfTheMember) {
    struct Case {
        const char* text;
        const char* path;
    };
    // A value of the wrong type is not converted, so "5" is no integer and 3000000000 does not fit
    // one. Indexes in a path start at zero, so PuzzleItems[1].row is in the second element. A
    // fault at the root has an empty path.
    const Case cases[] = {
        {R"({"words": 5})", "words"},
        {R"({"order": "5"})", "order"},
        {R"({"order": 2.5})", "order"},
        {R"({"order": 3000000000})", "order"},
        {R"({"PuzzleItems": {}})", "PuzzleItems"},
        {R"({"PuzzleItems": [{"row": 1}, {"row": true}]})", "PuzzleItems[1].row"},
        {R"({"PuzzleItems": [{}, 7]})", "PuzzleItems[1]"},
        {R"([])", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto level = json::read<Level>(c.text);
        ASSERT_FALSE(level);
        EXPECT_FALSE(level.error.isSyntax());
        EXPECT_EQ(level.error.path, c.path);
        EXPECT_NE(level.error.message, "");
    }
    // A negative number for an unsigned field is an error and does not wrap to a large value.
    auto negative = json::read<StrategiesData>(R"({"count": -1})");
    EXPECT_FALSE(negative);
    EXPECT_EQ(negative.error.path, "count");
}

TEST(JsonTest, MalformedTextNeverThrowsAndSaysWhere) {
    struct Case {
        std::string text;
        std::size_t line, column;
    };
    const Case cases[] = {
        {"", 1, 1},
        {"{\"words\": \"TCA\",\n \"order\": }", 2, 11},
        {"{\"a\": 1,}", 1, 9},
        {"{\"a\": tru}", 1, 10},  // where the lexer gave up: at the '}'
        {"{\"a\": \"\xff\"}", 1, 8},
        {"<html>502 Bad Gateway</html>", 1, 1},
        {"{\"a\": 1} trailing", 1, 12},
        {std::string(300, '[') + std::string(300, ']'), 1, 257},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = json::parse(c.text);
        ASSERT_FALSE(parsed);
        EXPECT_TRUE(parsed.error.isSyntax());
        EXPECT_EQ(parsed.error.line, c.line);
        EXPECT_EQ(parsed.error.column, c.column);
        EXPECT_NE(parsed.error.message, "");
        // The same text has to fail through the mapping and the ordered entry points too, not just
        // through parse.
        EXPECT_FALSE(json::read<Level>(c.text));
        EXPECT_FALSE(json::parseOrdered(c.text));
    }
}

TEST(JsonTest, ATopLevelArrayMapsOntoAVector) {
    auto chapters =
        json::read<std::vector<Word>>(R"([{"puzzle": "A"}, null, {"puzzle": "B", "row": 4}])");
    ASSERT_TRUE(chapters) << chapters.error.describe();
    ASSERT_EQ(chapters->size(), 3u);
    EXPECT_EQ((*chapters)[0].puzzle, "A");
    // The null keeps its place in the vector, so later elements do not shift.
    EXPECT_EQ((*chapters)[1].puzzle, "") << "a null element is an empty one";
    EXPECT_EQ((*chapters)[2].row, 4);

    auto notArray = json::read<std::vector<Word>>(R"({"puzzle": "A"})");
    EXPECT_FALSE(notArray);
}

TEST(JsonTest, TheOrderedDomKeepsDocumentOrder) {
    auto table = json::parseOrdered(R"({"PLAY": "Play", "Default": "English", "AGAIN": "Again"})");
    ASSERT_TRUE(table);
    std::vector<std::string> keys;
    // The keys are in neither alphabetical nor reverse order, so only a document that keeps
    // insertion order gives this list.
    for (const auto& [key, value] : table->items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"PLAY", "Default", "AGAIN"}));
}

TEST(JsonTest, ErrorsDescribeThemselvesForTheLog) {
    auto syntax = json::parse("{\n  \"a\": ]\n}");
    EXPECT_EQ(syntax.error.where(), "line 2, column 8");
    // rfind with position 0 is a starts-with test. It pins the position and leaves the parser's
    // own wording after it free.
    EXPECT_EQ(syntax.error.describe().rfind("at line 2, column 8: ", 0), 0u)
        << syntax.error.describe();
    auto mapping = json::read<Level>(R"({"PuzzleItems": [{"row": "x"}]})");
    // Mapping messages are matched in full, including the expected and the found type.
    EXPECT_EQ(mapping.error.describe(), "at PuzzleItems[0].row: expected an integer, found string");
}

}  // namespace
}  // namespace engine
