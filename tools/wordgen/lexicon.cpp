/*
 * Turns dictionary entries into upper-case words of a language's game alphabet and keeps them with
 * marks for base form, answer and noun. A word's id is its place in the sorted list; a second
 * index by sorted letters finds what a set of letters can spell. loadLexicon runs the whole path:
 * it reads the sources, builds the Lexicon against the merged blocklist, then parses the
 * inflection rules and lets dropVerbForms demote inflected forms. The rules look up base forms in
 * the Lexicon, so it must be built first. Demotion changes marks alone: words and ids stay fixed
 * after construction.
 */
#include "wordgen/lexicon.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "wordgen/text.h"

namespace wordgen {

// All or nothing: a single letter that cannot be mapped empties the whole result, and callers read
// an empty string as "not a word".
std::u32string normalizeLetters(const Language& language, std::u32string_view entry) {
    std::u32string out;
    out.reserve(entry.size());
    for (char32_t c : entry) {
        char32_t u = upper(c);
        // Folded before the alphabet check, so "ёлка" and "елка" both become "ЕЛКА" and merge into
        // one word.
        if (language.script == Script::Cyrillic && u == U'Ё') u = U'Е';
        // Accents come off only where the alphabet lacks the accented letter, so letters a
        // language counts as its own survive.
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
    // Scripts other than these two must stay exempt: isVowel knows none of their letters, so
    // hasVowel would reject all their words.
    return language.script == Script::Cyrillic ||
           (language.script == Script::Latin && language.code != "cs");
}

// Expects letters already mapped by normalizeLetters: lower case is not recognised, and Ё is
// absent because it has become Е by then. Y counts as a vowel, so "RHYTHM" passes. The inflection
// rules use this test too.
bool isVowel(char32_t c) {
    constexpr std::u32string_view kVowels = U"AEIOUYÄÖÜÆØÅÁÉÍÓÚŐŰĄĘАЕИОУЫЭЮЯ";
    return kVowels.find(c) != std::u32string_view::npos;
}

bool hasVowel(std::u32string_view word) {
    return std::any_of(word.begin(), word.end(), isVowel);
}

}  // namespace

// The capitals have to be examined on the raw entry, because normalizeLetters turns everything to
// upper case.
std::u32string normalizeWord(const Language& language, std::u32string_view entry) {
    if (entry.empty()) return {};
    if (language.script == Script::Latin || language.script == Script::Cyrillic) {
        // A capital anywhere marks a name or an abbreviation, except that German capitalises
        // its nouns (a second capital still marks an abbreviation).
        for (std::size_t i = 0; i < entry.size(); ++i) {
            if (!isUpper(entry[i])) continue;
            // With capitalised nouns, "Haus" passes, "LKW" fails at its second letter, and a lone
            // capital fails through the size test.
            if (i == 0 && language.capitalisedNouns && entry.size() > 1) continue;
            return {};
        }
    }
    std::u32string word = normalizeLetters(language, entry);
    auto length = static_cast<int>(word.size());
    // Both bounds are inclusive. An empty result from normalizeLetters falls below any positive
    // minimum, so it needs no check of its own.
    if (length < language.minWordLength || length > language.maxWheel) return {};
    if (needsVowel(language) && !hasVowel(word)) return {};
    return word;
}

namespace {

// Japanese words written in kanji or katakana as the games spell them, in hiragana.
std::u32string reading(std::u32string_view entry) {
    const JapaneseReadings& readings = japaneseReadings();
    // The lookup uses the entry exactly as written. Without a reading the entry itself is
    // converted, and whatever then lies outside the alphabet makes normalizeLetters return an
    // empty string.
    auto it = readings.find(toUtf8(entry));
    return toHiragana(it != readings.end() ? toU32(it->second) : std::u32string(entry));
}

}  // namespace

// Avoids normalizeWord on purpose: a capitalised, very short or vowelless entry must still yield a
// spelling to block.
std::u32string blockedSpelling(const Language& language, std::u32string_view entry) {
    return normalizeLetters(language, language.script == Script::Hiragana ? reading(entry) : entry);
}

// For Japanese the capital and vowel tests of normalizeWord do not apply, which leaves the
// alphabet and the length.
std::u32string gameSpelling(const Language& language, std::u32string_view entry) {
    return normalizeWord(language, language.script == Script::Hiragana ? reading(entry) : entry);
}

// "STOP" and "POTS" both give "OPST". The order is by code point, and the letters passed to
// formable must be in that same order to match these keys.
std::u32string signatureOf(std::u32string_view word) {
    std::u32string s(word);
    std::sort(s.begin(), s.end());
    return s;
}

Lexicon::Lexicon(const Language& language, const std::vector<RawEntry>& entries,
                 const Blocklist& blocklist) {
    // Gathered over all entries that normalize to the same word. Each mark is set by any one entry
    // and never cleared, so the order of the sources does not matter.
    struct Marks {
        bool common = false;
        bool noun = false;
        bool function = false;
    };
    // The ordered map yields the words sorted and unique, which find's binary search relies on and
    // which makes the position usable as the id.
    std::map<std::u32string, Marks> merged;
    for (const RawEntry& e : entries) {
        std::u32string entry = toU32(e.text);
        std::u32string word = normalizeWord(language, entry);
        if (word.empty() || blocklist.blocks(word)) continue;
        // One shared character between the entry's flags and the language's noun flags is enough.
        const bool nounFlag = !language.nounFlags.empty() &&
                              e.flags.find_first_of(language.nounFlags) != std::string::npos;
        // A verb form still enters the lexicon, but not as a base form unless another entry of the
        // same spelling is common.
        bool common = e.common && !e.verbForm;
        // entry.front() exists here, since an empty entry normalizes to an empty word and was
        // skipped above.
        if (common && !language.nounFlags.empty() && isUpper(entry.front()) && !nounFlag)
            common = false;
        // German writes its nouns (and names, which no translation of a noun is) with a
        // capital; elsewhere the noun flags mark them.
        const bool noun = e.part == WordPart::Noun ||
                          (language.capitalisedNouns ? isUpper(entry.front())
                                                     : nounFlag && e.part == WordPart::Unknown);
        // The word may be moved into the map here, so nothing below may read it.
        Marks& marks = merged[std::move(word)];
        marks.common = marks.common || common;
        marks.noun = marks.noun || noun;
        marks.function = marks.function || e.part == WordPart::Function;
    }
    words_.reserve(merged.size());
    base_.reserve(merged.size());
    noun_.reserve(merged.size());
    for (auto& [word, marks] : merged) {
        words_.push_back(word);
        base_.push_back(marks.common ? 1 : 0);
        // "pendant" is a French noun too, but never the one a Search theme means.
        noun_.push_back(marks.noun && !marks.function ? 1 : 0);
        // Taken from the noun mark alone, even where a function word outweighs it: the question is
        // whether the dictionary marks nouns at all.
        knowsNouns_ = knowsNouns_ || marks.noun;
    }
    // Answers start as all base forms and remain a subset of them: setAnswers checks base_, and
    // keepBaseFormsIf clears both marks together.
    answer_ = base_;
    for (std::size_t i = 0; i < words_.size(); ++i)
        bySignature_[signatureOf(words_[i])].push_back(static_cast<int>(i));
}

// The word must already be in the game alphabet, as normalizeWord gives it; the comparison is
// exact.
int Lexicon::find(std::u32string_view word) const {
    auto it = std::lower_bound(words_.begin(), words_.end(), word);
    if (it == words_.end() || *it != word) return -1;
    return static_cast<int>(it - words_.begin());
}

std::size_t Lexicon::commonCount() const {
    return static_cast<std::size_t>(std::count(answer_.begin(), answer_.end(), 1));
}

// Replaces the earlier answers rather than adding to them. Unknown words and words that are not
// base forms are skipped, duplicates change nothing, and an empty list leaves no answers.
void Lexicon::setAnswers(const std::vector<std::u32string>& answers) {
    std::fill(answer_.begin(), answer_.end(), 0);
    for (const std::u32string& a : answers) {
        const int id = find(a);
        if (id >= 0 && base_[static_cast<std::size_t>(id)])
            answer_[static_cast<std::size_t>(id)] = 1;
    }
}

// Equal letters must stand next to each other. From "ABA" the grouping would make two separate
// groups of A, so the word "A" would be returned twice and keys such as "ABA" would match no
// sorted signature.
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
    // Chooses a count for group g, then recurses to the next group. "AAB" has the groups A x 2 and
    // B x 1, hence 3 * 2 = 6 keys: "", "B", "A", "AB", "AA", "AAB". No key repeats, so no id does
    // either, and the result needs no removal of duplicates.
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
            // The key keeps its letters from one count to the next, so each round adds just one
            // more; count 0 leaves the letter out.
            if (n > 0) key.push_back(groups[g].first);
            self(self, g + 1);
        }
        // Gives the caller back its own key, or its next count would build on this group's
        // letters.
        key.resize(mark);
    };
    visit(visit, 0);
    // The keys are not visited in id order, so the ascending order callers are promised is made
    // here.
    std::sort(out.begin(), out.end());
    return out;
}

