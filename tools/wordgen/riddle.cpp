/*
 * Builds the Riddle levels: words of a topic are dealt into rows of answers, their letters packed
 * into a full board, and the finished set printed as text lines. generateRiddle drives it, taking
 * sizes from riddleClass, word lengths from splitRow and the board from buildBoard, which stacks
 * answers in reverse solving order and keeps boards that riddleSolvable can clear. One Rng runs
 * through the generation, so an extra or missing draw shifts the random choices of the levels
 * after it. The line writers only read the finished RiddleSet.
 */
#include "wordgen/riddle.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "wordgen/text.h"
#include "wordgen/themes.h"

namespace wordgen {

namespace {

// The model board: cells indexed row * columns + column, row 0 at the top; 0 = empty.
class Board {
public:
    Board(int columns, int rows) : columns_(columns), rows_(rows), cells_(columns * rows, 0) {}
    // rows must hold at least one row, and all rows the first one's width. Only 0 counts as empty,
    // so a space in the text would be a block.
    explicit Board(const RiddleBoard& rows)
        : columns_(static_cast<int>(rows.front().size())), rows_(static_cast<int>(rows.size())) {
        for (const std::string& r : rows) cells_.insert(cells_.end(), r.begin(), r.end());
    }

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    char& at(int index) { return cells_[static_cast<std::size_t>(index)]; }
    char at(int index) const { return cells_[static_cast<std::size_t>(index)]; }
    bool empty() const {
        return std::all_of(cells_.begin(), cells_.end(), [](char c) { return c == 0; });
    }

    // Every cell path that spells the word through the eight neighbours, each cell once.
    void traces(const std::string& word, std::vector<std::vector<int>>& out) const {
        std::vector<int> path;
        std::vector<char> used(cells_.size(), 0);
        for (int k = 0; k < static_cast<int>(cells_.size()); ++k)
            if (at(k) == word[0]) extend(word, k, path, used, out);
    }

    // Removes the cells and lets every column fall, as the game does after a found answer.
    void removeAndFall(const std::vector<int>& cells) {
        for (int k : cells) at(k) = 0;
        for (int c = 0; c < columns_; ++c) {
            // Going up from the bottom, each letter drops by the number of gaps below it. A column
            // reading A, gap, B, gap from the top ends as gap, gap, A, B. Letters never move
            // sideways.
            int empties = 0;
            for (int r = rows_ - 1; r >= 0; --r) {
                const int k = r * columns_ + c;
                if (at(k) == 0) {
                    ++empties;
                } else if (empties > 0) {
                    at(k + empties * columns_) = at(k);
                    at(k) = 0;
                }
            }
        }
    }

private:
    void extend(const std::string& word, int k, std::vector<int>& path, std::vector<char>& used,
                std::vector<std::vector<int>>& out) const {
        // Tested before used and path change, so an early return leaves nothing to undo. With
        // paths cut off at 64, the solver can miss a solution but cannot invent one.
        if (out.size() >= 64) return;  // enough choices for the solver
        used[static_cast<std::size_t>(k)] = 1;
        path.push_back(k);
        if (path.size() == word.size()) {
            out.push_back(path);
        } else {
            const int r = k / columns_, c = k % columns_;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int r2 = r + dr, c2 = c + dc;
                    if ((dr == 0 && dc == 0) || r2 < 0 || c2 < 0 || r2 >= rows_ || c2 >= columns_)
                        continue;
                    const int k2 = r2 * columns_ + c2;
                    if (!used[static_cast<std::size_t>(k2)] && at(k2) == word[path.size()])
                        extend(word, k2, path, used, out);
                }
        }
        path.pop_back();
        used[static_cast<std::size_t>(k)] = 0;
    }

    int columns_, rows_;
    std::vector<char> cells_;
};

bool solve(const Board& board, const std::vector<std::string>& answers, std::vector<char>& found,
           int& budget) {
    // An empty board is the only success test; it means all answers were found when their lengths
    // add up to the number of cells.
    if (board.empty()) return true;
    // The budget is shared by the whole search and counts the boards looked at. Running out gives
    // false, which then means undecided rather than unsolvable.
    if (--budget < 0) return false;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (found[i]) continue;
        std::vector<std::vector<int>> paths;
        board.traces(answers[i], paths);
        for (const auto& path : paths) {
            Board next = board;
            next.removeAndFall(path);
            found[i] = 1;
            if (solve(next, answers, found, budget)) return true;
            found[i] = 0;
        }
    }
    return false;
}

// Columns as stacks, bottom first; a block is a letter and the answer it belongs to.
struct Stacks {
    std::vector<std::vector<std::pair<char, int>>> columns;
};

