#include "wordgen/layout_box.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace wordgen {

namespace {

// The board is the box: a layout of at most 8 x 8 cells, so one 64-bit mask holds it. Rows and
// columns wrap round the board (cell = (row mod 8) * 8 + column mod 8): the layout floats freely,
// and as the box is at most 8 cells each way, no two of its cells meet on one board cell. The
// board is kept twice, as is and transposed, so either direction's words run down a board, a
// word's letters 8 bits apart: all starts of a word come out at once, a bit per start, from a
// few rotated masks per letter.
constexpr int kSide = 8;
constexpr std::size_t kMaxWords = 32;
constexpr std::size_t kMaxLetters = 32;  // distinct letters told apart; others never cross
constexpr std::uint8_t kOtherLetter = kMaxLetters;
constexpr std::uint64_t kColumn0 = 0x0101010101010101ull;
constexpr std::uint64_t kColumn7 = kColumn0 << 7;
constexpr int kDown = 0, kAcross = 1;  // the board a direction's words run down
// Placements tried per layout in all; the first layout holding every word is taken.
constexpr int kSearchLimit = 300;

std::uint64_t rotateLeft(std::uint64_t x, int n) {
    return std::rotl(x, n);
}

std::uint64_t rotateRight(std::uint64_t x, int n) {
    return std::rotr(x, n);
}

// Board rows (bytes) low .. high, wrapping round; at most kSide of them.
std::uint64_t rowsAround(int low, int high) {
    if (low > high) return 0;
    const int count = high - low + 1;
    const std::uint64_t rows = count >= kSide ? ~0ull : (1ull << (8 * count)) - 1;
    return rotateLeft(rows, 8 * (low & (kSide - 1)));
}

// Board columns (bits of each byte) low .. high, wrapping round; at most kSide of them.
std::uint64_t columnsAround(int low, int high) {
    if (low > high) return 0;
    const int count = high - low + 1;
    const unsigned bits = count >= kSide ? 0xFFu : (1u << count) - 1;
    const int shift = low & (kSide - 1);
    const unsigned byte = ((bits << shift) | (bits >> (kSide - shift))) & 0xFFu;
    return byte * kColumn0;
}

// Each byte rotated right by n bits.
std::uint64_t rotateBytes(std::uint64_t x, int n) {
    n &= kSide - 1;
    if (n == 0) return x;
    const std::uint64_t low = (0xFFull >> n) * kColumn0;
    return ((x >> n) & low) | ((x << (kSide - n)) & ~low);
}

// The cells left and right of the occupied ones (along each byte), wrapping round each row,
// except where the layout's columns `low` .. `high` take all kSide of them: then column low
// has no left neighbour and column high no right one.
std::uint64_t beside(std::uint64_t occ, int low, int high) {
    if (high - low + 1 < kSide) {
        const std::uint64_t left = ((occ << 1) & ~kColumn0) | ((occ >> 7) & kColumn0);
        const std::uint64_t right = ((occ >> 1) & ~kColumn7) | ((occ << 7) & kColumn7);
        return left | right;
    }
    const std::uint64_t x = rotateBytes(occ, low);
    return rotateBytes(((x << 1) & ~kColumn0) | ((x >> 1) & ~kColumn7), -low);
}

// The layout coordinate of board coordinate `board`, counting from `low` (the span of starts
// is at most kSide long, so one coordinate answers).
int unwrap(int board, int low) {
    return low + ((board - low) & (kSide - 1));
}

struct Candidate {
    std::int8_t row, column;
    bool down;
    std::int8_t crossings;
    int score;
};

struct Placed {
    std::uint8_t word;
    std::int8_t row, column;
    bool down;
};

class BoxSearch {
public:
    void reset(const std::u32string* const* words, std::size_t count, std::uint64_t salt,
               const LayoutOptions& options) {
        n_ = count;
        salt_ = salt;
        limit_[kDown] = options.maxRows;
        limit_[kAcross] = options.maxColumns;
        tried_ = 0;
        std::size_t distinct = 0;
        char32_t letters[kMaxLetters];
        for (std::size_t w = 0; w < n_; ++w) {
            const std::u32string& word = *words[w];
            const int n = static_cast<int>(word.size());
            length_[w] = n;
            pattern_[w] = n >= kSide ? kColumn0 : kColumn0 & ((1ull << (8 * n)) - 1);
            for (int i = 0; i < n; ++i) {
                const char32_t ch = word[static_cast<std::size_t>(i)];
                const auto* at = std::find(letters, letters + distinct, ch);
                std::uint8_t id = kOtherLetter;
                if (at != letters + distinct) {
                    id = static_cast<std::uint8_t>(at - letters);
                } else if (distinct < kMaxLetters) {
                    id = static_cast<std::uint8_t>(distinct);
                    letters[distinct++] = ch;
                }
                ids_[w][i] = id;
            }
        }
        for (auto& boards : letter_)
            for (std::uint64_t& b : boards) b = 0;
    }

