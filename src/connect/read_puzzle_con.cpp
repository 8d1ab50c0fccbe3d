/*
 * Loads one language's levels, bonus words, special words and chapter names, and maps between
 * levels and chapters. Init runs initLanguage, which fills levelword, Dic and sDic, then computes
 * the longest letter set per chapter and reads the names; readGuan afterwards picks one level from
 * these shared tables. The chapter arithmetic depends on ShareClass::languenow, so that has to
 * match the language being loaded.
 */
#include "connect/read_puzzle_con.h"

#include <algorithm>
#include <stdexcept>

#include "cross/model/read_puzzle_cro.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "frame/state/device_link.h"
#include "frame/state/language_type.h"
#include "frame/util/text_split.h"

namespace {

constexpr const char* kSelectLanguageKey = "space_selectLanguage";
constexpr const char* kLanguageFolder = "SPACE\\Language\\";

engine::Engine& runningEngine() {
    engine::Engine* e = engine::Engine::current();
    if (!e) throw std::runtime_error("ReadPuzzle_Con: there is no running engine");
    return *e;
}

engine::Preferences& prefs() {
    return runningEngine().prefs();
}

bool isLanguage(int n) {
    return n >= 0 && n < ShareClass::kLanguageCount;
}

// A plain resource the load cannot go on without.
std::string loadPlain(const std::string& path) {
    std::optional<std::string> text = runningEngine().resources().loadText(path);
    if (!text) throw std::runtime_error("ReadPuzzle_Con: no text resource at '" + path + "'");
    return std::move(*text);
}

// Everything before the first '-', or the whole line when there is none. The result is a view,
// valid only while the line it came from lives unchanged.
std::string_view lettersOf(std::string_view line) {
    return line.substr(0, line.find('-'));
}

// An out-of-range number falls back to 0 for this read only; the preference itself is left as it
// is.
int storedLanguage() {
    int stored = prefs().getInt(kSelectLanguageKey, 0);
    if (!isLanguage(stored)) {
        engine::log::warning("ReadPuzzle_Con: stored Connect language " + std::to_string(stored) +
                             " has no row; English is used");
        stored = 0;
    }
    return stored;
}

}  // namespace

// Indexed by language number, in the same order as Langue. Moving a row changes which files a
// stored number loads.
const ReadPuzzle_Con::LanguageTable ReadPuzzle_Con::Country{
    "English\\en_wordlevels", "German\\de_wordlevels",     "French\\fr_wordlevels",
    "Italy\\it_wordlevels",   "Spain\\es_wordlevels",      "Holland\\nl_wordlevels",
    "Denmark\\dk_wordlevels", "Portuguesa\\po_wordlevels", "Polish\\pol_wordlevels",
    "Svenska\\se_wordlevels", "Hungary\\hu_wordlevels",    "Czech\\cs_wordlevels",
    "Norge\\no_wordlevels",   "Finland\\fi_wordlevels",    "Japanese\\jp_wordlevels",
    "Russian\\ru_wordlevels", "Thailand\\th_wordlevels"};
const ReadPuzzle_Con::LanguageTable ReadPuzzle_Con::Langue{
    "English\\English_chapter", "German\\de_chapters",     "French\\fr_chapters",
    "Italy\\it_chapters",       "Spain\\es_chapters",      "Holland\\nl_chapters",
    "Denmark\\dk_chapters",     "Portuguesa\\po_chapters", "Polish\\pol_chapters",
    "Svenska\\se_chapters",     "Hungary\\hu_chapters",    "Czech\\cs_chapters",
    "Norge\\no_chapters",       "Finland\\fi_chapters",    "Japanese\\jp_chapters",
    "Russian\\ru_chapters",     "Thailand\\th_chapters"};

std::vector<std::string> ReadPuzzle_Con::splitLines(std::string_view text) {
    return frame::splitLines(text);
}

std::vector<std::string> ReadPuzzle_Con::splitFields(std::string_view line) {
    return frame::split(line, '-');
}

void ReadPuzzle_Con::Init() {
    if (isInited) return;
    initLanguage(-1);
    // Set after the load, so a load that throws can be tried again by the next call.
    isInited = true;
}

void ReadPuzzle_Con::initLanguage(int n) {
    // An unknown row returns before anything is cleared, so the language already loaded stays
    // usable.
    if (n != -1 && !isLanguage(n)) {
        engine::log::error("ReadPuzzle_Con.initLanguage: no language row " + std::to_string(n));
        return;
    }
    // Only -1 sets languenow and syncs the progress. A caller that passes a row itself must have
    // set languenow already, because the chapter sizes and names are chosen by it.
    if (n == -1) {
        ShareClass::languageNow(storedLanguage());
        n = ShareClass::languenow;
        tongbujdu();
    }
    // initOther keeps the first entry for given letters, so leftovers of the previous language
    // would block new ones.
    Dic.clear();
    sDic.clear();
    if (n == 0)
        initEnglish();
    else
        initOther(n);
}

