/*
 * Turns the files of installed dictionaries and word lists into RawEntry records. readSource loads
 * a file as bytes, converts it to UTF-8 by the encoding its Source declares, and passes the text
 * to the parser for its kind, which walks it with forEachLine. The flag helpers work as a pair:
 * parseFlagMode reads the mode from the affix text, and splitFlags needs that mode to cut a stem's
 * flags. Japanese readings take their own path from the EDICT file into a table kept for the whole
 * run.
 */
#include "wordgen/sources.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "wordgen/text.h"

namespace wordgen {

namespace {

// Calls fn for every line without its line end.
template <class Fn>
void forEachLine(const std::string& text, Fn fn) {
    // The views point into text, so fn must copy what it keeps. A last line without a newline is
    // still delivered, but a closing newline adds no empty one: "a\n\nb\n" gives "a", "" and "b".
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        fn(line);
        start = end + 1;
    }
}

// The part of speech in a stem line's description, by the two conventions our dictionaries use.
WordPart describedPart(std::string_view line) {
    // "po:" is tried first and "CAT=" only when it is absent, since the two markers differ in
    // length and skip must match the one found.
    std::size_t at = line.find("po:");
    std::size_t skip = 3;
    if (at == std::string_view::npos) {
        at = line.find("CAT=");
        skip = 4;
    }
    if (at == std::string_view::npos) return WordPart::Unknown;
    std::string_view part = line.substr(at + skip);
    // The value ends at the first delimiter, so "CAT=nc,G=m]" gives "nc"; with no delimiter it
    // runs to the end of the line.
    part = part.substr(0, part.find_first_of(" ,]\t"));
    // "nom" and "nc" are common nouns ("np", a proper noun, is none for the games).
    if (part == "nom" || part == "nc") return WordPart::Noun;
    // A bare "v" must match exactly, while the numbered classes match as prefixes, so a value like
    // "var" is not taken for a verb.
    if (part == "v" || part.starts_with("v1") || part.starts_with("v2") || part.starts_with("v3") ||
        part.starts_with("v0"))
        return WordPart::Verb;
    // French "mg" (a grammatical word), "prep", "cjsub", "det...", "pro..."; Portuguese "prep",
    // "con", "art" and the pronouns "p...".
    static constexpr std::string_view kFunction[] = {"mg",   "prep", "cj",   "det",  "pro",
                                                     "prn",  "con",  "cp",   "art",  "pind",
                                                     "pdem", "prel", "ppes", "ppos", "pint"};
    // These are prefixes, so "cj" also covers "cjsub".
    for (std::string_view f : kFunction)
        if (part.starts_with(f)) return WordPart::Function;
    // The line does carry a description, but of another class, such as "np". Unknown is kept for
    // lines with no description at all.
    return WordPart::Other;
}

}  // namespace

// Without a FLAG line the mode stays Single. An unrecognised value changes nothing, and if several
// lines are recognised the last one wins.
FlagMode parseFlagMode(const std::string& affText) {
    FlagMode mode = FlagMode::Single;
    forEachLine(affText, [&](std::string_view line) {
        if (!line.starts_with("FLAG ")) return;
        std::string_view value = line.substr(5);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        // Cuts off whatever follows the value, so "FLAG long # note" still compares equal to
        // "long".
        value = value.substr(0, value.find_first_of(" \t"));
        if (value == "long") mode = FlagMode::Long;
        if (value == "num") mode = FlagMode::Numeric;
        if (value == "UTF-8") mode = FlagMode::Utf8;
    });
    return mode;
}

// Cuts from left to right by a width n found anew for each flag. "AaBb" gives "Aa" and "Bb" in
// Long mode, but four flags in Single mode.
std::vector<std::string> splitFlags(std::string_view flags, FlagMode mode) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < flags.size()) {
        std::size_t n = 1;
        if (mode == FlagMode::Long) n = 2;
        if (mode == FlagMode::Utf8) {
            const auto lead = static_cast<unsigned char>(flags[i]);
            // The lead byte tells the length of the UTF-8 sequence: 0xC3 is below 0xE0, so "é"
            // takes 2 bytes. substr shortens a sequence cut off by the end of the text.
            n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        }
        if (mode == FlagMode::Numeric) {
            // Here n is the distance to the next comma or to the end, and it is 0 between two
            // adjacent commas.
            n = flags.find(',', i);
            n = (n == std::string_view::npos ? flags.size() : n) - i;
        }
        if (n > 0) out.emplace_back(flags.substr(i, n));
        // The extra 1 steps over the comma and keeps the loop moving when n is 0. For "12,,7" i
        // goes 0, 3, 4, 6, and the flags are "12" and "7".
        i += n + (mode == FlagMode::Numeric ? 1 : 0);
    }
    return out;
}