    // A search from word `anchor` across; the budget of placements carries on.
    void run(std::size_t anchor) {
        order_[0] = static_cast<std::uint8_t>(anchor);
        for (std::size_t w = 0, k = 1; w < n_; ++w)
            if (w != anchor) order_[k++] = static_cast<std::uint8_t>(w);
        for (int o : {kDown, kAcross}) occ_[o] = same_[o] = 0;
        low_[0] = low_[1] = 0;
        high_[0] = high_[1] = -1;
        pathSize_ = bestSize_ = 0;
        crossings_ = bestCrossings_ = 0;
        bestArea_ = 0;
        done_ = false;
        search(0);
    }

    bool complete() const { return bestSize_ == n_; }
    bool spent() const { return tried_ > kSearchLimit; }
    std::size_t bestWords() const { return bestSize_; }
    int bestCrossings() const { return bestCrossings_; }

    // The best layout, trimmed to the box of its letters.
    void result(const std::u32string* const* words, Layout& out) const {
        out.words.clear();
        out.words.reserve(bestSize_);
        for (std::size_t k = 0; k < bestSize_; ++k) {
            const Placed& p = best_[k];
            out.words.push_back(
                {*words[p.word], p.row - bestLow_[kDown], p.column - bestLow_[kAcross], p.down});
        }
        out.rows = bestHigh_[kDown] - bestLow_[kDown] + 1;
        out.columns = bestHigh_[kAcross] - bestLow_[kAcross] + 1;
        out.crossings = bestCrossings_;
    }

private:
    // Board o: o == kDown is the board as is (rows are bytes), kAcross the transposed one. Along
    // a board, a word's letters lie one byte apart; `low_[o]`, `high_[o]` are the layout's extent
    // along board o (rows for kDown, columns for kAcross), `low_[1 - o]` the other way.

    // The first coordinate along board o a word of n letters may start on: it must reach the
    // layout and keep it within the limit.
    int firstStart(int o, int n) const {
        return std::max(high_[o] - limit_[o] + 1, low_[o] - n + 1);
    }