// Sorts each line by its first telling mark: a colon makes it a setting, otherwise ">" makes it a
// rule, otherwise it is a listed form. The order of lines matters in one case: "plain flags:"
// affects the rules below it, not those above.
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
        // "flags: A B", "base: *ть", "keep: три", "bare: listed".
        auto words = [](std::string_view rest) {
            std::vector<std::string> list;
            std::size_t from = 0;
            while (from < rest.size()) {
                // Breaking at "\r" as well lets files with Windows line ends work. Runs of spaces
                // give no empty values, because an empty stretch is skipped.
                std::size_t stop = rest.find_first_of(" \r", from);
                if (stop == std::string_view::npos) stop = rest.size();
                if (stop > from) list.emplace_back(rest.substr(from, stop - from));
                from = stop + 1;
            }
            return list;
        };
        if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            // The key must match exactly from the start of the line; a line with any other key has
            // no effect.
            const std::string_view key = line.substr(0, colon);
            const std::vector<std::string> values = words(line.substr(colon + 1));
            for (const std::string& v : values) {
                if (key == "flags") out.verbFlags_.insert(v);
                if (key == "need") out.neededFlags_.insert(v);
                if (key == "plain flags") out.plainFlags_.insert(v);
                if (key == "keep") out.keep_.insert(normalize(toU32(v)));
                if (key == "bare" && v == "listed") out.bareNeedsList_ = true;
                const std::size_t star = v.find('*');
                // A pattern is kept as the letters before and after its star: "*remo" becomes the
                // pair "" and "REMO". Values without a star, such as "listed", stop here.
                if (star == std::string::npos || (key != "base" && key != "bare")) continue;
                (key == "base" ? out.baseEndings_ : out.bareEndings_)
                    .emplace_back(normalize(toU32(v.substr(0, star))),
                                  normalize(toU32(v.substr(star + 1))));
            }
            continue;
        }
        const std::size_t arrow = line.find('>');
        if (arrow == std::string_view::npos) {
            forms += std::string(line) + "\n";
            continue;
        }
        // Each side "prefix*suffix" or "prefix*middle*suffix"; the letters around the stars map
        // as the language's do. Returns the stars' count (0 = not a pattern).
        auto side = [&](std::string_view s, std::u32string& prefix, std::u32string& middle,
                        std::u32string& suffix) {
            while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
            while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
            const std::size_t star = s.find('*');
            if (star == std::string_view::npos) return 0;
            prefix = normalize(toU32(s.substr(0, star)));
            const std::size_t second = s.find('*', star + 1);
            if (second == std::string_view::npos) {
                suffix = normalize(toU32(s.substr(star + 1)));
                return 1;
            }
            middle = normalize(toU32(s.substr(star + 1, second - star - 1)));
            suffix = normalize(toU32(s.substr(second + 1)));
            return 2;
        };
        Rule rule;
        // For "ge*t > *en" the form side gives prefix "GE" and suffix "T", the base side an empty
        // prefix and suffix "EN", each with one star.
        const int stars = side(line.substr(0, arrow), rule.prefix, rule.middle, rule.suffix);
        const int baseStars =
            side(line.substr(arrow + 1), rule.basePrefix, rule.baseMiddle, rule.baseSuffix);
        rule.vowelChange = stars == 2;
        // Reads the plain flags seen so far, which is what limits the condition to the rules that
        // follow that line.
        rule.plainOnly = !out.plainFlags_.empty();
        // Both sides need the same number of stars, or there would be no way to carry the stem
        // over. A two-star rule also needs letters between its stars, since searching for an empty
        // middle would match at the end of every stem.
        if (stars > 0 && stars == baseStars && (stars == 1 || !rule.middle.empty()))
            out.rules_.push_back(std::move(rule));
    }
    out.forms_ = parseBlocklist(forms, normalize);
    return out;
}

