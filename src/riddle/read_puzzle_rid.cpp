/*
 * Loads the level texts once and serves them one level at a time through the shared strings word
 * and linec. Init has to succeed first; readGuan then picks a level's line and upper-cases its
 * answers and rows. ischoul looks for the lottery word in whatever word holds, so it must follow
 * readGuan for the same level. levelFault calls readGuan itself and therefore replaces the level
 * that was loaded.
 */
#include "riddle/read_puzzle_rid.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "frame/state/device_link.h"
#include "frame/util/text_split.h"
#include "riddle/value_obj.h"

namespace {

constexpr const char* kLottoLevelKey = "choujL";
constexpr const char* kPuzzleFile = "Cindermoss/Level/puzzle";

// The line of level guan in the puzzle file, as a reader of the file counts it.
std::string puzzleLine(int guan) {
    return "line " + std::to_string(guan + 1) + " of " + kPuzzleFile;
}

// Empty text passes, so callers have to check the length themselves.
bool lettersOnly(const std::u32string& text) {
    for (char32_t c : text)
        if (c < U'A' || c > U'Z') return false;
    return true;
}

std::string loadFile(const engine::Engine& engine, const std::string& path) {
    std::optional<std::string> text = engine.resources().loadText(path);
    // Thrown rather than logged here, so that one missing file makes Init drop the whole load.
    if (!text) throw std::runtime_error("no text resource at '" + path + "'");
    return std::move(*text);
}

std::string systemLanguage(const engine::Engine& engine) {
    // The running device's answer wins; the configured language is only the fallback when no
    // device services are linked.
    if (engine::DeviceServices* device = frame::DeviceLink::current())
        return device->system().systemLanguage();
    return engine.settings().device.systemLanguage;
}

// India's zone is UTC+5:30: only the whole hours of the offset count.
bool indiaPrices(engine::Engine& engine) {
    const auto offset = engine.world().clock().utcOffset();
    // The cast drops the minutes, so 5:30 becomes 5, as would any other offset from 5:00 up to
    // 5:59.
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(offset).count();
    return hours == 5 && systemLanguage(engine) == "English";
}

std::optional<int> parseLevel(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars does not accept a leading plus, so one is removed by hand. " +12 " gives 12,
    // while "12a", blank text and a number too large for int give nothing.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A bad lottery line costs that one level its wheel, not the whole game its levels.
std::map<int, std::string> parseLottery(const std::vector<std::string>& lines) {
    std::map<int, std::string> lottery;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = ReadPuzzle_Rid::split(line, ';');
        // front() is valid even for a line without a separator, because split keeps empty fields
        // and so yields at least one.
        const std::optional<int> level = parseLevel(fields.front());
        if (fields.size() < 2 || !level) {
            engine::log::warning("ReadPuzzle_Rid: lottery line '" + line +
                                 "' is not \"level;WORD\" and is skipped");
            continue;
        }
        // emplace leaves an existing entry alone, which is how the first word wins.
        if (!lottery.emplace(*level, fields[1]).second)
            engine::log::warning("ReadPuzzle_Rid: level " + std::to_string(*level) +
                                 " has a second lottery word '" + fields[1] +
                                 "'; the first is kept");
    }
    return lottery;
}

std::size_t letterCount(std::string_view text) {
    // Counts code points, not bytes, so a letter stored in several bytes still counts as one.
    return engine::culture::toCodePoints(text).size();
}

}  // namespace

std::vector<std::string> ReadPuzzle_Rid::splitLines(std::string_view text) {
    return frame::splitLines(text);
}

std::vector<std::string> ReadPuzzle_Rid::split(std::string_view text, char separator) {
    return frame::split(text, separator);
}