// Pushes the answer into the columns so that its blocks, in the stacks as they then stand, form
// a traceable path; the blocks above each inserted one move up, the inverse of the fall.
bool insertAnswer(Stacks& s, const std::string& word, int id, int rows, Rng& rng) {
    const int columns = static_cast<int>(s.columns.size());
    // Works on a copy and assigns it to s only on success, so a failed attempt, or a false result,
    // leaves the stacks as they were.
    for (int attempt = 0; attempt < 400; ++attempt) {
        Stacks trial = s;
        int column = static_cast<int>(rng.below(static_cast<std::size_t>(columns)));
        bool ok = true;
        for (std::size_t i = 0; i < word.size() && ok; ++i) {
            if (i > 0) {
                column += static_cast<int>(rng.below(3)) - 1;
                column = std::clamp(column, 0, columns - 1);
            }
            auto& stack = trial.columns[static_cast<std::size_t>(column)];
            if (static_cast<int>(stack.size()) >= rows) {
                ok = false;
                break;
            }
            const std::size_t at = rng.below(stack.size() + 1);
            // The number identifies the letter wherever it is pushed: letter 3 of answer 2 is 203,
            // read back as 203 / 100 and 203 % 100. Answers must therefore not exceed 100 letters.
            stack.insert(stack.begin() + static_cast<long>(at),
                         {word[i], id * 100 + static_cast<int>(i)});
        }
        if (!ok) continue;
        // Where each letter ended up: (column, height from the bottom).
        std::vector<std::pair<int, int>> where(word.size());
        for (int c = 0; c < columns; ++c) {
            const auto& stack = trial.columns[static_cast<std::size_t>(c)];
            for (int h = 0; h < static_cast<int>(stack.size()); ++h)
                if (stack[static_cast<std::size_t>(h)].second / 100 == id)
                    where[static_cast<std::size_t>(stack[static_cast<std::size_t>(h)].second %
                                                   100)] = {c, h};
        }
        // Checked after all letters are in, because a later insertion can push an earlier letter
        // up and away from its neighbour. Column and height may each differ by one at most: (0,2)
        // and (1,0) fail.
        for (std::size_t i = 1; i < word.size() && ok; ++i)
            ok = std::abs(where[i].first - where[i - 1].first) < 2 &&
                 std::abs(where[i].second - where[i - 1].second) < 2;
        if (!ok) continue;
        s = std::move(trial);
        return true;
    }
    return false;
}

// How many ways the answers can be traced on the board as it starts: the fewer, the less a
// player (or a solver) goes down wrong paths.
std::size_t ambiguity(const RiddleBoard& rows, const std::vector<std::string>& answers) {
    const Board board(rows);
    std::size_t n = 0;
    for (const std::string& a : answers) {
        std::vector<std::vector<int>> paths;
        board.traces(a, paths);
        n += paths.size();
    }
    return n;
}

// The plainest of a few solvable boards.
std::optional<RiddleBoard> buildBoard(const std::vector<std::string>& answers, int columns,
                                      int rows, Rng& rng) {
    constexpr int kCandidates = 3;
    std::optional<RiddleBoard> best;
    std::size_t bestAmbiguity = 0;
    int found = 0;
    for (int attempt = 0; attempt < 200 && found < kCandidates; ++attempt) {
        Stacks s;
        s.columns.resize(static_cast<std::size_t>(columns));
        // Solving order is a random permutation; build from the last solved to the first.
        std::vector<std::size_t> order(answers.size());
        std::iota(order.begin(), order.end(), 0);
        rng.shuffle(order);
        bool ok = true;
        // With the order 2, 0, 1 the answers go in as 1, 0, 2; taking out 2 restores the stacks as
        // they stood before it, then 0 can go, then 1.
        for (std::size_t k = order.size(); k-- > 0 && ok;)
            ok = insertAnswer(s, answers[order[k]], static_cast<int>(order[k]) + 1, rows, rng);
        if (!ok) continue;
        RiddleBoard board(static_cast<std::size_t>(rows),
                          std::string(static_cast<std::size_t>(columns), ' '));
        // Reads every height of every column, so the stacks must be full: the answers' lengths
        // have to add up to columns * rows, and insertAnswer caps each column at rows. Height 0
        // becomes the last row.
        for (int c = 0; c < columns; ++c)
            for (int h = 0; h < rows; ++h)
                board[static_cast<std::size_t>(rows - 1 - h)][static_cast<std::size_t>(c)] =
                    s.columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(h)].first;
        // The build order is already one solution; this drops boards the solver cannot clear
        // within its budget.
        if (!riddleSolvable(board, answers)) continue;
        ++found;
        const std::size_t a = ambiguity(board, answers);
        if (!best || a < bestAmbiguity) {
            best = std::move(board);
            bestAmbiguity = a;
        }
    }
    return best;
}

