#include "wordgen/layout.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <tuple>

#include "wordgen/layout_box.h"

namespace wordgen {

namespace {

// The scratch board: a layout of up to kMaxSide rows and columns fits whichever way it grows from
// the first word, with a free margin all round, and each row and column is one 64-bit mask.
constexpr int kMaxSide = 31;
constexpr int kSide = 64;
constexpr int kCentre = kSide / 2;
constexpr std::size_t kMaxWords = 32;    // far more than a level's grid holds; the rest is left out
constexpr std::size_t kMaxLength = 31;   // no longer word fits the board
constexpr std::size_t kMaxLetters = 32;  // distinct letters told apart; others never cross
constexpr std::uint8_t kOtherLetter = kMaxLetters;
constexpr std::size_t kMaxCandidates = 512;
// Placements tried per layout in all: a word set whose words cannot all fit stops there. The first
// layout that holds every word is taken: searching on for more crossings cost more time than the
// crossings it found were worth.
constexpr int kSearchLimit = 300;

int lowest(std::uint64_t bits) {
    return __builtin_ctzll(bits);
}

// Bit s is set where any of the bits s .. s + n - 1 of `bits` is: the starts of an n-letter span
// that would cover one of them.
std::uint64_t covering(std::uint64_t bits, int n) {
    int width = 1;
    for (; width * 2 <= n; width *= 2) bits |= bits >> width;
    return width < n ? bits | bits >> (n - width) : bits;
}

struct Candidate {
    std::uint8_t word;
    std::int8_t row, column;
    bool down;
    int crossings;
    int score;
};

struct Placed {
    std::uint8_t word;
    std::int8_t row, column;
    bool down;
};

// A depth-first search over the placements of the words, longest first, each crossing a word
// already placed, its best-scored placements tried first (crossings, then a compact box, then a
// little noise): its first complete layout is the greedy one whenever that completes, and where
// the greedy choice boxes a later word out, it backs up. The board lives in 64-bit row and column
// masks, and every placement of a word along one row or column is found at once, a bit per start;
// the state has a fixed size, so a layout allocates nothing but its result.
class Search {
public:
    void reset(const std::u32string* const* words, std::size_t count, std::uint64_t salt,
               const LayoutOptions& options) {
        n_ = count;
        salt_ = salt;
        options_ = options;
        tried_ = 0;
        // Letters get small ids in order of appearance: through a table for the common ones.
        std::size_t distinct = 0;
        char32_t letters[kMaxLetters];
        for (std::size_t w = 0; w < n_; ++w) {
            const std::u32string& word = *words[w];
            length_[w] = static_cast<int>(word.size());
            for (std::size_t i = 0; i < word.size(); ++i) {
                const char32_t ch = word[i];
                std::uint8_t id = kOtherLetter;
                if (ch < kTable && table_[ch] != 0) {
                    id = static_cast<std::uint8_t>(table_[ch] - 1);
                } else if (ch >= kTable) {
                    const auto* at = std::find(letters, letters + distinct, ch);
                    if (at != letters + distinct) id = static_cast<std::uint8_t>(at - letters);
                }
                if (id == kOtherLetter && distinct < kMaxLetters) {
                    id = static_cast<std::uint8_t>(distinct);
                    letters[distinct++] = ch;
                    if (ch < kTable) table_[ch] = static_cast<std::uint8_t>(id + 1);
                }
                ids_[w][i] = id;
            }
        }
        for (std::size_t l = 0; l < distinct; ++l)
            if (letters[l] < kTable) table_[letters[l]] = 0;
        // fit_[w][x] has bit 63 - i set where letter i of w is x, misfit_[w][x] where it is not:
        // shifted right by 63 - q, they hold the starts q - i that put x or another letter on a
        // cell holding x at q.
        for (std::size_t w = 0; w < n_; ++w) {
            const int n = length_[w];
            const std::uint64_t all = ~0ull << (64 - n);
            for (std::size_t l = 0; l < distinct; ++l) fit_[w][l] = 0;
            fit_[w][kOtherLetter] = 0;
            for (int i = 0; i < n; ++i)
                if (ids_[w][i] != kOtherLetter) fit_[w][ids_[w][i]] |= 1ull << (63 - i);
            for (std::size_t l = 0; l < distinct; ++l) misfit_[w][l] = all & ~fit_[w][l];
            misfit_[w][kOtherLetter] = all;
        }
    }

