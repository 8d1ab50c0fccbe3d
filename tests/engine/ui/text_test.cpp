// Labels: rich colour tags, line breaking at the measurer's opportunities, alignment in the
// rectangle, truncation, and a layout that is only rebuilt when something changed.

#include "engine/ui/text.h"

#include "ui_fixture.h"

namespace {

using engine::Color;
using engine::Text;
using engine::TextAnchor;

// Each case compares the text left after the tags are taken out and counts the spans that carry a
// colour. A tag that is not understood has to stay in the plain text unchanged.
TEST(RichText, ColourTagsBecomeSpans) {
    struct Case {
        const char* text;
        const char* plain;
        std::size_t coloured;  // how many spans carry a colour
    };
    // Hex colours of six or eight digits work, with or without quotes, while a colour name such as
    // red is left as text. In the nested case the inner closing tag returns to the outer colour,
    // so a, b and c make three coloured spans.
    const Case cases[] = {
        {"plain", "plain", 0},
        {"<color=#4bba3f>100%</color>", "100%", 1},
        {"Now Only  $<color=#FFFF33>3.99</color> !!", "Now Only  $3.99 !!", 1},
        {"rate <color=\"#e62323\">rate it</color>?", "rate rate it?", 1},
        {"<color=#ffd500>2</color>/5", "2/5", 1},
        {"<color=#11223344>a</color>", "a", 1},
        {"<color=red>x</color>", "<color=red>x</color>", 0},
        {"a < b > c", "a < b > c", 0},
        {"<color=#000000>a<color=#ffffff>b</color>c</color>", "abc", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = engine::parseRichText(c.text);
        EXPECT_EQ(r.plain, c.plain);
        std::size_t coloured = 0;
        for (const auto& s : r.spans) coloured += s.hasColor;
        EXPECT_EQ(coloured, c.coloured);
    }
    auto r = engine::parseRichText("x<color=#ff000080>y</color>");
    // The uncoloured x is a span of its own, which puts y at index 1. The last two digits are
    // alpha: hex 80 is 128.
    ASSERT_EQ(r.spans.size(), 2u);
    EXPECT_EQ(r.spans[1].color, Color::bytes(255, 0, 0, 128));
}

class Labels : public uitest::UiTest {
public:
    // Fixed advance: every code point is half the font size wide; lines are the font size high.
    Text& label(engine::Vec2 size, const std::string& s, TextAnchor a = TextAnchor::UpperLeft) {
        // Anchors and pivot are all in the middle, so the rectangle is centred on the origin: a
        // width of 200 runs from -100 to 100.
        auto& rt = make("Label", nullptr, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, size});
        Text* t = rt.object().addComponent<Text>();
        t->setFontSize(20);
        t->setAlignment(a);
        t->setText(s);
        return *t;
    }
};

TEST_F(Labels, WrapsAtSpacesAndBreaksLongWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // In a width of 100, "one two" takes 70 and adding " three" would make 130, so the line breaks
    // at the space, which is then dropped. A word without spaces is cut after the 10 letters that
    // fit. The Thai and Japanese texts have five code points each, so a width of 30 splits them 3
    // and 2; counting bytes would cut them elsewhere.
    const Case cases[] = {
        {"one two three", 100, {"one two", "three"}},
        {"one two three", 1000, {"one two three"}},
        {"abcdefghijkl", 100, {"abcdefghij", "kl"}},
        {"first\nsecond", 1000, {"first", "second"}},
        {"ทดสอบ", 30, {"ทดส", "อบ"}},
        {"日本語です", 30, {"日本語", "です"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case gets a fresh world, so no label or layout carries over from the one before.
        uitest::UiWorld w;
        auto& rt =
            w.make("Label", nullptr, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {c.width, 500}});
        Text* t = rt.object().addComponent<Text>();
        t->setFontSize(20);
        t->setText(c.text);
        std::vector<std::string> got;
        for (const auto& line : t->layout().lines) {
            std::string s;
            // A line may consist of several runs, so they are joined before the comparison.
            for (const auto& run : line.runs) s += run.text;
            got.push_back(s);
        }
        EXPECT_EQ(got, c.lines);
    }
}

// Half the font size per code point: 12 letters are 120 wide at 20 in a 100-wide box, 96 at 16.
TEST_F(Labels, BestFitShrinksToTheLargestSizeThatFitsDownToItsMinimum) {
    struct Case {
        const char* text;
        Text::HorizontalOverflow overflow;
        int minSize;
        int size;
        std::size_t lines;
    };
    // Twelve letters at size s are 6s wide, so 16 is the largest size within 100 (96, against 102
    // at 17). With a minimum of 18 the text stays at 18 and sticks out at 108. In the last case
    // each word needs its own line, and height decides: three lines at 13 are 39 high and fit in
    // 40, while at 14 they would need 42.
    const Case cases[] = {
        {"abc", Text::HorizontalOverflow::Overflow, 8, 20, 1},            // fits as it is
        {"abcdefghijkl", Text::HorizontalOverflow::Overflow, 8, 16, 1},   // one line, smaller
        {"abcdefghijkl", Text::HorizontalOverflow::Overflow, 18, 18, 1},  // never below the least
        {"abcdefghijkl abcdefghijkl abcdefghijkl", Text::HorizontalOverflow::Wrap, 4, 13, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        uitest::UiWorld w;
        auto& rt = w.make("Label", nullptr, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {100, 40}});
        Text* t = rt.object().addComponent<Text>();
        t->setFontSize(20);
        t->setHorizontalOverflow(c.overflow);
        t->setBestFit(true, c.minSize);
        t->setText(c.text);
        EXPECT_EQ(t->layoutFontSize(), c.size);
        EXPECT_EQ(t->layout().lines.size(), c.lines);
    }
}

TEST_F(Labels, AlignsLinesInTheRectangle) {
    struct Case {
        TextAnchor anchor;
        float x, top;  // of the single line "abcd" (40 wide, 20 high) in a 200 x 100 rectangle
    };
    // Left starts at -100, the centre at -40/2 = -20 and right at 100 - 40 = 60. The top is 50 for
    // upper, 20/2 = 10 for middle and -50 + 20 = -30 for lower, with y pointing up.
    const Case cases[] = {
        {TextAnchor::UpperLeft, -100, 50}, {TextAnchor::UpperCenter, -20, 50},
        {TextAnchor::MiddleRight, 60, 10}, {TextAnchor::LowerCenter, -20, -30},
        {TextAnchor::LowerRight, 60, -30},
    };
    Text& t = label({200, 100}, "abcd");
    for (const auto& c : cases) {
        // The same label is used for all cases, so a change of alignment alone has to reach the
        // next layout.
        t.setAlignment(c.anchor);
        const auto& l = t.layout();
        ASSERT_EQ(l.lines.size(), 1u);
        EXPECT_NEAR(l.lines[0].x, c.x, 1e-3);
        EXPECT_NEAR(l.lines[0].top, c.top, 1e-3);
        // The baseline lies 16 below the top at font size 20.
        EXPECT_NEAR(l.lines[0].baseline, c.top - 16, 1e-3);
    }
}

TEST_F(Labels, RunsCarryTheirColoursAndOffsets) {
    Text& t = label({1000, 100}, "ab<color=#ff0000>cd</color>e");
    // A tag without alpha sets only red, green and blue; the alpha comes from the label. The red
    // run therefore ends up with 0.5, and a fade of the label fades its tagged parts too.
    t.setColor(Color{0, 0, 1, 0.5f});
    const auto& line = t.layout().lines.at(0);
    ASSERT_EQ(line.runs.size(), 3u);
    // Run offsets count from the start of their line: the line itself begins at -500 here, yet
    // "cd" is at 20, after two letters.
    EXPECT_NEAR(line.runs[1].x, 20, 1e-3);
    EXPECT_NEAR(line.runs[2].x, 40, 1e-3);
    EXPECT_EQ(line.runs[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(line.runs[2].color, (Color{0, 0, 1, 0.5f}));
    EXPECT_NEAR(line.width, 50, 1e-3);

    // A fade keeps the lines and recolours them.
    t.setColor({0, 1, 0, 0.25f});
    const auto& faded = t.layout().lines.at(0);
    EXPECT_EQ(faded.runs[1].color, (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(faded.runs[2].color, (Color{0, 1, 0, 0.25f}));
}

TEST_F(Labels, PreferredSizesTruncationAndCaching) {
    Text& t = label({100, 50}, "one two three fours");
    // The text has 19 characters, spaces included, so it is 190 wide on one line. At width 100
    // "three fours" would need 110, which forces the third line and a height of 3 x 20 = 60.
    EXPECT_NEAR(t.preferredWidth(), 190, 1e-3);  // without wrapping
    EXPECT_NEAR(t.preferredHeight(), 60, 1e-3);  // "one two" / "three" / "fours" at width 100
    // Only two lines fit a rectangle 50 high.
    EXPECT_EQ(t.layout().lines.size(), 2u);
    // Vertical overflow alone brings back the third line that truncation had dropped.
    t.setVerticalOverflow(Text::VerticalOverflow::Overflow);
    EXPECT_EQ(t.layout().lines.size(), 3u);

    // The version stands for the layout's content: laying out again or setting an equal text must
    // leave it as it is, and a different text must raise it. layout() is called after each change
    // so that a pending rebuild has happened before the comparison.
    auto version = t.version();
    t.layout();
    t.setText("one two three fours");
    t.layout();
    EXPECT_EQ(t.version(), version);
    t.setText("changed");
    t.layout();
    EXPECT_GT(t.version(), version);
}

}  // namespace
