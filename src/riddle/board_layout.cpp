/*
 * Computes where the board's blocks and answer slots sit, and maps a level to its pack and a pack
 * to its grid class. The grid class drives the rest: it selects the grid size, the slot edge and
 * the slot row heights. slotPositions() parses a level's layout line strictly and throws on a
 * mismatch, while fallbackSlotPositions() needs no line and shares the same row heights and x
 * formula.
 */
#include "riddle/board_layout.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace riddle {

namespace {

// Slot rows by grid class and their heights in the board panel, top row first.
std::vector<float> slotRowHeights(int gridClass) {
    if (gridClass <= 2) return {104.5f};
    if (gridClass <= 5) return {150, 60};
    return {190, 120, 50};
}

// x of slot position b in a row of n positions.
float slotX(int gridClass, float edge, int n, int b) {
    // Steps of 60: four positions give -98, -38, 22 and 82.
    if (gridClass >= 6) return static_cast<float>(22 - 30 * n + 60 * b);
    // A row is n edges plus n - 1 gaps of a tenth of an edge, centred on 0: edge 81 and n = 2 give
    // -44.55 and 44.55.
    return edge / 2 - (1.1f * edge * static_cast<float>(n) - 0.1f * edge) / 2 +
           1.1f * edge * static_cast<float>(b);
}

int parseNumber(std::string_view text, std::string_view line) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text fails in from_chars, the end test rejects leftovers such as "3a", and the sign
    // test is needed because from_chars accepts a minus.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0)
        throw SlotLayoutError("slot layout '" + std::string(line) + "': '" + std::string(text) +
                              "' is not a position count or index");
    return value;
}

std::vector<std::string_view> splitView(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    std::size_t begin = 0;
    for (;;) {
        std::size_t at = text.find(separator, begin);
        // A trailing separator yields an empty last piece, so "a;b;" counts as three rows.
        out.push_back(text.substr(begin, at == std::string_view::npos ? at : at - begin));
        if (at == std::string_view::npos) return out;
        begin = at + 1;
    }
}

}  // namespace

GridSize gridSize(int gridClass) {
    int value = kGridSizes.at(static_cast<std::size_t>(gridClass));
    // 45 splits into 4 columns and 5 rows.
    return {value / 10, value % 10};
}

float slotEdge(int gridClass) {
    return kSlotEdges.at(static_cast<std::size_t>(gridClass));
}

float blockEdge(float boardEdge, int rows) {
    // Rows plus gaps of 1/20 block make (21 * rows - 1) / 20 blocks: 5 rows take 5.2 blocks, so a
    // board edge of 520 gives 100.
    return boardEdge * 20 / (21 * static_cast<float>(rows) - 1);
}

engine::Vec2 blockPosition(int column, int row, float blockSize, float boardEdge, GridSize grid) {
    const float j = static_cast<float>(column), i = static_cast<float>(row);
    // The last term shifts a grid with fewer columns than rows to the right: with block 100, board
    // 520 and a 4 by 5 grid, column 0 sits at -160 instead of -210.
    return {1.05f * blockSize * j + blockSize / 2 - boardEdge / 2 +
                blockSize * static_cast<float>(grid.rows - grid.columns) / 2,
            -blockSize / 2 - 1.05f * blockSize * i};
}

std::vector<engine::Vec2> slotPositions(int gridClass, std::string_view layoutLine, int count) {
    std::vector<engine::Vec2> out;
    if (gridClass == 0) {
        // Four slots land at -150, -50, 50 and 150.
        for (int i = 0; i < count; ++i)
            out.push_back({100.f * static_cast<float>(i) - 150, 104.5f});
        return out;
    }
    const float edge = slotEdge(gridClass);
    const std::vector<float> heights = slotRowHeights(gridClass);
    const std::vector<std::string_view> rows = splitView(layoutLine, ';');
    if (rows.size() != heights.size())
        throw SlotLayoutError("slot layout '" + std::string(layoutLine) + "' has " +
                              std::to_string(rows.size()) + " rows where the board needs " +
                              std::to_string(heights.size()));
    // Each row reads as a position count, a colon and the indexes left empty. For class 3,
    // "4:1;3:" keeps positions 0, 2 and 3 above and all three below, so count has to be 6.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::size_t colon = rows[r].find(':');
        if (colon == std::string_view::npos)
            throw SlotLayoutError("slot layout '" + std::string(layoutLine) + "': a row lacks ':'");
        const int n = parseNumber(rows[r].substr(0, colon), layoutLine);
        std::vector<int> empty;
        if (std::string_view rest = rows[r].substr(colon + 1); !rest.empty())
            for (std::string_view part : splitView(rest, ','))
                empty.push_back(parseNumber(part, layoutLine));
        for (int b = 0; b < n; ++b)
            if (std::find(empty.begin(), empty.end(), b) == empty.end())
                out.push_back({slotX(gridClass, edge, n, b), heights[r]});
    }
    if (static_cast<int>(out.size()) != count)
        throw SlotLayoutError("slot layout '" + std::string(layoutLine) + "' keeps " +
                              std::to_string(out.size()) + " slots for " + std::to_string(count) +
                              " letters");
    return out;
}

std::vector<engine::Vec2> fallbackSlotPositions(int gridClass, int count) {
    if (gridClass == 0) return slotPositions(0, {}, count);
    const float edge = slotEdge(gridClass);
    const std::vector<float> heights = slotRowHeights(gridClass);
    const int rows = static_cast<int>(heights.size());
    // Rounds up so the rows can hold every slot: 7 slots in 2 rows give 4, then 3. A count of 0
    // never reaches the division by perRow.
    const int perRow = (count + rows - 1) / rows;
    std::vector<engine::Vec2> out;
    for (int k = 0; k < count; ++k) {
        const int r = k / perRow;
        const int inRow = std::min(perRow, count - r * perRow);
        out.push_back(
            {slotX(gridClass, edge, inRow, k % perRow), heights[static_cast<std::size_t>(r)]});
    }
    return out;
}

int packOfLevel(int level) {
    const int topic = level / 5;
    // Topics 2 to 5 give pack 1 and 6 to 9 give pack 2: level 45 is topic 9, and 11 / 4 is 2.
    return topic < 2 ? 0 : (topic + 2) / 4;
}

int gridClassOfPack(int pack) {
    static constexpr std::array<int, 8> kFirstPack{0, 1, 5, 7, 11, 14, 18, 22};
    int gridClass = 0;
    // The table ascends, so the last match wins: pack 12 passes 11 but not 14 and gets class 4.
    for (int c = 0; c < 8; ++c)
        if (pack >= kFirstPack[static_cast<std::size_t>(c)]) gridClass = c;
    return gridClass;
}

}  // namespace riddle