// Undoes the rule: cuts the form's ends off the word, puts the base's ends on, and asks whether
// the result is a base form at this moment. The answer therefore changes once base forms are
// demoted.
bool Inflections::matches(const Rule& r, const std::u32string& word, const Lexicon& lexicon,
                          bool plain) const {
    if (r.plainOnly && !plain) return false;
    // The stem between the rule's ends keeps at least two letters.
    if (word.size() < r.prefix.size() + r.suffix.size() + r.middle.size() + 2 ||
        !word.starts_with(r.prefix) || !word.ends_with(r.suffix))
        return false;
    // The length check above keeps this unsigned subtraction from wrapping, as the prefix and
    // suffix cannot overlap.
    const std::u32string stem =
        word.substr(r.prefix.size(), word.size() - r.prefix.size() - r.suffix.size());
    auto isBase = [&](const std::u32string& base) {
        const int id = lexicon.find(base);
        return id >= 0 && lexicon.isBaseForm(id);
    };
    // "GESAGT" under "ge*t > *en" leaves the stem "SAG", so "SAGEN" is looked up.
    if (!r.vowelChange) return isBase(r.basePrefix + stem + r.baseSuffix);
    // The changed vowel is the stem's last: the letters after it are consonants.
    const std::size_t at = stem.rfind(r.middle);
    // The changed letters need at least one letter of the stem before them.
    if (at == std::u32string::npos || at == 0) return false;
    const std::u32string after = stem.substr(at + r.middle.size());
    if (std::any_of(after.begin(), after.end(), isVowel)) return false;
    // "SPRANG" under "*a* > *i*a" splits at its last A into "SPR" and "NG", and "SPR" + "I" + "NG"
    // + "A" gives "SPRINGA".
    return isBase(r.basePrefix + stem.substr(0, at) + r.baseMiddle + after + r.baseSuffix);
}

