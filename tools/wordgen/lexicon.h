#pragma once
// The words of one language in its game alphabet, indexed by their letter multiset so the words a
// wheel of letters can spell are found by looking up each of its sub-multisets.

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "wordgen/blocklist.h"
#include "wordgen/languages.h"
#include "wordgen/sources.h"

namespace wordgen {

// The entry as a game word (upper case, accents per the language's rule), or "" when it is not
// one: a proper noun, an abbreviation, a letter outside the alphabet, a length the games do not
// use.
std::u32string normalizeWord(const Language& language, std::u32string_view entry);
// The same letter mapping without the proper-noun and length rules (for blocklist entries).
std::u32string normalizeLetters(const Language& language, std::u32string_view entry);

// A blocklist entry in the game alphabet: Japanese entries in kanji or katakana by their reading.
std::u32string blockedSpelling(const Language& language, std::u32string_view entry);
// A dictionary's spelling as a game word (normalizeWord), Japanese by its reading.
std::u32string gameSpelling(const Language& language, std::u32string_view entry);

// The letters sorted: the key of a multiset.
std::u32string signatureOf(std::u32string_view word);

class Lexicon {
public:
    Lexicon(const Language& language, const std::vector<RawEntry>& entries,
            const Blocklist& blocklist);

    const std::vector<std::u32string>& words() const { return words_; }  // sorted, unique
    // An answer: a base form that the language's answer ranking keeps (all base forms until
    // setAnswers is called). The other words are bonus words only.
    bool isCommon(int id) const { return answer_[static_cast<std::size_t>(id)] != 0; }
    bool isBaseForm(int id) const { return base_[static_cast<std::size_t>(id)] != 0; }
    // A common noun by the dictionary: its own description ("po:nom"), a German capital, or a
    // flag only nouns carry; and no function word of the same spelling. knowsNouns() says
    // whether the dictionary tells nouns apart at all.
    bool isNoun(int id) const { return noun_[static_cast<std::size_t>(id)] != 0; }
    bool knowsNouns() const { return knowsNouns_; }
    int find(std::u32string_view word) const;  // -1 when absent
    std::size_t commonCount() const;
    // Makes the base forms the test rejects bonus-only (English ones need a dictionary meaning).
    template <class Keep>
    void keepBaseFormsIf(Keep keep) {
        for (std::size_t i = 0; i < words_.size(); ++i)
            if (base_[i] && !keep(words_[i])) base_[i] = answer_[i] = 0;
    }
    // The answers from now on: those of the words that are base forms here.
    void setAnswers(const std::vector<std::u32string>& answers);

    // Ids (ascending) of the words spelled from a sub-multiset of the sorted letters with at least
    // minLength letters.
    std::vector<int> formable(std::u32string_view sortedLetters, int minLength) const;

private:
    std::vector<std::u32string> words_;
    std::vector<char> base_;
    std::vector<char> answer_;
    std::vector<char> noun_;
    bool knowsNouns_ = false;
    std::unordered_map<std::u32string, std::vector<int>> bySignature_;
};

// Verb forms, and case and plural forms, that a spelling dictionary lists as stems of their own,
// so that no crossing with it catches them: a file per language of
// - forms ("bin", "wody"; "stem*" as in the blocklists);
// - ending rules "pattern > base" ("ge*t > *en": "gesagt" is a form of "sagen" when "sagen" is a
//   base form of the dictionary), with a second star for a changed vowel ("*a* > *i*a":
//   "sprang" of "springa"; the second star holds no vowel); the rules after a "plain flags:"
//   line apply only to words whose stems carry no flag but these (a noun's own flags spare
//   "land" of "linda");
// - "flags:" the stem flags of verb forms: a stem whose flags are all among them is a verb form
//   ("пей/B") and one of them is among the "need:" flags where that line is given, unless the
//   word ends as a "base:" pattern says ("*ть");
// - "keep:" words no rule makes a verb form (a word of another part that the dictionary gave
//   the verb's flags, or that a rule's base only happens to fit), and words that are base forms
//   of their own although the stemmer also finds them a form of a commoner word (French "fils",
//   a form of "fil" too);
// - "bare: listed": a stem without flags is a base form only when the language's full word
//   list holds it too (Spanish lists irregular forms so: "suelen"); "bare: *remo": a stem
//   without flags that ends so is a verb form (Italian: "daremo").
class Inflections {
public:
    // Lines in the language's alphabet by `normalize`; "#" starts a comment.
    static Inflections parse(std::string_view text,
                             const std::function<std::u32string(std::u32string_view)>& normalize);

    // `plain`: whether the word's stems carry only the "plain flags:".
    bool isVerbForm(const std::u32string& word, const Lexicon& lexicon, bool plain = true) const;
    bool isPlain(const std::vector<std::string>& flags) const;

    // Whether a stem of the spelling dictionary, in the game alphabet, with these flags (as the
    // dictionary writes them, split) is a verb form by the flag rules; `listed`: the full word
    // list holds the word.
    bool isFlaggedForm(const std::u32string& word, const std::vector<std::string>& flags,
                       bool listed) const;
    bool keeps(const std::u32string& word) const { return keep_.count(word) != 0; }
    bool hasFlagRules() const {
        return !verbFlags_.empty() || bareNeedsList_ || !bareEndings_.empty();
    }

private:
    struct Rule {
        std::u32string prefix, suffix;          // of the form
        std::u32string basePrefix, baseSuffix;  // of the base it comes from
        bool vowelChange = false;               // a middle star each side
        std::u32string middle, baseMiddle;      // the changed letters
        bool plainOnly = false;                 // after "plain flags:"
    };
    bool matches(const Rule& rule, const std::u32string& word, const Lexicon& lexicon,
                 bool plain) const;

    Blocklist forms_;
    std::vector<Rule> rules_;
    std::set<std::string> verbFlags_;
    std::set<std::string> neededFlags_;
    std::set<std::string> plainFlags_;
    std::vector<std::pair<std::u32string, std::u32string>> baseEndings_;  // prefix, suffix
    std::vector<std::pair<std::u32string, std::u32string>> bareEndings_;
    std::set<std::u32string> keep_;
    bool bareNeedsList_ = false;
};

// The language's rules in the data folder (inflections/<code>.txt); nullopt when it has none.
std::optional<Inflections> loadInflections(const Language& language, const WordInputs& inputs);

// The language's blocklist: our own list in the data folder merged with the naughty-words list
// of the language (`npmDir` holds the npm packages; a missing list is logged). `raw` receives the
// merged lines as written, for the validation's record.
Blocklist loadBlocklist(const Language& language, const WordInputs& inputs,
                        std::vector<std::string>* raw = nullptr);

// Makes the verb forms among the lexicon's base forms bonus words only: those the rules find, and
// those every stem of the spelling dictionary `stems` (whose flags `flagMode` splits) spelling
// them is one by its flags; `listed` holds the words of the language's full word list.
void dropVerbForms(Lexicon& lexicon, const Language& language, const Inflections& forms,
                   std::span<const RawEntry> stems, FlagMode flagMode,
                   const std::set<std::u32string>& listed);

// Reads every source of the language, its blocklist and its verb forms (which stay bonus words);
// nullopt (logged) when a source is missing.
std::optional<Lexicon> loadLexicon(const Language& language, const WordInputs& inputs,
                                   std::vector<std::string>* rawBlocklist = nullptr);

}  // namespace wordgen