void ReadPuzzle_Con::tongbujdu() {
    engine::Preferences& p = prefs();
    const std::string nowl = ShareClass::NOWL();
    const std::string finishnum = ShareClass::FINISHNUM();
    // A language without its own counter starts from the finished count. After that the finished
    // count is only ever raised: a counter of 30 lifts 12 to 30, while a counter of 12 leaves 30
    // alone.
    if (!p.hasKey(nowl)) p.setInt(nowl, p.getInt(finishnum, 0));
    const int current = p.getInt(nowl, 0);
    if (p.getInt(finishnum, 0) < current) p.setInt(finishnum, current);
}

void ReadPuzzle_Con::initEnglish() {
    levelword = splitLines(loadPlain(ShareClass::language_level_words_path[0]));
    engine::log::info("levelword.Length:" + std::to_string(levelword.size()));
    auto fill = [](const std::string& path, std::unordered_map<std::string, std::string>& map) {
        for (const std::string& line : splitLines(loadPlain(path))) {
            std::vector<std::string> fields = splitFields(line);
            if (fields.size() < 2) {
                engine::log::warning("ReadPuzzle_Con: line without '-' skipped in '" + path +
                                     "': " + line);
                continue;
            }
            // A later line of the same letters replaces the earlier one.
            map[fields[0]] = std::move(fields[1]);
        }
    };
    fill(ShareClass::language_extra_words_path[0], Dic);
    fill(ShareClass::language_special_words_path[0], sDic);
    GuanWordMaxL();
    ReadChapter();
}

void ReadPuzzle_Con::initOther(int n) {
    const std::string path = kLanguageFolder + std::string(Country[static_cast<std::size_t>(n)]);
    // An unreadable archive reads as the empty text, so the load finds no level lines.
    levelword = splitLines(ReadPuzzle_Cro::readZipTxt(path));
    // Each line carries four fields. "abc-x-y-z" is cut to "abc-x" in levelword, the two-field
    // form readGuan hands on, while y goes to sDic and z to Dic under "abc".
    for (std::size_t i = 0; i < levelword.size(); ++i) {
        std::vector<std::string> fields = splitFields(levelword[i]);
        // A short line stops the whole load, because skipping it would shift the number of every
        // later level.
        if (fields.size() < 4)
            throw std::runtime_error("ReadPuzzle_Con: level " + std::to_string(i) + " of '" + path +
                                     "' has fewer than four fields: " + levelword[i]);
        std::string& letters = fields[0];
        levelword[i] = letters + "-" + fields[1];
        if (!fields[2].empty()) {
            // The first special word of some letters wins, and its later lines add no bonus words.
            if (sDic.contains(letters)) continue;
            sDic.emplace(letters, fields[2]);
        }
        // Reached when the line has no special word or the first one for its letters; an earlier
        // bonus entry is kept.
        if (!fields[3].empty() && !Dic.contains(letters)) Dic.emplace(letters, fields[3]);
    }
    GuanWordMaxL();
    ReadChapter();
}

// Needs levelword filled and languenow set. Adds one entry per chapter, in chapter order, so a
// page number can index Maxletter directly.
void ReadPuzzle_Con::GuanWordMaxL() {
    ShareClass::Maxletter.clear();
    const int chapters = ShareClass::Packnum();
    for (int k = 0; k < chapters; ++k) {
        const auto [first, count] = packValue(k);
        // Checked before the inner loop indexes levelword, so a file that is too short, even an
        // empty one, fails with a clear message.
        if (first + count > static_cast<int>(levelword.size()))
            throw std::runtime_error("ReadPuzzle_Con: chapter " + std::to_string(k) +
                                     " needs levels up to " + std::to_string(first + count) +
                                     " but the level file holds " +
                                     std::to_string(levelword.size()));
        std::size_t longest = 0;
        // Counts code points, not bytes: a Cyrillic letter takes two bytes in UTF-8 but is one
        // letter to the player.
        for (int g = first; g < first + count; ++g)
            longest = std::max(longest, engine::culture::codePointCount(
                                            lettersOf(levelword[static_cast<std::size_t>(g)])));
        ShareClass::Maxletter.push_back(static_cast<int>(longest));
    }
}

