/*
 * Builds crossword levels for one language, divides the level count into chapters of packs, and
 * writes both out as JSON or plain lines. For each level a pool offers letter wheels to a
 * callback, which picks words, lays them out on a grid and accepts the wheel if enough of them
 * found a place. Star words are chosen afterwards from the accepted grid. Pool, word choice,
 * layout and scrambling share one random generator, so any extra or reordered draw changes the
 * levels that follow.
 */
#include "wordgen/cross.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "wordgen/random.h"
#include "wordgen/text.h"
#include "wordgen/wheels.h"

namespace wordgen {

namespace {

// The fewest words a grid of that wheel size must hold to be a level.
std::size_t minimumWords(int wheelSize) {
    return wheelSize <= 3 ? 2 : wheelSize == 4 ? 3 : 4;
}
// A wheel of 5 letters offers at most 6 words to the grid.
std::size_t maximumWords(int wheelSize) {
    return static_cast<std::size_t>(wheelSize + 1);
}

// Lower case marks a one-star word only where the word then holds letters a-z.
bool hasCase(const Language& language) {
    return language.script == Script::Latin;
}

}  // namespace

// Replaces the first {n} in the pattern; a pattern without one comes back unchanged.
std::string numbered(std::string_view pattern, int n) {
    std::string out(pattern);
    std::size_t at = out.find("{n}");
    if (at != std::string::npos) out.replace(at, 3, std::to_string(n));
    return out;
}

// Orders count from 1. Past 500 every third level gets 7 letters: 501 has 7, 502 and 503 have 6,
// 504 has 7 again. The language's maxWheel caps the result.
int crossWheelSize(const Language& language, int order) {
    int size = order <= 5     ? 3
               : order <= 25  ? 4
               : order <= 120 ? 5
               : order <= 500 ? 6
                              : (order % 3 == 0 ? 7 : 6);
    return std::min(size, language.maxWheel);
}

CrossSet generateCross(const Language& language, const Lexicon& lexicon, std::uint64_t seed) {
    CrossSet set;
    Rng rng(streamSeed(seed, std::string("cross/") + std::string(language.code)));
    WheelPool pool(language, lexicon, rng);
    for (int order = 1; order <= language.crossLevelCount; ++order) {
        const int wanted = crossWheelSize(language, order);
        CrossLevel level;
        level.order = order;
        // A wheel can be turned down after random numbers were drawn for its anchor and grid, so
        // rejected wheels also influence later levels. The level's fields are set after the last
        // check.
        std::optional<std::u32string> wheel = pool.take(wanted, [&](const std::u32string& w) {
            const int size = static_cast<int>(w.size());
            WheelWords words = wordsOf(lexicon, w, language.minWordLength);
            if (words.common.size() < minimumWords(size)) return false;
            // One word that uses every letter anchors the grid; the rest are the longest
            // others, so the grid asks for the harder words.
            std::vector<std::u32string> chosen;
            std::vector<std::u32string> full, rest;
            for (const auto& x : words.common)
                (static_cast<int>(x.size()) == size ? full : rest).push_back(x);
            // The draw below needs at least one full-length word to choose from.
            if (full.empty()) return false;
            chosen.push_back(full[rng.below(full.size())]);
            // Full-length words that were not drawn stay candidates, and the sort below puts them
            // ahead of the shorter ones.
            for (const auto& x : full)
                if (x != chosen.front()) rest.push_back(x);
            // A stable sort keeps words of equal length in the order they were collected, so the
            // cut at the maximum gives the same words on each run.
            std::stable_sort(rest.begin(), rest.end(),
                             [](const auto& a, const auto& b) { return a.size() > b.size(); });
            for (const auto& x : rest) {
                if (chosen.size() >= maximumWords(size)) break;
                chosen.push_back(x);
            }
            LayoutOptions options;
            // The grid may be one cell wider than the wheel's size, but at least 7: size 4 gives
            // 7, size 7 gives 8.
            options.maxColumns = std::max(size, 6) + 1;
            options.maxRows = std::max(size, 6) + 1;
            Layout layout = layOut(chosen, rng, options);
            // The layout may hold fewer words than were chosen, so the minimum is tested again on
            // what was placed.
            if (layout.words.size() < minimumWords(size)) return false;
            // Reading order: by row, then column, across before down.
            std::sort(layout.words.begin(), layout.words.end(), [](const auto& a, const auto& b) {
                return std::tie(a.row, a.column, a.down) < std::tie(b.row, b.column, b.down);
            });
            std::set<std::size_t> lengths;
            std::set<std::u32string> placed;
            for (const Placement& p : layout.words) {
                lengths.insert(p.word.size());
                placed.insert(p.word);
            }
            std::vector<std::u32string> bonus;
            // Common words that were left out of the grid become bonus words too, next to the
            // rarer ones. Both need the length of some placed word, so a grid of 3- and 5-letter
            // words takes no 4-letter bonus.
            for (const auto* list : {&words.common, &words.other})
                for (const auto& x : *list)
                    if (!placed.count(x) && lengths.count(x.size())) bonus.push_back(x);
            std::sort(bonus.begin(), bonus.end());
            level.bonus = std::move(bonus);
            std::vector<std::u32string> spelled(placed.begin(), placed.end());
            level.wheel = scramble(w, spelled, rng);
            // The layout is moved last because the loops above still read its words; placed and
            // spelled hold their own copies.
            level.layout = std::move(layout);
            return true;
        });
        if (!wheel) {
            set.problems.push_back("no wheel left for level " + std::to_string(order));
            break;
        }
        // Star levels are three apart, so their orders alternate between odd and even, and the
        // parity test below picks every second one: once stars have begun, 100 is lower-cased and
        // 103 is not.
        if (order >= kFirstStarLevel && order % 3 == 1) {
            // The longest word carries the stars; every other star word is written in lower
            // case, which puts one star on its first letter only.
            const Placement* longest = &level.layout.words.front();
            for (const Placement& p : level.layout.words)
                if (p.word.size() > longest->word.size()) longest = &p;
            level.star = longest->word;
            if (hasCase(language) && order % 2 == 0) level.star = toLower(level.star);
        }
        set.levels.push_back(std::move(level));
    }
    set.chapters = crossChapters(language, language.crossLevelCount);
    return set;
}

// For 33 levels the loop gives 5, 5, 10, 10 and a rest of 3; the rest is below 5, so it joins the
// pack before it, leaving 5, 5, 10, 13. A count of zero gives no packs and no chapters.
std::vector<CrossChapter> crossChapters(const Language& language, int levelCount) {
    // Packs grow from 5 to 20 levels, four packs to a chapter; the last pack takes what is left
    // so the counts add up to the level count.
    std::vector<int> packs;
    int total = 0;
    for (int i = 0; total < levelCount; ++i) {
        int size = i < 2 ? 5 : i < 4 ? 10 : i < 8 ? 15 : 20;
        size = std::min(size, levelCount - total);
        packs.push_back(size);
        total += size;
    }
    // A lone pack has no neighbour to join and stays, however small.
    if (packs.size() > 1 && packs.back() < 5) {
        packs[packs.size() - 2] += packs.back();
        packs.pop_back();
    }
    std::vector<CrossChapter> chapters;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        // The first pack opens a chapter, so back() below is valid from the start. Pack i = 5
        // lands in chapter 2 under the name "2-2".
        if (i % 4 == 0)
            chapters.push_back({numbered(language.chapterWord, static_cast<int>(i / 4) + 1), {}});
        chapters.back().packs.push_back(
            {std::to_string(i / 4 + 1) + "-" + std::to_string(i % 4 + 1), packs[i]});
    }
    return chapters;
}

