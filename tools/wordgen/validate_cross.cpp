// The Cross levels of one language, loaded by the game's level store under that language, against
// the rules the store leaves to the data: wheels that spell their words, sound grids, bonus and
// star words that fit their level, and packs that cover the playable levels.

#include <map>
#include <set>

#include "connect/read_puzzle_con.h"
#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_level_resource_path.h"
#include "engine/io/json.h"
#include "wordgen/layout.h"
#include "wordgen/text.h"
#include "wordgen/validate_parts.h"

namespace wordgen {

namespace {

constexpr int kMaxGridSide = 10;
constexpr std::size_t kMinWheel = 2;
constexpr std::size_t kMaxWheel = 7;

// What the word-list checks need of a language's levels.
struct CrossFacts {
    // A wheel gets its entry in both maps when its level is checked, so a key here also says that
    // some level has that wheel.
    std::map<std::u32string, std::set<std::size_t>> lengthsByWheel;   // answer lengths
    std::map<std::u32string, std::set<std::u32string>> wordsByWheel;  // answers
};

// Checks one grid and records its answers under the wheel. It must run before checkBonusWords and
// checkStarWord for the same level, which look the wheel up there.
void checkLevel(Checker& c, const Language& language, const Place& at, const LevelItem& level,
                CrossFacts& facts, const WordRecords& records) {
    const std::u32string wheel = toU32(level.words);
    if (wheel.size() < kMinWheel || wheel.size() > kMaxWheel)
        c.fail(at, "the wheel has " + std::to_string(wheel.size()) + " letters");
    if (std::string p = wordProblem(language, wheel, false); !p.empty()) c.fail(at, p);
    // Must come before the two references below, since operator[] creates the entry and every
    // wheel would then look like a repeat.
    if (facts.lengthsByWheel.count(wheel)) c.fail(at, "the wheel repeats an earlier one");
    Layout layout;
    layout.rows = level.rowLength;
    layout.columns = level.columnLength;
    if (layout.rows > kMaxGridSide || layout.columns > kMaxGridSide)
        c.fail(at, "the grid is larger than " + std::to_string(kMaxGridSide));
    // The levels of a repeated wheel share these sets, so an answer found in both of them is
    // reported as appearing twice as well.
    auto& lengths = facts.lengthsByWheel[wheel];
    auto& words = facts.wordsByWheel[wheel];
    for (const PuzzleItem& item : level.PuzzleItems) {
        Placement p;
        p.word = toU32(item.puzzle);
        p.row = item.row;
        p.column = item.column;
        p.down = item.IsVertical();
        if (std::string problem = wordProblem(language, p.word, false); !problem.empty())
            c.fail(at, problem);
        if (!spells(wheel, p.word)) c.fail(at, "the wheel cannot spell '" + item.puzzle + "'");
        c.checkAnswer(at, records, p.word);
        if (!words.insert(p.word).second) c.fail(at, "'" + item.puzzle + "' appears twice");
        lengths.insert(p.word.size());
        // The placement is moved away, so this has to stay the last use of p.
        layout.words.push_back(std::move(p));
    }
    if (layout.words.size() < 2) c.fail(at, "fewer than two words");
    // The layout is checked as a whole once every word has been placed, since the rules between
    // words need all of them.
    for (const std::string& problem : checkLayout(layout)) c.fail(at, problem);
}

void checkBonusWords(Checker& c, const Language& language, const Place& at,
                     const std::u32string& wheel, const std::string& list, const CrossFacts& facts,
                     const WordRecords& records) {
    // at() throws for a wheel without an entry, so the level must have gone through checkLevel
    // first.
    const auto& lengths = facts.lengthsByWheel.at(wheel);
    const auto& answers = facts.wordsByWheel.at(wheel);
    for (const std::string& value : split(list, ';')) {
        const std::u32string word = toU32(value);
        if (std::string p = wordProblem(language, word, false); !p.empty()) c.fail(at, p);
        if (!spells(wheel, word)) c.fail(at, cannotSpell(wheel, value));
        c.checkAllowed(at, records, word);
        // A wheel with answers of 3 and 5 letters takes no bonus word of 4.
        if (!lengths.count(word.size()))
            c.fail(at, "'" + value + "' has a length no answer of its level has");
        if (answers.count(word)) c.fail(at, "'" + value + "' is also an answer");
    }
}

void checkStarWord(Checker& c, const Language& language, const Place& at,
                   const std::u32string& wheel, const std::string& star, const CrossFacts& facts) {
    const std::u32string word = toU32(star);
    // Lower-case letters mark how many letters earn a star.
    if (std::string p = wordProblem(language, word, true); !p.empty()) c.fail(at, p);
    // The star word is compared in upper case: "HOuse" matches the answer "HOUSE".
    if (!facts.wordsByWheel.at(wheel).count(toUpper(word)))
        c.fail(at, "the star word '" + star + "' is no word of its level");
}

// The lines the store would skip or cut short, and keys that are no level's wheel.
void checkKeyedLines(Checker& c, const Place& at, const std::string& text,
                     const CrossFacts& facts) {
    for (const std::string& line : lines(text)) {
        const std::map<std::string, std::string> pair = ReadPuzzle_Cro::ParseKeyedLines(line);
        // The line is parsed and put together again. "ABC-CAB" must come back as the key ABC and
        // the value CAB; if the parser drops or shortens anything, the joined text no longer
        // equals the line.
        if (pair.size() != 1 || pair.begin()->first + "-" + pair.begin()->second != line) {
            c.fail(at, "the line '" + line + "' is not KEY-VALUE");
            continue;
        }
        // The facts must hold every level by now, or keys of levels not yet read would be
        // reported.
        if (!facts.wordsByWheel.count(toU32(pair.begin()->first)))
            c.fail(at, "the key '" + pair.begin()->first + "' is no level's wheel");
    }
}

// The Cross dictionary shows a meaning for every English answer.
void checkMeanings(Checker& c, const CrossFacts& facts) {
    const Place at{"us", "quillMoor/wordMeaning/us_wordMeanings"};
    // A missing or unreadable archive is already reported by zipped, so the check ends without a
    // second problem.
    std::optional<std::string> text = c.zipped(at);
    if (!text) return;
    engine::json::Result<engine::json::Value> doc = engine::json::parse(*text);
    if (!doc || !doc->is_array()) {
        c.fail(at, "is not a JSON array");
        return;
    }
    std::set<std::u32string> known;
    for (const auto& entry : *doc)
        if (!entry.value("PartOfSpeechMeanings", engine::json::Value::array()).empty())
            known.insert(toU32(entry.value("Word", std::string())));
    // The walk goes by wheel, so a word without a meaning is reported once for each wheel that has
    // it.
    for (const auto& [wheel, words] : facts.wordsByWheel)
        for (const std::u32string& w : words)
            if (!known.count(w)) c.fail(at, "no meaning for '" + toUtf8(w) + "'");
}

}  // namespace

// Switches the language, examines the archives, lets the store reload and then goes through the
// levels in order. The level loop collects the facts that the checks of the keyed lines and the
// meanings need afterwards.
void checkCross(Checker& c, const Language& language) {
    const std::string code(language.code);
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    ReadPuzzle_Cro* reader = ReadPuzzle_Cro::Instance();
    if (!data || !reader) {
        c.fail({code, "ReadPuzzle_Cro"}, "the Cross level store does not start");
        return;
    }
    // Comes before the paths below, because those calls take no language argument.
    c.logged({code, "Cross language"},
             [&] { data->languageType(static_cast<vx_LanguageType>(language.index)); });
    const Place levels{code, vx_LevelResourcePath::LevelPath()};
    const Place bonus{code, vx_LevelResourcePath::BonusWordPath()};
    const Place stars{code, vx_LevelResourcePath::SpecialWordPath()};
    const Place chapters{code, vx_LevelResourcePath::ChapterPath()};
    // The archives' own faults (headers, password, BOM), which the store reads past.
    c.zipped(levels);
    // Both texts are kept for checkKeyedLines, which compares the raw lines with the wheels once
    // all levels are read.
    std::optional<std::string> bonusText = c.zipped(bonus);
    std::optional<std::string> starText = c.zipped(stars);
    c.present(chapters);
    c.logged(levels, [&] { reader->LanguageChanged(); });

    const int max = ReadPuzzle_Cro::maxLevel();
    const std::vector<LevelItem>& stored = reader->levelData().LevelItems;
    if (static_cast<int>(stored.size()) != max)
        c.fail(levels, "holds " + std::to_string(stored.size()) + " levels, not the " +
                           std::to_string(max) + " playable ones");
    // Together with the count above this shows that every order from 1 to max occurs once: for max
    // 3 the orders 1, 2, 2 have the right count but a repeat.
    std::set<int> orders;
    for (const LevelItem& level : stored) {
        if (!orders.insert(level.order).second) c.fail(levels.at(level.order), "appears twice");
        if (level.order < 1 || level.order > max)
            c.fail(levels.at(level.order), "is outside 1.." + std::to_string(max));
    }

    const WordRecords& records = c.records(language, code, code);
    CrossFacts facts;
    // Levels are numbered from 1 here, whereas the Connect levels start at 0.
    for (int order = 1; order <= max; ++order) {
        std::unique_ptr<LevelItem> level = reader->ReadLevel(order);
        if (!level) {
            // A level that does not load leaves no facts, so its bonus and star words are skipped
            // too.
            c.fail(levels.at(order), "does not load");
            continue;
        }
        // The list arrives in a static, so it is copied right after ReadLevel and before the
        // reader is called again.
        const std::optional<std::string> bonusWords = ReadPuzzle_Cro::moreW;
        checkLevel(c, language, levels.at(order), *level, facts, records);
        const std::u32string wheel = toU32(level->words);
        // Faults in the bonus and star words are filed under their own files, with the number of
        // the level they belong to.
        if (bonusWords)
            checkBonusWords(c, language, bonus.at(order), wheel, *bonusWords, facts, records);
        if (std::optional<std::string> star = reader->GetSpecialWord(order))
            checkStarWord(c, language, stars.at(order), wheel, *star, facts);
    }
    if (bonusText) checkKeyedLines(c, bonus, *bonusText, facts);
    if (starText) checkKeyedLines(c, stars, *starText, facts);
    // Index 0 is English, the one language with a meanings file to check here.
    if (language.index == 0) checkMeanings(c, facts);

    int packed = 0;
    // The sizes of all packs in all chapters must add up to the playable levels: packs of 10, 10
    // and 5 fit a max of 25.
    for (const vx_PackItem& chapter : reader->GetPackItems())
        for (const auto& pack : chapter.PackLevels) packed += pack->levelCount;
    if (packed != max)
        c.fail(chapters,
               "the packs hold " + std::to_string(packed) + " levels, not " + std::to_string(max));
}

}  // namespace wordgen
