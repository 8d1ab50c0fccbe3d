/*
 * Loads WordNet's index, data and exception files into memory and answers questions about words
 * from them. The index leads from a lemma to offsets, and each offset is a byte position in the
 * data text of the same part of speech, so a synset's line is parsed only when a query needs it.
 * For glosses, an inflected word is first reduced to its lemmas, whose offsets then give the
 * definitions that end up in the JSON. Sense queries such as lexFile and nounBelow take the lemma
 * as spelled and rely on its first offset. The parts are held in the order noun, verb, adjective,
 * adverb, and several methods address them by that number.
 */
#include "wordgen/meanings.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "wordgen/sources.h"

namespace wordgen {

namespace {

// A word that ends in `suffix` gets `ending` in its place: {"ies", "y"} makes "pony" out of
// "ponies".
struct Rule {
    const char* suffix;
    const char* ending;
};

// WordNet's morphological rules (morphy) per part of speech.
const std::vector<Rule>& rulesFor(const std::string& part) {
    // Several rules can match one word: "boxes" gives "boxe" by the first rule and "box" by the
    // third. Wrong guesses do no harm, since baseForms keeps only forms found in the index. The
    // order here is the order in which the bases, and so their meanings, come out.
    static const std::vector<Rule> noun = {{"s", ""},      {"ses", "s"},   {"xes", "x"},
                                           {"zes", "z"},   {"ches", "ch"}, {"shes", "sh"},
                                           {"men", "man"}, {"ies", "y"}};
    static const std::vector<Rule> verb = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                                           {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
    static const std::vector<Rule> adjective = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};
    // Adverbs end up here: they are found only as spelled or through the exception list.
    static const std::vector<Rule> none;
    if (part == "noun") return noun;
    if (part == "verb") return verb;
    if (part == "adjective") return adjective;
    return none;
}

// Splits at spaces, taking a run of them as one, so "a  b " gives {"a", "b"}. The pieces are views
// into the line's text and must not outlive it.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t j = line.find(' ', i);
        if (j == std::string_view::npos) j = line.size();
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// Calls fn for each line that is neither empty nor indented, including a last line without a
// newline. The view points into `text`, so fn must copy whatever it keeps.
template <class Fn>
void forEachLine(const std::string& text, Fn fn) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.front() != ' ') fn(line);  // the licence header is indented
        start = end + 1;
    }
}

}  // namespace

std::optional<WordNet> WordNet::load(const std::string& folder) {
    WordNet wn;
    // The order is part of the contract: lexFile and nounBelow take noun as 0 and verb as 1, and
    // commonestPart returns these positions. The second name is the one used in the file names.
    const std::pair<const char*, const char*> files[] = {
        {"noun", "noun"}, {"verb", "verb"}, {"adjective", "adj"}, {"adverb", "adv"}};
    for (const auto& [name, file] : files) {
        Part part;
        part.name = name;
        std::optional<std::string> index = readWholeFile(folder + "/index." + file);
        std::optional<std::string> data = readWholeFile(folder + "/data." + file);
        if (!index || !data) {
            engine::log::error("WordNet files are missing in " + folder +
                               " (package wordnet-base)");
            return std::nullopt;
        }
        forEachLine(*index, [&](std::string_view line) {
            // lemma pos synset_cnt p_cnt [ptr...] sense_cnt tagsense_cnt offsets...
            auto f = fields(line);
            if (f.size() < 4) return;
            const std::size_t synsets = std::stoul(std::string(f[2]));
            const std::size_t pointers = std::stoul(std::string(f[3]));
            // Position of the first offset: four leading fields, the pointer symbols, then two
            // counts. For "cat n 2 1 @ 2 1 00000100 00000200" it is 4 + 1 + 2 = 7, so f[6] is the
            // tagged count 1 and the offsets start at f[7]. The size test below keeps f[first - 1]
            // inside a short line.
            const std::size_t first = 4 + pointers + 2;
            if (first <= f.size())
                part.tagged.emplace(std::string(f[0]),
                                    std::atoi(std::string(f[first - 1]).c_str()));
            std::vector<std::size_t> offsets;
            // Offsets stay in file order, which WordNet sorts by how frequent the sense is; that
            // is why other methods take the front one as the main sense.
            for (std::size_t k = first; k < f.size() && offsets.size() < synsets; ++k)
                offsets.push_back(std::stoul(std::string(f[k])));
            // emplace keeps the first entry if a lemma should occur twice.
            part.index.emplace(std::string(f[0]), std::move(offsets));
        });
        // The exception list is optional, unlike the index and data: without it only the suffix
        // rules find base forms. A line holds the inflected form and then one or more bases, and
        // repeated lines add to the same entry.
        if (std::optional<std::string> exc = readWholeFile(folder + "/" + file + ".exc")) {
            forEachLine(*exc, [&](std::string_view line) {
                auto f = fields(line);
                for (std::size_t k = 1; k < f.size(); ++k)
                    part.exceptions[std::string(f[0])].emplace_back(f[k]);
            });
        }
        // The text is kept whole and unchanged, because the offsets count bytes from its start.
        part.data = std::move(*data);
        wn.parts_.push_back(std::move(part));
    }
    return wn;
}

