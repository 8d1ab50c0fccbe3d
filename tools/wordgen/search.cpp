#include "wordgen/search.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "search/game_generator.h"
#include "search/random_util.h"
#include "wordgen/cross.h"
#include "wordgen/random.h"
#include "wordgen/text.h"

namespace wordgen {

namespace {

Source dictList(std::string_view path, std::string_view package, Tier tier = Tier::Common) {
    return Source{SourceKind::WordList, path, Encoding::Utf8, tier, package};
}

Language searchLetters(std::string_view code, std::u32string_view extra, bool nouns,
                       std::vector<Source> sources) {
    Language l{};
    l.index = -1;
    l.code = code;
    l.script = Script::Latin;
    l.extraLetters = extra;
    l.stripAccents = false;
    l.capitalisedNouns = nouns;
    l.minWordLength = 3;
    l.maxWheel = 11;  // the longest word any grid holds
    l.sources = std::move(sources);
    return l;
}

struct Theme {
    const char* name;
    int lexFile;
    bool verb;
};

// WordNet lexicographer files that make readable word-search themes.
constexpr Theme kThemes[kSearchPacks] = {
    {"Animals", 5, false},  {"Food", 13, false},     {"Plants", 20, false}, {"Body", 8, false},
    {"Things", 6, false},   {"People", 18, false},   {"Places", 15, false}, {"Nature", 17, false},
    {"Weather", 19, false}, {"Feelings", 12, false}, {"Ideas", 9, false},   {"Moving", 38, true},
};

}  // namespace

std::span<const SearchLanguage> searchLanguages() {
    static const std::vector<SearchLanguage> all = {
        {"puzzle_en.pack",
         searchLetters("us", U"", false,
                       {dictList("/usr/share/dict/american-english-small", "wamerican-small")}),
         "Pack {n}", PuzzleLanguage::English},
        {"puzzle_fr.pack",
         searchLetters("fr", U"ÀÂÆÇÉÈÊËÎÏŒÔÛÙÜŸ", false,
                       {dictList("/usr/share/dict/french", "wfrench")}),
         "Paquet {n}", PuzzleLanguage::French},
        {"puzzle_de.pack",
         searchLetters("de", U"ÄÖÜ", true, {dictList("/usr/share/dict/ngerman", "wngerman")}),
         "Paket {n}", PuzzleLanguage::German},
        {"puzzle_es.pack",
         searchLetters("es", U"ÁÉÍÑÓÚÜ", false, {dictList("/usr/share/dict/spanish", "wspanish")}),
         "Paquete {n}", PuzzleLanguage::Spain},
        {"puzzle_pt.pack",
         searchLetters("pt", U"ÃÁÀÂÇÉÊÍÕÓÔÚÜ", false,
                       {dictList("/usr/share/dict/portuguese", "wportuguese")}),
         "Pacote {n}", PuzzleLanguage::Portuguesa},
    };
    return all;
}

int searchGridSide(int pack, int puzzle) {
    if (pack >= 1) return 11;
    return puzzle <= 9 ? 6 : puzzle <= 19 ? 8 : puzzle <= 29 ? 9 : 11;
}

int searchWordsNeeded(int pack, int puzzle) {
    if (pack >= 1) return 8;
    if (puzzle <= 0) return 3;
    if (puzzle <= 2) return puzzle + 3;
    return puzzle <= 19 ? 6 : puzzle <= 29 ? 7 : 8;
}

std::vector<SearchPack> generateSearch(const SearchLanguage& language, const Lexicon& lexicon,
                                       const WordNet* wordnet, std::uint64_t seed) {
    Rng rng(streamSeed(seed, "search/" + std::string(language.letters.code)));
    std::vector<std::u32string> common;
    for (std::size_t i = 0; i < lexicon.words().size(); ++i)
        if (lexicon.isCommon(static_cast<int>(i))) common.push_back(lexicon.words()[i]);

    std::vector<SearchPack> packs;
    for (int p = 0; p < kSearchPacks; ++p) {
        SearchPack pack;
        std::vector<std::u32string> pool;
        if (wordnet != nullptr) {
            const Theme& theme = kThemes[p];
            pack.name = theme.name;
            for (const std::u32string& w : common)
                if (wordnet->lexFile(toUtf8(toLower(w)), theme.verb) == theme.lexFile)
                    pool.push_back(w);
        } else {
            pack.name = numbered(language.packWord, p + 1);
        }
        if (pool.size() < kSearchWordsPerPuzzle * 2) pool = common;
        std::map<std::size_t, std::vector<const std::u32string*>> fittingBySide;
        for (int q = 0; q < kSearchPuzzlesPerPack; ++q) {
            const auto side = static_cast<std::size_t>(searchGridSide(p, q));
            auto& fitting = fittingBySide[side];
            if (fitting.empty()) {
                for (const std::u32string& w : pool)
                    if (w.size() <= side) fitting.push_back(&w);
                if (fitting.size() < kSearchWordsPerPuzzle * 2)
                    for (const std::u32string& w : common)
                        if (w.size() <= side) fitting.push_back(&w);
            }
            // Distinct random picks, redrawn until the game's generator fills the grid with
            // the puzzle's need in every run; words shorter than the side crowd the grid least.
            std::vector<std::u32string> words;
            const int need = searchWordsNeeded(p, q);
            for (int draw = 0; draw < 50; ++draw) {
                words.clear();
                for (int tries = 0; words.size() < kSearchWordsPerPuzzle && tries < 1000; ++tries) {
                    const std::u32string& w = *fitting[rng.below(fitting.size())];
                    if (w.size() + (side <= 6 ? 1 : 2) > side) continue;
                    if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
                }
                if (searchPlacementSuccesses(words, language.game, static_cast<int>(side), need,
                                             200, rng) == 200)
                    break;
            }
            std::sort(words.begin(), words.end());
            pack.puzzles.push_back({wordnet != nullptr ? pack.name + " " + std::to_string(q + 1)
                                                       : std::to_string(q + 1),
                                    std::move(words)});
        }
        packs.push_back(std::move(pack));
    }
    return packs;
}

int searchPlacementSuccesses(const std::vector<std::u32string>& words, PuzzleLanguage language,
                             int side, int need, int trials, Rng& rng) {
    std::vector<std::string> texts;
    texts.reserve(words.size());
    for (const std::u32string& w : words) texts.push_back(toUtf8(w));

    // The generator's grid settings and its random source are shared by the whole program.
    static std::mutex generatorInUse;
    const std::lock_guard<std::mutex> lock(generatorInUse);
    GameGenerator::init(language);
    GameGenerator::NUM = side;
    GameGenerator::NEED_TO_FOUND = need;
    RandomUtil::Reset(rng.next());
    int successes = 0;
    for (int t = 0; t < trials; ++t) {
        // The generator asks for one pick per try, with the count of words not yet placed: the
        // first ask tells how many words it took, and the ask after the last try at the puzzle's
        // own need how many it had placed by then.
        int tries = 0;
        int eligible = 0;
        int placedInTime = -1;
        GameGenerator generator([&](int remaining) {
            if (tries == 0) eligible = remaining;
            if (tries == GameGenerator::RELAX_AFTER_TRIES) placedInTime = eligible - remaining;
            ++tries;
            return static_cast<int>(rng.below(static_cast<std::size_t>(remaining)));
        });
        generator.GenerateGameWords(texts);
        if (placedInTime < 0) placedInTime = generator.TotalWordCount();
        successes += placedInTime >= need ? 1 : 0;
    }
    return successes;
}

std::string searchPackText(const std::vector<SearchPack>& packs) {
    std::string out;
    for (const SearchPack& pack : packs)
        for (const SearchPuzzle& puzzle : pack.puzzles) {
            out += pack.name + "," + puzzle.name + ",";
            for (const std::u32string& w : puzzle.words) {
                out += ',';
                out += toUtf8(w);
            }
            out += "\n";
        }
    return out;
}

}  // namespace wordgen
