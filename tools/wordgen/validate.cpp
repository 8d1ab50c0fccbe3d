#include "wordgen/validate.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/io/json.h"
#include "wordgen/connect.h"
#include "wordgen/cross.h"
#include "wordgen/languages.h"
#include "wordgen/layout.h"
#include "wordgen/lexicon.h"
#include "wordgen/output.h"
#include "wordgen/random.h"
#include "wordgen/riddle.h"
#include "wordgen/search.h"
#include "wordgen/sources.h"
#include "wordgen/text.h"

namespace wordgen {

namespace {

constexpr std::u32string_view kForbidden = U"-;,| ";
constexpr int kMaxGridSide = 10;

class Checker {
public:
    Checker(const std::filesystem::path& root, std::string_view password, ValidationReport& report)
        : root_(root), password_(password), report_(report) {}

    void fail(const std::string& where, const std::string& what) {
        // Thousands of copies of one fault say no more than the first few.
        if (++perFile_[where] <= 5) report_.problems.push_back(where + ": " + what);
    }

    std::optional<std::string> zipped(std::string_view path) {
        const std::filesystem::path file = resourceFile(root_, path, kZipExtension);
        std::optional<std::string> bytes = readWholeFile(file.string());
        if (!bytes) {
            fail(std::string(path), "missing");
            return std::nullopt;
        }
        ++report_.filesChecked;
        for (const std::string& p : checkLocalHeaders(*bytes)) fail(std::string(path), p);
        std::optional<std::string> text = readZipped(file, password_);
        if (!text) fail(std::string(path), "does not open with the archive password");
        if (text && text->starts_with("\xEF\xBB\xBF")) fail(std::string(path), "starts with a BOM");
        return text;
    }

