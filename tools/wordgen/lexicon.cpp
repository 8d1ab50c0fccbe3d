#include "wordgen/lexicon.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "wordgen/text.h"

namespace wordgen {

std::u32string normalizeLetters(const Language& language, std::u32string_view entry) {
    std::u32string out;
    out.reserve(entry.size());
    for (char32_t c : entry) {
        char32_t u = upper(c);
        if (language.script == Script::Cyrillic && u == U'Ё') u = U'Е';
        if (!isAlphabetLetter(language, u) && language.stripAccents) u = baseLetter(u);
        if (!isAlphabetLetter(language, u)) return {};
        out.push_back(u);
    }
    return out;
}

namespace {

// Entries without a vowel are abbreviations ("dept", "стр"); Czech is spared, where "prst" and
// "vlk" are words.
bool needsVowel(const Language& language) {
    return language.script == Script::Cyrillic ||
           (language.script == Script::Latin && language.code != "cs");
}

bool hasVowel(std::u32string_view word) {
    constexpr std::u32string_view kVowels = U"AEIOUYÄÖÜÆØÅÁÉÍÓÚŐŰĄĘАЕИОУЫЭЮЯ";
    return std::any_of(word.begin(), word.end(),
                       [&](char32_t c) { return kVowels.find(c) != std::u32string_view::npos; });
}

}  // namespace

std::u32string normalizeWord(const Language& language, std::u32string_view entry) {
    if (entry.empty()) return {};
    if (language.script == Script::Latin || language.script == Script::Cyrillic) {
        // A capital anywhere marks a name or an abbreviation, except that German capitalises
        // its nouns (a second capital still marks an abbreviation).
        for (std::size_t i = 0; i < entry.size(); ++i) {
            if (!isUpper(entry[i])) continue;
            if (i == 0 && language.capitalisedNouns && entry.size() > 1) continue;
            return {};
        }
    }
    std::u32string word = normalizeLetters(language, entry);
    auto length = static_cast<int>(word.size());
    if (length < language.minWordLength || length > language.maxWheel) return {};
    if (needsVowel(language) && !hasVowel(word)) return {};
    return word;
}

namespace {

// Japanese words written in kanji or katakana as the games spell them, in hiragana.
std::u32string reading(std::u32string_view entry) {
    const JapaneseReadings& readings = japaneseReadings();
    auto it = readings.find(toUtf8(entry));
    return toHiragana(it != readings.end() ? toU32(it->second) : std::u32string(entry));
}

}  // namespace

std::u32string blockedSpelling(const Language& language, std::u32string_view entry) {
    return normalizeLetters(language, language.script == Script::Hiragana ? reading(entry) : entry);
}

std::u32string gameSpelling(const Language& language, std::u32string_view entry) {
    return normalizeWord(language, language.script == Script::Hiragana ? reading(entry) : entry);
}

std::u32string signatureOf(std::u32string_view word) {
    std::u32string s(word);
    std::sort(s.begin(), s.end());
    return s;
}

Lexicon::Lexicon(const Language& language, const std::vector<RawEntry>& entries,
                 const Blocklist& blocklist) {
    std::map<std::u32string, bool> merged;
    for (const RawEntry& e : entries) {
        std::u32string entry = toU32(e.text);
        std::u32string word = normalizeWord(language, entry);
        if (word.empty() || blocklist.blocks(word)) continue;
        bool common = e.common && !e.verbForm;
        if (common && !language.nounFlags.empty() && isUpper(entry.front()) &&
            e.flags.find_first_of(language.nounFlags) == std::string::npos)
            common = false;
        auto [it, inserted] = merged.emplace(std::move(word), common);
        if (!inserted && common) it->second = true;
    }
    words_.reserve(merged.size());
    base_.reserve(merged.size());
    for (auto& [word, common] : merged) {
        words_.push_back(word);
        base_.push_back(common ? 1 : 0);
    }
    answer_ = base_;
    for (std::size_t i = 0; i < words_.size(); ++i)
        bySignature_[signatureOf(words_[i])].push_back(static_cast<int>(i));
}

int Lexicon::find(std::u32string_view word) const {
    auto it = std::lower_bound(words_.begin(), words_.end(), word);
    if (it == words_.end() || *it != word) return -1;
    return static_cast<int>(it - words_.begin());
}

std::size_t Lexicon::commonCount() const {
    return static_cast<std::size_t>(std::count(answer_.begin(), answer_.end(), 1));
}

void Lexicon::setAnswers(const std::vector<std::u32string>& answers) {
    std::fill(answer_.begin(), answer_.end(), 0);
    for (const std::u32string& a : answers) {
        const int id = find(a);
        if (id >= 0 && base_[static_cast<std::size_t>(id)])
            answer_[static_cast<std::size_t>(id)] = 1;
    }
}

std::vector<int> Lexicon::formable(std::u32string_view letters, int minLength) const {
    // Distinct letters with their counts; every choice of a count per letter is a sub-multiset.
    std::vector<std::pair<char32_t, int>> groups;
    for (char32_t c : letters) {
        if (!groups.empty() && groups.back().first == c)
            ++groups.back().second;
        else
            groups.emplace_back(c, 1);
    }
    std::vector<int> out;
    std::u32string key;
    auto visit = [&](auto&& self, std::size_t g) -> void {
        if (g == groups.size()) {
            if (static_cast<int>(key.size()) < minLength) return;
            auto it = bySignature_.find(key);
            if (it != bySignature_.end())
                out.insert(out.end(), it->second.begin(), it->second.end());
            return;
        }
        const std::size_t mark = key.size();
        for (int n = 0; n <= groups[g].second; ++n) {
            if (n > 0) key.push_back(groups[g].first);
            self(self, g + 1);
        }
        key.resize(mark);
    };
    visit(visit, 0);
    std::sort(out.begin(), out.end());
    return out;
}

Inflections Inflections::parse(
    std::string_view text, const std::function<std::u32string(std::u32string_view)>& normalize) {
    Inflections out;
    std::string forms;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        const std::size_t arrow = line.find('>');
        if (arrow == std::string_view::npos) {
            forms += std::string(line) + "\n";
            continue;
        }
        // Each side "prefix*suffix"; the letters around the star map as the language's do.
        auto side = [&](std::string_view s, std::u32string& prefix, std::u32string& suffix) {
            while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
            while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
            const std::size_t star = s.find('*');
            if (star == std::string_view::npos) return false;
            prefix = normalize(toU32(s.substr(0, star)));
            suffix = normalize(toU32(s.substr(star + 1)));
            return true;
        };
        Rule rule;
        if (side(line.substr(0, arrow), rule.prefix, rule.suffix) &&
            side(line.substr(arrow + 1), rule.basePrefix, rule.baseSuffix))
            out.rules_.push_back(std::move(rule));
    }
    out.forms_ = parseBlocklist(forms, normalize);
    return out;
}

