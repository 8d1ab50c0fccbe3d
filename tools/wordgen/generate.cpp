#include "wordgen/generate.h"

#include <algorithm>
#include <atomic>
#include <functional>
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
#include "wordgen/riddle.h"
#include "wordgen/search.h"
#include "wordgen/shared.h"
#include "wordgen/sources.h"
#include "wordgen/text.h"

namespace wordgen {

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

bool generateLanguage(const Language& language, const GenerateOptions& options, Output& out) {
    const std::string code(language.code);
    std::optional<Lexicon> lexicon = loadLexicon(language, WORDGEN_DATA_DIR);
    if (!lexicon) return false;
    bool ok = true;
    std::optional<WordNet> wordnet;
    if (language.index == 0) {
        wordnet = WordNet::load(kWordNetFolder);
        if (!wordnet) return false;
        // Every English answer gets a meaning in the Cross dictionary.
        lexicon->keepCommonIf([&](const std::u32string& w) {
            std::string lowerWord = toUtf8(toLower(w));
            return !wordnet->meanings(lowerWord, 1).empty();
        });
    }

    CrossSet cross = generateCross(language, *lexicon, options.seed);
    for (const std::string& p : cross.problems) engine::log::error("Cross " + code + ": " + p);
    ok = ok && cross.problems.empty();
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

    ConnectSet connect = generateConnect(language, *lexicon, options.seed);
    for (const std::string& p : connect.problems) engine::log::error("Connect " + code + ": " + p);
    ok = ok && connect.problems.empty();
    const std::string space = "SPACE\\Language\\";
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
        std::string name(language.connectLevels.substr(language.connectLevels.rfind('\\') + 1));
        ok = out.writeZipped(space + std::string(language.connectLevels), name + ".txt",
                             connectLevelLines(connect)) &&
             ok;
    }
    ok = out.writeText(space + std::string(language.connectChapters), kTextExtension,
                       connectChapterFile(language)) &&
         ok;

    engine::log::info(code + ": " + std::to_string(lexicon->words().size()) + " words (" +
                      std::to_string(lexicon->commonCount()) + " common), Cross " +
                      std::to_string(cross.levels.size()) + " levels, Connect " +
                      std::to_string(connect.levels.size()) + " levels");
    return ok;
}

bool generateSearchPacks(const SearchLanguage& language, const GenerateOptions& options,
                         Output& out) {
    std::optional<Lexicon> lexicon = loadLexicon(language.letters, WORDGEN_DATA_DIR);
    if (!lexicon) return false;
    std::optional<WordNet> wordnet;
    if (language.letters.code == "us") {
        wordnet = WordNet::load(kWordNetFolder);
        if (!wordnet) return false;
    }
    std::vector<SearchPack> packs =
        generateSearch(language, *lexicon, wordnet ? &*wordnet : nullptr, options.seed);
    engine::log::info("Search " + std::string(language.file) + ": " + std::to_string(packs.size()) +
                      " packs");
    return out.writePackageFile("puzzles/" + std::string(language.file), searchPackText(packs));
}

bool generateRiddleData(const GenerateOptions& options, Output& out) {
    std::optional<Lexicon> english = loadLexicon(*findLanguage("us"), WORDGEN_DATA_DIR);
    std::optional<WordNet> wordnet = WordNet::load(kWordNetFolder);
    if (!english || !wordnet) return false;
    RiddleSet set = generateRiddle(*english, *wordnet, options.seed);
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
    Output out(options.root, options.password);
    std::vector<std::function<bool()>> tasks;
    for (const Language& l : languages())
        if (wanted(l.code)) tasks.push_back([&] { return generateLanguage(l, options, out); });
    for (const SearchLanguage& s : searchLanguages())
        if (wanted(s.letters.code))
            tasks.push_back([&] { return generateSearchPacks(s, options, out); });
    if (wanted("us")) tasks.push_back([&] { return generateRiddleData(options, out); });
    if (options.languages.empty()) tasks.push_back([&] { return writeSharedFiles(out); });
    if (tasks.empty()) {
        engine::log::error("No language matches the --lang list");
        return false;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    unsigned jobs = options.jobs > 0 ? static_cast<unsigned>(options.jobs)
                                     : std::max(1u, std::thread::hardware_concurrency());
    jobs = std::min<unsigned>(jobs, static_cast<unsigned>(tasks.size()));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < jobs; ++t)
        threads.emplace_back([&] {
            for (std::size_t i = next++; i < tasks.size(); i = next++)
                if (!tasks[i]()) ok = false;
        });
    for (std::thread& t : threads) t.join();
    engine::log::info("Wrote " + std::to_string(out.files().size()) + " files (" +
                      std::to_string(out.changed()) + " changed)");
    return ok;
}

}  // namespace wordgen
