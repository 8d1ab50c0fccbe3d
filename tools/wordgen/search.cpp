/*
 * Builds the word-search packs and formats them as pack text. generateSearch goes through packs
 * and puzzles, takes grid side and word need from two step functions, draws words from the theme's
 * pool and keeps a draw once searchPlacementSuccesses has seen the game's own generator place
 * enough of them in every trial. One Rng per language feeds the draws and the trials alike, so an
 * extra redraw in one puzzle changes the later puzzles of that language. The trials set static
 * state of the generator and therefore run under a lock.
 */
#include "wordgen/search.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "search/game_generator.h"
#include "search/random_util.h"
#include "wordgen/random.h"
#include "wordgen/text.h"

namespace wordgen {

namespace {

// A Search alphabet over the Cross language's word sources, accents kept.
Language searchLetters(std::string_view code, std::u32string_view extra) {
    // The code must be one that findLanguage knows, because the result is dereferenced at once.
    const Language& cross = *findLanguage(code);
    Language l{};
    l.index = -1;
    l.code = code;
    l.folder = cross.folder;
    l.script = Script::Latin;
    l.extraLetters = extra;
    l.stripAccents = false;
    l.capitalisedNouns = cross.capitalisedNouns;
    l.nounFlags = cross.nounFlags;
    l.minWordLength = 3;
    l.maxWheel = 11;  // the longest word any grid holds
    l.sources = cross.sources;
    l.frequencyList = cross.frequencyList;
    l.isoCode = cross.isoCode;
    l.freedict = cross.freedict;
    return l;
}

}  // namespace

std::span<const SearchLanguage> searchLanguages() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    // Theme names are looked up by pack index, as the theme word lists are, so all five name lists
    // must keep the same theme order.
    static const std::vector<SearchLanguage> all = {
        {"puzzle_en.pack",
         searchLetters("us", U""),
         PuzzleLanguage::English,
         {"Animals", "Food", "Plants", "Body", "Things", "People", "Places", "Nature", "Time",
          "Feelings", "Ideas", "Moving"}},
        {"puzzle_fr.pack",
         searchLetters("fr", U"ÀÂÆÇÉÈÊËÎÏŒÔÛÙÜŸ"),
         PuzzleLanguage::French,
         {"Animaux", "Nourriture", "Plantes", "Corps", "Objets", "Personnes", "Lieux", "Nature",
          "Temps", "Sentiments", "Idées", "Mouvement"}},
        {"puzzle_de.pack",
         searchLetters("de", U"ÄÖÜ"),
         PuzzleLanguage::German,
         {"Tiere", "Essen", "Pflanzen", "Körper", "Dinge", "Menschen", "Orte", "Natur", "Zeit",
          "Gefühle", "Ideen", "Bewegung"}},
        {"puzzle_es.pack",
         searchLetters("es", U"ÁÉÍÑÓÚÜ"),
         PuzzleLanguage::Spain,
         {"Animales", "Comida", "Plantas", "Cuerpo", "Objetos", "Personas", "Lugares", "Naturaleza",
          "Tiempo", "Sentimientos", "Ideas", "Movimiento"}},
        {"puzzle_pt.pack",
         searchLetters("pt", U"ÃÁÀÂÇÉÊÍÕÓÔÚÜ"),
         PuzzleLanguage::Portuguesa,
         {"Animais", "Comida", "Plantas", "Corpo", "Objetos", "Pessoas", "Lugares", "Natureza",
          "Tempo", "Sentimentos", "Ideias", "Movimento"}},
    };
    return all;
}

// Uses the code of the letters entry, so English gives "search-us", not "search-en".
std::string searchRankingName(const SearchLanguage& language) {
    return "search-" + std::string(language.letters.code);
}

// Both indexes count from 0 but the shown number counts from 1: pack 0, puzzle 4 in French is
// "Animaux 5". The pack must be below kSearchPacks.
std::string searchPuzzleName(const SearchLanguage& language, int pack, int puzzle) {
    return std::string(language.themeNames[static_cast<std::size_t>(pack)]) + " " +
           std::to_string(puzzle + 1);
}

// Only the first pack grows in steps: puzzle 9 still has side 6, puzzle 10 has 8 and puzzle 20 has
// 9. Later packs start at the full side.
int searchGridSide(int pack, int puzzle) {
    if (pack >= 1) return 11;
    return puzzle <= 9 ? 6 : puzzle <= 19 ? 8 : puzzle <= 29 ? 9 : 11;
}

// In the first pack the need climbs 3, 4, 5 for puzzles 0 to 2, then holds at 6 through puzzle 19
// and at 7 through puzzle 29.
int searchWordsNeeded(int pack, int puzzle) {
    if (pack >= 1) return 8;
    if (puzzle <= 0) return 3;
    if (puzzle <= 2) return puzzle + 3;
    return puzzle <= 19 ? 6 : puzzle <= 29 ? 7 : 8;
}

