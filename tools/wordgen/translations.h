#pragma once
// English-to-X translations from a FreeDict dictionary as Debian installs it for dictd: an index of
// "headword<TAB>offset<TAB>length" (base-64 numbers) into a gzip-compressed text of entries.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "wordgen/sources.h"

namespace wordgen {

struct Translation {
    std::string word;    // as the dictionary spells it
    bool noun = false;   // marked with a gender
    std::string labels;  // subject labels ("zool. agr."), space-separated
    // The part the entry gives: a gender or "<s>" on the English headword a noun, "<v, trans>"
    // or "<vt>" a verb, "<prep>", "<conj>" a function word, "<adj>" and the like another;
    // unmarked Unknown.
    WordPart part = WordPart::Unknown;
};

class FreeDict {
public:
    // Nullopt (logged) when the files are missing or damaged.
    static std::optional<FreeDict> load(const std::string& indexFile, const std::string& dictFile);
    // From the texts themselves (the index and the uncompressed entries), for tests.
    static FreeDict fromText(const std::string& index, std::string entries);

    // The single-word translations of every entry of the headword, in dictionary order.
    std::vector<Translation> translations(const std::string& headword) const;
    // The headwords one of whose translations is the word (the dictionary read backwards).
    const std::vector<std::string>& headwordsOf(const std::string& translation) const;

private:
    std::multimap<std::string, std::pair<std::size_t, std::size_t>> index_;
    std::string entries_;
    std::map<std::string, std::vector<std::string>> reverse_;
};

// The translations in one entry's text (its first line is the headword).
std::vector<Translation> parseFreeDictEntry(const std::string& entry);

}  // namespace wordgen
