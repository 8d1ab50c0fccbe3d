// The two Search file formats: the pack file of the app package and the XML progress file.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/xml.h"
#include "search/pack_file.h"
#include "search/progress_file.h"

namespace {

// "pack:puzzle=WORD+WORD" per puzzle, packs in order.
std::string describe(const std::vector<PuzzlePack>& packs) {
    std::string out;
    for (const PuzzlePack& pack : packs) {
        for (const Puzzle& puzzle : pack.Puzzles()) {
            out += pack.Name + ":" + puzzle.Name + "=";
            // Words are joined with "+", so a puzzle holding an empty word would show a doubled or
            // trailing "+" in the result.
            for (std::size_t i = 0; i < puzzle.Words().size(); ++i)
                out += (i ? "+" : "") + puzzle.Words()[i];
            out += " ";
        }
        // The bar is written for every pack, even one without puzzles, so two neighbouring packs
        // of the same name can be told apart from one merged pack.
        out += "| ";
    }
    return out;
}

TEST(PackFileTest, ReadsLinesIntoPacks) {
    struct Case {
        const char* what;
        std::string text;
        std::string want;
    };
    // Each row isolates one rule of the line format: fields are pack, puzzle, a third field that
    // never reaches the result, then the words. The rows with a returning name and with "a" after
    // "A" fix that a new pack begins whenever the name differs, by exact comparison, from that of
    // the line before.
    const Case cases[] = {
        {"plain", "A,1,,CAT,DOG\nA,2,,COW\nB,1,,OAK\n", "A:1=CAT+DOG A:2=COW | B:1=OAK | "},
        {"byte-order mark and CR LF",
         "\xEF\xBB\xBF"
         "A,1,,CAT\r\nA,2,x,DOG\r\n",
         "A:1=CAT A:2=DOG | "},
        {"no final line end, blank lines", "A,1,,CAT\n\n\r\nA,2,,DOG", "A:1=CAT A:2=DOG | "},
        {"fewer than four fields have no words", "A,1\nA,2,\n", "A:1= A:2= | "},
        {"a returning name is a new pack", "A,1,,X\nB,1,,Y\nA,2,,Z\n", "A:1=X | B:1=Y | A:2=Z | "},
        {"names compare exactly", "A,1,,X\na,1,,Y\n", "A:1=X | a:1=Y | "},
        {"words as written", "A,1,,ÉTÉ,ice cream,lower\n", "A:1=ÉTÉ+ice cream+lower | "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(search::parsePackFile(c.text, "test.pack")), c.want) << c.what;
}

TEST(PackFileTest, BrokenLinesAndEmptyWordsAreSkippedWithTheirLineNumber) {
    engine::LogCapture log;
    std::vector<PuzzlePack> packs =
        search::parsePackFile("A,1,,X\nbroken\nA,2,,Y,,Z,\n", "en.pack");
    EXPECT_EQ(describe(packs), "A:1=X A:2=Y+Z | ");
    ASSERT_EQ(packs[0].Puzzles()[1].Words().size(), 2u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "en.pack, line 2 has no puzzle name"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "en.pack, line 3 has an empty word"));
}

// One solved puzzle with words and one unsolved puzzle without any, plus a locked pack, so both
// states of each value pass through the writer. The pack name needs XML escaping and ÉLAN needs
// UTF-8. No puzzle gets its CanPlay set here.
Glimmerash sample() {
    Glimmerash data;
    PuzzlePack animals("Animals & <Pets>");
    animals.CanPlay = true;
    Puzzle first("1");
    first.Time(75);
    first.addWord("CAT");
    first.addWord("ÉLAN");
    animals.AddPuzzle(first);
    animals.AddPuzzle(Puzzle("2"));
    data.PuzzlePacks.push_back(animals);
    PuzzlePack food("Food");
    food.AddPuzzle(Puzzle("1"));
    data.PuzzlePacks.push_back(food);
    return data;
}

TEST(ProgressFileTest, WritesTheSerializersLayout) {
    // The comparison is byte for byte, down to the indentation and the final line end. It fixes
    // that CanPlay comes before Name, that ">" stays unescaped in an attribute while "&" and "<"
    // do not, that a time of 0 is still written, and that a puzzle without words gets an empty
    // Words element.
    const std::string text = engine::xml::toText(search::toProgressXml(sample()));
    EXPECT_EQ(text,
              R"(<?xml version="1.0" encoding="utf-8"?>
<Glimmerash xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <PuzzlePacks>
    <PuzzlePack CanPlay="true" Name="Animals &amp; &lt;Pets>">
      <Puzzles>
        <Puzzle>
          <Name>1</Name>
          <Time>75</Time>
          <Words>
            <Word>CAT</Word>
            <Word>ÉLAN</Word>
          </Words>
        </Puzzle>
        <Puzzle>
          <Name>2</Name>
          <Time>0</Time>
          <Words />
        </Puzzle>
      </Puzzles>
    </PuzzlePack>
    <PuzzlePack CanPlay="false" Name="Food">
      <Puzzles>
        <Puzzle>
          <Name>1</Name>
          <Time>0</Time>
          <Words />
        </Puzzle>
      </Puzzles>
    </PuzzlePack>
  </PuzzlePacks>
</Glimmerash>
)");
}

TEST(ProgressFileTest, ReadsBackWhatItWritesAndToleratesWhatTheSerializerAllows) {
    std::string problem;
    // The round trip goes through text and the parser rather than handing the document tree
    // straight back, so escaping and encoding are covered too.
    auto parsed = engine::xml::parse(engine::xml::toText(search::toProgressXml(sample())));
    ASSERT_TRUE(parsed);
    std::optional<Glimmerash> back = search::fromProgressXml(*parsed.document, problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(describe(back->PuzzlePacks),
              "Animals & <Pets>:1=CAT+ÉLAN Animals & <Pets>:2= | "
              "Food:1= | ");
    EXPECT_TRUE(back->PuzzlePacks[0].CanPlay);
    EXPECT_FALSE(back->PuzzlePacks[1].CanPlay);
    EXPECT_EQ(back->PuzzlePacks[0].Puzzles()[0].Time(), 75);
    // The layout has no element for a puzzle's CanPlay, so the reader derives it: puzzle 1 has the
    // time 75 and becomes playable, puzzle 2 has 0 and does not.
    EXPECT_TRUE(back->PuzzlePacks[0].Puzzles()[0].CanPlay) << "a solved puzzle is playable";
    EXPECT_FALSE(back->PuzzlePacks[0].Puzzles()[1].CanPlay);

    // Missing pieces read as defaults; unknown ones and blanks around values are ignored.
    parsed = engine::xml::parse(R"(<?xml version="1.0"?>
<Glimmerash xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><Extra/><PuzzlePacks>
<PuzzlePack Name="A" CanPlay=" 1 "><Puzzles><Puzzle><Time> 9 </Time><Note>x</Note></Puzzle>
<Puzzle><Name>b</Name></Puzzle></Puzzles></PuzzlePack></PuzzlePacks></Glimmerash>)");
    ASSERT_TRUE(parsed);
    back = search::fromProgressXml(*parsed.document, problem);
    ASSERT_TRUE(back) << problem;
    // The first puzzle has no Name and reads as an empty one, hence "A:="; the second has no Time.
    // Neither has a Words element, which gives an empty word list and not a failure.
    EXPECT_EQ(describe(back->PuzzlePacks), "A:= A:b= | ");
    // The flag was written as " 1 ", so the number form of a boolean counts as true once the
    // blanks are trimmed.
    EXPECT_TRUE(back->PuzzlePacks[0].CanPlay);
    EXPECT_EQ(back->PuzzlePacks[0].Puzzles()[0].Time(), 9);
}

}  // namespace