    std::optional<std::string> plain(std::string_view path, std::string_view extension) {
        std::optional<std::string> text =
            readWholeFile(resourceFile(root_, path, extension).string());
        if (!text)
            fail(std::string(path), "missing");
        else
            ++report_.filesChecked;
        return text;
    }

private:
    std::filesystem::path root_;
    std::string_view password_;
    ValidationReport& report_;
    std::map<std::string, int> perFile_;
};

// Pieces split at CR and LF with the empty ones dropped, as the games split their lists.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            if (!current.empty()) out.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) out.push_back(std::move(current));
    return out;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        out.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

bool spells(const std::u32string& wheel, const std::u32string& word) {
    std::u32string pool = signatureOf(wheel), need = signatureOf(word);
    return std::includes(pool.begin(), pool.end(), need.begin(), need.end());
}

// Problems of one word of a language, or "" when it is a sound game word.
// "'WHEEL' cannot spell 'WORD'" (built step by step: g++ 12 at -O3 warns falsely on the chain).
std::string cannotSpell(const std::u32string& letters, const std::string& word) {
    std::string text = "'";
    text += toUtf8(letters);
    text += "' cannot spell '";
    text += word;
    text += "'";
    return text;
}

std::string wordProblem(const Language& language, const std::u32string& word, bool mayBeLower) {
    if (word.empty()) return "an empty word";
    for (char32_t c : word)
        if (kForbidden.find(c) != std::u32string_view::npos)
            return "'" + toUtf8(word) + "' holds a separator";
    const std::u32string upperWord = toUpper(word);
    if (!mayBeLower && upperWord != word) return "'" + toUtf8(word) + "' is not upper case";
    for (char32_t c : upperWord)
        if (!isAlphabetLetter(language, c))
            return "'" + toUtf8(word) + "' has a letter outside the alphabet";
    return {};
}

struct CrossFacts {
    std::map<std::u32string, std::set<std::size_t>> lengthsByWheel;
    std::map<std::u32string, std::set<std::u32string>> wordsByWheel;
};

void checkCross(Checker& c, const Language& language) {
    const std::string code(language.code);
    const std::string base = "quillMoor/levels/" + code;
    CrossFacts facts;

    if (std::optional<std::string> text = c.zipped(base + "_levels")) {
        const std::string where = base + "_levels";
        engine::json::Result<engine::json::Value> doc = engine::json::parse(*text);
        if (!doc || !doc->contains("LevelItems") || !(*doc)["LevelItems"].is_array()) {
            c.fail(where, "is not a level document");
        } else {
            const auto& items = (*doc)["LevelItems"];
            std::set<int> orders;
            for (const auto& item : items) {
                const int order = item.value("order", 0);
                const std::string at = where + " level " + std::to_string(order);
                if (!orders.insert(order).second) c.fail(at, "the order appears twice");
                const std::u32string wheel = toU32(item.value("words", std::string()));
                if (wheel.size() < 2 || wheel.size() > 7)
                    c.fail(at, "the wheel has " + std::to_string(wheel.size()) + " letters");
                if (std::string p = wordProblem(language, wheel, false); !p.empty()) c.fail(at, p);
                if (facts.lengthsByWheel.count(wheel))
                    c.fail(at, "the wheel repeats an earlier one");
                Layout layout;
                layout.rows = item.value("rowLength", 0);
                layout.columns = item.value("columnLength", 0);
                if (layout.rows > kMaxGridSide || layout.columns > kMaxGridSide)
                    c.fail(at, "the grid is larger than " + std::to_string(kMaxGridSide));
                auto& lengths = facts.lengthsByWheel[wheel];
                auto& words = facts.wordsByWheel[wheel];
                for (const auto& w : item.value("PuzzleItems", engine::json::Value::array())) {
                    Placement p;
                    p.word = toU32(w.value("puzzle", std::string()));
                    p.row = w.value("row", 0);
                    p.column = w.value("column", 0);
                    p.down = w.value("direction", 0) == 1;
                    if (std::string problem = wordProblem(language, p.word, false);
                        !problem.empty())
                        c.fail(at, problem);
                    if (!spells(wheel, p.word))
                        c.fail(at, "the wheel cannot spell '" + toUtf8(p.word) + "'");
                    if (!words.insert(p.word).second)
                        c.fail(at, "'" + toUtf8(p.word) + "' appears twice");
                    lengths.insert(p.word.size());
                    layout.words.push_back(std::move(p));
                }
                if (layout.words.size() < 2) c.fail(at, "fewer than two words");
                for (const std::string& problem : checkLayout(layout)) c.fail(at, problem);
            }
            const int max = language.crossLevelCount;
            if (static_cast<int>(orders.size()) != max || *orders.begin() != 1 ||
                *orders.rbegin() != max)
                c.fail(where, "the orders are not exactly 1.." + std::to_string(max));
        }
    }

    auto keyed = [&](const std::string& name, bool star) {
        std::optional<std::string> text = c.zipped(base + name);
        if (!text) return;
        const std::string where = base + name;
        for (const std::string& line : lines(*text)) {
            std::vector<std::string> pieces = split(line, '-');
            if (pieces.size() != 2 || pieces[1].empty()) {
                c.fail(where, "the line '" + line + "' is not KEY-VALUE");
                continue;
            }
            const std::u32string key = toU32(pieces[0]);
            auto lengths = facts.lengthsByWheel.find(key);
            if (lengths == facts.lengthsByWheel.end()) {
                c.fail(where, "the key '" + pieces[0] + "' is no level's wheel");
                continue;
            }
            const auto& answers = facts.wordsByWheel[key];
            for (const std::string& value :
                 star ? std::vector<std::string>{pieces[1]} : split(pieces[1], ';')) {
                const std::u32string word = toU32(value);
                if (std::string p = wordProblem(language, word, star); !p.empty()) c.fail(where, p);
                if (star) {
                    if (!answers.count(toUpper(word)))
                        c.fail(where, "the star word '" + value + "' is no word of its level");
                    continue;
                }
                if (!spells(key, word))
                    c.fail(where, "'" + pieces[0] + "' cannot spell '" + value + "'");
                if (!lengths->second.count(word.size()))
                    c.fail(where, "'" + value + "' has a length no answer of its level has");
                if (answers.count(word)) c.fail(where, "'" + value + "' is also an answer");
            }
        }
    };
    if (language.index == 0) {
        // The Cross dictionary shows a meaning for every English answer.
        const std::string path = "quillMoor/wordMeaning/us_wordMeanings";
        if (std::optional<std::string> text = c.zipped(path)) {
            engine::json::Result<engine::json::Value> doc = engine::json::parse(*text);
            std::set<std::u32string> known;
            if (doc && doc->is_array())
                for (const auto& entry : *doc)
                    if (!entry.value("PartOfSpeechMeanings", engine::json::Value::array()).empty())
                        known.insert(toU32(entry.value("Word", std::string())));
            if (!doc || !doc->is_array()) c.fail(path, "is not a JSON array");
            for (const auto& [wheel, words] : facts.wordsByWheel)
                for (const std::u32string& w : words)
                    if (!known.count(w)) c.fail(path, "no meaning for '" + toUtf8(w) + "'");
        }
    }
    keyed("_bonus_words", false);
    keyed("_special_words", true);

    if (std::optional<std::string> text = c.plain(base + "_chapters", kJsonExtension)) {
        engine::json::Result<engine::json::Value> doc = engine::json::parse(*text);
        int sum = 0;
        if (!doc || !doc->is_array()) {
            c.fail(base + "_chapters", "is not a chapter array");
        } else {
            for (const auto& chapter : *doc)
                for (const auto& pack : chapter.value("Packages", engine::json::Value::array()))
                    sum += pack.value("Count", 0);
            if (sum != language.crossLevelCount)
                c.fail(base + "_chapters", "the counts add up to " + std::to_string(sum) +
                                               ", not " + std::to_string(language.crossLevelCount));
        }
    }
}

void checkConnectLevel(Checker& c, const Language& language, const std::string& where,
                       const std::u32string& letters, const std::vector<std::string>& answers,
                       const std::string& special, const std::vector<std::string>& bonus) {
    if (std::string p = wordProblem(language, letters, false); !p.empty()) c.fail(where, p);
    std::set<std::size_t> lengths;
    std::set<std::u32string> answerSet;
    for (const std::string& a : answers) {
        const std::u32string w = toU32(a);
        if (std::string p = wordProblem(language, w, false); !p.empty()) c.fail(where, p);
        if (!spells(letters, w)) c.fail(where, cannotSpell(letters, a));
        lengths.insert(w.size());
        answerSet.insert(w);
    }
    if (answers.empty() || answers.size() > 8)
        c.fail(where,
               "'" + toUtf8(letters) + "' has " + std::to_string(answers.size()) + " answers");
    if (!special.empty() && !answerSet.count(toUpper(toU32(special))))
        c.fail(where, "the special word '" + special + "' is no answer");
    for (const std::string& b : bonus) {
        const std::u32string w = toU32(b);
        if (std::string p = wordProblem(language, w, false); !p.empty()) c.fail(where, p);
        if (!spells(letters, w)) c.fail(where, cannotSpell(letters, b));
        if (!lengths.count(w.size())) c.fail(where, "'" + b + "' has a length no answer has");
        if (answerSet.count(w)) c.fail(where, "'" + b + "' is also an answer");
    }
}

void checkConnect(Checker& c, const Language& language) {
    const bool english = language.index == 0;
    int levelCount = 0;
    for (int ch = 0; ch < language.connectChapterCount; ++ch)
        levelCount += connectChapterRange(english, ch).count;
    const std::string space = "SPACE\\Language\\";
    if (levelCount != language.connectLevelCount)
        c.fail(std::string(language.folder),
               "the chapter table gives " + std::to_string(levelCount) + " levels");

    std::set<std::u32string> seen;
    auto letterKey = [&](const std::string& where, const std::u32string& letters) {
        if (!seen.insert(letters).second)
            c.fail(where, "the letters '" + toUtf8(letters) + "' repeat an earlier level");
    };
    if (english) {
        std::optional<std::string> levels = c.plain("Tanglewick/level words", kTextExtension);
        std::optional<std::string> extra = c.plain("Tanglewick/extra words", kTextExtension);
        std::optional<std::string> special = c.plain("Tanglewick/special words", kTextExtension);
        if (levels && extra && special) {
            std::map<std::string, std::string> extraBy, specialBy;
            for (const std::string& l : lines(*extra)) {
                auto p = split(l, '-');
                if (p.size() >= 2) extraBy[p[0]] = p[1];  // the last line of a key wins
            }
            for (const std::string& l : lines(*special)) {
                auto p = split(l, '-');
                if (p.size() >= 2) specialBy[p[0]] = p[1];
            }
            const auto all = lines(*levels);
            if (static_cast<int>(all.size()) != language.connectLevelCount)
                c.fail("Tanglewick/level words", std::to_string(all.size()) + " levels, not " +
                                                     std::to_string(language.connectLevelCount));
            for (const std::string& l : all) {
                auto p = split(l, '-');
                if (p.size() != 2) {
                    c.fail("Tanglewick/level words", "the line '" + l + "' is not LETTERS-WORDS");
                    continue;
                }
                letterKey("Tanglewick/level words", toU32(p[0]));
                std::vector<std::string> bonus;
                if (auto it = extraBy.find(p[0]); it != extraBy.end())
                    bonus = split(it->second, ';');
                checkConnectLevel(c, language, "Tanglewick", toU32(p[0]), split(p[1], ';'),
                                  specialBy.count(p[0]) ? specialBy[p[0]] : "", bonus);
            }
        }
    } else {
        const std::string path = space + std::string(language.connectLevels);
        if (std::optional<std::string> text = c.zipped(path)) {
            const auto all = lines(*text);
            if (static_cast<int>(all.size()) != language.connectLevelCount)
                c.fail(path, std::to_string(all.size()) + " levels, not " +
                                 std::to_string(language.connectLevelCount));
            for (const std::string& l : all) {
                auto p = split(l, '-');
                if (p.size() != 4) {
                    c.fail(path, "the line '" + l + "' does not have four fields");
                    continue;
                }
                letterKey(path, toU32(p[0]));
                checkConnectLevel(c, language, path, toU32(p[0]), split(p[1], ';'), p[2],
                                  p[3].empty() ? std::vector<std::string>{} : split(p[3], ';'));
            }
        }
    }

    const std::string chapters = space + std::string(language.connectChapters);
    if (std::optional<std::string> text = c.plain(chapters, kTextExtension)) {
        const auto all = lines(*text);
        std::size_t names = 0;
        for (std::size_t i = 1; i < all.size(); ++i) names += split(all[i], ',').size();
        const auto groups =
            static_cast<std::size_t>(connectGroupCount(language.connectChapterCount));
        if (all.empty() || split(all[0], ',').size() < groups)
            c.fail(chapters, "fewer group titles than the " + std::to_string(groups) + " groups");
        if (names < static_cast<std::size_t>(language.connectChapterCount))
            c.fail(chapters, "fewer chapter names than the " +
                                 std::to_string(language.connectChapterCount) + " chapters");
    }
}

void checkSearch(Checker& c, const SearchLanguage& language) {
    const std::string name = "package/puzzles/" + std::string(language.file);
    std::optional<std::string> text = c.plain(name, "");
    if (!text) return;
    std::vector<std::pair<std::string, int>> packs;  // name, puzzles
    for (const std::string& line : lines(*text)) {
        std::vector<std::string> f = split(line, ',');
        if (f.size() < 2) {
            c.fail(name, "the line '" + line + "' has fewer than two fields");
            continue;
        }
        if (packs.empty() || packs.back().first != f[0]) packs.emplace_back(f[0], 0);
        const int pack = static_cast<int>(packs.size()) - 1;
        const int puzzle = packs.back().second++;
        const auto side = static_cast<std::size_t>(searchGridSide(pack, puzzle));
        int fitting = 0;
        for (std::size_t i = 3; i < f.size(); ++i) {
            const std::u32string w = toU32(f[i]);
            if (std::string p = wordProblem(language.letters, w, false); !p.empty())
                c.fail(name, p);
            if (w.size() < 2 || w.size() >= 15)
                c.fail(name, "'" + f[i] + "' has a length Search skips");
            fitting += w.size() <= side ? 1 : 0;
        }
        if (fitting < searchWordsNeeded(pack, puzzle))
            c.fail(name, "pack " + std::to_string(pack) + " puzzle " + std::to_string(puzzle) +
                             " has too few words that fit its grid");
        std::vector<std::u32string> words;
        for (std::size_t i = 3; i < f.size(); ++i) words.push_back(toU32(f[i]));
        Rng rng(streamSeed(static_cast<std::uint64_t>(pack * 1000 + puzzle), name));
        const int successes = searchPlacementSuccesses(words, static_cast<int>(side),
                                                       searchWordsNeeded(pack, puzzle), 200, rng);
        if (successes < 198)
            c.fail(name, "pack " + std::to_string(pack) + " puzzle " + std::to_string(puzzle) +
                             " fills only " + std::to_string(successes) + " of 200 grids");
    }
    if (packs.size() < 10) c.fail(name, "fewer than 10 packs");
    for (const auto& [pack, puzzles] : packs)
        if (puzzles < 30) c.fail(name, "the pack '" + pack + "' has fewer than 30 puzzles");
}

void checkRiddle(Checker& c) {
    const std::string base = "Cindermoss/Level/";
    std::optional<std::string> puzzle = c.plain(base + "puzzle", kTextExtension);
    std::optional<std::string> themes = c.plain(base + "themes", kTextExtension);
    std::optional<std::string> layout = c.plain(base + "pailie", kTextExtension);
    std::optional<std::string> lottery = c.plain(base + "chouj", kTextExtension);
    if (!puzzle || !themes || !layout || !lottery) return;
    const auto levels = lines(*puzzle);
    if (levels.size() != static_cast<std::size_t>(kRiddleLevels))
        c.fail(base + "puzzle", std::to_string(levels.size()) + " levels, not 490");
    if (lines(*themes).size() != static_cast<std::size_t>(kRiddleTopics))
        c.fail(base + "themes", "not 98 topics");
    std::vector<std::vector<std::string>> answersOf;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const std::string where = base + "puzzle level " + std::to_string(level);
        auto fields = split(levels[level], ';');
        if (fields.size() != 3) {
            c.fail(where, "does not have three fields");
            answersOf.emplace_back();
            continue;
        }
        const RiddleClass rc = riddleClass(static_cast<int>(level));
        auto answers = split(fields[1], ',');
        auto rows = split(fields[2], ',');
        std::size_t letters = 0;
        for (const std::string& a : answers) {
            letters += a.size();
            if (std::string p = wordProblem(*findLanguage("us"), toU32(a), false); !p.empty())
                c.fail(where, p);
        }
        const auto cells = static_cast<std::size_t>(rc.columns * rc.rows);
        bool shaped = rows.size() == static_cast<std::size_t>(rc.rows);
        for (const std::string& r : rows)
            shaped = shaped && r.size() == static_cast<std::size_t>(rc.columns);
        if (!shaped)
            c.fail(where, "the board is not " + std::to_string(rc.columns) + " x " +
                              std::to_string(rc.rows));
        if (letters != cells) c.fail(where, "the answers do not fill the board");
        if (rc.slotRows == 0 && (answers.size() != 1 || answers[0].size() != 4))
            c.fail(where, "the first levels take one answer of four letters");
        if (shaped && letters == cells && !riddleSolvable(rows, answers))
            c.fail(where, "the board cannot be solved");
        answersOf.push_back(answers);
    }
    const auto rowsOfLayout = lines(*layout);
    if (rowsOfLayout.size() != static_cast<std::size_t>(kRiddleLevels - 10))
        c.fail(base + "pailie", "not 480 lines");
    for (std::size_t i = 0; i < rowsOfLayout.size() && i + 10 < answersOf.size(); ++i) {
        const int level = static_cast<int>(i) + 10;
        const RiddleClass rc = riddleClass(level);
        const std::string where = base + "pailie level " + std::to_string(level);
        auto rowDescriptions = split(rowsOfLayout[i], ';');
        if (rowDescriptions.size() != static_cast<std::size_t>(rc.slotRows))
            c.fail(where, "has " + std::to_string(rowDescriptions.size()) + " slot rows");
        int slots = 0;
        for (const std::string& d : rowDescriptions) {
            auto parts = split(d, ':');
            if (parts.size() != 2) {
                c.fail(where, "a row lacks its ':'");
                continue;
            }
            const int n = std::stoi(parts[0]);
            const int empties =
                parts[1].empty() ? 0 : static_cast<int>(split(parts[1], ',').size());
            if (n > rc.slotWidth) c.fail(where, "a row is wider than the screen");
            slots += n - empties;
        }
        if (slots != rc.columns * rc.rows) c.fail(where, "the slots do not match the cells");
    }
    std::set<int> lotteryLevels;
    for (const std::string& line : lines(*lottery)) {
        auto parts = split(line, ';');
        const int level = parts.size() == 2 ? std::atoi(parts[0].c_str()) : -1;
        if (level < 1 || level >= static_cast<int>(answersOf.size()) ||
            !lotteryLevels.insert(level).second) {
            c.fail(base + "chouj", "the line '" + line + "' names no level once");
            continue;
        }
        const auto& answers = answersOf[static_cast<std::size_t>(level)];
        if (std::find(answers.begin(), answers.end(), parts[1]) == answers.end())
            c.fail(base + "chouj", "'" + parts[1] + "' is no answer of level " + parts[0]);
    }
}

void checkConfigs(Checker& c) {
    const Language& us = *findLanguage("us");
    std::size_t packs = 0;
    for (const CrossChapter& ch : crossChapters(us, us.crossLevelCount)) packs += ch.packs.size();
    for (const char* name : {"quillMoor/Config/cross_config", "quillMoor/Config/cross_config_moors",
                             "quillMoor/Config/cross_config_vantry"}) {
        std::optional<std::string> text = c.plain(name, kJsonExtension);
        if (!text) continue;
        engine::json::Result<engine::json::Value> doc = engine::json::parse(*text);
        if (!doc || !doc->contains("update") || !doc->contains("strategy")) {
            c.fail(name, "is not a strategy document");
            continue;
        }
        const auto& s = (*doc)["strategy"];
        auto nonEmpty = [&](const engine::json::Value& v, const std::string& what) {
            if (!v.is_array() || v.empty()) c.fail(name, what + " is empty");
        };
        nonEmpty(s.value("fillletter_levels", engine::json::Value()), "fillletter_levels");
        nonEmpty(s.value("lettercnt_levels", engine::json::Value()), "lettercnt_levels");
        for (const char* user : {"pay_user", "nopay_user"}) {
            const auto& u = s.value(user, engine::json::Value::object());
            nonEmpty(u.value("package_reward", engine::json::Value()),
                     std::string(user) + ".package_reward");
            nonEmpty(u.value("daily_reward", engine::json::Value()),
                     std::string(user) + ".daily_reward");
            nonEmpty(u.value("spin_reward", engine::json::Value::object())
                         .value("items", engine::json::Value()),
                     std::string(user) + ".spin_reward.items");
        }
        const auto beat = s.value("chapter_beat", engine::json::Value::array());
        int sum = 0;
        for (const auto& b : beat) sum += b.is_number() ? b.get<int>() : 0;
        if (beat.size() < packs || sum == 0)
            c.fail(name, "chapter_beat needs a non-zero entry for each of the " +
                             std::to_string(packs) + " English packs");
    }
    if (std::optional<std::string> text = c.plain("Config/search_test", kJsonExtension)) {
        engine::json::Result<engine::json::Value> doc = engine::json::parse(*text);
        const char* keys[] = {"InitialCoins",     "HintPrice", "Package_reward", "RemoveADS_Level",
                              "FullScreenADS",    "BonusWord", "Video",          "SpecialOffer",
                              "SpecialWordcoins", "Review",    "DailySpin",      "Update"};
        if (!doc || !doc->contains("Strategies")) {
            c.fail("Config/search_test", "has no Strategies");
        } else {
            const auto& s = (*doc)["Strategies"];
            for (const char* key : keys)
                if (!s.contains(key)) c.fail("Config/search_test", std::string("lacks ") + key);
            const auto& types = s.value("Review", engine::json::Value::object())
                                    .value("TypeArr", engine::json::Value::array());
            if (types.size() != 3) c.fail("Config/search_test", "Review.TypeArr needs 3 entries");
            for (const auto& t : types)
                for (const auto& level : t.value("Level", engine::json::Value::array()))
                    if (level.get<int>() >=
                        static_cast<int>(t.value("Type", engine::json::Value::array()).size()))
                        c.fail("Config/search_test",
                               "a Review Type list is shorter than its levels");
            int prob = 0;
            for (const auto& d : s.value("DailySpin", engine::json::Value::array()))
                prob += d.value("Prob", 0);
            if (prob != 10)
                c.fail("Config/search_test", "the DailySpin weights do not add up to 10");
        }
    }
}

void checkLocalization(Checker& c) {
    struct Service {
        const char* config;
        const char* folder;
        const char* sub;
        std::vector<std::string> names;
    };
    std::vector<std::string> all, cross;
    for (const Language& l : languages()) {
        all.emplace_back(l.folder);
        if (l.index <= 15) cross.emplace_back(l.folder);
    }
    const Service services[] = {
        {"sp_LocalizationConfig", "sp_Localization/", "", all},
        {"LocalizationConfig", "Localization/", "", cross},
        {"LocalizationConfig", "Localization/", "/Language", all},
        {"Localization_Sea",
         "Localization_Sea/",
         "/Language",
         {"English", "French", "German", "Spain", "Portuguesa"}},
    };
    for (const Service& s : services) {
        std::optional<std::string> text = c.plain(s.config, kJsonExtension);
        if (!text) continue;
        engine::json::Result<engine::json::Value> config = engine::json::parse(*text);
        std::set<std::string> listed;
        if (config && config->is_object())
            for (const auto& [key, value] : config->items())
                if (value.is_string()) listed.insert(value.get<std::string>());
        std::set<std::string> englishKeys;
        for (const std::string& name : s.names) {
            const std::string path = s.folder + name + s.sub + "/strings";
            if (!listed.count(name)) c.fail(s.config, "does not list " + name);
            std::optional<std::string> table = c.plain(path, kJsonExtension);
            if (!table) continue;
            engine::json::Result<engine::json::Value> doc = engine::json::parse(*table);
            if (!doc || !doc->is_object()) {
                c.fail(path, "is not a flat JSON object");
                continue;
            }
            std::set<std::string> keys;
            for (const auto& [key, value] : doc->items()) {
                keys.insert(key);
                if (!value.is_string()) c.fail(path, "the text of '" + key + "' is not a string");
            }
            if (name == "English")
                englishKeys = keys;
            else if (keys != englishKeys)
                c.fail(path, "has other keys than the English table");
        }
    }
}

std::uint32_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}
std::uint32_t le32(std::string_view b, std::size_t at) {
    return le16(b, at) | le16(b, at + 2) << 16;
}

}  // namespace