// Binary mode leaves line ends and non-UTF-8 bytes as they are. An empty file gives an empty
// string, not nullopt: inserting nothing sets the fail bit on buffer, while only in is tested.
std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

// The folders are macros fixed at build time, and their order must follow the fields of
// WordInputs.
WordInputs defaultInputs() {
    return {WORDGEN_DATA_DIR, WORDGEN_NPM_DIR, WORDGEN_CACHE_DIR};
}

std::optional<std::vector<std::string>> readJsonStrings(const std::string& path) {
    std::optional<std::string> text = readWholeFile(path);
    if (!text) return std::nullopt;
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // check turns into nullopt.
    nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
    if (value.is_discarded() || !value.is_array()) return std::nullopt;
    std::vector<std::string> out;
    // Items that are not strings are passed over without failing the file: ["a", 1, "b"] gives two
    // strings.
    for (const auto& item : value)
        if (item.is_string()) out.push_back(item.get<std::string>());
    return out;
}

// Picks one reading per line and gives it to each writing on that line. "言葉;詞 [ことば(P);けとば] /word/"
// maps both 言葉 and 詞 to ことば.
JapaneseReadings parseEdictReadings(const std::string& utf8) {
    JapaneseReadings out;
    bool first = true;
    forEachLine(utf8, [&](std::string_view line) {
        if (first) {
            first = false;
            return;
        }
        const std::size_t slash = line.find(" /");
        if (slash == std::string_view::npos) return;
        const std::string_view head = line.substr(0, slash);
        const std::size_t open = head.find(" [");
        const std::size_t close = head.find(']');
        // With no " [" open is npos, so the whole head counts as writings and reading stays empty.
        std::string_view writings = head.substr(0, open);
        std::string reading;
        if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
            // Readings are ';'-separated, a common one marked "(P)".
            std::string_view readings = head.substr(open + 2, close - open - 2);
            std::string firstReading;
            std::size_t start = 0;
            // Stops at the first common reading; firstReading is the fallback when none is marked.
            // "あす;あした(P)" gives あした, "あす;あした" gives あす.
            while (start <= readings.size() && reading.empty()) {
                std::size_t end = readings.find(';', start);
                if (end == std::string_view::npos) end = readings.size();
                std::string_view r = readings.substr(start, end - start);
                const bool common = r.find("(P)") != std::string_view::npos;
                // The notes in parentheses may go only after common has been read from them.
                r = r.substr(0, r.find('('));
                if (firstReading.empty()) firstReading = std::string(r);
                if (common) reading = std::string(r);
                start = end + 1;
            }
            if (reading.empty()) reading = firstReading;
        }
        // emplace leaves an existing key alone, so the earliest line that has a writing decides
        // its reading; assigning instead would let the last one win.
        std::size_t start = 0;
        while (start <= writings.size()) {
            std::size_t end = writings.find(';', start);
            if (end == std::string_view::npos) end = writings.size();
            std::string_view w = writings.substr(start, end - start);
            w = w.substr(0, w.find('('));
            // A word written in kana only is its own reading.
            if (!w.empty()) out.emplace(std::string(w), reading.empty() ? std::string(w) : reading);
            start = end + 1;
        }
    });
    return out;
}

// The table is built on the first call, and a failure is kept too: if the file cannot be read,
// later calls get the same empty table without another try.
const JapaneseReadings& japaneseReadings() {
    static const JapaneseReadings readings = [] {
        // Relies on "jp" being a known language whose first source is the EDICT file in EUC-JP.
        const Source& edict = findLanguage("jp")->sources.front();
        std::optional<std::string> bytes = readWholeFile(std::string(edict.path));
        if (!bytes) {
            engine::log::error("EDICT (package edict) cannot be read for the Japanese readings");
            return JapaneseReadings{};
        }
        return parseEdictReadings(convertToUtf8(*bytes, "EUC-JP"));
    }();
    return readings;
}

// A line is taken whole, inner spaces included. The list itself carries no marks, so the caller
// decides common for all its entries.
std::vector<RawEntry> parseWordList(const std::string& utf8, bool common) {
    std::vector<RawEntry> out;
    forEachLine(utf8, [&](std::string_view line) {
        if (!line.empty()) out.push_back({std::string(line), common, {}});
    });
    return out;
}

