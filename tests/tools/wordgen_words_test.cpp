// Which words the generator takes as answers: base forms by their rank in the frequency list,
// verb forms kept out, dictionary words filled in only as far as the levels need them, the
// merged blocklist, the sources' parsers, and the validation's word rules.

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "temp_folder.h"
#include "wordgen/lexicon.h"
#include "wordgen/output.h"
#include "wordgen/ranking.h"
#include "wordgen/search.h"
#include "wordgen/sources.h"
#include "wordgen/stems.h"
#include "wordgen/text.h"
#include "wordgen/translations.h"
#include "wordgen/validate.h"

namespace wordgen {
namespace {

// Dictionary stems; "T" is a noun flag, so German nouns count as base forms.
std::vector<RawEntry> baseForms(const std::vector<const char*>& words) {
    std::vector<RawEntry> out;
    for (const char* w : words) out.push_back({w, true, "T"});
    return out;
}

std::map<std::u32string, int> ranks(const std::vector<RankedWord>& ranked) {
    std::map<std::u32string, int> out;
    for (const RankedWord& r : ranked) out.emplace(r.word, r.rank);
    return out;
}

TEST(WordgenRanking, BaseFormsTakeTheRankOfTheirBestForm) {
    const Language& de = *findLanguage("de");
    // An inflected form lends its rank only to base forms the list holds too.
    Lexicon lexicon(de, baseForms({"Kuh", "sagen", "Haus", "reisen", "Reise", "laut"}),
                    Blocklist{});
    const StemTable stems = {
        {"Kühe", {"Kuh"}},        {"sagte", {"sagen"}}, {"sagen", {"sagen"}}, {"Haus", {"Haus"}},
        {"Reisende", {"reisen"}}, {"laut", {"laut"}},   {"Hauses", {"Haus"}},
    };
    const std::vector<std::string> list = {"sagte", "Kühe",  "Hauses",  "Haus",
                                           "xyzq",  "sagen", "Reisende"};
    BaseFormRules rules;
    rules.stems = &stems;
    const std::map<std::u32string, int> got = ranks(rankBaseForms(de, lexicon, list, rules));
    const std::map<std::u32string, int> expected = {
        {U"SAGEN", 1},  // lent by "sagte", which outranks the infinitive itself
        {U"HAUS", 3},   // lent by "Hauses"
    };
    // KUH and REISEN: only their forms are in the list, so a rare homograph ("reisen" for
    // "Reisende") gets no rank the list never gave it.
    EXPECT_EQ(got, expected);
}

// A word the dictionary lists as a stem of its own but also finds a form of a base form the list
// ranks higher is that base form's form, unless the language's rules keep it as a word of its
// own; each case is one word's list rank and the stems hunspell gives it, judged by the
// language's rules in the data folder.
TEST(WordgenRanking, AStemTheListRanksBelowItsOtherStemIsThatStemsForm) {
    struct Case {
        const char* code;
        std::vector<std::pair<const char*, std::vector<const char*>>> list;  // word, its stems
        const char32_t* word;
        bool answer;
    };
    const Case cases[] = {
        // A genitive, a plural, a feminine adjective, a participle: the base form ranks higher.
        {"de", {{"Land", {"Land"}}, {"Landes", {"landes", "land", "Land"}}}, U"LANDES", false},
        {"de", {{"Land", {"Land"}}, {"Landes", {"landes", "land", "Land"}}}, U"LAND", true},
        {"de", {{"Rose", {"Rose"}}, {"Rosen", {"rosen", "rose", "Rose"}}}, U"ROSEN", false},
        {"pl", {{"czarny", {"czarny"}}, {"czarna", {"czarna", "czarny"}}}, U"CZARNA", false},
        {"pl", {{"dodatek", {"dodatek"}}, {"dodatku", {"dodatku", "dodatek"}}}, U"DODATKU", false},
        {"da", {{"herre", {"herre"}}, {"herrens", {"herrens", "herre"}}}, U"HERRENS", false},
        {"no", {{"ridder", {"ridder"}}, {"riddere", {"riddere", "ridder"}}}, U"RIDDERE", false},
        {"no", {{"kamp", {"kamp"}}, {"kamper", {"kamper", "kampere", "kamp"}}}, U"KAMPER", false},
        {"no", {{"drive", {"drive"}}, {"drev", {"drev", "drive"}}}, U"DREV", false},
        // A form is no answer again by the rank another form lends it.
        {"no", {{"myk", {"myk", "myke"}}, {"myke", {"myke", "myk"}}}, U"MYKE", false},
        // The commoner of the two stems is the base form; a form of a rarer stem or of one the
        // list lacks stays.
        {"no", {{"bord", {"bord", "borde", "bore"}}}, U"BORD", true},
        {"de", {{"Weise", {"weise", "Weise", "weisen"}}, {"weisen", {"weisen"}}}, U"WEISE", true},
        // Kept by the language's rules: words of their own.
        {"fr", {{"fil", {"fil"}}, {"fils", {"fils", "fil"}}}, U"FILS", true},
        {"de", {{"machen", {"machen"}}, {"Macht", {"macht", "machen", "Macht"}}}, U"MACHT", true},
        // Another entry of the spelling is a base form: the noun beside the imperative.
        {"de",
         {{"spielen", {"spielen"}}, {"spiel", {"spiel", "spielen"}}, {"Spiel", {"Spiel"}}},
         U"SPIEL",
         true},
    };
    const WordInputs inputs = defaultInputs();
    for (const Case& c : cases) {
        const Language& language = *findLanguage(c.code);
        std::vector<std::string> list;
        StemTable stems;
        std::vector<const char*> words;
        for (const auto& [word, itsStems] : c.list) {
            list.emplace_back(word);
            for (const char* s : itsStems) {
                stems[word].emplace_back(s);
                words.push_back(s);
            }
        }
        Lexicon lexicon(language, baseForms(words), Blocklist{});
        const std::optional<Inflections> forms = loadInflections(language, inputs);
        ASSERT_TRUE(forms) << c.code;
        BaseFormRules rules;
        rules.stems = &stems;
        rules.homographs = &*forms;
        const std::map<std::u32string, int> got =
            ranks(rankBaseForms(language, lexicon, list, rules));
        EXPECT_EQ(got.count(c.word) != 0, c.answer) << c.code << " " << toUtf8(c.word);
    }
}

TEST(WordgenRanking, JapaneseRanksReachTheReadingsAndEnglishKeepsItsOwnLemmas) {
    const Language& jp = *findLanguage("jp");
    Lexicon lexicon(jp, baseForms({"ねこ", "わたし", "いぬ"}), Blocklist{});
    const JapaneseReadings readings = parseEdictReadings(
        "header\n猫 [ねこ(P)] /(n) cat/(P)/\n私 [わたくし;わたし(P)] /(pn) I/(P)/\n");
    BaseFormRules rules;
    rules.readings = &readings;
    const std::map<std::u32string, int> got =
        ranks(rankBaseForms(jp, lexicon, {"私", "猫", "犬", "いぬ"}, rules));
    const std::map<std::u32string, int> expected = {{U"わたし", 1}, {U"ねこ", 2}, {U"いぬ", 4}};
    EXPECT_EQ(got, expected);
}

TEST(WordgenInflections, FormsAndEndingRulesKeepVerbFormsOutOfTheBaseForms) {
    const Language& de = *findLanguage("de");
    Lexicon lexicon(de, baseForms({"sagen", "gesagt", "ist", "Gebet", "Kuh"}), Blocklist{});
    const Inflections forms =
        Inflections::parse("# comment\nge*t > *en\nist\n",
                           [&](std::u32string_view e) { return normalizeLetters(de, e); });
    struct Case {
        const char32_t* word;
        bool verbForm;
    };
    const Case cases[] = {
        {U"GESAGT", true},  // "sagen" is a base form
        {U"IST", true},     // listed
        {U"GEBET", false},  // the rule's base, "BEEN", is no base form
        {U"KUH", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(forms.isVerbForm(c.word, lexicon), c.verbForm) << toUtf8(c.word);
}

// Verb forms the spelling dictionaries list as stems of their own, judged by each language's own
// rules in the data folder, over a few of the dictionary's own lines: "stem/FLAGS", or a word of
// the language's full word list after a "=".
TEST(WordgenInflections, EachLanguagesRulesFindTheFormsItsDictionaryListsAsStems) {
    struct Case {
        const char* code;
        std::vector<const char*> lines;
        const char32_t* word;
        bool verbForm;
    };
    const Case cases[] = {
        // Dutch: a strong past or participle carries only the prefix and verb-ending flags.
        {"nl", {"sliep/PmPsVq", "slapen/ViPlPmPpPs"}, U"SLIEP", true},
        {"nl", {"sliep/PmPsVq", "slapen/ViPlPmPpPs"}, U"SLAPEN", false},
        {"nl", {"gered/Ve"}, U"GERED", true},
        {"nl", {"mond/CcCaYbZbVp"}, U"MOND", false},  // a noun's flags
        {"nl", {"maar/V3Vp"}, U"MAAR", false},        // kept: the conjunction
        // Swedish: a changed vowel where the dictionary gives no noun flags.
        {"se", {"antog/A", "anta/Am"}, U"ANTOG", true},
        {"se", {"sprang/AY", "springa/ADjmNP"}, U"SPRANG", true},
        {"se", {"land/ABJvY", "linda/ADjmNP"}, U"LAND", false},
        {"se", {"gren/AY", "grina/ADjmNP"}, U"GREN", false},  // kept
        // Norwegian: the participle of a verb in -å.
        {"no", {"begått/V", "begå/JKLSWY"}, U"BEGÅTT", true},
        {"no", {"gått/V"}, U"GÅTT", true},  // listed
        // Spanish: a stem without flags that the full word list lacks.
        {"es", {"suelen", "soler", "=soler"}, U"SUELEN", true},
        {"es", {"debe", "=debe", "deber/RED"}, U"DEBE", false},
        {"es", {"brazo/Sba"}, U"BRAZO", false},
        // Russian: only verb flags, no infinitive ending.
        {"ru", {"пей/B", "пить/LV"}, U"ПЕЙ", true},
        {"ru", {"пей/B", "пить/LV"}, U"ПИТЬ", false},
        {"ru", {"пришла/L"}, U"ПРИШЛА", true},
        {"ru", {"три/B"}, U"ТРИ", false},  // kept: the number
        // German: the strong forms' flags; an infinitive, a noun or a kept adverb stays.
        {"de", {"liest/V"}, U"LIEST", true},
        {"de", {"anfing/ZE"}, U"ANFING", true},
        {"de", {"dürfen/IY"}, U"DÜRFEN", false},
        {"de", {"Trank/STm", "trank/Z"}, U"TRANK", false},
        {"de", {"gern/E"}, U"GERN", false},
        // Italian: a stem without flags with the ending of a future or a first person.
        {"it", {"daremo"}, U"DAREMO", true},
        {"it", {"salgo"}, U"SALGO", true},
        {"it", {"samurai"}, U"SAMURAI", false},
        {"it", {"dare/ALKhlI"}, U"DARE", false},
        // Czech: a first person or a past carries B or O beside the negation N.
        {"cs", {"projdu/BN"}, U"PROJDU", true},
        {"cs", {"přišel/ON"}, U"PŘIŠEL", true},
        {"cs", {"dostat/BN"}, U"DOSTAT", false},  // the infinitive's ending
        {"cs", {"jeden/N"}, U"JEDEN", false},     // the negation alone
        {"cs", {"rád/ON"}, U"RÁD", false},        // kept
        // Polish: a stem without flags with the ending of an imperative or a participle.
        {"pl", {"zostań"}, U"ZOSTAŃ", true},
        {"pl", {"mówiąc"}, U"MÓWIĄC", true},
        {"pl", {"mój"}, U"MÓJ", false},  // kept
        // Case and plural forms, and verb forms, that the stemmer finds no commoner base form
        // for: listed.
        {"pl", {"wody/fW", "woda/mMN"}, U"WODY", true},
        {"pl", {"siłę", "siła/MNn"}, U"SIŁĘ", true},
        {"ru", {"сыновей"}, U"СЫНОВЕЙ", true},
        {"it", {"bugie"}, U"BUGIE", true},
        {"it", {"andasse/STX"}, U"ANDASSE", true},
        {"it", {"bugia"}, U"BUGIA", false},
        {"es", {"redonda/NSM", "redondo/GS"}, U"REDONDA", true},
        {"es", {"redondo/GS"}, U"REDONDO", false},
        {"no", {"giv/AEFG"}, U"GIV", true},
        {"de", {"Ärzte/FNmij", "Arzt/Tmij"}, U"ÄRZTE", true},
        {"de", {"Arzt/Tmij"}, U"ARZT", false},
    };
    const WordInputs inputs = defaultInputs();
    for (const Case& c : cases) {
        const Language& language = *findLanguage(c.code);
        std::vector<RawEntry> stems, all;
        std::set<std::u32string> listed;
        for (std::string line : c.lines) {
            if (line.front() == '=') {
                listed.insert(normalizeWord(language, toU32(line.substr(1))));
                all.push_back({line.substr(1), false, {}});
                continue;
            }
            const std::size_t slash = line.find('/');
            stems.push_back({line.substr(0, slash), true,
                             slash == std::string::npos ? "" : line.substr(slash + 1)});
            all.push_back(stems.back());
        }
        Lexicon lexicon(language, all, Blocklist{});
        const std::optional<std::string> text =
            readWholeFile((inputs.data / "inflections" / (std::string(c.code) + ".txt")).string());
        ASSERT_TRUE(text) << c.code;
        const Inflections forms = Inflections::parse(
            *text, [&](std::u32string_view e) { return normalizeLetters(language, e); });
        dropVerbForms(lexicon, language, forms, stems,
                      language.code == "nl" ? FlagMode::Long : FlagMode::Single, listed);
        const int id = lexicon.find(c.word);
        ASSERT_GE(id, 0) << c.code << " " << toUtf8(c.word);
        EXPECT_EQ(!lexicon.isBaseForm(id), c.verbForm) << c.code << " " << toUtf8(c.word);
    }
}

TEST(WordgenSources, FlagsSplitAsTheDictionaryWritesThem) {
    EXPECT_EQ(parseFlagMode("SET UTF-8\nFLAG long\n"), FlagMode::Long);
    EXPECT_EQ(parseFlagMode("FLAG num\n"), FlagMode::Numeric);
    EXPECT_EQ(parseFlagMode("FLAG UTF-8\n"), FlagMode::Utf8);
    EXPECT_EQ(parseFlagMode("SET UTF-8\n"), FlagMode::Single);
    EXPECT_EQ(splitFlags("PmPsVq", FlagMode::Long), (std::vector<std::string>{"Pm", "Ps", "Vq"}));
    EXPECT_EQ(splitFlags("12,7", FlagMode::Numeric), (std::vector<std::string>{"12", "7"}));
    EXPECT_EQ(splitFlags("RÀñ", FlagMode::Utf8), (std::vector<std::string>{"R", "À", "ñ"}));
    EXPECT_EQ(splitFlags("LV", FlagMode::Single), (std::vector<std::string>{"L", "V"}));
}

// A Search theme of nouns takes only nouns: the dictionaries' marks of the part of speech.
TEST(WordgenSources, PartsOfSpeechComeFromTheDictionariesMarks) {
    struct Case {
        const char* code;
        const char* line;  // a .dic line
        bool noun;
    };
    const Case cases[] = {
        {"es", "brazo/Sba", true},  // the plural flag
        {"es", "armar/REDÀ", false},
        {"es", "durante", false},
        {"fr", "bras/L'D'Q' po:nom is:mas is:inv", true},
        {"fr", "armer/a0p+() po:v1_it_q__a", false},
        {"fr", "pendant/S.() po:nom is:mas\npendant po:mg po:prep", false},
        {"pt", "braço/p\t[CAT=nc,G=m,N=s]", true},
        {"pt", "armar/XYPLRScMDn\t[CAT=v,T=inf,TR=_]", false},
        {"de", "Blume/N", true},  // a capital
        {"de", "indem", false},
    };
    for (const Case& c : cases) {
        const Language& language = *findLanguage(c.code);
        const Lexicon lexicon(language, parseHunspell(std::string("2\n") + c.line), Blocklist{});
        ASSERT_EQ(lexicon.words().size(), 1u) << c.line;
        EXPECT_EQ(lexicon.isNoun(0), c.noun) << c.line;
    }
    // FreeDict's marks: a gender or "<s>" on the English headword, a verb's or a conjunction's.
    const std::vector<Translation> deu =
        parseFreeDictEntry("while /wˈaɪl/\nWeile <fem>, indem <conj>, weilen <v, intr>\n");
    ASSERT_EQ(deu.size(), 3u);  // the mark's comma splits no translation
    EXPECT_EQ(deu[0].part, WordPart::Noun);
    EXPECT_EQ(deu[1].part, WordPart::Function);
    EXPECT_EQ(deu[2].part, WordPart::Verb);
    const std::vector<Translation> por = parseFreeDictEntry("abacus /æbəkəs/ <s>\nábaco\n");
    ASSERT_EQ(por.size(), 1u);
    EXPECT_EQ(por[0].part, WordPart::Noun);
    EXPECT_EQ(parseFreeDictEntry("arm /ɑːm/\n1. armar\n2. brazo\n")[0].part, WordPart::Unknown);
}

TEST(WordgenFill, TheDictionaryFillsOnlyWhatTheWheelsNeedVouchedWordsFirst) {
    const Language& us = *findLanguage("us");
    Lexicon lexicon(us,
                    baseForms({"stop", "post", "tops", "spot", "pane", "nape", "neap", "peat",
                               "tape", "pate", "dune", "undo"}),
                    Blocklist{});
    // One four-letter wheel with its three answers (OPST); AENP and AEPT lack one answer each.
    const std::vector<RankedWord> ranked = {{U"STOP", 1}, {U"POST", 2}, {U"TOPS", 3}, {U"SPOT", 4},
                                            {U"NAPE", 5}, {U"PANE", 6}, {U"PEAT", 7}, {U"PATE", 8}};
    const std::map<std::u32string, int> plainness = {{U"TAPE", 10}};
    struct Case {
        const char* name;
        int wheels;
        bool scoredOnly;
        std::vector<std::u32string> filled;
    };
    const Case cases[] = {
        {"enough already", 1, false, {}},
        {"the vouched word first", 2, false, {U"TAPE"}},
        {"then the others", 3, false, {U"TAPE", U"NEAP"}},
        {"only vouched words", 3, true, {U"TAPE"}},
        // DUNE and UNDO never make a wheel of three answers.
        {"no more than there is", 9, false, {U"TAPE", U"NEAP"}},
    };
    for (const Case& c : cases) {
        std::vector<std::u32string> words;
        for (const RankedWord& r : fillFromDictionary(us, lexicon, ranked, {{4, c.wheels}}, 1.0,
                                                      &plainness, c.scoredOnly)) {
            EXPECT_EQ(r.rank, kFilledRank);
            words.push_back(r.word);
        }
        EXPECT_EQ(words, c.filled) << c.name;
    }
}

TEST(WordgenRanking, RecordsRoundTrip) {
    const Language& fr = *findLanguage("fr");
    const std::string text = rankingRecord(fr, {{U"CHAT", 12}, {U"CHIEN", 40}, {U"NEAP", 0}});
    const std::optional<std::map<std::u32string, int>> back = parseRankingRecord(text);
    ASSERT_TRUE(back);
    const std::map<std::u32string, int> expected = {
        {U"CHAT", 12}, {U"CHIEN", 40}, {U"NEAP", kFilledRank}};
    EXPECT_EQ(*back, expected);
    EXPECT_FALSE(parseRankingRecord("# only a header\n"));
}

TEST(WordgenSources, ParsersReadTheToolsAndDictionariesFormats) {
    const StemTable stems = parseStemOutput("Häuser häuser\nHäuser haus\n\nxyz\n\nhus hus\n\n");
    EXPECT_EQ(stems.at("Häuser"), (std::vector<std::string>{"häuser", "haus"}));
    EXPECT_TRUE(stems.at("xyz").empty());

    // dictd entries: numbered senses, grammar and subject labels, notes and examples after.
    const std::vector<Translation> horse = parseFreeDictEntry(
        "horse /hɔːs/\n1. cheval, cheval de course\n2. Pferd <neut> [zool.]\n"
        "      \"break in a horse\"  - ein Pferd zureiten\n   Synonym: {steed}\n");
    ASSERT_EQ(horse.size(), 2u);
    EXPECT_EQ(horse[0].word, "cheval");
    EXPECT_FALSE(horse[0].noun);
    EXPECT_EQ(horse[1].word, "Pferd");
    EXPECT_TRUE(horse[1].noun);
    EXPECT_EQ(horse[1].labels, "zool.");

    // base 64 offsets and lengths into the entries, read backwards too
    const std::string entries = "dog\nchien\ncat\nchat, chien\n";
    const FreeDict dict = FreeDict::fromText("dog\tA\tK\ncat\tK\tQ\nbad\t/\tB\n", entries);
    EXPECT_EQ(dict.translations("cat").size(), 2u);
    EXPECT_EQ(dict.headwordsOf("chien"), (std::vector<std::string>{"cat", "dog"}));
    EXPECT_TRUE(dict.translations("bad").empty());

    // A Portuguese stem the dictionary itself describes as a form of another verb.
    const std::vector<RawEntry> pt = parseHunspell(
        "3\ncubra/SRL\t[$cobrir$CAT=v,T=inf,TR=_$P=1,N=s,T=pc]\ncobrir/R\t[$cobrir$CAT=v]\ncasa/"
        "p\n");
    ASSERT_EQ(pt.size(), 3u);
    EXPECT_TRUE(pt[0].verbForm);
    EXPECT_FALSE(pt[1].verbForm);
    EXPECT_FALSE(pt[2].verbForm);

    EXPECT_EQ(contentKey({"ab", "c"}).size(), 16u);
    EXPECT_NE(contentKey({"ab", "c"}), contentKey({"a", "bc"}));
}

TEST(WordgenBlocklist, OursMergesWithNaughtyWordsAndJapaneseByReading) {
    engine::testing::TempFolder folder;
    folder.write("data/blocklist/fr.txt", "# ours\nesclav*\n");
    folder.write("npm/naughty-words/fr.json", R"(["pute", "deux mots", "salop*"])");
    folder.write("data/blocklist/jp.txt", "殺す\nセックス\n");
    const WordInputs inputs{folder.path() / "data", folder.path() / "npm", folder.path()};
    std::vector<std::string> raw;
    const Blocklist fr = loadBlocklist(*findLanguage("fr"), inputs, &raw);
    EXPECT_TRUE(fr.blocks(U"ESCLAVAGE"));
    EXPECT_TRUE(fr.blocks(U"PUTE"));
    EXPECT_TRUE(fr.blocks(U"SALOP"));
    EXPECT_FALSE(fr.blocks(U"SALOPETTE"));  // the list's own star widens nothing
    EXPECT_FALSE(fr.blocks(U"DEUX"));
    EXPECT_NE(std::find(raw.begin(), raw.end(), "pute"), raw.end());

    const Blocklist jp = loadBlocklist(*findLanguage("jp"), inputs);
    EXPECT_TRUE(jp.blocks(U"せっくす"));
    if (!japaneseReadings().empty()) {
        EXPECT_TRUE(jp.blocks(U"ころす"));
    }
}

// A root with a French Search pack that breaks every word rule, and records of its own.
TEST(WordgenWordRules, SearchWordsAndNamesFollowThem) {
    engine::testing::TempFolder folder;
    const std::filesystem::path root = folder.path() / "root";
    const std::filesystem::path records = folder.path() / "records";
    Output out(root, engine::Secret("test-pw1"));
    ASSERT_TRUE(out.writeText("settings", kJsonExtension, R"({"archivePassword": "test-pw1"})"));
    std::string pack;
    for (int q = 0; q < 30; ++q)
        pack += "Paquet 1," + std::to_string(q + 1) + ",,CHAT,CHIEN,PÉNIS,LOUP,OURS,LION\n";
    ASSERT_TRUE(out.writePackageFile("puzzles/puzzle_fr.pack", pack));
    folder.write("records/search-fr.ranking.txt",
                 "# header\nCHAT\t10\nLOUP\t20\nOURS\t30\n"
                 "LION\t40\nPÉNIS\t99\n");
    folder.write("records/fr.blocklist.txt", "pénis\n");
    const std::vector<std::string> problems = validateResources(root, {"fr"}, records).problems;
    auto has = [&](const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("pack 0 is named 'Paquet 1', not the theme 'Animaux'"));
    EXPECT_TRUE(has("pack 0 puzzle 0 is named '1', not 'Animaux 1'"));
    EXPECT_TRUE(has("'PÉNIS' is on the blocklist"));
    EXPECT_TRUE(has("'CHIEN' is not among the ranked answers of its language"));
    EXPECT_FALSE(has("'CHAT' is not among"));
    // The Cross and Connect records of the language are missing from this folder.
    EXPECT_TRUE(has("fr.ranking.txt: missing or empty"));
}

}  // namespace
}  // namespace wordgen
