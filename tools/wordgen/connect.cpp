/*
 * Builds the levels of one language by asking a pool for a letter wheel per level and judging each
 * candidate in a callback, then turns the finished set into lines of text. The level number gives
 * the chapter, the chapter gives the wheel size, and the callback fills in the level once it
 * accepts a wheel. One random generator, seeded per language, serves both the pool and the
 * scrambling, so a change in the order of calls changes the levels. The chapter-name file needs no
 * generated set, just the language's table.
 */
#include "wordgen/connect.h"

#include <algorithm>
#include <set>

#include "wordgen/cross.h"
#include "wordgen/random.h"
#include "wordgen/text.h"
#include "wordgen/wheels.h"

namespace wordgen {

namespace {

constexpr std::size_t kMaxAnswers = 8;

std::size_t minimumAnswers(int wheelSize) {
    return wheelSize <= 3 ? 2 : wheelSize == 4 ? 3 : 4;
}

std::string joined(const std::vector<std::u32string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) out += ';';
        out += toUtf8(words[i]);
    }
    return out;
}

}  // namespace

// The loop has no bound of its own: it stops at the first chapter whose range ends past the level,
// so the ranges have to keep advancing.
int connectChapterOf(const Language& language, int level) {
    const bool english = language.index == 0;
    for (int c = 0;; ++c) {
        ChapterRange r = connectChapterRange(english, c);
        if (level < r.first + r.count) return c;
    }
}

// Wheels grow with the chapter, and English stays longer on each size from four letters on. In the
// last stage even levels get 7 letters and odd ones 6. The language's maxWheel caps the result.
int connectWheelSize(const Language& language, int chapter, int level) {
    const bool english = language.index == 0;
    int size = 0;
    if (chapter <= 1)
        size = 3;
    else if (chapter <= (english ? 9 : 8))
        size = 4;
    else if (chapter <= (english ? 29 : 20))
        size = 5;
    else if (chapter <= (english ? 59 : 35))
        size = 6;
    else
        size = level % 2 == 0 ? 7 : 6;
    return std::min(size, language.maxWheel);
}

ConnectSet generateConnect(const Language& language, const Lexicon& lexicon, std::uint64_t seed) {
    ConnectSet set;
    // The language code is part of the stream's name, so each language draws its own sequence and
    // does not depend on which others were generated before it.
    Rng rng(streamSeed(seed, std::string("connect/") + std::string(language.code)));
    WheelPool pool(language, lexicon, rng);
    for (int g = 0; g < language.connectLevelCount; ++g) {
        const int wanted = connectWheelSize(language, connectChapterOf(language, g), g);
        ConnectLevel level;
        // The checks go by the size of the wheel offered, not by the size wanted. The level is
        // filled after the last check, so a rejected wheel leaves nothing behind in it.
        std::optional<std::u32string> wheel = pool.take(wanted, [&](const std::u32string& w) {
            const auto size = static_cast<int>(w.size());
            WheelWords words = wordsOf(lexicon, w, language.minWordLength);
            if (words.common.size() < minimumAnswers(size)) return false;
            // The longest common words are the answers (a word of every letter first); the
            // common words beyond the cap become bonus words.
            const std::size_t keep = std::min(kMaxAnswers, words.common.size());
            std::vector<std::u32string> answers(words.common.begin(),
                                                words.common.begin() + static_cast<long>(keep));
            std::vector<std::u32string> spare(words.common.begin() + static_cast<long>(keep),
                                              words.common.end());
            // Relies on the common words coming longest first. The minimum of at least two
            // answers, checked above, guarantees that front() exists.
            if (static_cast<int>(answers.front().size()) != size) return false;
            // A bonus word must have the length of some answer: with answers of 3 and 5 letters, a
            // 4-letter word is left out.
            std::set<std::size_t> lengths;
            for (const auto& a : answers) lengths.insert(a.size());
            std::vector<std::u32string> bonus;
            for (const auto* list : {&spare, &words.other})
                for (const auto& x : *list)
                    if (lengths.count(x.size())) bonus.push_back(x);
            std::sort(bonus.begin(), bonus.end());
            std::sort(answers.begin(), answers.end(), [](const auto& a, const auto& b) {
                return a.size() != b.size() ? a.size() < b.size() : a < b;
            });
            level.letters = scramble(w, answers, rng);
            level.answers = std::move(answers);
            level.bonus = std::move(bonus);
            return true;
        });
        // Running out of wheels ends the set early: the levels made so far stay, and the shortage
        // is noted in problems.
        if (!wheel) {
            set.problems.push_back("no wheel left for level " + std::to_string(g + 1));
            break;
        }
        // Every fifth level (g = 4, 9, 14 and so on) gets a special word. Answers are sorted
        // shortest first, so back() is the longest, and the last in sort order among equals. In
        // Latin script every second one is lower-cased: g = 9 is, g = 4 is not.
        if (g % 5 == 4) {
            level.special = level.answers.back();
            if (language.script == Script::Latin && g % 10 == 9)
                level.special = toLower(level.special);
        }
        set.levels.push_back(std::move(level));
    }
    return set;
}

std::string connectEnglishLevels(const ConnectSet& set) {
    std::string out;
    for (const ConnectLevel& l : set.levels)
        out += toUtf8(l.letters) + "-" + joined(l.answers) + "\n";
    return out;
}

// Levels without bonus words give no line, so a line is tied to its level by the letters and not
// by its position.
std::string connectEnglishExtra(const ConnectSet& set) {
    std::string out;
    for (const ConnectLevel& l : set.levels)
        if (!l.bonus.empty()) out += toUtf8(l.letters) + "-" + joined(l.bonus) + "\n";
    return out;
}

std::string connectEnglishSpecial(const ConnectSet& set) {
    std::string out;
    for (const ConnectLevel& l : set.levels)
        if (!l.special.empty()) out += toUtf8(l.letters) + "-" + toUtf8(l.special) + "\n";
    return out;
}

// All four fields are written even when empty; a level with no special word has two dashes in a
// row there.
std::string connectLevelLines(const ConnectSet& set) {
    std::string out;
    for (const ConnectLevel& l : set.levels)
        out += toUtf8(l.letters) + "-" + joined(l.answers) + "-" + toUtf8(l.special) + "-" +
               joined(l.bonus) + "\n";
    return out;
}

// The first group takes two chapters and the others up to four: 10 chapters give a = 2, b = 0 and
// 3 groups, 11 give b = 1 and 4 groups. A single chapter makes b negative, and b <= 0 still yields
// one group.
int connectGroupCount(int chapters) {
    const int a = (chapters - 2) / 4, b = (chapters - 2) % 4;
    return b <= 0 ? a + 1 : a + 2;
}

std::string connectChapterFile(const Language& language) {
    const int chapters = language.connectChapterCount;
    const int groups = connectGroupCount(chapters);
    std::string out;
    for (int g = 0; g < groups; ++g) {
        if (g > 0) out += ',';
        out += numbered(language.groupWord, g + 1);
    }
    out += "\n";
    // One line per group: group 0 holds chapters 0-1, group g the four from 4g-2.
    for (int g = 0; g < groups; ++g) {
        const int first = g == 0 ? 0 : 4 * g - 2;
        // The cap shortens the last group: with 11 chapters, group 3 starts at 10 and would run to
        // 13, but ends at 10.
        const int last = std::min(g == 0 ? 1 : 4 * g + 1, chapters - 1);
        for (int c = first; c <= last; ++c) {
            if (c > first) out += ',';
            out += numbered(language.chapterWord, c + 1);
        }
        out += "\n";
    }
    return out;
}

}  // namespace wordgen