    // A fresh board for a search from another anchor; the budget of placements carries on.
    void restart() {
        // Only the box can hold anything.
        for (int r = std::max(minRow_, 0); r <= maxRow_; ++r) rows_[r] = across_[r] = 0;
        for (int c = std::max(minColumn_, 0); c <= maxColumn_; ++c) columns_[c] = downs_[c] = 0;
        minRow_ = minColumn_ = kSide;
        maxRow_ = maxColumn_ = -1;
        pathSize_ = bestSize_ = 0;
        bestCrossings_ = 0;
        bestArea_ = 0;
        crossings_ = 0;
        done_ = false;
    }

    void run(std::size_t anchor) {
        const int startColumn = kCentre - length_[anchor] / 2;
        place({static_cast<std::uint8_t>(anchor), kCentre, static_cast<std::int8_t>(startColumn),
               false, 0, 0});
        remaining_ = (n_ == 64 ? ~0ull : (1ull << n_) - 1) & ~(1ull << anchor);
        search(0);
    }

    std::size_t bestWords() const { return bestSize_; }
    int bestCrossings() const { return bestCrossings_; }
    bool complete() const { return bestSize_ == n_; }
    bool spent() const { return tried_ > kSearchLimit; }
    const Placed* best() const { return best_; }

private:
    static constexpr char32_t kTable = 0x2000;

    // A word's own line takes its whole span at once; the crossing lines take a bit each.
    void place(const Candidate& c) {
        const int n = length_[c.word];
        const std::uint8_t* ids = ids_[c.word];
        const std::uint64_t span = (1ull << n) - 1;
        if (c.down) {
            const int col = c.column;
            columns_[col] |= span << c.row;
            downs_[col] |= span << c.row;
            for (int i = 0; i < n; ++i) {
                letters_[c.row + i][col] = ids[i];
                rows_[c.row + i] |= 1ull << col;
            }
            maxRow_ = std::max(maxRow_, c.row + n - 1);
            maxColumn_ = std::max(maxColumn_, col);
        } else {
            const int r = c.row;
            rows_[r] |= span << c.column;
            across_[r] |= span << c.column;
            for (int i = 0; i < n; ++i) {
                letters_[r][c.column + i] = ids[i];
                columns_[c.column + i] |= 1ull << r;
            }
            maxRow_ = std::max(maxRow_, r);
            maxColumn_ = std::max(maxColumn_, c.column + n - 1);
        }
        minRow_ = std::min(minRow_, static_cast<int>(c.row));
        minColumn_ = std::min(minColumn_, static_cast<int>(c.column));
        crossings_ += c.crossings;
        path_[pathSize_++] = {c.word, c.row, c.column, c.down};
    }

    // Takes the last placement back; its crossed cells keep the other word's letters.
    void unplace(const Candidate& c, int minRow, int minColumn, int maxRow, int maxColumn) {
        const int n = length_[c.word];
        const std::uint64_t span = (1ull << n) - 1;
        if (c.down) {
            const int col = c.column;
            downs_[col] &= ~(span << c.row);
            std::uint64_t kept = 0;  // the cells across words cross
            for (int i = 0; i < n; ++i) {
                const std::uint64_t crossed = across_[c.row + i] >> col & 1;
                kept |= crossed << (c.row + i);
                rows_[c.row + i] &= ~((crossed ^ 1) << col);
            }
            columns_[col] = (columns_[col] & ~(span << c.row)) | kept;
        } else {
            const int r = c.row;
            across_[r] &= ~(span << c.column);
            std::uint64_t kept = 0;
            for (int i = 0; i < n; ++i) {
                const std::uint64_t crossed = downs_[c.column + i] >> r & 1;
                kept |= crossed << (c.column + i);
                columns_[c.column + i] &= ~((crossed ^ 1) << r);
            }
            rows_[r] = (rows_[r] & ~(span << c.column)) | kept;
        }
        minRow_ = minRow;
        minColumn_ = minColumn;
        maxRow_ = maxRow;
        maxColumn_ = maxColumn;
        crossings_ -= c.crossings;
        --pathSize_;
    }

