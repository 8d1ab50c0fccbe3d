#pragma once
// Geometry of the Riddle level screen: board sizes by grid class, block and slot edges, where
// each block and answer slot sits in the board panel, and which pack and grid class a level
// belongs to. Pure arithmetic, so the screen and its tests share one source.

#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace riddle {

// Columns x 10 + rows, by grid class 0 to 7.
inline constexpr std::array<int, 8> kGridSizes{22, 33, 34, 44, 45, 55, 56, 66};
// Edge of an answer slot, by grid class.
inline constexpr std::array<float, 8> kSlotEdges{94.5f, 81, 67.5f, 67.5f, 67.5f, 54, 54, 54};
inline constexpr int kLevelCount = 490;
inline constexpr int kPackCount = 25;

struct GridSize {
    int columns = 0;
    int rows = 0;
};

// Grid class outside 0 to 7 throws std::out_of_range.
GridSize gridSize(int gridClass);
float slotEdge(int gridClass);

// The block edge that lets the rows plus gaps of 5 % of a block fill the board edge.
float blockEdge(float boardEdge, int rows);
// Anchored position of the block at (column, row) in the board panel; row 0 is the top row.
engine::Vec2 blockPosition(int column, int row, float blockSize, float boardEdge, GridSize grid);

// A slot layout line that does not describe the level's slots.
class SlotLayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Anchored positions of `count` answer slots in slot order, from the level's layout line (grid
// classes 1 to 7) or the fixed layout of class 0 (the line is not read). Throws SlotLayoutError
// when the line is malformed, has the wrong number of rows for the class, or does not keep
// exactly `count` slots.
std::vector<engine::Vec2> slotPositions(int gridClass, std::string_view layoutLine, int count);
// A layout for any slot count, rows of equal length centred in the slot area: what a level
// whose layout line is unusable is shown with.
std::vector<engine::Vec2> fallbackSlotPositions(int gridClass, int count);

// Pack of a level: pack 0 holds topics 0 and 1, pack p the topics 4p - 2 to 4p + 1.
int packOfLevel(int level);
// Grid class of a pack (0 to 24; others are clamped).
int gridClassOfPack(int pack);

}  // namespace riddle
