/*
 * Turns a dictd dictionary into two lookups: from a headword to its translations and from a
 * translation back to its headwords. Loading reads both files, unpacks the entries and passes the
 * texts to fromText, which fills the index with byte ranges and then parses the indexed entries to
 * build the reverse map. The forward lookup stores no parsed results: it cuts the entry out of the
 * text and parses it again on each call. Both directions go through parseFreeDictEntry, so they
 * agree on what counts as a translation.
 */
#include "wordgen/translations.h"

#include <cctype>

#include <zlib.h>

#include "engine/core/log.h"
#include "wordgen/sources.h"

namespace wordgen {

namespace {

// dictd's numbers: base 64 over A-Z a-z 0-9 + /.
std::optional<std::size_t> base64Number(std::string_view text) {
    // The most significant digit comes first: "BA" is 1 * 64 + 0 = 64. Empty text gives 0, and one
    // character outside the alphabet refuses the whole number.
    std::size_t n = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= 'A' && c <= 'Z') digit = c - 'A';
        if (c >= 'a' && c <= 'z') digit = c - 'a' + 26;
        if (c >= '0' && c <= '9') digit = c - '0' + 52;
        if (c == '+') digit = 62;
        if (c == '/') digit = 63;
        if (digit < 0) return std::nullopt;
        n = n * 64 + static_cast<std::size_t>(digit);
    }
    return n;
}

std::optional<std::string> gunzip(const std::string& bytes) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // wrapper.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    char buffer[1 << 16];
    int status = Z_OK;
    // A cut-off input ends the loop too: with no bytes left inflate makes no progress and returns
    // Z_BUF_ERROR, not Z_OK.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        // avail_out is the room inflate left unused, so the difference is what this round wrote.
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    // Without a proper end of stream the text unpacked so far is dropped, so a damaged file yields
    // nothing rather than half a dictionary.
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

// The carriage return goes from the back so that lines ending in CR LF parse like the others.
std::string trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    return std::string(text);
}

// The part of speech of a grammar mark ("masc", "v, trans", "s", "prep").
WordPart markedPart(std::string_view mark) {
    // Without a comma find gives npos and the mark stays whole; "v, trans" becomes "v".
    mark = mark.substr(0, mark.find(','));
    if (mark == "masc" || mark == "fem" || mark == "neut" || mark == "s") return WordPart::Noun;
    if (mark == "v" || mark == "vt" || mark == "vi") return WordPart::Verb;
    if (mark == "prep" || mark == "conj" || mark == "pron" || mark == "art")
        return WordPart::Function;
    if (mark == "adj" || mark == "adv" || mark == "int" || mark == "num" || mark == "adjt")
        return WordPart::Other;
    return WordPart::Unknown;
}

}  // namespace

// Works line by line below the headword: a sense number is cut off, the rest is split at commas
// outside brackets, and each piece gives up its bracketed marks until the bare word is left.
std::vector<Translation> parseFreeDictEntry(const std::string& entry) {
    std::vector<Translation> out;
    // An entry of one line has no newline: the head is then the whole entry and the loop below
    // does not run.
    std::size_t start = entry.find('\n');
    // "abacus /ˈæbəkəs/ <s>": a mark on the English headword is the part of the whole entry.
    WordPart entryPart = WordPart::Unknown;
    {
        const std::string_view head = std::string_view(entry).substr(0, start);
        const std::size_t open = head.rfind('<');
        const std::size_t close = head.rfind('>');
        if (open != std::string_view::npos && close != std::string_view::npos && close > open)
            entryPart = markedPart(head.substr(open + 1, close - open - 1));
    }
    // start stands on the newline before the line to read, hence the start + 1 in the cuts below.
    while (start != std::string::npos && start < entry.size()) {
        std::size_t end = entry.find('\n', start + 1);
        if (end == std::string::npos) end = entry.size();
        std::string line = trimmed(std::string_view(entry).substr(start + 1, end - start - 1));
        start = end;
        // Examples, notes, synonyms and cross references follow the translations.
        if (line.empty() || line.front() == '"' || line.starts_with("Note:") ||
            line.starts_with("Synonym") || line.starts_with("see:"))
            continue;
        // "2. courir": a numbered sense.
        if (std::size_t dot = line.find(". "); dot != std::string::npos && dot <= 3 &&
                                               std::isdigit(static_cast<unsigned char>(line[0])))
            line = line.substr(dot + 2);
        std::size_t from = 0;
        while (from <= line.size()) {
            // A comma inside a grammar mark ("<v, trans>") separates no translations.
            std::size_t comma = from;
            // A comma splits outside brackets and before a space, so "1,5" stays in one piece.
            // Testing for <= 0 keeps the splitting alive after a stray closing bracket has taken
            // the depth below zero.
            int depth = 0;
            for (; comma < line.size(); ++comma) {
                const char c = line[comma];
                depth += c == '<' || c == '[' || c == '('   ? 1
                         : c == '>' || c == ']' || c == ')' ? -1
                                                            : 0;
                if (depth <= 0 && c == ',' && comma + 1 < line.size() && line[comma + 1] == ' ')
                    break;
            }
            std::string piece = line.substr(from, comma - from);
            // Steps over the comma and its space. After the last piece this is line.size() + 2,
            // which ends the loop.
            from = comma + 2;
            Translation t;
            t.part = entryPart;
            std::string word;
            // "[domestic] Hauspferd <neut> [zool.]": qualifiers and labels in brackets, the
            // grammar in angle brackets.
            for (std::size_t i = 0; i < piece.size();) {
                const char open = piece[i];
                if (open == '[' || open == '<' || open == '(') {
                    const char close = open == '[' ? ']' : open == '<' ? '>' : ')';
                    std::size_t shut = piece.find(close, i);
                    // A bracket that never closes takes the rest of the piece with it.
                    if (shut == std::string::npos) shut = piece.size();
                    const std::string inside = piece.substr(i + 1, shut - i - 1);
                    if (open == '<' && (inside == "masc" || inside == "fem" || inside == "neut"))
                        t.noun = true;
                    // A mark on the translation overrides the one from the headword line; an
                    // unknown mark leaves that in place. In a "<v>" entry a piece with "<neut>"
                    // becomes a noun.
                    if (open == '<' && markedPart(inside) != WordPart::Unknown)
                        t.part = markedPart(inside);
                    if (open == '[') t.labels += (t.labels.empty() ? "" : " ") + inside;
                    i = shut + 1;
                    continue;
                }
                word += piece[i++];
            }
            t.word = trimmed(word);
            // An inner space means a phrase, which is left out. "[domestic] Hauspferd <neut>" has
            // lost its brackets by now and passes as "Hauspferd".
            if (!t.word.empty() && t.word.find(' ') == std::string::npos) out.push_back(t);
        }
    }
    return out;
}

