#include "wordgen/layout.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>

namespace wordgen {

namespace {

constexpr int kSide = 32;  // the scratch board; a layout never spans more than a third of it

struct Cell {
    char32_t letter = 0;
    bool across = false;
    bool down = false;
};

class Board {
public:
    Board() { clear(); }

    void clear() {
        for (auto& row : cells_) row.fill(Cell{});
        minRow_ = minColumn_ = kSide;
        maxRow_ = maxColumn_ = -1;
    }

    bool empty(int r, int c) const { return !inside(r, c) || cells_[at(r)][at(c)].letter == 0; }
    const Cell& cell(int r, int c) const { return cells_[at(r)][at(c)]; }
    static bool inside(int r, int c) { return r >= 0 && c >= 0 && r < kSide && c < kSide; }

    // The crossings a placement would make, or -1 when it may not go there.
    int fit(const std::u32string& w, int r0, int c0, bool down, const LayoutOptions& o) const {
        const int dr = down ? 1 : 0, dc = down ? 0 : 1;
        const int n = static_cast<int>(w.size());
        const int r1 = r0 + dr * (n - 1), c1 = c0 + dc * (n - 1);
        if (!inside(r0, c0) || !inside(r1, c1)) return -1;
        if (!empty(r0 - dr, c0 - dc) || !empty(r1 + dr, c1 + dc)) return -1;
        if (maxRow_ >= 0) {
            int rows = std::max(maxRow_, r1) - std::min(minRow_, r0) + 1;
            int columns = std::max(maxColumn_, c1) - std::min(minColumn_, c0) + 1;
            if (rows > o.maxRows || columns > o.maxColumns) return -1;
        } else if (r1 - r0 + 1 > o.maxRows || c1 - c0 + 1 > o.maxColumns) {
            return -1;
        }
        int crossings = 0;
        for (int i = 0; i < n; ++i) {
            const int r = r0 + dr * i, c = c0 + dc * i;
            const Cell& x = cells_[at(r)][at(c)];
            if (x.letter != 0) {
                if (x.letter != w[static_cast<std::size_t>(i)] || (down ? x.down : x.across))
                    return -1;
                ++crossings;
            } else if (!empty(r + dc, c + dr) || !empty(r - dc, c - dr)) {
                return -1;  // a new letter beside another word would spell a stray run
            }
        }
        return crossings < n ? crossings : -1;
    }

    void place(const std::u32string& w, int r0, int c0, bool down) {
        const int dr = down ? 1 : 0, dc = down ? 0 : 1;
        const int n = static_cast<int>(w.size());
        for (int i = 0; i < n; ++i) {
            Cell& x = cells_[at(r0 + dr * i)][at(c0 + dc * i)];
            x.letter = w[static_cast<std::size_t>(i)];
            (down ? x.down : x.across) = true;
        }
        minRow_ = std::min(minRow_, r0);
        minColumn_ = std::min(minColumn_, c0);
        maxRow_ = std::max(maxRow_, r0 + dr * (n - 1));
        maxColumn_ = std::max(maxColumn_, c0 + dc * (n - 1));
    }

    int area(int r0, int c0, int r1, int c1) const {
        return (std::max(maxRow_, r1) - std::min(minRow_, r0) + 1) *
               (std::max(maxColumn_, c1) - std::min(minColumn_, c0) + 1);
    }
    int minRow() const { return minRow_; }
    int minColumn() const { return minColumn_; }
    int rows() const { return maxRow_ - minRow_ + 1; }
    int columns() const { return maxColumn_ - minColumn_ + 1; }

private:
    static std::size_t at(int i) { return static_cast<std::size_t>(i); }
    std::array<std::array<Cell, kSide>, kSide> cells_;
    int minRow_, minColumn_, maxRow_, maxColumn_;
};

bool better(const Layout& a, const Layout& b) {
    if (a.words.size() != b.words.size()) return a.words.size() > b.words.size();
    if (a.crossings != b.crossings) return a.crossings > b.crossings;
    return a.rows * a.columns < b.rows * b.columns;
}

Layout attempt(Board& board, std::vector<std::u32string> order, Rng& rng,
               const LayoutOptions& options) {
    board.clear();
    Layout result;
    std::vector<Placement> placed;
    const std::u32string& first = order.front();
    const int startColumn = kSide / 2 - static_cast<int>(first.size()) / 2;
    board.place(first, kSide / 2, startColumn, false);
    placed.push_back({first, kSide / 2, startColumn, false});
    order.erase(order.begin());

    while (!order.empty()) {
        struct Choice {
            std::size_t index;
            int row, column;
            bool down;
            long score;
        };
        std::optional<Choice> best;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const std::u32string& w = order[k];
            for (const Placement& p : placed) {
                const bool down = !p.down;
                for (std::size_t j = 0; j < p.word.size(); ++j) {
                    const int pr = p.row + (p.down ? static_cast<int>(j) : 0);
                    const int pc = p.column + (p.down ? 0 : static_cast<int>(j));
                    for (std::size_t i = 0; i < w.size(); ++i) {
                        if (w[i] != p.word[j]) continue;
                        const int r0 = down ? pr - static_cast<int>(i) : pr;
                        const int c0 = down ? pc : pc - static_cast<int>(i);
                        const int crossings = board.fit(w, r0, c0, down, options);
                        if (crossings < 0) continue;
                        const int n = static_cast<int>(w.size()) - 1;
                        const int area =
                            board.area(r0, c0, r0 + (down ? n : 0), c0 + (down ? 0 : n));
                        // Crossings first, then a compact, squarish box; a little noise
                        // varies the restarts.
                        const long score = crossings * 1000L - area * 4L +
                                           static_cast<long>(w.size()) * 8L +
                                           static_cast<long>(rng.below(4));
                        if (!best || score > best->score) best = Choice{k, r0, c0, down, score};
                    }
                }
            }
        }
        if (!best) break;
        const std::u32string& w = order[best->index];
        result.crossings += board.fit(w, best->row, best->column, best->down, options);
        board.place(w, best->row, best->column, best->down);
        placed.push_back({w, best->row, best->column, best->down});
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(best->index));
    }
    for (Placement& p : placed) {
        p.row -= board.minRow();
        p.column -= board.minColumn();
    }
    result.words = std::move(placed);
    result.rows = board.rows();
    result.columns = board.columns();
    return result;
}

}  // namespace

Layout layOut(const std::vector<std::u32string>& words, Rng& rng, const LayoutOptions& options) {
    Layout best;
    if (words.empty()) return best;
    std::vector<std::u32string> order = words;
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    Board board;
    for (int a = 0; a < options.attempts; ++a) {
        if (a > 0) {
            // Shuffle, then put the longest words first again: the restarts differ in which
            // long word anchors the grid and in the order of equal lengths.
            rng.shuffle(order);
            std::stable_sort(order.begin(), order.end(),
                             [](const auto& x, const auto& y) { return x.size() > y.size(); });
        }
        if (static_cast<int>(order.front().size()) > options.maxColumns) break;
        Layout l = attempt(board, order, rng, options);
        if (best.words.empty() || better(l, best)) best = std::move(l);
        if (best.words.size() == words.size() && a >= 3) break;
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