std::vector<SearchPack> generateSearch(const SearchLanguage& language,
                                       const std::vector<std::vector<std::u32string>>& themeWords,
                                       std::uint64_t seed, std::vector<std::string>& problems) {
    // The stream is named by the language code, so a language gets the same packs whether it is
    // generated alone or after others.
    Rng rng(streamSeed(seed, "search/" + std::string(language.letters.code)));
    std::vector<SearchPack> packs;
    for (int p = 0; p < kSearchPacks && p < static_cast<int>(themeWords.size()); ++p) {
        SearchPack pack;
        pack.name = std::string(language.themeNames[static_cast<std::size_t>(p)]);
        const std::vector<std::u32string>& pool = themeWords[static_cast<std::size_t>(p)];
        // A short theme is only reported; its pack is still built from the words there are.
        if (pool.size() < kThemeWordsNeeded)
            problems.push_back("the theme '" + pack.name + "' has " + std::to_string(pool.size()) +
                               " words, not " + std::to_string(kThemeWordsNeeded));
        // Holds pointers into the pool, which outlives the map, so each side's list is filtered
        // once and then reused by the pack's other puzzles.
        std::map<std::size_t, std::vector<const std::u32string*>> fittingBySide;
        for (int q = 0; q < kSearchPuzzlesPerPack; ++q) {
            const auto side = static_cast<std::size_t>(searchGridSide(p, q));
            // The length limit is 5 letters on side 6, 6 on side 8, 7 on side 9 and 9 on side 11.
            auto& fitting = fittingBySide[side];
            // Words shorter than the side crowd the grid least.
            if (fitting.empty())
                for (const std::u32string& w : pool)
                    if (w.size() + (side <= 6 ? 1 : 2) <= side) fitting.push_back(&w);
            // Distinct random picks, redrawn until the game's generator fills the grid with
            // the puzzle's need in every run.
            std::vector<std::u32string> words;
            const int need = searchWordsNeeded(p, q);
            // The pool check above counts words of every length, so fewer than 12 may fit a small
            // side. With none, the draw loop is skipped and the puzzle gets an empty word list.
            const std::size_t take = std::min(kSearchWordsPerPuzzle, fitting.size());
            for (int draw = 0; draw < 50 && take > 0; ++draw) {
                words.clear();
                // When exactly 12 words fit, all must be hit by chance, which takes about 37 tries
                // on average. The cap ends the loop if the list holds too few distinct words.
                for (int tries = 0; words.size() < take && tries < 1000; ++tries) {
                    const std::u32string& w = *fitting[rng.below(fitting.size())];
                    if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
                }
                if (searchPlacementSuccesses(words, language.game, static_cast<int>(side), need,
                                             200, rng) == 200)
                    break;
            }
            // Sorted by code point, so a word starting with É comes after those starting with Z.
            std::sort(words.begin(), words.end());
            pack.puzzles.push_back({searchPuzzleName(language, p, q), std::move(words)});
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
    // Held until the function returns, since each trial below relies on the side and the need set
    // here.
    const std::lock_guard<std::mutex> lock(generatorInUse);
    GameGenerator::init(language);
    GameGenerator::NUM = side;
    GameGenerator::NEED_TO_FOUND = need;
    // Reseeded once per call, so the trials do not depend on what used the shared source before,
    // yet differ from one another.
    RandomUtil::Reset(rng.next());
    int successes = 0;
    for (int t = 0; t < trials; ++t) {
        // The generator asks for one pick per try, with the count of words not yet placed: the
        // first ask tells how many words it took, and the ask after the last try at the puzzle's
        // own need how many it had placed by then.
        int tries = 0;
        int eligible = 0;
        // -1 means the ask at the relaxing point never came. If 12 words were taken and 7 remain
        // at that ask, 5 were placed in time; with a need of 6 the trial fails, even if the
        // generator then finishes under its lower need.
        int placedInTime = -1;
        GameGenerator generator([&](int remaining) {
            if (tries == 0) eligible = remaining;
            if (tries == GameGenerator::RELAX_AFTER_TRIES) placedInTime = eligible - remaining;
            ++tries;
            return static_cast<int>(rng.below(static_cast<std::size_t>(remaining)));
        });
        generator.GenerateGameWords(texts);
        // The generator stopped before relaxing, so everything it placed counts.
        if (placedInTime < 0) placedInTime = generator.TotalWordCount();
        successes += placedInTime >= need ? 1 : 0;
    }
    return successes;
}

std::string searchPackText(const std::vector<SearchPack>& packs) {
    std::string out;
    for (const SearchPack& pack : packs)
        for (const SearchPuzzle& puzzle : pack.puzzles) {
            // The comma here and the one before each word leave an empty third field, as in
            // "Animals,Animals 1,,CAT,DOG".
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