// The order decides conflicts: a listed form is a verb form even if "keep:" names it, while
// "keep:" overrules the rules.
bool Inflections::isVerbForm(const std::u32string& word, const Lexicon& lexicon, bool plain) const {
    if (forms_.blocks(word)) return true;
    if (keep_.count(word)) return false;
    return std::any_of(rules_.begin(), rules_.end(),
                       [&](const Rule& r) { return matches(r, word, lexicon, plain); });
}

// A stem without flags counts as plain, since there is no flag to object to.
bool Inflections::isPlain(const std::vector<std::string>& flags) const {
    return std::all_of(flags.begin(), flags.end(),
                       [&](const std::string& f) { return plainFlags_.count(f) != 0; });
}

// Decides from the flags and ending alone, without the lexicon. "keep:" is checked first and
// overrules all of it.
bool Inflections::isFlaggedForm(const std::u32string& word, const std::vector<std::string>& flags,
                                bool listed) const {
    if (keep_.count(word)) return false;
    auto endsAs = [&](const std::vector<std::pair<std::u32string, std::u32string>>& endings) {
        return std::any_of(endings.begin(), endings.end(), [&](const auto& ending) {
            // Strictly longer, so the two ends cannot overlap and the star stands for at least one
            // letter.
            return word.size() > ending.first.size() + ending.second.size() &&
                   word.starts_with(ending.first) && word.ends_with(ending.second);
        });
    };
    // Stems without flags are settled here; otherwise the test that all flags are verb flags would
    // hold for them with nothing to test.
    if (flags.empty()) return (bareNeedsList_ && !listed) || endsAs(bareEndings_);
    // One flag outside the verb flags is enough to spare the stem, as it shows another use of the
    // word.
    if (verbFlags_.empty() || !std::all_of(flags.begin(), flags.end(), [&](const std::string& f) {
            return verbFlags_.count(f) != 0;
        }))
        return false;
    if (!neededFlags_.empty() &&
        std::none_of(flags.begin(), flags.end(),
                     [&](const std::string& f) { return neededFlags_.count(f) != 0; }))
        return false;
    return !endsAs(baseEndings_);
}

// A missing list costs a warning and not the run: the result is then built from whatever was
// found, possibly from nothing.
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
    // Replaces what the caller's vector held. These lines are not yet in the game alphabet; the
    // mapping happens in the parse below.
    if (raw != nullptr) *raw = lines;
    return parseBlocklist(text,
                          [&](std::u32string_view e) { return blockedSpelling(language, e); });
}

