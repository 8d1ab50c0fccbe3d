#include "wordgen/sources.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "wordgen/text.h"

namespace wordgen {

namespace {

// Calls fn for every line without its line end.
template <class Fn>
void forEachLine(const std::string& text, Fn fn) {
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

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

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
        if (end != std::string_view::npos && line[end] == '/') {
            flags = line.substr(end + 1);
            flags = flags.substr(0, flags.find_first_of("\t "));
        }
        if (!stem.empty()) out.push_back({std::string(stem), true, std::string(flags)});
    });
    return out;
}

std::vector<RawEntry> parseDictIndex(const std::string& utf8) {
    std::vector<RawEntry> out;
    forEachLine(utf8, [&](std::string_view line) {
        std::string_view head = line.substr(0, line.find('\t'));
        // dictd keeps its own records ("00-database-info") in the index.
        if (!head.empty() && !head.starts_with("00")) out.push_back({std::string(head), true, {}});
    });
    return out;
}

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
        case SourceKind::WordList: return parseWordList(text, source.tier == Tier::Common);
        case SourceKind::Hunspell: {
            std::vector<RawEntry> entries = parseHunspell(text);
            for (RawEntry& e : entries) e.common = source.tier == Tier::Common;
            return entries;
        }
        case SourceKind::DictIndex: return parseDictIndex(text);
        case SourceKind::Edict: return parseEdict(text);
    }
    return std::nullopt;
}

}  // namespace wordgen
