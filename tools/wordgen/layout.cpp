#include "wordgen/layout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <tuple>

namespace wordgen {

namespace {

// The scratch board: a layout of up to kMaxSide rows and columns fits whichever way it grows from
// the first word, with a free margin all round, and each row and column is one 64-bit mask.
constexpr int kMaxSide = 31;
constexpr int kSide = 64;
constexpr int kCentre = kSide / 2;
constexpr std::size_t kMaxWords = 32;    // far more than a level's grid holds; the rest is left out
constexpr std::size_t kMaxLength = 31;   // no longer word fits the board
constexpr std::size_t kMaxLetters = 32;  // distinct letters found by position; others never cross
constexpr std::size_t kMaxCandidates = 512;
// Placements tried per layout once one layout holds every word: the search goes on for more
// crossings only so far.
constexpr int kBudget = 16;
// Placements tried per layout in all: a word set whose words cannot all fit stops there.
constexpr int kSearchLimit = 300;

int lowest(std::uint64_t bits) {
    return __builtin_ctzll(bits);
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
// masks, so each placement is checked in a few word operations.
class Search {
public:
    void reset(const std::vector<const std::u32string*>& words, std::uint64_t salt,
               const LayoutOptions& options) {
        n_ = words.size();
        salt_ = salt;
        options_ = options;
        tried_ = 0;
        distinct_.clear();
        for (std::size_t w = 0; w < n_; ++w) {
            const std::u32string& word = *words[w];
            length_[w] = static_cast<int>(word.size());
            for (std::size_t l = 0; l < kMaxLetters; ++l) positions_[w][l] = 0;
            for (std::size_t i = 0; i < word.size(); ++i) {
                auto it = std::find(distinct_.begin(), distinct_.end(), word[i]);
                if (it == distinct_.end()) it = distinct_.insert(distinct_.end(), word[i]);
                const auto id = static_cast<std::size_t>(it - distinct_.begin());
                ids_[w][i] = static_cast<std::uint16_t>(id);
                if (id < kMaxLetters) positions_[w][id] |= 1ull << i;
            }
        }
        // Where each pair of words share a letter: (position in w) << 8 | (position in p).
        for (std::size_t w = 0; w < n_; ++w)
            for (std::size_t p = 0; p < n_; ++p) {
                std::vector<std::uint16_t>& pairs = matches_[w * kMaxWords + p];
                pairs.clear();
                if (w == p) continue;
                for (int j = 0; j < length_[p]; ++j) {
                    const std::uint16_t id = ids_[p][j];
                    if (id >= kMaxLetters) continue;
                    for (std::uint64_t at = positions_[w][id]; at; at &= at - 1)
                        pairs.push_back(static_cast<std::uint16_t>(lowest(at) << 8 | j));
                }
            }
    }

    // A fresh board for a search from another anchor; the budget of placements carries on.
    void restart() {
        // Only the box can hold anything.
        for (int r = std::max(minRow_, 0); r <= maxRow_; ++r) rows_[r] = across_[r] = 0;
        for (int c = std::max(minColumn_, 0); c <= maxColumn_; ++c) columns_[c] = downs_[c] = 0;
        minRow_ = minColumn_ = kSide;
        maxRow_ = maxColumn_ = -1;
        path_.clear();
        best_.clear();
        bestCrossings_ = 0;
        bestArea_ = 0;
        crossings_ = 0;
        done_ = false;
        completeAt_ = -1;
    }

    void run(std::size_t anchor) {
        const int startColumn = kCentre - length_[anchor] / 2;
        place({static_cast<std::uint8_t>(anchor), kCentre, static_cast<std::int8_t>(startColumn),
               false, 0, 0});
        remaining_ = (n_ == 64 ? ~0ull : (1ull << n_) - 1) & ~(1ull << anchor);
        search(0);
    }

    std::size_t bestWords() const { return best_.size(); }
    int bestCrossings() const { return bestCrossings_; }
    bool complete() const { return best_.size() == n_; }
    const std::vector<Placed>& best() const { return best_; }

private:
    // The crossings a placement would make, or -1 when it may not go there: it must stay in the
    // box, leave the cells before and after it empty, cross only words of the other direction on
    // equal letters, put no new letter beside another word (which would spell a stray run), and
    // add at least one letter.
    int fit(std::size_t w, int r0, int c0, bool down) const {
        int firstCrossing = 0;
        return fit(w, r0, c0, down, firstCrossing);
    }
    // The same, with the word's first letter that crosses another word.
    int fit(std::size_t w, int r0, int c0, bool down, int& firstCrossing) const {
        const int n = length_[w];
        const int r1 = r0 + (down ? n - 1 : 0), c1 = c0 + (down ? 0 : n - 1);
        if (r0 < 1 || c0 < 1 || r1 > kSide - 2 || c1 > kSide - 2) return -1;
        if (std::max(maxRow_, r1) - std::min(minRow_, r0) + 1 > options_.maxRows ||
            std::max(maxColumn_, c1) - std::min(minColumn_, c0) + 1 > options_.maxColumns)
            return -1;
        const int line = down ? c0 : r0, from = down ? r0 : c0;
        const std::uint64_t* cells = down ? columns_ : rows_;
        const std::uint64_t* same = down ? downs_ : across_;
        const std::uint64_t span = ((1ull << n) - 1) << from;
        const std::uint64_t ends = (1ull << (from - 1)) | (1ull << (from + n));
        if ((cells[line] & ends) | (same[line] & span)) return -1;
        const std::uint64_t crossed = cells[line] & span;
        if ((cells[line - 1] | cells[line + 1]) & span & ~crossed) return -1;
        int crossings = 0;
        for (std::uint64_t b = crossed; b; b &= b - 1, ++crossings) {
            const int k = lowest(b);
            const int r = down ? k : line, c = down ? line : k;
            if (letters_[r][c] != ids_[w][k - from]) return -1;
        }
        firstCrossing = crossed ? lowest(crossed) - from : -1;
        return crossings < n ? crossings : -1;
    }

    void place(const Candidate& c) {
        const int n = length_[c.word];
        for (int i = 0; i < n; ++i) {
            const int r = c.row + (c.down ? i : 0), col = c.column + (c.down ? 0 : i);
            letters_[r][col] = ids_[c.word][static_cast<std::size_t>(i)];
            rows_[r] |= 1ull << col;
            columns_[col] |= 1ull << r;
            if (c.down)
                downs_[col] |= 1ull << r;
            else
                across_[r] |= 1ull << col;
        }
        minRow_ = std::min(minRow_, static_cast<int>(c.row));
        minColumn_ = std::min(minColumn_, static_cast<int>(c.column));
        maxRow_ = std::max(maxRow_, c.row + (c.down ? n - 1 : 0));
        maxColumn_ = std::max(maxColumn_, c.column + (c.down ? 0 : n - 1));
        crossings_ += c.crossings;
        path_.push_back({c.word, c.row, c.column, c.down});
    }

    // Takes the last placement back; its crossed cells keep the other word's letters.
    void unplace(const Candidate& c, int minRow, int minColumn, int maxRow, int maxColumn) {
        const int n = length_[c.word];
        for (int i = 0; i < n; ++i) {
            const int r = c.row + (c.down ? i : 0), col = c.column + (c.down ? 0 : i);
            const bool crossed = c.down ? (across_[r] >> col & 1) : (downs_[col] >> r & 1);
            if (c.down)
                downs_[col] &= ~(1ull << r);
            else
                across_[r] &= ~(1ull << col);
            if (!crossed) {
                rows_[r] &= ~(1ull << col);
                columns_[col] &= ~(1ull << r);
            }
        }
        minRow_ = minRow;
        minColumn_ = minColumn;
        maxRow_ = maxRow;
        maxColumn_ = maxColumn;
        crossings_ -= c.crossings;
        path_.pop_back();
    }

    // Every placement of word w crossing a placed word, appended to `out`.
    void candidates(std::size_t w, Candidate* out, std::size_t& count) const {
        const int n = length_[w];
        for (const Placed& p : path_) {
            const bool down = !p.down;
            const std::vector<std::uint16_t>& pairs = matches_[w * kMaxWords + p.word];
            for (const std::uint16_t pair : pairs) {
                const int i = pair >> 8, j = pair & 0xFF;
                {
                    const int pr = p.row + (p.down ? j : 0), pc = p.column + (p.down ? 0 : j);
                    const int r0 = down ? pr - i : pr, c0 = down ? pc : pc - i;
                    int first = 0;
                    const int crossings = fit(w, r0, c0, down, first);
                    // A word crossing two placed words is found from each: it counts from its
                    // first crossing only.
                    if (crossings < 0 || first != i || count == kMaxCandidates) continue;
                    const int r1 = r0 + (down ? n - 1 : 0), c1 = c0 + (down ? 0 : n - 1);
                    const int area = (std::max(maxRow_, r1) - std::min(minRow_, r0) + 1) *
                                     (std::max(maxColumn_, c1) - std::min(minColumn_, c0) + 1);
                    const std::uint64_t h =
                        (salt_ ^ static_cast<std::uint64_t>(r0 * 131 + c0 * 7 + down)) *
                        0x9E3779B97F4A7C15ull;
                    out[count++] = {static_cast<std::uint8_t>(w),
                                    static_cast<std::int8_t>(r0),
                                    static_cast<std::int8_t>(c0),
                                    down,
                                    crossings,
                                    crossings * 1000 - area * 4 + static_cast<int>(h >> 62)};
                }
            }
        }
    }

    void record() {
        const int area = (maxRow_ - minRow_ + 1) * (maxColumn_ - minColumn_ + 1);
        const bool better = path_.size() != best_.size()   ? path_.size() > best_.size()
                            : crossings_ != bestCrossings_ ? crossings_ > bestCrossings_
                                                           : area < bestArea_;
        if (!better) return;
        best_ = path_;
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
            if (completeAt_ < 0) completeAt_ = tried_;
            // A crossing more than a chain of the words needs is as good as it gets here.
            if (crossings_ >= static_cast<int>(n_)) done_ = true;
            return;
        }
        // The longest remaining word goes next (the words are in that order).
        const auto next = static_cast<std::size_t>(lowest(remaining_));
        Candidate* mine = scratch_ + depth * kMaxCandidates;
        std::size_t fewest = 0;
        candidates(next, mine, fewest);
        if (fewest == 0) {
            record();
            return;
        }
        std::sort(mine, mine + fewest,
                  [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
        for (std::size_t k = 0; k < fewest && !done_; ++k) {
            if ((completeAt_ >= 0 && tried_ - completeAt_ > kBudget) || tried_ > kSearchLimit) {
                done_ = true;
                break;
            }
            ++tried_;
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
    std::vector<char32_t> distinct_;
    int length_[kMaxWords] = {};
    std::uint16_t ids_[kMaxWords][kMaxLength + 1] = {};
    std::uint64_t positions_[kMaxWords][kMaxLetters] = {};
    std::uint64_t rows_[kSide] = {}, columns_[kSide] = {};  // occupied cells
    std::uint64_t across_[kSide] = {}, downs_[kSide] = {};  // cells of across (by row), down words
    std::uint16_t letters_[kSide][kSide] = {};              // valid where occupied
    int minRow_ = kSide, minColumn_ = kSide, maxRow_ = -1, maxColumn_ = -1;
    std::uint64_t remaining_ = 0;
    std::vector<Placed> path_, best_;
    int crossings_ = 0, bestCrossings_ = 0, bestArea_ = 0;
    int tried_ = 0, completeAt_ = -1;
    bool done_ = false;
    std::vector<std::uint16_t> matches_[kMaxWords * kMaxWords];
    Candidate scratch_[(kMaxWords + 1) * kMaxCandidates];
};

}  // namespace

Layout layOut(const std::vector<std::u32string>& input, Rng& rng, const LayoutOptions& given) {
    Layout result;
    LayoutOptions options = given;
    options.maxRows = std::min(options.maxRows, kMaxSide);
    options.maxColumns = std::min(options.maxColumns, kMaxSide);
    // Distinct words that can fit, longest first.
    std::vector<const std::u32string*> words;
    for (const std::u32string& w : input) {
        const bool fits =
            !w.empty() && w.size() <= kMaxLength &&
            static_cast<int>(w.size()) <= std::max(options.maxRows, options.maxColumns);
        if (fits && words.size() < kMaxWords &&
            std::none_of(words.begin(), words.end(), [&](const auto* x) { return *x == w; }))
            words.push_back(&w);
    }
    std::stable_sort(words.begin(), words.end(),
                     [](const auto* a, const auto* b) { return a->size() > b->size(); });
    if (words.empty() || static_cast<int>(words.front()->size()) > options.maxColumns)
        return result;
    // One search object per thread: its board and buffers are reused, not made per layout.
    static thread_local std::unique_ptr<Search> search = std::make_unique<Search>();
    search->reset(words, rng.next(), options);
    // The longest word anchors the grid across; while nothing holds every word, the next
    // longest words take a turn.
    std::size_t bestWords = 0;
    Layout best;
    for (std::size_t anchor = 0;
         anchor < words.size() && anchor < static_cast<std::size_t>(options.attempts); ++anchor) {
        if (static_cast<int>(words[anchor]->size()) > options.maxColumns) continue;
        search->restart();
        search->run(anchor);
        if (search->bestWords() > bestWords ||
            (search->bestWords() == bestWords && search->bestCrossings() > best.crossings)) {
            bestWords = search->bestWords();
            best.words.clear();
            for (const Placed& p : search->best())
                best.words.push_back({*words[p.word], p.row - search->bestMinRow_,
                                      p.column - search->bestMinColumn_, p.down});
            best.crossings = search->bestCrossings();
            best.rows = search->bestRows_;
            best.columns = search->bestColumns_;
        }
        if (search->complete()) break;
    }
    return best;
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