    // The placements of word w along one row (across) or column (down), appended to `out`. A
    // placement must cross at least one word there on equal letters, leave the cells before and
    // after it empty, overlap no word of its own direction and put no new letter beside another
    // word (which would spell a stray run); `starts` holds the starts the box allows.
    // Inlined: it runs for every row and column of every search step.
    __attribute__((always_inline)) void along(std::size_t w, int line, bool down,
                                              std::uint64_t starts, Candidate* out,
                                              std::size_t& count) const {
        const std::uint64_t* cells = down ? columns_ : rows_;
        const std::uint64_t here = cells[line];
        const std::uint64_t same = (down ? downs_ : across_)[line];
        const std::uint64_t open = here & ~same;  // letters of the other direction's words
        if (!open) return;
        const int n = length_[w];
        // The starts that cross a letter there on an equal letter and on no other: the letters
        // rule out most lines, so they go first.
        std::uint64_t crossing = 0, clashing = 0;
        for (std::uint64_t b = open; b; b &= b - 1) {
            const int k = lowest(b);
            const std::uint8_t letter = down ? letters_[k][line] : letters_[line][k];
            crossing |= fit_[w][letter] >> (63 - k);
            clashing |= misfit_[w][letter] >> (63 - k);
        }
        std::uint64_t fits = crossing & ~clashing & starts;
        if (!fits) return;
        const std::uint64_t blocked = same | ((cells[line - 1] | cells[line + 1]) & ~here);
        fits &= ~(covering(blocked, n) | here << 1 | here >> n);
        const std::uint64_t span = (1ull << n) - 1;
        for (; fits && count < kMaxCandidates; fits &= fits - 1) {
            const int from = lowest(fits);
            int crossings = 0;
            for (std::uint64_t b = open & span << from; b; b &= b - 1) ++crossings;
            const int r0 = down ? from : line, c0 = down ? line : from;
            const int r1 = r0 + (down ? n - 1 : 0), c1 = c0 + (down ? 0 : n - 1);
            const int area = (std::max(maxRow_, r1) - std::min(minRow_, r0) + 1) *
                             (std::max(maxColumn_, c1) - std::min(minColumn_, c0) + 1);
            const std::uint64_t h = (salt_ ^ static_cast<std::uint64_t>(r0 * 131 + c0 * 7 + down)) *
                                    0x9E3779B97F4A7C15ull;
            out[count++] = {static_cast<std::uint8_t>(w),
                            static_cast<std::int8_t>(r0),
                            static_cast<std::int8_t>(c0),
                            down,
                            crossings,
                            crossings * 1000 - area * 4 + static_cast<int>(h >> 62)};
        }
    }

    // The starts along a line that keep an n-letter word inside the box and the board.
    static std::uint64_t startsWithin(int low, int high, int limit, int n) {
        if (n > limit) return 0;
        const int first = std::max(high - limit + 1, 1);
        const int last = std::min(low + limit - n, kSide - 1 - n);
        if (first > last) return 0;
        return (~0ull >> (63 - last)) & (~0ull << first);
    }

    // Every placement of word w crossing a placed word.
    std::size_t candidates(std::size_t w, Candidate* out) const {
        const int n = length_[w];
        std::size_t count = 0;
        if (n < 2) return 0;  // a single letter would only cover a crossing
        const std::uint64_t downStarts = startsWithin(minRow_, maxRow_, options_.maxRows, n);
        if (downStarts)
            for (int c = minColumn_; c <= maxColumn_; ++c)
                along(w, c, true, downStarts, out, count);
        const std::uint64_t acrossStarts =
            startsWithin(minColumn_, maxColumn_, options_.maxColumns, n);
        if (acrossStarts)
            for (int r = minRow_; r <= maxRow_; ++r) along(w, r, false, acrossStarts, out, count);
        return count;
    }

    void record() {
        const int area = (maxRow_ - minRow_ + 1) * (maxColumn_ - minColumn_ + 1);
        const bool better = pathSize_ != bestSize_         ? pathSize_ > bestSize_
                            : crossings_ != bestCrossings_ ? crossings_ > bestCrossings_
                                                           : area < bestArea_;
        if (!better) return;
        std::copy(path_, path_ + pathSize_, best_);
        bestSize_ = pathSize_;
        bestCrossings_ = crossings_;
        bestArea_ = area;
        bestMinRow_ = minRow_;
        bestMinColumn_ = minColumn_;
        bestRows_ = maxRow_ - minRow_ + 1;
        bestColumns_ = maxColumn_ - minColumn_ + 1;
    }