    // The starts of word w on board o that cross a placed word on equal letters, overlap no
    // word of that direction, put no new letter beside another word and leave the cells before
    // and after the word empty, within the limit.
    std::uint64_t starts(std::size_t w, int o) const {
        const int n = length_[w];
        const std::uint8_t* ids = ids_[w];
        const std::uint64_t occ = occ_[o];
        const std::uint64_t* letters = letter_[o];
        // The word crosses one placed across it, so it lies within the layout's other extent.
        if (n > limit_[o]) return 0;  // it would not fit even alone
        const int first = firstStart(o, n), last = std::min(low_[o] + limit_[o] - n, high_[o]);
        std::uint64_t valid = rowsAround(first, last) & columnsAround(low_[1 - o], high_[1 - o]);
        if (!valid) return 0;
        const std::uint64_t blocked = same_[o] | (~occ & beside(occ, low_[1 - o], high_[1 - o]));
        std::uint64_t touch = 0;
        for (int i = 0; i < n; ++i) {
            valid &= ~rotateRight((occ & ~letters[ids[i]]) | blocked, 8 * i);
            touch |= rotateRight(occ, 8 * i);
        }
        valid &= touch;
        if (n == kSide) return valid;  // the word spans the box: nothing before or after it
        // The cells before and after the word must be empty, but where the layout would span
        // all kSide rows, the board cell before (after) the word is the layout's far end.
        std::uint64_t before = rotateLeft(occ, 8), after = rotateRight(occ, 8 * n);
        if (first <= high_[o] - (kSide - 1)) before &= ~rowsAround(first, first);
        if (last >= low_[o] + kSide - n) after &= ~rowsAround(last, last);
        return valid & ~before & ~after;
    }

    void add(std::size_t w, int o, std::uint64_t valid, Candidate* out, std::size_t& count) const {
        const int n = length_[w];
        const int first = firstStart(o, n);
        const bool down = o == kDown;
        for (; valid; valid &= valid - 1) {
            const int s = __builtin_ctzll(valid);
            int crossings = 0;
            for (std::uint64_t b = occ_[o] & rotateLeft(pattern_[w], s); b; b &= b - 1) ++crossings;
            const int along = unwrap(s / kSide, first), line = unwrap(s % kSide, low_[1 - o]);
            const int row = down ? along : line, column = down ? line : along;
            const int lowAlong = std::min(low_[o], along);
            const int highAlong = std::max(high_[o], along + n - 1);
            const int area = (highAlong - lowAlong + 1) * (high_[1 - o] - low_[1 - o] + 1);
            const std::uint64_t h =
                (salt_ ^ static_cast<std::uint64_t>(row * 131 + column * 7 + down)) *
                0x9E3779B97F4A7C15ull;
            out[count++] = {static_cast<std::int8_t>(row), static_cast<std::int8_t>(column), down,
                            static_cast<std::int8_t>(crossings),
                            crossings * 1000 - area * 4 + static_cast<int>(h >> 62)};
        }
    }

    void place(std::size_t w, const Candidate& c) {
        const int n = length_[w];
        const std::uint8_t* ids = ids_[w];
        const int o = c.down ? kDown : kAcross;
        for (int i = 0; i < n; ++i) {
            const int r = (c.row + (c.down ? i : 0)) & (kSide - 1);
            const int k = (c.column + (c.down ? 0 : i)) & (kSide - 1);
            const std::uint64_t cell[2] = {1ull << (r * kSide + k), 1ull << (k * kSide + r)};
            for (int b : {kDown, kAcross}) {
                occ_[b] |= cell[b];
                if (ids[i] != kOtherLetter) letter_[b][ids[i]] |= cell[b];
            }
            same_[o] |= cell[o];
        }
        const int along = c.down ? c.row : c.column, line = c.down ? c.column : c.row;
        if (high_[o] < low_[o]) {
            low_[o] = along;
            low_[1 - o] = high_[1 - o] = line;
            high_[o] = along + n - 1;
        } else {
            low_[o] = std::min(low_[o], along);
            high_[o] = std::max(high_[o], along + n - 1);
        }
        crossings_ += c.crossings;
        path_[pathSize_++] = {static_cast<std::uint8_t>(w), c.row, c.column, c.down};
    }

    void record() {
        const int area = (high_[0] - low_[0] + 1) * (high_[1] - low_[1] + 1);
        const bool better = pathSize_ != bestSize_         ? pathSize_ > bestSize_
                            : crossings_ != bestCrossings_ ? crossings_ > bestCrossings_
                                                           : area < bestArea_;
        if (!better) return;
        std::copy(path_, path_ + pathSize_, best_);
        bestSize_ = pathSize_;
        bestCrossings_ = crossings_;
        bestArea_ = area;
        for (int o : {kDown, kAcross}) {
            bestLow_[o] = low_[o];
            bestHigh_[o] = high_[o];
        }
    }