// Candidates are tried in the order word itself, exceptions, suffix rules. `add` lets through only
// lemmas of this part and drops repeats, so callers can look up each result with index.at without
// it throwing.
std::vector<std::string> WordNet::baseForms(const Part& part, const std::string& word) const {
    std::vector<std::string> out;
    auto add = [&](const std::string& w) {
        if (part.index.count(w) && std::find(out.begin(), out.end(), w) == out.end())
            out.push_back(w);
    };
    add(word);
    if (auto it = part.exceptions.find(word); it != part.exceptions.end())
        for (const std::string& base : it->second) add(base);
    for (const Rule& r : rulesFor(part.name)) {
        std::string_view suffix = r.suffix;
        // The word must be longer than the suffix, so that something is left of it. "hoping"
        // yields both "hope" and "hop" when both are lemmas, as every matching rule is applied.
        if (word.size() > suffix.size() && word.ends_with(suffix))
            add(word.substr(0, word.size() - suffix.size()) + r.ending);
    }
    return out;
}

// Cuts the definition out of a synset's data line: from `... | a small animal; "it ran"` comes "a
// small animal". An offset past the end or a line without the " | " separator gives an empty
// string, which callers treat as no meaning.
std::string WordNet::gloss(const Part& part, std::size_t offset) const {
    if (offset >= part.data.size()) return {};
    std::size_t end = part.data.find('\n', offset);
    std::string_view line(part.data.data() + offset,
                          (end == std::string::npos ? part.data.size() : end) - offset);
    std::size_t bar = line.find(" | ");
    if (bar == std::string_view::npos) return {};
    std::string_view text = line.substr(bar + 3);
    // The quoted examples follow the definition after "; \"".
    if (std::size_t quote = text.find("; \""); quote != std::string_view::npos)
        text = text.substr(0, quote);
    // Text that opens with a quote holds an example and no definition before it.
    if (!text.empty() && text.front() == '"') return {};
    while (!text.empty() && (text.back() == ' ' || text.back() == ';')) text.remove_suffix(1);
    return std::string(text);
}

std::vector<PartOfSpeechMeanings> WordNet::meanings(const std::string& word,
                                                    std::size_t perPart) const {
    std::vector<PartOfSpeechMeanings> out;
    for (const Part& part : parts_) {
        PartOfSpeechMeanings group{part.name, {}};
        for (const std::string& base : baseForms(part, word)) {
            for (std::size_t offset : part.index.at(base)) {
                // The limit counts over all base forms of the part. The break leaves only the
                // inner loop, but each later base stops here at once too.
                if (group.meanings.size() >= perPart) break;
                std::string g = gloss(part, offset);
                // Different synsets or bases can give the same wording, which is listed once.
                if (!g.empty() && std::find(group.meanings.begin(), group.meanings.end(), g) ==
                                      group.meanings.end())
                    group.meanings.push_back(std::move(g));
            }
        }
        if (!group.meanings.empty()) out.push_back(std::move(group));
    }
    return out;
}

int WordNet::lexFile(const std::string& lemma, bool verb) const {
    const Part& part = parts_[verb ? 1 : 0];
    auto it = part.index.find(lemma);
    if (it == part.index.end() || it->second.empty()) return -1;
    // The first offset is the most frequent sense.
    const std::size_t offset = it->second.front();
    if (offset >= part.data.size()) return -1;
    // "offset lex_filenum ss_type ..."
    std::size_t space = part.data.find(' ', offset);
    if (space == std::string::npos) return -1;
    // atoi skips nothing but the number itself: in "00000100 05 n 01" it starts after the first
    // space and stops at the next, giving 5.
    return std::atoi(part.data.c_str() + space + 1);
}

// Any negative part asks all of them; a number past the last part is simply not a lemma.
bool WordNet::isLemma(const std::string& word, int part) const {
    if (part >= 0)
        return part < static_cast<int>(parts_.size()) &&
               parts_[static_cast<std::size_t>(part)].index.count(word) != 0;
    return std::any_of(parts_.begin(), parts_.end(),
                       [&](const Part& p) { return p.index.count(word) != 0; });
}

// Results come in part order, and a base shared by two parts appears once. The word itself is left
// out even when it is a lemma, so an uninflected word often gives an empty list.
std::vector<std::string> WordNet::lemmasOf(const std::string& word) const {
    std::vector<std::string> out;
    for (const Part& part : parts_)
        for (const std::string& base : baseForms(part, word))
            if (base != word && std::find(out.begin(), out.end(), base) == out.end())
                out.push_back(base);
    return out;
}

int WordNet::commonestLexFile(const std::string& lemma) const {
    const int part = commonestPart(lemma);
    // Adjectives and adverbs make no topic.
    return part == 0 || part == 1 ? lexFile(lemma, part == 1) : -1;
}

