#pragma once
// The words of one language in its game alphabet, indexed by their letter multiset so the words a
// wheel of letters can spell are found by looking up each of its sub-multisets.

#include <functional>
#include <optional>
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
    std::unordered_map<std::u32string, std::vector<int>> bySignature_;
};

// Verb forms that a spelling dictionary lists as stems of their own, so that no crossing with it
// catches them: a file per language of forms ("bin"; "stem*" as in the blocklists) and ending
// rules "pattern > base" ("ge*t > *en": "gesagt" is a form of "sagen" when "sagen" is a base
// form of the dictionary).
class Inflections {
public:
    // Lines in the language's alphabet by `normalize`; "#" starts a comment.
    static Inflections parse(std::string_view text,
                             const std::function<std::u32string(std::u32string_view)>& normalize);

    bool isVerbForm(const std::u32string& word, const Lexicon& lexicon) const;

private:
    struct Rule {
        std::u32string prefix, suffix;          // of the form
        std::u32string basePrefix, baseSuffix;  // of the base it comes from
    };
    Blocklist forms_;
    std::vector<Rule> rules_;
};

// The language's blocklist: our own list in the data folder merged with the naughty-words list
// of the language (`npmDir` holds the npm packages; a missing list is logged). `raw` receives the
// merged lines as written, for the validation's record.
Blocklist loadBlocklist(const Language& language, const WordInputs& inputs,
                        std::vector<std::string>* raw = nullptr);

// Reads every source of the language, its blocklist and its verb forms (which stay bonus words);
// nullopt (logged) when a source is missing.
std::optional<Lexicon> loadLexicon(const Language& language, const WordInputs& inputs,
                                   std::vector<std::string>* rawBlocklist = nullptr);

}  // namespace wordgen