// Lengths 3..7 adding up to `sum`, as few words as fit the row width.
std::optional<std::vector<std::size_t>> splitRow(int sum, int width, Rng& rng) {
    for (int tries = 0; tries < 200; ++tries) {
        std::vector<std::size_t> parts;
        int left = sum;
        while (left > 0) {
            if (left <= 7 && (left >= 3) && rng.below(3) != 0) {
                parts.push_back(static_cast<std::size_t>(left));
                left = 0;
                break;
            }
            // Leaves at least 3 for the next word. From 7, hi is 4, giving 3 + 4 or 4 + 3; from 5,
            // hi is 2 and the try is given up.
            const int hi = std::min(7, left - 3);
            if (hi < 3) break;
            const int n = 3 + static_cast<int>(rng.below(static_cast<std::size_t>(hi - 3 + 1)));
            parts.push_back(static_cast<std::size_t>(n));
            left -= n;
        }
        if (left != 0) continue;
        // One blank goes between words: 12 letters as 5, 4, 3 take 14 cells and fit a width of 14;
        // as 3, 3, 3, 3 they take 15 and do not.
        if (sum + static_cast<int>(parts.size()) - 1 > width) continue;
        return parts;
    }
    return std::nullopt;
}

}  // namespace

RiddleClass riddleClass(int level) {
    // level counts from 0 and each bound is the first level of the next class, so level 9 still
    // gets this class and level 10 the one below.
    if (level < 10) return {2, 2, 0, 11};
    if (level < 90) return {3, 3, 1, 11};
    if (level < 130) return {3, 4, 1, 14};
    if (level < 210) return {4, 4, 2, 14};
    if (level < 270) return {4, 5, 2, 14};
    if (level < 350) return {5, 5, 2, 17};
    if (level < 430) return {5, 6, 3, 16};
    return {6, 6, 3, 16};
}

bool riddleSolvable(const RiddleBoard& rows, const std::vector<std::string>& answers) {
    if (rows.empty() || rows.front().empty()) return false;
    Board board(rows);
    std::vector<char> found(answers.size(), 0);
    int budget = 20000;
    return solve(board, answers, found, budget);
}

std::string riddleSlotRow(const std::vector<std::size_t>& lengths) {
    std::size_t n = 0;
    std::string empties;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        // n is the position in the row including blanks: lengths 3, 3, 3 put blanks at 3 and 7 and
        // give "11:3,7"; one word of 4 gives "4:".
        if (i > 0) {
            if (!empties.empty()) empties += ',';
            empties += std::to_string(n);
            ++n;
        }
        n += lengths[i];
    }
    return std::to_string(n) + ":" + empties;
}