std::optional<FreeDict> FreeDict::load(const std::string& indexFile, const std::string& dictFile) {
    std::optional<std::string> index = readWholeFile(indexFile);
    std::optional<std::string> packed = readWholeFile(dictFile);
    // A missing file and one that does not unpack both end as an empty optional, so one test and
    // one log line cover them.
    std::optional<std::string> entries = packed ? gunzip(*packed) : std::nullopt;
    if (!index || !entries) {
        engine::log::error("Cannot read the FreeDict dictionary " + dictFile);
        return std::nullopt;
    }
    return fromText(*index, std::move(*entries));
}

FreeDict FreeDict::fromText(const std::string& index, std::string entries) {
    FreeDict d;
    d.entries_ = std::move(entries);
    std::size_t start = 0;
    while (start < index.size()) {
        std::size_t end = index.find('\n', start);
        if (end == std::string::npos) end = index.size();
        std::string_view line(index.data() + start, end - start);
        start = end + 1;
        const std::size_t tab1 = line.find('\t');
        // If the first tab is missing, tab1 + 1 wraps to 0 and this search is harmless; the next
        // line rejects both cases.
        const std::size_t tab2 = line.find('\t', tab1 + 1);
        if (tab1 == std::string_view::npos || tab2 == std::string_view::npos) continue;
        std::optional<std::size_t> offset = base64Number(line.substr(tab1 + 1, tab2 - tab1 - 1));
        std::optional<std::size_t> length = base64Number(line.substr(tab2 + 1));
        // A bad number costs this one line, and the rest of the index still loads.
        if (!offset || !length || *offset + *length > d.entries_.size()) continue;
        // A multimap keeps equal headwords in the order they were inserted, which is the order of
        // the index file.
        d.index_.emplace(std::string(line.substr(0, tab1)), std::make_pair(*offset, *length));
    }
    for (const auto& [headword, where] : d.index_)
        for (const Translation& t :
             parseFreeDictEntry(d.entries_.substr(where.first, where.second))) {
            std::vector<std::string>& heads = d.reverse_[t.word];
            // The index is walked in sorted order, so entries of one headword come in a row and
            // comparing with the last one added is enough to keep it from being listed twice.
            if (heads.empty() || heads.back() != headword) heads.push_back(headword);
        }
    return d;
}

const std::vector<std::string>& FreeDict::headwordsOf(const std::string& translation) const {
    // Static, so the reference returned for an unknown word stays valid. The other reference
    // points into this object's map and lives no longer than the object.
    static const std::vector<std::string> none;
    auto it = reverse_.find(translation);
    return it == reverse_.end() ? none : it->second;
}

std::vector<Translation> FreeDict::translations(const std::string& headword) const {
    std::vector<Translation> out;
    // A headword may have several index lines; their translations are joined in index order,
    // repeats included. The match is exact, letter case included.
    auto [first, last] = index_.equal_range(headword);
    for (auto it = first; it != last; ++it) {
        std::vector<Translation> some =
            parseFreeDictEntry(entries_.substr(it->second.first, it->second.second));
        out.insert(out.end(), some.begin(), some.end());
    }
    return out;
}

}  // namespace wordgen