    void search(std::size_t depth) {
        if (!remaining_) {
            record();
            done_ = true;
            return;
        }
        // The longest remaining word goes next (the words are in that order).
        const auto next = static_cast<std::size_t>(lowest(remaining_));
        Candidate* mine = scratch_ + depth * kMaxCandidates;
        const std::size_t count = candidates(next, mine);
        if (count == 0) {
            record();
            return;
        }
        for (std::size_t k = 0; k < count && !done_; ++k) {
            if (tried_ > kSearchLimit) {
                done_ = true;
                break;
            }
            ++tried_;
            // The best untried one: most searches take the first and never come back for more.
            std::size_t top = k;
            for (std::size_t j = k + 1; j < count; ++j)
                if (mine[j].score > mine[top].score) top = j;
            std::swap(mine[k], mine[top]);
            const Candidate c = mine[k];
            const int r0 = minRow_, c0 = minColumn_, r1 = maxRow_, c1 = maxColumn_;
            place(c);
            remaining_ &= ~(1ull << c.word);
            search(depth + 1);
            remaining_ |= 1ull << c.word;
            unplace(c, r0, c0, r1, c1);
        }
    }

public:
    int bestMinRow_ = 0, bestMinColumn_ = 0, bestRows_ = 0, bestColumns_ = 0;

private:
    std::size_t n_ = 0;
    std::uint64_t salt_ = 0;
    LayoutOptions options_;
    std::uint8_t table_[kTable] = {};  // letter id + 1 of a character, 0 when not seen yet
    int length_[kMaxWords] = {};
    std::uint8_t ids_[kMaxWords][kMaxLength + 1] = {};
    std::uint64_t fit_[kMaxWords][kMaxLetters + 1] = {};
    std::uint64_t misfit_[kMaxWords][kMaxLetters + 1] = {};
    std::uint64_t rows_[kSide] = {}, columns_[kSide] = {};  // occupied cells
    std::uint64_t across_[kSide] = {}, downs_[kSide] = {};  // cells of across (by row), down words
    std::uint8_t letters_[kSide][kSide] = {};               // valid where occupied
    int minRow_ = kSide, minColumn_ = kSide, maxRow_ = -1, maxColumn_ = -1;
    std::uint64_t remaining_ = 0;
    Placed path_[kMaxWords] = {}, best_[kMaxWords] = {};
    std::size_t pathSize_ = 0, bestSize_ = 0;
    int crossings_ = 0, bestCrossings_ = 0, bestArea_ = 0;
    int tried_ = 0;
    bool done_ = false;
    Candidate scratch_[(kMaxWords + 1) * kMaxCandidates];
};

}  // namespace

Layout layOut(const std::vector<std::u32string>& input, Rng& rng, const LayoutOptions& given) {
    Layout result;
    LayoutOptions options = given;
    options.maxRows = std::min(options.maxRows, kMaxSide);
    options.maxColumns = std::min(options.maxColumns, kMaxSide);
    // Distinct words that can fit, longest first.
    const std::u32string* words[kMaxWords];
    std::size_t n = 0;
    const auto longest = static_cast<std::size_t>(std::max(options.maxRows, options.maxColumns));
    for (const std::u32string& w : input) {
        if (n == kMaxWords) break;
        if (w.empty() || w.size() > kMaxLength || w.size() > longest) continue;
        if (std::none_of(words, words + n, [&](const auto* x) { return *x == w; })) words[n++] = &w;
    }
    // Longest first, in input order among equals (an insertion sort: a few words, no buffer).
    for (std::size_t k = 1; k < n; ++k)
        for (std::size_t j = k; j > 0 && words[j - 1]->size() < words[j]->size(); --j)
            std::swap(words[j - 1], words[j]);
    if (n == 0 || static_cast<int>(words[0]->size()) > options.maxColumns) return result;
    // A box that fits one 64-bit board takes the fixed-board search.
    if (options.maxRows <= kBoxSide && options.maxColumns <= kBoxSide) {
        layOutInBox(words, n, rng, options, result);
        return result;
    }
    // One search object per thread: its board and buffers are reused, not made per layout.
    static thread_local std::unique_ptr<Search> search = std::make_unique<Search>();
    search->reset(words, n, rng.next(), options);
    // The longest word anchors the grid across; while nothing holds every word, the next
    // longest words take a turn.
    for (std::size_t anchor = 0; anchor < n && anchor < static_cast<std::size_t>(options.attempts);
         ++anchor) {
        if (static_cast<int>(words[anchor]->size()) > options.maxColumns) continue;
        search->restart();
        search->run(anchor);
        if (search->bestWords() > result.words.size() ||
            (search->bestWords() == result.words.size() &&
             search->bestCrossings() > result.crossings)) {
            result.words.clear();
            result.words.reserve(search->bestWords());
            for (std::size_t k = 0; k < search->bestWords(); ++k) {
                const Placed& p = search->best()[k];
                result.words.push_back({*words[p.word], p.row - search->bestMinRow_,
                                        p.column - search->bestMinColumn_, p.down});
            }
            result.crossings = search->bestCrossings();
            result.rows = search->bestRows_;
            result.columns = search->bestColumns_;
        }
        if (search->complete() || search->spent()) break;
    }
    return result;
}

std::vector<std::string> checkLayout(const Layout& layout) {
    std::vector<std::string> problems;
    const int rows = layout.rows, columns = layout.columns;
    if (rows <= 0 || columns <= 0) return {"the grid is empty"};
    std::vector<char32_t> grid(static_cast<std::size_t>(rows * columns), 0);
    auto at = [&](int r, int c) -> char32_t& {
        return grid[static_cast<std::size_t>(r * columns + c)];
    };
    // Runs that placed words claim, keyed by start and direction.
    std::map<std::tuple<int, int, bool>, std::size_t> claimed;
    for (const Placement& p : layout.words) {
        const int n = static_cast<int>(p.word.size());
        for (int i = 0; i < n; ++i) {
            const int r = p.row + (p.down ? i : 0), c = p.column + (p.down ? 0 : i);
            if (r < 0 || c < 0 || r >= rows || c >= columns) {
                problems.push_back("a letter lies outside the grid");
                return problems;
            }
            char32_t& x = at(r, c);
            if (x != 0 && x != p.word[static_cast<std::size_t>(i)])
                problems.push_back("crossing letters disagree");
            x = p.word[static_cast<std::size_t>(i)];
        }
        claimed[{p.row, p.column, p.down}] = p.word.size();
    }
    // Every maximal run of two or more letters must be exactly one placed word.
    for (bool down : {false, true}) {
        const int outer = down ? columns : rows, inner = down ? rows : columns;
        for (int o = 0; o < outer; ++o) {
            int i = 0;
            while (i < inner) {
                auto letter = [&](int k) { return down ? at(k, o) : at(o, k); };
                if (letter(i) == 0) {
                    ++i;
                    continue;
                }
                int j = i;
                while (j < inner && letter(j) != 0) ++j;
                if (j - i >= 2) {
                    const int r = down ? i : o, c = down ? o : i;
                    auto it = claimed.find({r, c, down});
                    if (it == claimed.end() || static_cast<int>(it->second) != j - i)
                        problems.push_back("a run of letters is not a placed word");
                }
                i = j;
            }
        }
    }
    // Connected: words joined through shared cells.
    const std::size_t n = layout.words.size();
    std::vector<std::size_t> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&](std::size_t x) {
        while (parent[x] != x) x = parent[x] = parent[parent[x]];
        return x;
    };
    std::map<std::pair<int, int>, std::size_t> owner;
    for (std::size_t k = 0; k < n; ++k) {
        const Placement& p = layout.words[k];
        for (int i = 0; i < static_cast<int>(p.word.size()); ++i) {
            std::pair<int, int> cell{p.row + (p.down ? i : 0), p.column + (p.down ? 0 : i)};
            auto [it, inserted] = owner.emplace(cell, k);
            if (!inserted) parent[root(k)] = root(it->second);
        }
    }
    for (std::size_t k = 1; k < n; ++k)
        if (root(k) != root(0)) {
            problems.push_back("a word is not connected to the others");
            break;
        }
    return problems;
}

}  // namespace wordgen