void ReadPuzzle_Rid::Init() {
    if (isInited) return;
    engine::Engine* engine = engine::Engine::current();
    if (!engine) {
        engine::log::error("ReadPuzzle_Rid.Init: there is no running engine");
        return;
    }
    // Everything is read before anything is kept, so a failed load leaves no half of it behind.
    try {
        std::vector<std::string> puzzles = splitLines(loadFile(*engine, kPuzzleFile));
        std::vector<std::string> topics = splitLines(loadFile(*engine, "Cindermoss/Level/themes"));
        std::vector<std::string> layouts = splitLines(loadFile(*engine, "Cindermoss/Level/pailie"));
        std::map<int, std::string> lottery =
            parseLottery(splitLines(loadFile(*engine, "Cindermoss/Level/chouj")));
        // From here on the results are only moved into place, after every load and parse has
        // succeeded.
        levelword = std::move(puzzles);
        themes = std::move(topics);
        pailie = std::move(layouts);
        choudic = std::move(lottery);
    } catch (const std::exception& e) {
        engine::log::error(std::string("ReadPuzzle_Rid.Init: ") + e.what());
        return;
    }
    isindia = indiaPrices(*engine);
    // Set last, so each earlier return leaves the next call free to try again.
    isInited = true;
}

bool ReadPuzzle_Rid::readGuan(int guan) {
    // Cleared before any check, so a failed read cannot leave the previous level's answers in
    // place.
    word.clear();
    linec.clear();
    if (guan < 0 || static_cast<std::size_t>(guan) >= levelword.size()) {
        engine::log::error("ReadPuzzle_Rid.readGuan: no level " + std::to_string(guan) + " among " +
                           std::to_string(levelword.size()) + " levels");
        return false;
    }
    const std::vector<std::string> fields = split(levelword[static_cast<std::size_t>(guan)], ';');
    if (fields.size() < 3) {
        // The line itself may be any bytes: it is named, not quoted.
        engine::log::error("ReadPuzzle_Rid.readGuan: level " + std::to_string(guan) + " (" +
                           puzzleLine(guan) + ") has no answers and rows");
        return false;
    }
    // Field 0 is the free text and is skipped; fields after the third are ignored.
    word = engine::culture::toUpper(fields[1]);
    linec = engine::culture::toUpper(fields[2]);
    return true;
}

std::string ReadPuzzle_Rid::levelFault(int guan, int columns, int rows) {
    const std::string where = puzzleLine(guan);
    if (!readGuan(guan)) return where + " has no answers and rows";
    const std::vector<std::string> lines = split(linec, ',');
    // The row count is checked first, then each row's width and letters, then the answers; the
    // first problem found is the one returned. Lower-case letters in the file pass, since readGuan
    // has already upper-cased them.
    if (static_cast<int>(lines.size()) != rows)
        return where + " has " + std::to_string(lines.size()) + " rows, not " +
               std::to_string(rows);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string letters = engine::culture::toCodePoints(lines[i]);
        if (static_cast<int>(letters.size()) != columns || !lettersOnly(letters))
            return where + ": row " + std::to_string(i + 1) + " is not " + std::to_string(columns) +
                   " letters A to Z";
    }
    std::size_t total = 0;
    for (const std::string& answer : split(word, ',')) {
        const std::u32string letters = engine::culture::toCodePoints(answer);
        if (letters.empty() || !lettersOnly(letters))
            return where + ": an answer is not letters A to Z";
        total += letters.size();
    }
    // A board of 3 columns and 4 rows needs answers adding up to 12 letters. This compares totals
    // only, not which letters they are.
    if (static_cast<int>(total) != columns * rows)
        return where + ": the answers hold " + std::to_string(total) + " letters for " +
               std::to_string(columns * rows) + " cells";
    return {};
}

bool ReadPuzzle_Rid::ischoul(int guan) {
    // Reset before any return, so a level without a due word does not keep the previous level's
    // glow.
    ValueObj::cnum = -1;
    engine::Engine* engine = engine::Engine::current();
    const int triggered = engine ? engine->prefs().getInt(kLottoLevelKey, 0) : 0;
    // With nothing stored the value is 0, so level 0 never has a word due.
    if (triggered >= guan) return false;
    const auto entry = choudic.find(guan);
    if (entry == choudic.end()) return false;
    int offset = 0;
    for (const std::string& answer : split(word, ',')) {
        const int length = static_cast<int>(letterCount(answer));
        // The lottery word is compared as stored against upper-cased answers, so it has to be in
        // capitals to match. For answers CAT,HORSE,DOG and the word HORSE, cnum becomes 3 and
        // cleng 5.
        if (answer == entry->second) {
            ValueObj::cleng = length;
            ValueObj::cnum = offset;
            break;
        }
        offset += length;
    }
    // Still true when the word is not among the answers; cnum then stays -1 and nothing glows.
    return true;
}