void ReadPuzzle_Con::ReadChapter() {
    const std::string path =
        kLanguageFolder +
        std::string(Langue[static_cast<std::size_t>(std::clamp(ShareClass::languenow, 0, 16))]);
    std::vector<std::string> lines = splitLines(loadPlain(path));
    // Empty pieces are kept, so "a,,b" gives three names and the later ones hold their positions.
    auto splitCommas = [](std::string_view line) {
        std::vector<std::string> names;
        std::size_t start = 0;
        for (;;) {
            std::size_t end = line.find(',', start);
            names.emplace_back(
                line.substr(start, end == std::string_view::npos ? end : end - start));
            if (end == std::string_view::npos) return names;
            start = end + 1;
        }
    };
    // The first line names the chapter groups. All later lines are joined into one list of chapter
    // names, so line breaks do not affect a chapter's index.
    title_ = lines.empty() ? std::vector<std::string>{} : splitCommas(lines[0]);
    Chapter.clear();
    for (std::size_t i = 1; i < lines.size(); ++i)
        for (std::string& name : splitCommas(lines[i])) Chapter.push_back(std::move(name));
    if (static_cast<int>(Chapter.size()) < ShareClass::Packnum())
        engine::log::warning("ReadPuzzle_Con: '" + path + "' names " +
                             std::to_string(Chapter.size()) + " chapters of " +
                             std::to_string(ShareClass::Packnum()));
}

void ReadPuzzle_Con::readGuan(int guan) {
    // Cleared first, so letters without a bonus or special entry do not keep those of the level
    // read before.
    moreW.reset();
    sW.reset();
    if (guan < 0) {
        engine::log::warning("ReadPuzzle_Con.readGuan: level " + std::to_string(guan) +
                             " read as level 0");
        guan = 0;
    }
    // Levels past the end repeat the last one.
    guan = std::min(guan, ShareClass::language_MaxGuan() - 1);
    if (guan >= static_cast<int>(levelword.size()))
        throw std::runtime_error("ReadPuzzle_Con.readGuan: level " + std::to_string(guan) +
                                 " is not loaded");
    puzzleW = levelword[static_cast<std::size_t>(guan)];
    // Both maps are keyed by letters rather than level number, so levels with the same letters
    // share their entries.
    const std::string letters(lettersOf(puzzleW));
    if (auto it = Dic.find(letters); it != Dic.end()) moreW = it->second;
    if (auto it = sDic.find(letters); it != sDic.end()) sW = it->second;
}

// Gives the zero-based first level and the level count of chapter n. The ranges join without gaps:
// in English chapter 49 starts at 20 * 49 - 45 = 935 with 20 levels, and chapter 50 at 40 * 50 -
// 1045 = 955.
std::array<int, 2> ReadPuzzle_Con::packValue(int n) {
    if (ShareClass::languenow == 0) {
        if (n < 2) return {5 * n, 5};
        if (n == 2) return {10, 10};
        if (n == 3) return {20, 15};
        if (n < 50) return {20 * n - 45, 20};
        return {40 * n - 1045, 40};
    }
    if (n < 1) return {0, 5};
    if (n < 17) return {10 * n - 5, 10};
    if (n < 27) return {20 * n - 175, 20};
    return {30 * n - 445, 30};
}

// The inverse of packValue, so the limits of both must change together. In English level 954 gives
// 919 / 20 + 4 = 49 and level 955 gives 50; in the other languages level 164 gives 16 and level
// 165 gives 17.
int ReadPuzzle_Con::packIndexOf(int guan) {
    if (ShareClass::languenow == 0) {
        if (guan < 10) return guan / 5;
        if (guan < 20) return 2;
        if (guan < 35) return 3;
        if (guan < 955) return (guan - 35) / 20 + 4;
        return (guan - 955) / 40 + 50;
    }
    if (guan < 5) return 0;
    if (guan < 165) return (guan - 5) / 10 + 1;
    if (guan < 365) return (guan - 165) / 20 + 17;
    return (guan - 365) / 30 + 27;
}

void ReadPuzzle_Con::InitLanguagePlayerPref() {
    engine::Preferences& p = prefs();
    // The device language is consulted only while no choice is stored, with English when there is
    // no device service; a later choice by the player is therefore kept.
    if (!p.hasKey(kSelectLanguageKey)) {
        std::string systemLanguage = "English";
        if (engine::DeviceServices* device = frame::DeviceLink::current())
            systemLanguage = device->system().systemLanguage();
        p.setInt(kSelectLanguageKey,
                 static_cast<int>(LoadingPageLanguageManager::firstStartLanguage(systemLanguage)));
    }
    ShareClass::languageNow(storedLanguage());
}