RiddleSet generateRiddle(const Lexicon& english, const WordNet& wordnet, std::uint64_t seed) {
    RiddleSet set;
    // A stream named for this game, so draws made from streams of other names do not shift the
    // ones here.
    Rng rng(streamSeed(seed, "riddle"));
    // Each topic's words by length: the English answers whose most common sense lies in its
    // theme, so an answer fits its topic as a player reads it. Each is a deck dealt in a seeded
    // order.
    const std::span<const WordTheme> themes = wordThemes();
    const auto themeCount = static_cast<int>(themes.size());
    std::vector<std::map<std::size_t, std::vector<std::string>>> pools(themes.size());
    for (std::size_t i = 0; i < english.words().size(); ++i) {
        if (!english.isCommon(static_cast<int>(i))) continue;
        const std::string w = toUtf8(english.words()[i]);
        const std::string lemma = toUtf8(toLower(english.words()[i]));
        for (std::size_t t = 0; t < themes.size(); ++t)
            if (inTheme(wordnet, lemma, themes[t])) pools[t][w.size()].push_back(w);
    }
    // The maps keep lengths in order, so the shuffles take their draws in the same sequence for a
    // given seed.
    for (auto& pool : pools)
        for (auto& [length, words] : pool) rng.shuffle(words);
    // Next position in each deck, kept across levels and failed attempts, so a word comes back
    // only once its deck has been gone through.
    std::vector<std::map<std::size_t, std::size_t>> dealt(themes.size());

    for (int t = 0; t < kRiddleTopics; ++t) {
        const int theme = t % themeCount;
        const int round = t / themeCount + 1;
        set.topics.push_back(std::string(themes[static_cast<std::size_t>(theme)].name) +
                             (round > 1 ? " " + std::to_string(round) : ""));
    }
    for (int level = 0; level < kRiddleLevels; ++level) {
        const RiddleClass rc = riddleClass(level);
        const int cells = rc.columns * rc.rows;
        // Five levels per topic: levels 5 to 9 belong to topic 1. The modulo wraps as in the topic
        // names above, so words and name agree.
        const auto theme = static_cast<std::size_t>((level / 5) % themeCount);
        bool made = false;
        for (int attempt = 0; attempt < 50 && !made; ++attempt) {
            RiddleLevel l;
            std::vector<std::vector<std::size_t>> rowLengths;
            if (rc.slotRows == 0) {
                rowLengths.push_back({4});
            } else {
                bool ok = true;
                for (int r = 0; r < rc.slotRows && ok; ++r) {
                    // The remainder goes to the first rows: 25 cells in 2 rows give 13 and 12. The
                    // sums add up to cells, as buildBoard needs.
                    const int sum = cells / rc.slotRows + (r < cells % rc.slotRows ? 1 : 0);
                    auto parts = splitRow(sum, rc.slotWidth, rng);
                    ok = parts.has_value();
                    if (ok) rowLengths.push_back(*parts);
                }
                if (!ok) continue;
            }
            std::set<std::string> used;
            bool ok = true;
            for (const auto& row : rowLengths) {
                std::vector<std::size_t> indexes;
                for (std::size_t length : row) {
                    // Only the level's own theme: a row that asks for a length it lacks is
                    // split again.
                    std::string word;
                    auto& words = pools[theme][length];
                    // Goes round the deck once at most, passing over words already in this level.
                    // operator[] makes an empty deck for a length the theme lacks; the loop then
                    // does not run and word stays empty.
                    for (std::size_t tries = 0; tries < words.size() && word.empty(); ++tries) {
                        std::size_t& next = dealt[theme][length];
                        const std::string& w = words[next++ % words.size()];
                        if (!used.count(w)) word = w;
                    }
                    if (word.empty()) {
                        ok = false;
                        break;
                    }
                    used.insert(word);
                    indexes.push_back(l.answers.size());
                    l.answers.push_back(word);
                }
                l.slotRows.push_back(indexes);
            }
            if (!ok) continue;
            std::optional<RiddleBoard> board = buildBoard(l.answers, rc.columns, rc.rows, rng);
            if (!board) continue;
            l.board = std::move(*board);
            set.levels.push_back(std::move(l));
            made = true;
        }
        if (!made) {
            // Stops at the first gap, since a level's number is its place in levels and later ones
            // would shift. The levels made so far are returned with the problem.
            set.problems.push_back("no board for Riddle level " + std::to_string(level));
            return set;
        }
    }
    return set;
}

std::string riddlePuzzleLines(const RiddleSet& set) {
    std::string out;
    for (std::size_t i = 0; i < set.levels.size(); ++i) {
        const RiddleLevel& l = set.levels[i];
        out += std::to_string(i + 1) + ";";
        for (std::size_t k = 0; k < l.answers.size(); ++k) out += (k ? "," : "") + l.answers[k];
        out += ";";
        for (std::size_t r = 0; r < l.board.size(); ++r) out += (r ? "," : "") + l.board[r];
        out += "\n";
    }
    return out;
}

std::string riddleThemeLines(const RiddleSet& set) {
    std::string out;
    for (const std::string& t : set.topics) out += t + "\n";
    return out;
}

std::string riddleLayoutLines(const RiddleSet& set) {
    std::string out;
    // Levels 0 to 9 have no slot rows in riddleClass, so the first line belongs to level 10; the
    // start must follow the first bound there.
    for (std::size_t i = 10; i < set.levels.size(); ++i) {
        const RiddleLevel& l = set.levels[i];
        for (std::size_t r = 0; r < l.slotRows.size(); ++r) {
            std::vector<std::size_t> lengths;
            for (std::size_t a : l.slotRows[r]) lengths.push_back(l.answers[a].size());
            if (r > 0) out += ';';
            out += riddleSlotRow(lengths);
        }
        out += "\n";
    }
    return out;
}

std::string riddleLotteryLines(const RiddleSet& set) {
    // One lottery word per topic, on its third level (level 0 would never trigger).
    std::string out;
    // Levels 2, 7, 12 and so on, counted from 0 unlike the puzzle lines. Of equally long answers
    // max_element gives the first; each level needs at least one answer.
    for (std::size_t t = 0; t * 5 + 2 < set.levels.size(); ++t) {
        const std::size_t level = t * 5 + 2;
        const auto& answers = set.levels[level].answers;
        const auto longest =
            std::max_element(answers.begin(), answers.end(),
                             [](const auto& a, const auto& b) { return a.size() < b.size(); });
        out += std::to_string(level) + ";" + *longest + "\n";
    }
    return out;
}

}  // namespace wordgen
