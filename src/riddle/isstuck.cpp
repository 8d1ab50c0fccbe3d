/*
 * Decides whether a letter board can still be played, by repeating each find on its own copy and
 * searching what is left. init has to run first, as it fills the board, the answers and the step
 * table. Each find is then reported with zqW before panduan, or the word just found would still be
 * searched for. panduan blanks the cells, drops the columns and tries the remaining answers by
 * backtracking, which zeroes cells of Value for a while and puts every one back.
 */
#include "riddle/isstuck.h"

#include "engine/core/log.h"
#include "engine/io/text.h"
#include "riddle/read_puzzle_rid.h"

// The size is taken from the parameters because Value is declared, and so initialised, before linx
// and liny.
Isstuck::Isstuck(int n, int x, int y)
    : Value(static_cast<std::size_t>(x > 0 && y > 0 ? x * y : 0), 0), linx(x), liny(y), level(n) {}

void Isstuck::init() {
    if (level == 0) return;
    word.clear();
    for (const std::string& answer : ReadPuzzle_Rid::split(ReadPuzzle_Rid::word, ','))
        word.push_back(engine::culture::toCodePoints(answer));
    // getchar relies on this order: steps 0 to 2 go left, 3 and 4 stay in the column, 5 to 7 go
    // right, so an edge column cuts off one end of the range.
    stept = {-1, linx - 1, -linx - 1, linx, -linx, 1, linx + 1, 1 - linx};
    const std::vector<std::string> rows = ReadPuzzle_Rid::split(ReadPuzzle_Rid::linec, ',');
    bool shortRow = false;
    for (int i = 0; i < liny; ++i) {
        const std::u32string row =
            i < static_cast<int>(rows.size())
                ? engine::culture::toCodePoints(rows[static_cast<std::size_t>(i)])
                : std::u32string();
        for (int j = 0; j < linx; ++j) {
            const bool has = j < static_cast<int>(row.size());
            shortRow = shortRow || !has;
            Value[static_cast<std::size_t>(i * linx + j)] =
                has ? row[static_cast<std::size_t>(j)] : 0;
        }
    }
    if (shortRow)
        engine::log::warning("Isstuck: the rows '" + ReadPuzzle_Rid::linec + "' do not fill a " +
                             std::to_string(linx) + " x " + std::to_string(liny) +
                             " board; the missing cells stay empty");
}

void Isstuck::zqW(int i) {
    if (level == 0 || i < 0 || i >= static_cast<int>(word.size())) return;
    word[static_cast<std::size_t>(i)].clear();
}

bool Isstuck::panduan(const std::vector<int>& li) {
    // Switched off, the detector never calls a board stuck.
    if (level == 0) return true;
    // All cells are blanked before anything falls, because the indexes describe the board before
    // the fall.
    for (int k : li)
        if (k >= 0 && k < static_cast<int>(Value.size())) Value[static_cast<std::size_t>(k)] = 0;
    gxGame();
    flag = false;
    for (const std::u32string& answer : word)
        if (!answer.empty() && getword(answer)) return true;
    // A board with every answer found also ends here, so false alone does not tell stuck from
    // finished.
    return false;
}

void Isstuck::gxGame() {
    for (int c = 0; c < linx; ++c) {
        int empties = 0;
        // Working upwards, each letter drops by the number of gaps counted below it: from the top,
        // A, empty, B, empty becomes empty, empty, A, B.
        for (int r = liny - 1; r >= 0; --r) {
            const auto k = static_cast<std::size_t>(r * linx + c);
            if (Value[k] == 0) {
                ++empties;
            } else if (empties > 0) {
                Value[k + static_cast<std::size_t>(empties * linx)] = Value[k];
                Value[k] = 0;
            }
        }
    }
}

bool Isstuck::getword(const std::u32string& answer) {
    const int cells = static_cast<int>(Value.size());
    for (int k = 0; k < cells && !flag; ++k) {
        const auto cell = static_cast<std::size_t>(k);
        if (Value[cell] != answer[0]) continue;
        // Taken out while the trace goes on, so no cell serves twice.
        Value[cell] = 0;
        getchar(k, 0, answer);
        Value[cell] = answer[0];
    }
    return flag;
}

// Stops at the first full trace: whether one exists is all the caller asks.
bool Isstuck::getchar(int k, int n, const std::u32string& answer) {
    ++n;
    if (n == static_cast<int>(answer.size())) return flag = true;
    // The steps leaving the row sideways would wrap to the row above or below.
    const int c = k % linx;
    const int first = c == 0 ? 3 : 0;
    // On a board 4 wide, cell 7 is in the last column, so step +1 to cell 8, the start of the next
    // row, is never tried.
    const int last = c == linx - 1 ? 4 : 7;
    const int cells = static_cast<int>(Value.size());
    const char32_t letter = answer[static_cast<std::size_t>(n)];
    for (int s = first; s <= last; ++s) {
        const int k2 = k + stept[static_cast<std::size_t>(s)];
        if (k2 < 0 || k2 >= cells) continue;
        const auto cell = static_cast<std::size_t>(k2);
        if (Value[cell] != letter) continue;
        Value[cell] = 0;
        const bool traced = getchar(k2, n, answer);
        // Restored before the result is looked at, so a successful trace leaves the board as
        // intact as a failed one.
        Value[cell] = letter;
        if (traced) return true;
    }
    return false;
}