bool Inflections::isVerbForm(const std::u32string& word, const Lexicon& lexicon) const {
    if (forms_.blocks(word)) return true;
    for (const Rule& r : rules_) {
        // The stem between the rule's ends keeps at least two letters.
        if (word.size() < r.prefix.size() + r.suffix.size() + 2 || !word.starts_with(r.prefix) ||
            !word.ends_with(r.suffix))
            continue;
        const std::u32string stem =
            word.substr(r.prefix.size(), word.size() - r.prefix.size() - r.suffix.size());
        const int id = lexicon.find(r.basePrefix + stem + r.baseSuffix);
        if (id >= 0 && lexicon.isBaseForm(id)) return true;
    }
    return false;
}

Blocklist loadBlocklist(const Language& language, const WordInputs& inputs,
                        std::vector<std::string>* raw) {
    std::vector<std::string> lines;
    const std::string own =
        (inputs.data / "blocklist" / (std::string(language.code) + ".txt")).string();
    if (std::optional<std::string> text = readWholeFile(own)) {
        std::size_t start = 0;
        while (start < text->size()) {
            std::size_t end = text->find('\n', start);
            if (end == std::string::npos) end = text->size();
            lines.push_back(text->substr(start, end - start));
            start = end + 1;
        }
    } else {
        engine::log::warning("No blocklist for '" + std::string(language.code) + "' at " + own);
    }
    const std::filesystem::path naughty =
        inputs.npm / "naughty-words" / (std::string(language.isoCode) + ".json");
    if (std::optional<std::vector<std::string>> list = readJsonStrings(naughty.string())) {
        lines.push_back("# naughty-words (CC-BY-4.0)");
        for (std::string& entry : *list) {
            // Entries of several words can never be one game word.
            if (entry.find(' ') != std::string::npos) continue;
            // Its own stem marks would widen an entry to every word it starts.
            while (!entry.empty() && entry.back() == '*') entry.pop_back();
            lines.push_back(std::move(entry));
        }
    } else {
        engine::log::warning("No naughty-words list for '" + std::string(language.code) + "' at " +
                             naughty.string());
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    if (raw != nullptr) *raw = lines;
    return parseBlocklist(text,
                          [&](std::u32string_view e) { return blockedSpelling(language, e); });
}

std::optional<Lexicon> loadLexicon(const Language& language, const WordInputs& inputs,
                                   std::vector<std::string>* rawBlocklist) {
    std::vector<RawEntry> all;
    for (const Source& source : language.sources) {
        std::optional<std::vector<RawEntry>> entries = readSource(source);
        if (!entries) return std::nullopt;
        all.insert(all.end(), std::make_move_iterator(entries->begin()),
                   std::make_move_iterator(entries->end()));
    }
    Lexicon lexicon(language, all, loadBlocklist(language, inputs, rawBlocklist));
    const std::string formsFile =
        (inputs.data / "inflections" / (std::string(language.code) + ".txt")).string();
    if (std::optional<std::string> text = readWholeFile(formsFile)) {
        const Inflections forms = Inflections::parse(
            *text, [&](std::u32string_view e) { return normalizeLetters(language, e); });
        // Decided on the dictionary as it is, before any form leaves the base forms.
        std::set<std::u32string> verbForms;
        for (std::size_t i = 0; i < lexicon.words().size(); ++i)
            if (lexicon.isBaseForm(static_cast<int>(i)) &&
                forms.isVerbForm(lexicon.words()[i], lexicon))
                verbForms.insert(lexicon.words()[i]);
        lexicon.keepBaseFormsIf([&](const std::u32string& w) { return !verbForms.count(w); });
    }
    return lexicon;
}

}  // namespace wordgen