// Walks upwards from the lemma's first noun sense, depth first, until it meets the first sense of
// a root. Synsets are compared by offset, so a lemma that shares its synset with a root counts as
// below it. A root that is not a noun lemma is dropped, and an unknown lemma gives false.
bool WordNet::nounBelow(const std::string& lemma, const std::vector<std::string>& roots) const {
    const Part& nouns = parts_[0];
    auto first = [&](const std::string& w) -> std::optional<std::size_t> {
        auto it = nouns.index.find(w);
        if (it == nouns.index.end() || it->second.empty()) return std::nullopt;
        return it->second.front();
    };
    std::vector<std::size_t> targets;
    for (const std::string& r : roots)
        if (std::optional<std::size_t> o = first(r)) targets.push_back(*o);
    std::optional<std::size_t> start = first(lemma);
    if (!start) return false;
    std::vector<std::size_t> stack = {*start};
    std::vector<std::size_t> seen;
    while (!stack.empty()) {
        const std::size_t offset = stack.back();
        stack.pop_back();
        if (std::find(targets.begin(), targets.end(), offset) != targets.end()) return true;
        // A synset can have several hypernyms whose paths meet again higher up, so visited offsets
        // are skipped to avoid repeated work and endless loops.
        if (std::find(seen.begin(), seen.end(), offset) != seen.end() ||
            offset >= nouns.data.size())
            continue;
        seen.push_back(offset);
        // "offset lex_filenum ss_type w_cnt (word lex_id)... p_cnt (symbol offset pos st)..."
        std::size_t end = nouns.data.find('\n', offset);
        std::string_view line(nouns.data.data() + offset,
                              (end == std::string::npos ? nouns.data.size() : end) - offset);
        // The gloss is cut off so that its words can't be taken for pointer fields; without a
        // separator the whole line stays.
        line = line.substr(0, line.find(" | "));
        const std::vector<std::string_view> f = fields(line);
        if (f.size() < 4) continue;
        // WordNet writes the word count in hexadecimal, so "0a" means ten, while the pointer count
        // below is decimal. Each word takes two fields: with one word, the pointer count is at 4 +
        // 2 * 1 = 6.
        const std::size_t words = std::strtoul(std::string(f[3]).c_str(), nullptr, 16);
        std::size_t at = 4 + 2 * words;
        if (at >= f.size()) continue;
        const std::size_t pointers = std::strtoul(std::string(f[at]).c_str(), nullptr, 10);
        ++at;
        // Each pointer takes four fields, hence the step. Only "@" (hypernym) and "@i" (instance
        // hypernym) lead upwards; the rest are passed over. The bound stops the loop on a line
        // shorter than its count says.
        for (std::size_t k = 0; k < pointers && at + 1 < f.size(); ++k, at += 4)
            if (f[at] == "@" || f[at] == "@i")
                stack.push_back(std::strtoul(std::string(f[at + 1]).c_str(), nullptr, 10));
    }
    return false;
}

// Adds up the counts of all parts; an unknown lemma and one never tagged both give 0.
int WordNet::taggedSenses(const std::string& lemma) const {
    int n = 0;
    for (const Part& part : parts_)
        if (auto it = part.tagged.find(lemma); it != part.tagged.end()) n += it->second;
    return n;
}

int WordNet::commonestPart(const std::string& lemma) const {
    // Noun first, so a tie keeps the noun sense.
    int bestPart = -1, bestTagged = -1;
    for (int p = 0; p < static_cast<int>(parts_.size()); ++p) {
        const Part& part = parts_[static_cast<std::size_t>(p)];
        auto it = part.tagged.find(lemma);
        if (it == part.tagged.end()) continue;
        // Starting from -1 lets a lemma with a count of 0 still win a part. The strict comparison
        // keeps the earlier part: noun 3 and verb 3 give 0, noun 0 and verb 2 give 1.
        if (it->second > bestTagged) {
            bestTagged = it->second;
            bestPart = p;
        }
    }
    return bestPart;
}

std::string meaningsJson(const WordNet& wordnet, const std::vector<std::string>& upperWords,
                         std::size_t* covered) {
    // The ordered variant keeps keys as inserted; the plain one would sort them.
    nlohmann::ordered_json root = nlohmann::ordered_json::array();
    std::size_t n = 0;
    for (const std::string& word : upperWords) {
        // The lookup needs lower case, but the output keeps the word as it was given.
        std::string lowerWord = word;
        for (char& c : lowerWord)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto groups = wordnet.meanings(lowerWord, 3);
        if (groups.empty()) continue;
        ++n;
        nlohmann::ordered_json parts = nlohmann::ordered_json::array();
        for (const auto& g : groups)
            parts.push_back({{"PartOfSpeech", g.partOfSpeech}, {"MeaningList", g.meanings}});
        root.push_back({{"Word", word}, {"PartOfSpeechMeanings", std::move(parts)}});
    }
    if (covered != nullptr) *covered = n;
    return root.dump() + "\n";
}

}  // namespace wordgen