std::vector<std::string> checkLocalHeaders(std::string_view archive) {
    std::vector<std::string> problems;
    std::size_t at = 0;
    int entries = 0;
    while (at + 30 <= archive.size() && le32(archive, at) == 0x04034b50) {
        const std::uint32_t flags = le16(archive, at + 6);
        const std::uint32_t compressed = le32(archive, at + 18);
        const std::uint32_t size = le32(archive, at + 22);
        const std::uint32_t nameLength = le16(archive, at + 26);
        const std::uint32_t extraLength = le16(archive, at + 28);
        if ((flags & 0x8) != 0 && compressed == 0 && size == 0)
            problems.push_back("an entry records its sizes only after its data");
        if (compressed == 0xFFFFFFFFu) {
            problems.push_back("an entry needs zip64 sizes");
            break;
        }
        at += 30 + nameLength + extraLength + compressed;
        ++entries;
    }
    if (entries == 0) problems.push_back("no local file header at the start");
    return problems;
}

ValidationReport validateResources(const std::filesystem::path& root, std::string_view password,
                                   const std::vector<std::string>& languageCodes) {
    ValidationReport report;
    Checker checker(root, password, report);
    for (const Language& language : languages()) {
        if (!languageCodes.empty() && std::find(languageCodes.begin(), languageCodes.end(),
                                                language.code) == languageCodes.end())
            continue;
        checkCross(checker, language);
        checkConnect(checker, language);
    }
    for (const SearchLanguage& s : searchLanguages())
        if (languageCodes.empty() || std::find(languageCodes.begin(), languageCodes.end(),
                                               s.letters.code) != languageCodes.end())
            checkSearch(checker, s);
    if (languageCodes.empty() ||
        std::find(languageCodes.begin(), languageCodes.end(), "us") != languageCodes.end())
        checkRiddle(checker);
    if (languageCodes.empty()) {
        checkConfigs(checker);
        checkLocalization(checker);
    }
    return report;
}

}  // namespace wordgen
