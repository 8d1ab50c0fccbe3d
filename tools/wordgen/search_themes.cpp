// The words of the Search themes in each language, from WordNet's senses and the FreeDict
// translations, kept to words common in the language.

#include <algorithm>
#include <map>
#include <set>

#include "wordgen/search.h"
#include "wordgen/text.h"
#include "wordgen/themes.h"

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

// Whether the translation means the theme: of the English words it translates, those whose
// commonest sense has the theme's part of speech are at least as many as the others, and at
// least half of them have their commonest sense in the theme. A word like "banque" for "bank"
// (whose first sense is the river bank) then stays out when the dictionary also gives it for
// other, unthemed words. In the Sensed pass, the English words it translates need only lie in
// the theme at least as often as in another theme ("Koffer" for "trunk" is the suitcase more
// often than the tree's trunk); a translation the dictionary labels a special sense ("Blume
// [cook.]" for "bouquet") counts for neither. In the Loose pass, the part of speech alone decides.
enum class Pass { Strict, Sensed, Loose };

bool meansTheme(const FreeDict& dictionary, const WordNet& wordnet, const std::string& word,
                const WordTheme& theme, Pass pass) {
    int samePart = 0, otherPart = 0, themed = 0, loose = 0, elsewhere = 0;
    for (const std::string& english : dictionary.headwordsOf(word)) {
        const int part = wordnet.commonestPart(english);
        if (part < 0) continue;
        if ((part == 1) != theme.verb || (!theme.verb && part != 0)) {
            ++otherPart;
            continue;
        }
        ++samePart;
        themed += inTheme(wordnet, english, theme) ? 1 : 0;
        if (pass != Pass::Sensed) continue;
        const std::vector<Translation> given = dictionary.translations(english);
        if (std::none_of(given.begin(), given.end(),
                         [&](const Translation& t) { return t.word == word && t.labels.empty(); }))
            continue;
        if (inTheme(wordnet, english, theme, false)) {
            ++loose;
            continue;
        }
        for (const WordTheme& other : wordThemes())
            if (&other != &theme && inTheme(wordnet, english, other, false)) {
                ++elsewhere;
                break;
            }
    }
    if (samePart < otherPart) return false;
    if (pass == Pass::Strict) return 2 * themed >= samePart;
    return pass == Pass::Loose || loose >= elsewhere;
}

// Whether the translation has the theme's part of speech: a noun theme's words are nouns, a verb
// theme's verbs. The dictionary's own mark decides first ("armar" marked a verb is no "arm" of
// the body); then the language's spelling dictionary where it tells nouns apart ("indem",
// "entgegen" are no German nouns, "armar" no Spanish one).
bool fitsPart(const Translation& translation, const std::u32string& word, bool verbTheme,
              const Lexicon* own) {
    const WordPart wanted = verbTheme ? WordPart::Verb : WordPart::Noun;
    if (translation.part != WordPart::Unknown && translation.part != wanted) return false;
    if (own == nullptr || !own->knowsNouns()) return true;
    // A verb theme's word is no noun either ("pato" for "duck", "volta" for "turn").
    const int id = own->find(word);
    return verbTheme ? id < 0 || !own->isNoun(id) : id >= 0 && own->isNoun(id);
}

}  // namespace

std::vector<std::vector<std::u32string>> searchThemeWords(
    const SearchLanguage& language, const std::vector<RankedWord>& ranked, const Lexicon& english,
    const std::vector<RankedWord>& englishRanked, const WordNet& wordnet,
    const FreeDict* dictionary, const Lexicon* own) {
    std::map<std::u32string, int> rankOf;
    for (const RankedWord& r : ranked)
        if (r.rank != kFilledRank) rankOf.emplace(r.word, r.rank);
    // English words by rank; a translation may also come from a rarer English word, since the
    // translation itself must be common.
    std::vector<std::u32string> sources;
    std::set<std::u32string> listed;
    for (const RankedWord& r : englishRanked)
        if (r.rank != kFilledRank && listed.insert(r.word).second) sources.push_back(r.word);
    if (dictionary != nullptr)
        for (std::size_t i = 0; i < english.words().size(); ++i)
            if (english.isBaseForm(static_cast<int>(i)) && listed.insert(english.words()[i]).second)
                sources.push_back(english.words()[i]);
    const std::span<const WordTheme> themes = wordThemes();
    // The word a source gives the theme, "" = none.
    auto themed = [&](const std::string& lemma, const WordTheme& theme, Pass pass) {
        if (dictionary == nullptr) {
            std::u32string word = normalizeWord(language.letters, toU32(lemma));
            return rankOf.count(word) ? word : std::u32string();
        }
        // The translations the language's ranking holds; a noun theme keeps the nouns and the
        // sense labels it means when any translation carries them.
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
            if (it == rankOf.end() || !fitsPart(tr, w, theme.verb, own) ||
                !meansTheme(*dictionary, wordnet, tr.word, theme, pass))
                continue;
            candidates.push_back({w, it->second, tr.noun,
                                  !theme.labels.empty() && sharesLabel(tr.labels, theme.labels)});
        }
        auto keepIfAny = [&](auto has) {
            if (std::any_of(candidates.begin(), candidates.end(), has))
                std::erase_if(candidates, [&](const Candidate& c) { return !has(c); });
        };
        if (!theme.verb) keepIfAny([](const Candidate& c) { return c.noun; });
        keepIfAny([](const Candidate& c) { return c.labelled; });
        const auto best = std::min_element(
            candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
        return best == candidates.end() ? std::u32string() : best->word;
    };
    std::vector<std::vector<std::u32string>> out(themes.size());
    for (std::size_t t = 0; t < themes.size(); ++t) {
        std::set<std::u32string> seen;
        // The strict sense first; a small theme then takes words of the theme's part of speech
        // that mean the theme at least as often as another, and one still short of a pack the
        // rest of that part of speech.
        for (Pass pass : {Pass::Strict, Pass::Sensed, Pass::Loose}) {
            const std::size_t enough =
                pass == Pass::Loose ? kThemeWordsNeeded : 2 * kSearchWordsPerPuzzle;
            for (const std::u32string& source : sources) {
                if (pass != Pass::Strict && out[t].size() >= enough) break;
                const std::string lemma = toUtf8(toLower(source));
                if (!inTheme(wordnet, lemma, themes[t], pass == Pass::Strict)) continue;
                const std::u32string word = themed(lemma, themes[t], pass);
                if (!word.empty() && seen.insert(word).second) out[t].push_back(word);
            }
        }
    }
    return out;
}

}  // namespace wordgen
