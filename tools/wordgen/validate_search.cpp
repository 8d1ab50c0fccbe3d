// The Search packs of one language, loaded by the game's own puzzle store, against the rules of
// the game's grid generator: words of the alphabet and of lengths it places, enough words for
// each grid, and grids it fills.

#include "search/game_generator.h"
#include "search/read_puzzle_sea.h"
#include "wordgen/random.h"
#include "wordgen/text.h"
#include "wordgen/validate_parts.h"

namespace wordgen {

namespace {

constexpr std::size_t kMinPacks = 10;
constexpr int kMinPuzzlesPerPack = 30;
// Of the 200 trial grids of a puzzle, 198 filled ones pass and 197 fail, so at most two may stay
// unfilled.
constexpr int kTrials = 200;
constexpr int kMinFilled = 198;

}  // namespace

// The early returns leave before a store that did not load is used. After that, problems are only
// collected, so one run reports them for all packs and puzzles.
void checkSearch(Checker& c, const SearchLanguage& language) {
    const Place name{std::string(language.letters.code), "puzzles/" + std::string(language.file)};
    // The placement trials draw from a stream named after the pack file.
    const std::string stream = "package/" + name.file;
    // Problems are reported at `name`, while the store is loaded by language.game. If the two
    // disagree, everything below would be blamed on the wrong file, so the check stops here.
    if (ReadPuzzle_Sea::getPuzzleFileName(language.game) != language.file) {
        c.fail(name, "is not the pack file the game reads for its language");
        return;
    }
    if (!c.presentInPackage(name)) return;
    // Stays null when Instance returns null or an exception ends the load before the assignment,
    // so the test after the load covers both.
    ReadPuzzle_Sea* reader = nullptr;
    c.logged(name, [&] {
        reader = ReadPuzzle_Sea::Instance();
        if (reader) reader->Init(language.game);
    });
    if (!reader) {
        c.fail(name, "the Search puzzle store does not start");
        return;
    }
    const std::vector<PuzzlePack>& packs = reader->PuzzlePackList();
    const std::string code(language.letters.code);
    const WordRecords& records = c.records(language.letters, searchRankingName(language), code);
    for (std::size_t p = 0; p < packs.size(); ++p) {
        const int pack = static_cast<int>(p);
        const std::vector<Puzzle>& puzzles = packs[p].Puzzles();
        // Pack and puzzle names in the pack's language: its theme name, and "NAME N".
        const std::string theme =
            p < language.themeNames.size() ? std::string(language.themeNames[p]) : std::string();
        // A pack beyond the listed theme names is compared with an empty name, so the list is not
        // read past its end.
        if (packs[p].Name != theme)
            c.fail(name, "pack " + std::to_string(pack) + " is named '" + packs[p].Name +
                             "', not the theme '" + theme + "' in the pack's language");
        for (std::size_t q = 0; q < puzzles.size(); ++q) {
            const int puzzle = static_cast<int>(q);
            // A Place holds one level number only, so pack and puzzle, both counted from 0, go
            // into the text.
            const std::string at =
                "pack " + std::to_string(pack) + " puzzle " + std::to_string(puzzle);
            if (puzzles[q].Name != searchPuzzleName(language, pack, puzzle))
                c.fail(name, at + " is named '" + puzzles[q].Name + "', not '" +
                                 searchPuzzleName(language, pack, puzzle) + "'");
            const auto side = static_cast<std::size_t>(searchGridSide(pack, puzzle));
            int fitting = 0;
            std::vector<std::u32string> words;
            for (const std::string& text : puzzles[q].Words()) {
                const std::u32string w = toU32(text);
                if (std::string problem = wordProblem(language.letters, w, false); !problem.empty())
                    c.fail(name, at + ": " + problem);
                // checkAnswer takes no message, so the puzzle is named in the file part of the
                // place. Problems are counted per language and file, which gives each puzzle a
                // count of its own here.
                c.checkAnswer({name.language, name.file + " " + at}, records, w);
                // The upper bound is exclusive: the longest word accepted has MAX_WORD_LEN - 1
                // letters.
                if (w.size() < 2 ||
                    w.size() >= static_cast<std::size_t>(GameGenerator::MAX_WORD_LEN))
                    c.fail(name, at + ": '" + text + "' has a length Search skips");
                // A word as long as the side still fits: on a side of 6, six letters count and
                // seven do not. Longer words are left out of the count but still go to the trials.
                fitting += w.size() <= side ? 1 : 0;
                words.push_back(w);
            }
            const int need = searchWordsNeeded(pack, puzzle);
            if (fitting < need) c.fail(name, at + " has too few words that fit its grid");
            // Pack 3, puzzle 12 gives 3012, a number no other puzzle shares while packs hold fewer
            // than 1000. The seed depends only on this position and the file name, so a rerun
            // draws the same grids.
            Rng rng(streamSeed(
                static_cast<std::uint64_t>(pack) * 1000 + static_cast<std::uint64_t>(puzzle),
                stream));
            const int successes = searchPlacementSuccesses(
                words, language.game, static_cast<int>(side), need, kTrials, rng);
            if (successes < kMinFilled)
                c.fail(name, at + " fills only " + std::to_string(successes) + " of " +
                                 std::to_string(kTrials) + " grids");
        }
    }
    // An empty pack list passes the loops without a word; this count is what reports it.
    if (packs.size() < kMinPacks)
        c.fail(name, "fewer than " + std::to_string(kMinPacks) + " packs");
    for (const PuzzlePack& pack : packs)
        if (pack.GetSize() < kMinPuzzlesPerPack)
            c.fail(name, "the pack '" + pack.Name + "' has fewer than " +
                             std::to_string(kMinPuzzlesPerPack) + " puzzles");
}

}  // namespace wordgen