    void search(std::size_t depth) {
        if (depth == n_) {
            record();
            if (pathSize_ == n_) done_ = true;
            return;
        }
        // Even placing every word left cannot hold more words than the best layout found.
        if (pathSize_ + (n_ - depth) <= bestSize_) return;
        const std::size_t w = order_[depth];
        Candidate* mine = scratch_[depth];
        std::size_t count = 0;
        if (depth == 0) {
            mine[count++] = {0, 0, false, 0, 0};
        } else if (length_[w] >= 2) {
            add(w, kAcross, starts(w, kAcross), mine, count);
            add(w, kDown, starts(w, kDown), mine, count);
        }
        if (count == 0) {
            // This word has no room here: the layout goes on without it.
            search(depth + 1);
            return;
        }
        for (std::size_t k = 0; k < count && !done_; ++k) {
            if (tried_ > kSearchLimit) {
                done_ = true;
                break;
            }
            ++tried_;
            std::size_t top = k;
            for (std::size_t j = k + 1; j < count; ++j)
                if (mine[j].score > mine[top].score) top = j;
            std::swap(mine[k], mine[top]);
            const Candidate c = mine[k];
            const std::uint64_t occ[2] = {occ_[0], occ_[1]}, same[2] = {same_[0], same_[1]};
            const int low[2] = {low_[0], low_[1]}, high[2] = {high_[0], high_[1]};
            place(w, c);
            search(depth + 1);
            // Undo: the new cells lose their letters, crossed cells keep the other word's.
            for (int b : {kDown, kAcross}) {
                const std::uint64_t fresh = occ_[b] & ~occ[b];
                for (int i = 0; i < length_[w]; ++i)
                    if (ids_[w][i] != kOtherLetter) letter_[b][ids_[w][i]] &= ~fresh;
                occ_[b] = occ[b];
                same_[b] = same[b];
                low_[b] = low[b];
                high_[b] = high[b];
            }
            crossings_ -= c.crossings;
            --pathSize_;
        }
    }

    std::size_t n_ = 0;
    std::uint64_t salt_ = 0;
    int limit_[2] = {kSide, kSide};
    int length_[kMaxWords] = {};
    std::uint64_t pattern_[kMaxWords] = {};  // the word's cells down a board from cell 0
    std::uint8_t ids_[kMaxWords][kSide] = {};
    std::uint8_t order_[kMaxWords] = {};
    std::uint64_t letter_[2][kMaxLetters + 1] = {};  // the cells holding each letter
    std::uint64_t occ_[2] = {}, same_[2] = {};  // occupied cells; cells of the board's own words
    int low_[2] = {}, high_[2] = {};            // the layout's extent, in layout coordinates
    Placed path_[kMaxWords] = {}, best_[kMaxWords] = {};
    std::size_t pathSize_ = 0, bestSize_ = 0;
    int crossings_ = 0, bestCrossings_ = 0, bestArea_ = 0;
    int bestLow_[2] = {}, bestHigh_[2] = {};
    int tried_ = 0;
    bool done_ = false;
    Candidate scratch_[kMaxWords][2 * 64];
};

}  // namespace

void layOutInBox(const std::u32string* const* words, std::size_t count, Rng& rng,
                 const LayoutOptions& options, Layout& result) {
    static thread_local BoxSearch search;
    search.reset(words, count, rng.next(), options);
    for (std::size_t anchor = 0;
         anchor < count && anchor < static_cast<std::size_t>(options.attempts); ++anchor) {
        if (static_cast<int>(words[anchor]->size()) > options.maxColumns) continue;
        search.run(anchor);
        if (search.bestWords() > result.words.size() ||
            (search.bestWords() == result.words.size() &&
             search.bestCrossings() > result.crossings))
            search.result(words, result);
        if (search.complete() || search.spent()) break;
    }
}

}  // namespace wordgen
