/*
 * Turns word lists, WordNet and translation dictionaries into the games' level files, in tasks run
 * by a pool of threads. generateAll first loads the English data, which the language, Search and
 * Riddle tasks share read-only, then queues the tasks and waits for them. In a language or Riddle
 * task the words go from a lexicon through a ranking to the answers set on that lexicon, and only
 * then can levels be made from it. A failing task is logged and makes the whole run return false,
 * but the other tasks still finish.
 */
#include "wordgen/generate.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <regex>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/settings.h"
#include "wordgen/connect.h"
#include "wordgen/cross.h"
#include "wordgen/languages.h"
#include "wordgen/lexicon.h"
#include "wordgen/meanings.h"
#include "wordgen/output.h"
#include "wordgen/ranking.h"
#include "wordgen/riddle.h"
#include "wordgen/search.h"
#include "wordgen/shared.h"
#include "wordgen/sources.h"
#include "wordgen/text.h"
#include "wordgen/translations.h"

namespace wordgen {

// Reads, parses and checks the file in turn; the first step that fails logs its own reason and
// ends the call. An empty archivePassword counts as missing, so a returned secret is never empty.
std::optional<engine::Secret> archivePassword(const std::filesystem::path& file) {
    std::optional<std::string> text = readWholeFile(file.string());
    if (!text) {
        engine::log::error("No settings file at " + file.string());
        return std::nullopt;
    }
    engine::json::Result<engine::json::Value> document = engine::json::parse(*text);
    if (!document) {
        engine::log::error("Settings file " + file.string() + " is not JSON (" +
                           document.error.where() + ")");
        return std::nullopt;
    }
    engine::json::Result<engine::Settings> settings = engine::Settings::fromJson(*document);
    if (!settings) {
        engine::log::error("Settings file " + file.string() + ": " + settings.error.describe());
        return std::nullopt;
    }
    if (settings->archivePassword.empty()) {
        engine::log::error("Settings file " + file.string() + " has no archivePassword");
        return std::nullopt;
    }
    return settings->archivePassword;
}

namespace {

constexpr const char* kWordNetFolder = "/usr/share/wordnet";

// What every task reads of English, made once: WordNet, and the English base forms by rank (the
// Search themes start from them; other languages judge words they fill in by them).
struct English {
    WordNet wordnet;
    Lexicon lexicon;  // in the longest Search words' range
    std::vector<RankedWord> ranked;
    std::map<std::string, int> rankOf;  // lower case
};

// Comment and empty lines of the merged lists are dropped, which leaves the heading as the one
// line starting with '#'. The order of the remaining lines is kept.
std::string blocklistRecord(const Language& language, const std::vector<std::string>& lines) {
    std::string text = "# The blocklist of " + std::string(language.folder) + " (" +
                       std::string(language.code) +
                       ") as wordgen merged it, read by wordgen --validate.\n";
    for (const std::string& line : lines)
        if (!line.empty() && line.front() != '#') text += line + "\n";
    return text;
}

// The share of a language's answers the dictionary filled in, for the closing log line.
std::string filledShare(std::size_t filled, std::size_t all) {
    // With no answers at all the share is 0.0 instead of a division by zero. 50 filled of 400
    // gives "12.5%".
    const double percent =
        all == 0 ? 0.0 : 100.0 * static_cast<double>(filled) / static_cast<double>(all);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", percent);
    return text;
}

// How plain each word the dictionary may fill in looks, by the commonest English word it
// translates (English: by how often WordNet's corpus tagged its senses).
std::optional<std::map<std::u32string, int>> plainness(const Language& language,
                                                       const English& english,
                                                       const Lexicon& lexicon) {
    // Smaller values mean plainer words. An empty map is a valid result for a language without a
    // translation dictionary, and generateLanguage then drops the demand for scored words; nullopt
    // is kept for a dictionary that fails to load.
    std::map<std::u32string, int> out;
    if (language.freedict.empty()) {
        if (language.index != 0) return out;
        for (const std::u32string& w : lexicon.words()) {
            // The count is negated so that it sorts like a rank: a word with 12 tagged senses gets
            // -12 and comes before one with 3, which gets -3. Words without a tagged sense stay
            // out of the map and so count as unscored.
            const int tagged = english.wordnet.taggedSenses(toUtf8(toLower(w)));
            if (tagged > 0) out.emplace(w, -tagged);
        }
        return out;
    }
    const std::string files = freedictFiles(language.freedict);
    std::optional<FreeDict> dictionary = FreeDict::load(files + ".index", files + ".dict.dz");
    if (!dictionary) return std::nullopt;
    // The dictionaries go from English to the language, so the walk starts from the ranked English
    // words and hands each one's rank to its translations.
    for (const auto& [word, rank] : english.rankOf)
        for (const Translation& t : dictionary->translations(word)) {
            const std::u32string w = gameSpelling(language, toU32(t.word));
            if (w.empty()) continue;
            // One word can translate several English words, and the smallest rank wins whatever
            // the order of the walk: reached from ranks 900 and 40, it keeps 40.
            auto [it, inserted] = out.emplace(w, rank);
            if (!inserted) it->second = std::min(it->second, rank);
        }
    return out;
}

// WordNet's lexicographer file of numbers and amounts (noun.quantity).
constexpr int kQuantityFile = 23;

// Expects upper case. Each group of the pattern may be empty, so the empty string would match too;
// the length test shuts that out along with single letters such as "I". "VII" matches through the
// last group alone. "MIX" matches as well, as 1009, which is why rankedWords also asks for
// WordNet's quantity file before it drops a word.
bool isRomanNumeral(const std::u32string& word) {
    static const std::regex numeral("M{0,3}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})");
    return word.size() >= 2 && std::regex_match(toUtf8(word), numeral);
}

// The language's ranked base forms over its own lexicon; English base forms are WordNet's
// lemmas, so every English answer has a meaning in the Cross dictionary.
std::optional<std::vector<RankedWord>> rankedWords(const Language& letters,
                                                   const GenerateOptions& options,
                                                   const WordNet& wordnet, Lexicon& lexicon) {
    // Only English is filtered and ranked with WordNet; other languages pass null to rankLanguage
    // and keep their lexicon as loaded. The filter changes the caller's lexicon and has to run
    // before the ranking, which reads it.
    const bool english = letters.code == "us";
    // "closed" is a lemma too, but of no other part than the form of "close" it also is; a verb
    // lemma of its own ("found") stays a base form.
    // A Roman numeral ("vii") is a lemma of the number it writes, no word.
    if (english)
        lexicon.keepBaseFormsIf([&](const std::u32string& w) {
            const std::string lower = toUtf8(toLower(w));
            return wordnet.isLemma(lower) &&
                   (wordnet.isLemma(lower, 1) || wordnet.lemmasOf(lower).empty()) &&
                   !(isRomanNumeral(w) && wordnet.lexFile(lower) == kQuantityFile);
        });
    return rankLanguage(letters, lexicon, options.inputs, english ? &wordnet : nullptr);
}

// Takes the first Search language as the English one: its code has to be "us", or rankedWords
// would skip the WordNet filter. Any source that fails to load ends the call with nullopt, and
// generateAll then starts no task.
std::optional<English> loadEnglish(const GenerateOptions& options) {
    std::optional<WordNet> wordnet = WordNet::load(kWordNetFolder);
    if (!wordnet) return std::nullopt;
    std::optional<Lexicon> lexicon = loadLexicon(searchLanguages().front().letters, options.inputs);
    if (!lexicon) return std::nullopt;
    std::optional<std::vector<RankedWord>> ranked =
        rankedWords(searchLanguages().front().letters, options, *wordnet, *lexicon);
    if (!ranked) return std::nullopt;
    English english{std::move(*wordnet), std::move(*lexicon), std::move(*ranked), {}};
    // Reads english.ranked because the local vector has just been moved from. emplace keeps the
    // first rank if two words have the same lower-case form.
    for (const RankedWord& r : english.ranked)
        english.rankOf.emplace(toUtf8(toLower(r.word)), r.rank);
    return english;
}

// Makes the Cross and Connect files of one language, plus the word meanings for English. Sources
// that fail to load end it at once, but a set short of levels is still written, with its problems
// logged and false returned at the end.
bool generateLanguage(const Language& language, const GenerateOptions& options,
                      const English& english, Output& out) {
    const std::string code(language.code);
    std::vector<std::string> blocked;
    std::optional<Lexicon> lexicon = loadLexicon(language, options.inputs, &blocked);
    if (!lexicon) return false;
    bool ok = true;
    // Set for English only; further down it also decides whether the meanings file is written.
    const WordNet* wordnet = language.index == 0 ? &english.wordnet : nullptr;
    std::optional<std::vector<RankedWord>> ranked =
        rankedWords(language, options, english.wordnet, *lexicon);
    std::optional<std::map<std::u32string, int>> plain = plainness(language, english, *lexicon);
    if (!ranked || !plain) return false;

    // The fewest filled words that still make every level: a larger margin only when a game
    // ran out of wheels.
    const std::map<int, int> needed = wheelsNeeded(language);
    std::vector<RankedWord> answers;
    CrossSet cross;
    ConnectSet connect;
    // Words no translation vouches for come in only when the others do not make the levels.
    struct Attempt {
        double margin;
        bool scoredOnly;
    };
    const bool scored = !plain->empty();
    // Goes from strict to loose and stops at the first attempt where both games have all their
    // levels. Scored words are tried with margins 1.2, 1.5 and 2.0, then unscored words are let in
    // with 1.2, 2.0 and 5.0. If no attempt is enough, the sets of the last one are kept and their
    // problems reported below.
    for (const Attempt attempt : {Attempt{1.2, scored}, Attempt{1.5, scored}, Attempt{2.0, scored},
                                  Attempt{1.2, false}, Attempt{2.0, false}, Attempt{5.0, false}}) {
        // Starts again from the ranked words, so words filled in by an earlier attempt do not pile
        // up.
        answers = *ranked;
        for (RankedWord& f : fillFromDictionary(language, *lexicon, *ranked, needed, attempt.margin,
                                                &*plain, attempt.scoredOnly))
            answers.push_back(std::move(f));
        std::vector<std::u32string> words;
        for (const RankedWord& a : answers) words.push_back(a.word);
        // Both generators take their answers from the lexicon, so this has to come before them in
        // every attempt. The seed stays the same, which leaves the answers as the only thing that
        // differs between attempts.
        lexicon->setAnswers(words);
        cross = generateCross(language, *lexicon, options.seed);
        connect = generateConnect(language, *lexicon, options.seed);
        if (cross.problems.empty() && connect.problems.empty()) break;
    }
    // The write stands before "&& ok" here and below because && stops at a false left side: the
    // other way round, one failure would skip all later files.
    ok =
        out.writeFile(rankingRecordFile(options.records, code), rankingRecord(language, answers)) &&
        ok;
    ok = out.writeFile(blocklistRecordFile(options.records, code),
                       blocklistRecord(language, blocked)) &&
         ok;

    for (const std::string& p : cross.problems) engine::log::error("Cross " + code + ": " + p);
    ok = ok && cross.problems.empty();
    // The stem shared by the Cross resources: for "de" the levels go to
    // quillMoor/levels/de_levels, with de_levels.json as the zipped entry.
    const std::string levels = "quillMoor/levels/" + code;
    ok = out.writeZipped(levels + "_levels", code + "_levels.json", crossLevelsJson(cross)) && ok;
    ok = out.writeZipped(levels + "_bonus_words", code + "_bonus_words.txt",
                         crossBonusLines(cross)) &&
         ok;
    ok = out.writeZipped(levels + "_special_words", code + "_special_words.txt",
                         crossStarLines(cross)) &&
         ok;
    ok = out.writeText(levels + "_chapters", kJsonExtension, crossChaptersJson(cross.chapters)) &&
         ok;
    if (wordnet) {
        // Layout and bonus words repeat across levels; the set leaves one of each and hands them
        // to meaningsJson in sorted order, whatever the order of the levels.
        std::set<std::string> words;
        for (const CrossLevel& level : cross.levels) {
            for (const Placement& p : level.layout.words) words.insert(toUtf8(p.word));
            for (const std::u32string& b : level.bonus) words.insert(toUtf8(b));
        }
        std::size_t covered = 0;
        const std::string json =
            meaningsJson(*wordnet, std::vector<std::string>(words.begin(), words.end()), &covered);
        ok = out.writeZipped("quillMoor/wordMeaning/us_wordMeanings", "us_wordMeanings.json",
                             json) &&
             ok;
        engine::log::info("us: meanings for " + std::to_string(covered) + " of " +
                          std::to_string(words.size()) + " Cross words");
    }

    for (const std::string& p : connect.problems) engine::log::error("Connect " + code + ": " + p);
    ok = ok && connect.problems.empty();
    const std::string space = "SPACE\\Language\\";
    // English has no connectLevels name in the language table; its levels, extra words and special
    // words go out as three plain texts. Every other language packs its level lines into one
    // zipped file.
    if (language.index == 0) {
        ok = out.writeText("Tanglewick/level words", kTextExtension,
                           connectEnglishLevels(connect)) &&
             ok;
        ok =
            out.writeText("Tanglewick/extra words", kTextExtension, connectEnglishExtra(connect)) &&
            ok;
        ok = out.writeText("Tanglewick/special words", kTextExtension,
                           connectEnglishSpecial(connect)) &&
             ok;
    } else {
        // The part after the last backslash names the zipped entry: "German\de_wordlevels" gives
        // "de_wordlevels.txt". Without a backslash npos + 1 wraps to 0 and the whole name is used.
        std::string name(language.connectLevels.substr(language.connectLevels.rfind('\\') + 1));
        ok = out.writeZipped(space + std::string(language.connectLevels), name + ".txt",
                             connectLevelLines(connect)) &&
             ok;
    }
    ok = out.writeText(space + std::string(language.connectChapters), kTextExtension,
                       connectChapterFile(language)) &&
         ok;

    // answers began as a copy of the ranked words and only grew, so the difference is what the
    // last attempt filled in.
    const std::size_t filled = answers.size() - ranked->size();
    engine::log::info(code + ": " + std::to_string(lexicon->words().size()) + " words, " +
                      std::to_string(answers.size()) + " answers (" + std::to_string(filled) +
                      " filled from the dictionary: " + filledShare(filled, answers.size()) +
                      "), Cross " + std::to_string(cross.levels.size()) + " levels, Connect " +
                      std::to_string(connect.levels.size()) + " levels");
    return ok;
}

// Makes the puzzle file of one Search language. As with Cross and Connect, the file is written
// even when there are problems, and these only turn the result false.
bool generateSearchPacks(const SearchLanguage& language, const GenerateOptions& options,
                         const English& english, Output& out) {
    // Points at the shared English ranking until a language with its own dictionary replaces it
    // below. The optionals are declared out here because the pointers passed to searchThemeWords
    // have to stay valid after the if block.
    const std::vector<RankedWord>* ranked = &english.ranked;
    std::optional<std::vector<RankedWord>> own;
    std::optional<FreeDict> dictionary;
    std::optional<Lexicon> lexicon;
    if (!language.letters.freedict.empty()) {
        lexicon = loadLexicon(language.letters, options.inputs);
        if (!lexicon) return false;
        // Ranks the language's own words, while the English ranking is still passed along as the
        // starting point of the themes.
        own = rankedWords(language.letters, options, english.wordnet, *lexicon);
        const std::string files = freedictFiles(language.letters.freedict);
        dictionary = FreeDict::load(files + ".index", files + ".dict.dz");
        if (!own || !dictionary) return false;
        ranked = &*own;
    }
    // The last two arguments are null for a language without a translation dictionary, since
    // neither optional was filled.
    const std::vector<std::vector<std::u32string>> themes =
        searchThemeWords(language, *ranked, english.lexicon, english.ranked, english.wordnet,
                         dictionary ? &*dictionary : nullptr, lexicon ? &*lexicon : nullptr);
    std::vector<std::string> problems;
    std::vector<SearchPack> packs = generateSearch(language, themes, options.seed, problems);
    bool ok = out.writeFile(rankingRecordFile(options.records, searchRankingName(language)),
                            rankingRecord(language.letters, *ranked));
    const std::string file(language.file);
    for (const std::string& p : problems) engine::log::error("Search " + file + ": " + p);
    std::string sizes;
    for (const auto& words : themes)
        sizes += (sizes.empty() ? "" : ", ") + std::to_string(words.size());
    engine::log::info("Search " + file + ": " + std::to_string(packs.size()) +
                      " packs, theme words " + sizes);
    ok = out.writePackageFile("puzzles/" + file, searchPackText(packs)) && ok;
    return ok && problems.empty();
}

// Unlike the other tasks this one writes nothing if the set has problems, so the four Riddle texts
// on disk stay as they were.
bool generateRiddleData(const GenerateOptions& options, const English& english, Output& out) {
    // Loads a lexicon of its own: setAnswers changes it, and the one in english is shared with
    // tasks on other threads.
    std::optional<Lexicon> lexicon = loadLexicon(*findLanguage("us"), options.inputs);
    if (!lexicon) return false;
    std::optional<std::vector<RankedWord>> ranked =
        rankedWords(*findLanguage("us"), options, english.wordnet, *lexicon);
    if (!ranked) return false;
    // Riddle answers come from the frequency list alone, no filled word among them.
    std::vector<std::u32string> answers;
    for (const RankedWord& r : *ranked) answers.push_back(r.word);
    // Has to come before generateRiddle, which gets its words only through the lexicon.
    lexicon->setAnswers(answers);
    const WordNet& wordnet = english.wordnet;
    RiddleSet set = generateRiddle(*lexicon, wordnet, options.seed);
    for (const std::string& p : set.problems) engine::log::error("Riddle: " + p);
    if (!set.problems.empty()) return false;
    bool ok = out.writeText("Cindermoss/Level/puzzle", kTextExtension, riddlePuzzleLines(set));
    ok = out.writeText("Cindermoss/Level/themes", kTextExtension, riddleThemeLines(set)) && ok;
    ok = out.writeText("Cindermoss/Level/pailie", kTextExtension, riddleLayoutLines(set)) && ok;
    ok = out.writeText("Cindermoss/Level/chouj", kTextExtension, riddleLotteryLines(set)) && ok;
    engine::log::info("Riddle: " + std::to_string(set.levels.size()) + " levels in " +
                      std::to_string(set.topics.size()) + " topics");
    return ok;
}

}  // namespace

bool generateAll(const GenerateOptions& options) {
    auto wanted = [&](std::string_view code) {
        return options.languages.empty() ||
               std::find(options.languages.begin(), options.languages.end(), code) !=
                   options.languages.end();
    };
    // One Output serves all tasks, so its counts at the end cover the whole run.
    Output out(options.root, options.password);
    std::optional<English> english = loadEnglish(options);
    if (!english) return false;
    // The tasks hold references to options, english and out, all of which live until the threads
    // are joined. Language entries are captured by reference too; those of languages() sit in a
    // static table.
    std::vector<std::function<bool()>> tasks;
    for (const Language& l : languages())
        if (wanted(l.code))
            tasks.push_back([&] { return generateLanguage(l, options, *english, out); });
    for (const SearchLanguage& s : searchLanguages())
        if (wanted(s.letters.code))
            tasks.push_back([&] { return generateSearchPacks(s, options, *english, out); });
    if (wanted("us")) tasks.push_back([&] { return generateRiddleData(options, *english, out); });
    // Files that belong to no single language are written only in a full run, not when a language
    // list is given.
    if (options.languages.empty()) tasks.push_back([&] { return writeSharedFiles(out); });
    if (tasks.empty()) {
        engine::log::error("No language matches the --lang list");
        return false;
    }
    // next++ hands each index to exactly one thread, so no task runs twice and a thread that
    // finishes early takes the next one waiting.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1. The cap
    // below avoids idle threads: 3 tasks on 16 cores start 3 threads.
    unsigned jobs = options.jobs > 0 ? static_cast<unsigned>(options.jobs)
                                     : std::max(1u, std::thread::hardware_concurrency());
    jobs = std::min<unsigned>(jobs, static_cast<unsigned>(tasks.size()));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < jobs; ++t)
        threads.emplace_back([&] {
            for (std::size_t i = next++; i < tasks.size(); i = next++)
                if (!tasks[i]()) ok = false;
        });
    // All threads have to end before the totals are read and before the locals they refer to go
    // away.
    for (std::thread& t : threads) t.join();
    engine::log::info("Wrote " + std::to_string(out.files().size()) + " files (" +
                      std::to_string(out.changed()) + " changed)");
    return ok;
}

}  // namespace wordgen