// Works in two passes: the first sums up the flags of all stems per spelling, the second combines
// that with the rules for each base form.
void dropVerbForms(Lexicon& lexicon, const Language& language, const Inflections& forms,
                   std::span<const RawEntry> stems, FlagMode flagMode,
                   const std::set<std::u32string>& listed) {
    // Per word of the spelling dictionary: whether every stem that spells it is a verb form by
    // its flags, and whether every one carries only the plain flags.
    std::map<std::u32string, std::pair<bool, bool>> flagged;
    for (const RawEntry& stem : stems) {
        const std::u32string word = normalizeWord(language, toU32(stem.text));
        if (word.empty()) continue;
        const std::vector<std::string> flags = splitFlags(stem.flags, flagMode);
        const bool form =
            forms.hasFlagRules() && forms.isFlaggedForm(word, flags, listed.count(word) != 0);
        const bool plain = forms.isPlain(flags);
        auto [it, inserted] = flagged.emplace(word, std::make_pair(form, plain));
        // Both verdicts must hold for every stem of a spelling. A word listed once as a verb form
        // and once as something else ends as false, and so stays a base form as far as the flags
        // go.
        if (!inserted) it->second = {it->second.first && form, it->second.second && plain};
    }
    // Decided on the dictionary as it is, before any form leaves the base forms.
    std::set<std::u32string> verbForms;
    for (std::size_t i = 0; i < lexicon.words().size(); ++i) {
        const std::u32string& word = lexicon.words()[i];
        if (!lexicon.isBaseForm(static_cast<int>(i))) continue;
        auto marks = flagged.find(word);
        // A word that no stem spells counts as not plain, so the rules after "plain flags:" leave
        // it alone.
        const bool plain = marks != flagged.end() && marks->second.second;
        if (forms.isVerbForm(word, lexicon, plain) ||
            (marks != flagged.end() && marks->second.first))
            verbForms.insert(word);
    }
    // Applied in one go, because isVerbForm looks for base forms: demoting a base during the loop
    // would hide it from the forms still to be checked. Demoted words lose their answer mark too
    // but can still be found.
    lexicon.keepBaseFormsIf([&](const std::u32string& w) { return !verbForms.count(w); });
}

std::optional<Inflections> loadInflections(const Language& language, const WordInputs& inputs) {
    const std::string file =
        (inputs.data / "inflections" / (std::string(language.code) + ".txt")).string();
    const std::optional<std::string> text = readWholeFile(file);
    // No warning here, since a language may do without inflection rules; loadLexicon then skips
    // the demotion.
    if (!text) return std::nullopt;
    // Rule parts such as "t" are shorter than a word and may lack a vowel, so normalizeWord would
    // empty them.
    return Inflections::parse(*text,
                              [&](std::u32string_view e) { return normalizeLetters(language, e); });
}

// Any unreadable source ends the load, whereas missing blocklists or inflection rules do not.
std::optional<Lexicon> loadLexicon(const Language& language, const WordInputs& inputs,
                                   std::vector<std::string>* rawBlocklist) {
    std::vector<RawEntry> all;
    std::size_t stemsFrom = 0, stemsTo = 0;  // the spelling dictionary's entries in `all`
    FlagMode flagMode = FlagMode::Single;
    for (const Source& source : language.sources) {
        std::optional<std::vector<RawEntry>> entries = readSource(source);
        if (!entries) return std::nullopt;
        // The range is held as positions, not pointers, because `all` may reallocate as later
        // sources join it. It must be noted before the insertion below, while all.size() is still
        // the start of this source.
        if (source.kind == SourceKind::Hunspell && stemsTo == 0) {
            stemsFrom = all.size();
            stemsTo = all.size() + entries->size();
            const std::string dic(source.path);
            // The flag format comes from the file beside the dictionary, "x.aff" for "x.dic";
            // without it the mode stays Single.
            if (std::optional<std::string> aff =
                    readWholeFile(dic.substr(0, dic.rfind('.')) + ".aff"))
                flagMode = parseFlagMode(*aff);
        }
        all.insert(all.end(), std::make_move_iterator(entries->begin()),
                   std::make_move_iterator(entries->end()));
    }
    // `all` has to outlive this call unchanged: its texts and flags are read again below.
    Lexicon lexicon(language, all, loadBlocklist(language, inputs, rawBlocklist));
    if (const std::optional<Inflections> forms = loadInflections(language, inputs)) {
        // Words from every source outside the stem range. Rejected entries add an empty string,
        // which does no harm because dropVerbForms skips empty words before asking.
        std::set<std::u32string> listed;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (i < stemsFrom || i >= stemsTo)
                listed.insert(normalizeWord(language, toU32(all[i].text)));
        // Without a Hunspell source the range is 0 to 0 and the span empty, so just the listed
        // forms and the ending rules not tied to plain flags can demote a word.
        dropVerbForms(lexicon, language, *forms,
                      std::span<const RawEntry>(all.data() + stemsFrom, stemsTo - stemsFrom),
                      flagMode, listed);
    }
    return lexicon;
}

}  // namespace wordgen