std::vector<RawEntry> parseHunspell(const std::string& utf8) {
    std::vector<RawEntry> out;
    bool first = true;
    forEachLine(utf8, [&](std::string_view line) {
        if (first) {  // the entry count
            first = false;
            return;
        }
        // "stem/FLAGS<TAB>morphology"; a '\/' would be a literal slash, which no word keeps.
        std::size_t end = line.find_first_of("/\t ");
        std::string_view stem = line.substr(0, end);
        std::string_view flags;
        // Flags exist only if the slash is the first delimiter. "chat/S.\tpo:nom" gives the stem
        // "chat" and the flags "S."; a slash later in the description is ignored.
        if (end != std::string_view::npos && line[end] == '/') {
            flags = line.substr(end + 1);
            flags = flags.substr(0, flags.find_first_of("\t "));
        }
        if (stem.empty()) return;
        RawEntry entry{std::string(stem), true, std::string(flags)};
        entry.part = describedPart(line);
        // In "cubra [$cobrir$CAT=v,...]" the text between the dollar signs is "cobrir", which
        // differs from the stem, so verbForm is set. The line of "cobrir" itself names its own
        // stem and stays false.
        if (std::size_t at = line.find("[$"); at != std::string_view::npos) {
            const std::size_t close = line.find('$', at + 2);
            if (close != std::string_view::npos && line.substr(close).starts_with("$CAT=v"))
                entry.verbForm = line.substr(at + 2, close - at - 2) != stem;
        }
        out.push_back(std::move(entry));
    });
    return out;
}

// The headword is the text before the first tab, or the whole line without one. Each entry is
// marked common, whatever the source's tier.
std::vector<RawEntry> parseDictIndex(const std::string& utf8) {
    std::vector<RawEntry> out;
    forEachLine(utf8, [&](std::string_view line) {
        std::string_view head = line.substr(0, line.find('\t'));
        // dictd keeps its own records ("00-database-info") in the index.
        if (!head.empty() && !head.starts_with("00")) out.push_back({std::string(head), true, {}});
    });
    return out;
}

// Gives the readings rather than the kanji writings: "犬 [いぬ] /dog/(P)/" yields いぬ, marked common.
// A reading shared by several lines appears once for each of them.
std::vector<RawEntry> parseEdict(const std::string& utf8) {
    std::vector<RawEntry> out;
    bool first = true;
    forEachLine(utf8, [&](std::string_view line) {
        if (first) {  // the file's own header entry
            first = false;
            return;
        }
        std::size_t slash = line.find(" /");
        if (slash == std::string_view::npos) return;
        std::string_view head = line.substr(0, slash);
        // The mark is looked for among the glosses, so all readings of a line share it; a "(P)"
        // behind a single reading is only cut off below.
        bool common = line.find("/(P)/") != std::string_view::npos;
        std::string_view readings = head;
        std::size_t open = head.find('[');
        std::size_t close = head.find(']');
        if (open != std::string_view::npos && close != std::string_view::npos && close > open)
            readings = head.substr(open + 1, close - open - 1);
        // Several readings are separated by ';', each possibly marked "(P)".
        std::size_t start = 0;
        while (start <= readings.size()) {
            std::size_t end = readings.find(';', start);
            if (end == std::string_view::npos) end = readings.size();
            std::string_view r = readings.substr(start, end - start);
            if (std::size_t paren = r.find('('); paren != std::string_view::npos)
                r = r.substr(0, paren);
            while (!r.empty() && r.back() == ' ') r.remove_suffix(1);
            if (!r.empty()) out.push_back({std::string(r), common, {}});
            start = end + 1;
        }
    });
    return out;
}

// Only an unreadable file gives nullopt. If iconv lacks the character set the text is empty, and
// so is the list of entries.
std::optional<std::vector<RawEntry>> readSource(const Source& source) {
    std::optional<std::string> bytes = readWholeFile(std::string(source.path));
    if (!bytes) {
        engine::log::error("Word source '" + std::string(source.path) + "' (package " +
                           std::string(source.package) + ") cannot be read");
        return std::nullopt;
    }
    std::string text;
    switch (source.encoding) {
        case Encoding::Utf8: text = std::move(*bytes); break;
        case Encoding::Latin1: text = latin1ToUtf8(*bytes); break;
        case Encoding::Latin2: text = convertToUtf8(*bytes, "ISO-8859-2"); break;
        case Encoding::EucJp: text = convertToUtf8(*bytes, "EUC-JP"); break;
    }
    switch (source.kind) {
        case SourceKind::WordList: return parseWordList(text, source.tier == Tier::BaseForms);
        case SourceKind::Hunspell: {
            std::vector<RawEntry> entries = parseHunspell(text);
            // Replaces the mark parseHunspell set on each entry, as only the source knows its
            // tier. DictIndex and Edict entries keep their parser's marks.
            for (RawEntry& e : entries) e.common = source.tier == Tier::BaseForms;
            return entries;
        }
        case SourceKind::DictIndex: return parseDictIndex(text);
        case SourceKind::Edict: return parseEdict(text);
    }
    return std::nullopt;
}

}  // namespace wordgen
