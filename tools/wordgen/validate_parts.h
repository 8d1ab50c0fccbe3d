#pragma once
// The pieces of the resource validation: where a problem is, the checker that reads files
// through the running engine and collects problems, the word rules every game shares, and one
// check per game or shared file family.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "connect/read_puzzle_con.h"
#include "engine/engine.h"
#include "riddle/read_puzzle_rid.h"
#include "wordgen/blocklist.h"
#include "wordgen/languages.h"
#include "wordgen/search.h"
#include "wordgen/validate.h"

namespace wordgen {

// Where a problem is: the language (its Cross code; "" for files all languages share), the
// resource path and, when the problem is one level's, the level number as its game counts it
// (Cross from 1, Connect from 0).
struct Place {
    std::string language;
    std::string file;
    std::optional<int> level = std::nullopt;

    Place at(int levelNumber) const { return {language, file, levelNumber}; }
};

// The generator's records of one word list: its answers by rank and its blocklist.
struct WordRecords {
    std::map<std::u32string, int> ranking;  // empty when the record is missing
    Blocklist blocked;
};

class Checker {
public:
    Checker(engine::Engine& engine, ValidationReport& report, std::filesystem::path records)
        : engine_(engine), report_(report), recordsDir_(std::move(records)) {}

    // The records of a ranking (its file name: "de", "search-fr") and the blocklist of a Cross
    // code, read in `letters`' alphabet; a missing one is a problem, once.
    const WordRecords& records(const Language& letters, const std::string& ranking,
                               const std::string& blocklist);
    // An answer (in any case) is in the top of its language's ranking and not on the blocklist.
    void checkAnswer(const Place& place, const WordRecords& records, const std::u32string& word);
    // A bonus, extra or other word that may reach beyond the ranking: not on the blocklist.
    void checkAllowed(const Place& place, const WordRecords& records, const std::u32string& word);

    void fail(const Place& place, const std::string& what);
    // Adds, for each file whose problems were cut short, how many more it had.
    void finish();

    // Files read the way the games read them, each counted once as checked; a missing one is a
    // problem.
    bool present(const Place& place);
    std::optional<std::string> plain(const Place& place);
    // The archive's text, after checking its local headers, its password and that it holds no
    // byte order mark.
    std::optional<std::string> zipped(const Place& place);
    // A file of the app package's files folder ("puzzles/puzzle_en.pack").
    bool presentInPackage(const Place& place);

    // Runs a game's load: every warning and error it logs, and an exception that ends it, is a
    // problem at `place`. False when it ended with an exception.
    bool logged(const Place& place, const std::function<void()>& load);

private:
    engine::Engine& engine_;
    ValidationReport& report_;
    std::map<std::string, int> perFile_;  // problems per language and file
    std::filesystem::path recordsDir_;
    std::map<std::string, WordRecords> records_;
};

// The characters that separate the fields of the games' lists; no word may hold one.
inline constexpr std::u32string_view kForbidden = U"-;,| ";

// The games' list rules: lines split at CR and LF with the empty ones dropped, fields split at
// every separator with the empty ones kept.
inline std::vector<std::string> lines(std::string_view text) {
    return ReadPuzzle_Con::splitLines(text);
}
inline std::vector<std::string> split(std::string_view text, char separator) {
    return ReadPuzzle_Rid::split(text, separator);
}
// True when the wheel's letters spell the word, each letter used at most as often as it occurs.
bool spells(const std::u32string& wheel, const std::u32string& word);
// "'WHEEL' cannot spell 'WORD'".
std::string cannotSpell(const std::u32string& letters, const std::string& word);
// Why the text is no word of the language's game alphabet, or "" when it is one.
std::string wordProblem(const Language& language, const std::u32string& word, bool mayBeLower);

void checkCross(Checker& c, const Language& language);
void checkConnect(Checker& c, const Language& language);
void checkSearch(Checker& c, const SearchLanguage& language);
void checkRiddle(Checker& c);
void checkConfigs(Checker& c);
void checkLocalization(Checker& c);

}  // namespace wordgen