std::string crossLevelsJson(const CrossSet& set) {
    // The ordered variant keeps keys in the order they are added, where the plain json type would
    // sort them by name.
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const CrossLevel& level : set.levels) {
        nlohmann::ordered_json words = nlohmann::ordered_json::array();
        for (const Placement& p : level.layout.words)
            words.push_back({{"puzzle", toUtf8(p.word)},
                             {"row", p.row},
                             {"column", p.column},
                             {"direction", p.down ? 1 : 0}});
        items.push_back({{"order", level.order},
                         {"words", toUtf8(level.wheel)},
                         {"rowLength", level.layout.rows},
                         {"columnLength", level.layout.columns},
                         {"PuzzleItems", std::move(words)}});
    }
    // Double braces make an object: the inner list is a pair that starts with a string, which the
    // library reads as key and value.
    nlohmann::ordered_json root = {{"LevelItems", std::move(items)}};
    return root.dump() + "\n";
}

// Levels without bonus words are skipped, so the wheel's letters, not the line's position, tell
// which level a line belongs to.
std::string crossBonusLines(const CrossSet& set) {
    std::string out;
    for (const CrossLevel& level : set.levels) {
        if (level.bonus.empty()) continue;
        out += toUtf8(level.wheel) + "-";
        for (std::size_t i = 0; i < level.bonus.size(); ++i) {
            if (i > 0) out += ';';
            out += toUtf8(level.bonus[i]);
        }
        out += "\n";
    }
    return out;
}

// The star word goes out in the case it was given, since lower case carries meaning here.
std::string crossStarLines(const CrossSet& set) {
    std::string out;
    for (const CrossLevel& level : set.levels)
        if (!level.star.empty()) out += toUtf8(level.wheel) + "-" + toUtf8(level.star) + "\n";
    return out;
}

std::string crossChaptersJson(const std::vector<CrossChapter>& chapters) {
    nlohmann::ordered_json root = nlohmann::ordered_json::array();
    for (const CrossChapter& c : chapters) {
        nlohmann::ordered_json packs = nlohmann::ordered_json::array();
        for (const CrossPack& p : c.packs) packs.push_back({{"Name", p.name}, {"Count", p.count}});
        root.push_back({{"ChapterName", c.name}, {"Packages", std::move(packs)}});
    }
    // An indent of 1 spreads this file over many lines, while the level file above is written
    // compactly on one.
    return root.dump(1) + "\n";
}

}  // namespace wordgen
