// The words of the Search themes in each language, from WordNet's senses and the FreeDict
// translations, kept to words common in the language.

#include <algorithm>
#include <map>
#include <set>

#include "wordgen/search.h"
#include "wordgen/text.h"

namespace wordgen {

namespace {

bool sharesLabel(const std::string& labels, std::string_view wanted) {
    std::size_t start = 0;
    while (start < wanted.size()) {
        std::size_t end = wanted.find(' ', start);
        if (end == std::string_view::npos) end = wanted.size();
        if (labels.find(wanted.substr(start, end - start)) != std::string::npos) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::vector<std::vector<std::u32string>> searchThemeWords(
    const SearchLanguage& language, const Lexicon& lexicon, const std::vector<RankedWord>& ranked,
    const std::vector<RankedWord>& englishRanked, const WordNet& wordnet,
    const FreeDict* dictionary) {
    std::map<std::u32string, int> rankOf;
    for (const RankedWord& r : ranked)
        if (r.rank != kFilledRank) rankOf.emplace(r.word, r.rank);
    const std::span<const SearchTheme> themes = searchThemes();
    std::vector<std::vector<std::u32string>> out(themes.size());
    std::vector<std::set<std::u32string>> seen(themes.size());
    for (const RankedWord& english : englishRanked) {
        if (english.rank == kFilledRank) continue;
        const std::string lemma = toUtf8(toLower(english.word));
        const int lexFile = wordnet.commonestLexFile(lemma);
        for (std::size_t t = 0; t < themes.size(); ++t) {
            if (themes[t].lexFile != lexFile) continue;
            std::u32string word;
            if (dictionary == nullptr) {
                word = normalizeWord(language.letters, toU32(lemma));
                if (!rankOf.count(word)) word.clear();
            } else {
                // The translations the language's ranking holds; a noun theme keeps the nouns
                // and the sense labels it means when any translation carries them.
                struct Candidate {
                    std::u32string word;
                    int rank;
                    bool noun;
                    bool labelled;
                };
                std::vector<Candidate> candidates;
                for (const Translation& tr : dictionary->translations(lemma)) {
                    const std::u32string w = normalizeWord(language.letters, toU32(tr.word));
                    auto it = rankOf.find(w);
                    if (it == rankOf.end()) continue;
                    candidates.push_back({w, it->second, tr.noun,
                                          !themes[t].labels.empty() &&
                                              sharesLabel(tr.labels, themes[t].labels)});
                }
                auto keepIfAny = [&](auto has) {
                    if (std::any_of(candidates.begin(), candidates.end(), has))
                        std::erase_if(candidates, [&](const Candidate& c) { return !has(c); });
                };
                if (!themes[t].verb) keepIfAny([](const Candidate& c) { return c.noun; });
                keepIfAny([](const Candidate& c) { return c.labelled; });
                const auto best = std::min_element(
                    candidates.begin(), candidates.end(),
                    [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
                if (best != candidates.end()) word = best->word;
            }
            if (!word.empty() && seen[t].insert(word).second) out[t].push_back(word);
        }
    }
    return out;
}

}  // namespace wordgen
