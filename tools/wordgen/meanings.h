#pragma once
// English word meanings from WordNet: the glosses of a word's base forms (found with WordNet's
// exception lists and suffix rules), grouped by part of speech, as the Cross dictionary shows them.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wordgen {

struct PartOfSpeechMeanings {
    std::string partOfSpeech;  // "noun", "verb", "adjective", "adverb"
    std::vector<std::string> meanings;
};

class WordNet {
public:
    // Nullopt (logged) when the files are not there.
    static std::optional<WordNet> load(const std::string& folder);

    // Up to `perPart` glosses for each part of speech the word (lower case) has; empty when
    // WordNet does not know it.
    std::vector<PartOfSpeechMeanings> meanings(const std::string& word, std::size_t perPart) const;
    // The lexicographer file of the word's most frequent noun sense ("noun.animal" is 5), or -1
    // when the word is not a noun lemma; `verb` asks for the verb sense instead.
    int lexFile(const std::string& lemma, bool verb = false) const;
    // Whether the word (lower case) is itself a lemma of some part of speech (0 noun, 1 verb,
    // 2 adjective, 3 adverb; -1 = any).
    bool isLemma(const std::string& word, int part = -1) const;
    // The lemmas of other spelling that an inflected word comes from, by WordNet's exception
    // lists and suffix rules.
    std::vector<std::string> lemmasOf(const std::string& word) const;
    // The lexicographer file of the word's most common sense over all its parts of speech (the
    // sense tagged most often in WordNet's own corpus; the first noun sense on a tie), or -1.
    int commonestLexFile(const std::string& lemma) const;
    // Whether the first noun sense of `lemma` lies below the first noun sense of one of `roots`
    // (through hypernyms, instances included).
    bool nounBelow(const std::string& lemma, const std::vector<std::string>& roots) const;
    // How many of the lemma's senses, over all parts of speech, WordNet's corpus tagged.
    int taggedSenses(const std::string& lemma) const;
    // The part of speech of that sense: 0 noun, 1 verb, 2 adjective, 3 adverb; -1 = no lemma.
    int commonestPart(const std::string& lemma) const;

private:
    struct Part {
        std::string name;
        std::map<std::string, std::vector<std::size_t>> index;  // lemma -> synset offsets
        std::map<std::string, int> tagged;  // lemma -> how many of its senses the corpus tagged
        std::map<std::string, std::vector<std::string>> exceptions;  // inflected -> bases
        std::string data;                                            // the data file
    };
    std::vector<std::string> baseForms(const Part& part, const std::string& word) const;
    std::string gloss(const Part& part, std::size_t offset) const;

    std::vector<Part> parts_;
};

// The meanings file: a JSON array of {"Word", "PartOfSpeechMeanings": [{"PartOfSpeech",
// "MeaningList"}]}, in the order of the words given (upper case); words without a meaning are left
// out. `covered` receives how many had one.
std::string meaningsJson(const WordNet& wordnet, const std::vector<std::string>& upperWords,
                         std::size_t* covered);

}  // namespace wordgen
