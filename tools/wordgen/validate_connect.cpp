// The Connect data of one language, loaded by the game's level store, against the rules the store
// leaves to the data: letters that spell the answers, special and bonus words that fit their
// level, no letters twice, and chapter names and group titles for every chapter.

#include <set>

#include "connect/read_puzzle_con.h"
#include "frame/state/share_class.h"
#include "wordgen/connect.h"
#include "wordgen/text.h"
#include "wordgen/validate_parts.h"

namespace wordgen {

namespace {

constexpr std::size_t kMaxAnswers = 8;
constexpr std::string_view kLanguageFolder = "SPACE\\Language\\";

// The answers come first because the later rules are measured against them: their lengths and the
// set of words are gathered in the first loop and used for the special word and the bonus words.
void checkLevel(Checker& c, const Language& language, const Place& at,
                const std::u32string& letters, const std::vector<std::string>& answers,
                const std::optional<std::string>& special, const std::vector<std::string>& bonus,
                const WordRecords& records) {
    if (std::string p = wordProblem(language, letters, false); !p.empty()) c.fail(at, p);
    std::set<std::size_t> lengths;
    std::set<std::u32string> answerSet;
    for (const std::string& a : answers) {
        const std::u32string w = toU32(a);
        if (std::string p = wordProblem(language, w, false); !p.empty()) c.fail(at, p);
        if (!spells(letters, w)) c.fail(at, cannotSpell(letters, a));
        // Answers must be ranked as well as allowed; the bonus words below are held to the
        // blocklist alone.
        c.checkAnswer(at, records, w);
        lengths.insert(w.size());
        answerSet.insert(w);
    }
    // Between one and eight answers are accepted.
    if (answers.empty() || answers.size() > kMaxAnswers)
        c.fail(at, "'" + toUtf8(letters) + "' has " + std::to_string(answers.size()) + " answers");
    // A level without a special word passes. Otherwise the word is raised to upper case first, as
    // the answers are stored in upper case.
    if (special && !answerSet.count(toUpper(toU32(*special))))
        c.fail(at, "the special word '" + *special + "' is no answer");
    for (const std::string& b : bonus) {
        const std::u32string w = toU32(b);
        if (std::string p = wordProblem(language, w, false); !p.empty()) c.fail(at, p);
        if (!spells(letters, w)) c.fail(at, cannotSpell(letters, b));
        c.checkAllowed(at, records, w);
        // If the answers have 3 and 4 letters, a bonus word of 5 letters is reported.
        if (!lengths.count(w.size())) c.fail(at, "'" + b + "' has a length no answer has");
        if (answerSet.count(w)) c.fail(at, "'" + b + "' is also an answer");
    }
}

}  // namespace

// Looks at the raw files first, then has the store load the language and checks what it holds. The
// store's data is static, so the language switch, the load and the level loop must stay in this
// order.
void checkConnect(Checker& c, const Language& language) {
    const std::string code(language.code);
    const int n = language.index;
    const auto row = static_cast<std::size_t>(n);
    // Index 0 has paths of its own for levels, extra words and special words; the other languages
    // have one level file, named by their row in Country.
    const bool english = n == 0;
    const Place levels{
        code, english ? ShareClass::language_level_words_path[0]
                      : std::string(kLanguageFolder) + std::string(ReadPuzzle_Con::Country[row])};
    const Place chapters{code,
                         std::string(kLanguageFolder) + std::string(ReadPuzzle_Con::Langue[row])};

    // What the files hold that the store reads past.
    if (english) {
        c.present(levels);
        c.present({code, ShareClass::language_extra_words_path[0]});
        c.present({code, ShareClass::language_special_words_path[0]});
    } else if (std::optional<std::string> text = c.zipped(levels)) {
        // The store takes the first four fields and drops the rest.
        const std::vector<std::string> rows = lines(*text);
        // The row number from 0 serves as the level, as in the loop over the loaded levels below.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (ReadPuzzle_Con::splitFields(rows[i]).size() != 4)
                c.fail(levels.at(static_cast<int>(i)),
                       "the line '" + rows[i] + "' does not have four fields");
    }
    c.present(chapters);

    // The language switch also switches the Connect texts, whose own lines are not the levels'.
    c.logged({code, "Connect language"}, [&] { ShareClass::languageNow(n); });
    const bool loaded = c.logged(levels, [&] { ReadPuzzle_Con::initLanguage(n); });
    // Stops when the load threw. If it just logged errors, the checks go on with the levels that
    // are there.
    if (!loaded) return;

    const int levelCount = ShareClass::language_MaxGuan();
    const int chapterCount = ShareClass::Packnum();
    // The number of levels must match exactly, while surplus group titles and chapter names are
    // accepted below.
    if (static_cast<int>(ReadPuzzle_Con::levelword.size()) != levelCount)
        c.fail(levels, "holds " + std::to_string(ReadPuzzle_Con::levelword.size()) +
                           " levels, not " + std::to_string(levelCount));
    const auto groups = static_cast<std::size_t>(connectGroupCount(chapterCount));
    if (ReadPuzzle_Con::Title().size() < groups)
        c.fail(chapters, "fewer group titles than the " + std::to_string(groups) + " groups");
    if (static_cast<int>(ReadPuzzle_Con::Chapter.size()) < chapterCount)
        c.fail(chapters,
               "fewer chapter names than the " + std::to_string(chapterCount) + " chapters");

    const WordRecords& records = c.records(language, code, code);
    std::set<std::string> seen;
    // If the counts differ, the smaller one keeps readGuan within the levels that were loaded.
    // With 100 expected and 90 held, guan runs from 0 to 89.
    const int loadedLevels =
        std::min(levelCount, static_cast<int>(ReadPuzzle_Con::levelword.size()));
    for (int guan = 0; guan < loadedLevels; ++guan) {
        const Place at = levels.at(guan);
        // The level is handed over through the statics puzzleW, moreW and sW, so they are read
        // before the next call.
        ReadPuzzle_Con::readGuan(guan);
        const std::vector<std::string> fields =
            ReadPuzzle_Con::splitFields(ReadPuzzle_Con::puzzleW);
        // Both fields are used below, so a line with another count is reported and skipped.
        if (fields.size() != 2) {
            c.fail(at, "the line '" + ReadPuzzle_Con::puzzleW + "' is not LETTERS-WORDS");
            continue;
        }
        // The first level with these letters passes and each later one is reported.
        if (!seen.insert(fields[0]).second)
            c.fail(at, "the letters '" + fields[0] + "' repeat an earlier level");
        // An absent bonus list means that the level has no bonus words, which is no problem.
        const std::vector<std::string> bonus =
            ReadPuzzle_Con::moreW ? split(*ReadPuzzle_Con::moreW, ';') : std::vector<std::string>{};
        checkLevel(c, language, at, toU32(fields[0]), split(fields[1], ';'), ReadPuzzle_Con::sW,
                   bonus, records);
    }
}

}  // namespace wordgen
