// The board of every generated Cross level, in every language and both themes, fits its area on
// the screen with no two cells overlapping and no side button over any place of the grid; the
// layout depends on the grid's size alone, so each size is built once through the level that first
// has it. The margin comes from the scene at every build, so a level lays out the same after an
// in-place next as after a reload.

#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "cross_screen.h"

namespace {

using crosstest::CrossScreen;

struct Box {
    float left, bottom, right, top;
};

Box worldBox(const engine::Object& o) {
    const auto c = engine::RectTransform::of(const_cast<engine::Object&>(o)).worldCorners();
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

bool inside(const Box& inner, const Box& outer) {
    constexpr float e = 1e-3f;
    return inner.left >= outer.left - e && inner.right <= outer.right + e &&
           inner.bottom >= outer.bottom - e && inner.top <= outer.top + e;
}

bool overlap(const Box& a, const Box& b) {
    constexpr float e = 1e-3f;
    return a.left < b.right - e && b.left < a.right - e && a.bottom < b.top - e &&
           b.bottom < a.top - e;
}

// Size (rows, columns) -> the first level of that size, for the current language.
std::map<std::pair<int, int>, int> sizes() {
    std::map<std::pair<int, int>, int> out;
    for (const LevelItem& level : ReadPuzzle_Cro::Instance()->levelData().LevelItems)
        out.try_emplace({level.rowLength, level.columnLength}, level.order);
    return out;
}

TEST(CrossBoardFit, EveryGeneratedLevelFitsTheScreenInBothThemes) {
    int built = 0;
    int largest = 0;
    for (Theme theme : {Theme::Space, Theme::Ocean}) {
        CrossScreen s(theme);
        s.open(1);
        const enginetest::NamedRects side = crosstest::sideButtonRects(s);
        std::set<std::pair<int, int>> seen;
        for (int language = 0; language <= 16; ++language) {
            s.data().languageType(static_cast<vx_LanguageType>(language));
            ReadPuzzle_Cro::Instance()->LanguageChanged();
            for (const auto& [size, order] : sizes()) {
                if (!seen.insert(size).second) continue;
                SCOPED_TRACE(testing::Message() << "theme " << static_cast<int>(theme) << ", "
                                                << size.first << " x " << size.second << " (level "
                                                << order << " of language " << language << ")");
                std::unique_ptr<LevelItem> level = ReadPuzzle_Cro::Instance()->ReadLevel(order);
                ASSERT_NE(level, nullptr);
                level->GenCharBoard(0, 0);
                vx_GameBoard& board = s.board();
                board.Init(*level);
                s.h.frame();
                largest = std::max({largest, size.first, size.second});
                const Box area = worldBox(board.Root->object());
                const Box screen = worldBox(*s.h.find("UICanvas"));
                EXPECT_TRUE(inside(area, screen));
                const std::vector<vx_GameGridItem*> cells = board.allCells();
                EXPECT_FALSE(cells.empty());
                std::vector<Box> boxes;
                for (vx_GameGridItem* cell : cells) {
                    boxes.push_back(worldBox(cell->object()));
                    EXPECT_TRUE(inside(boxes.back(), area));
                }
                for (std::size_t i = 0; i < boxes.size(); ++i)
                    for (std::size_t j = i + 1; j < boxes.size(); ++j)
                        EXPECT_FALSE(overlap(boxes[i], boxes[j])) << i << " and " << j;
                // Every place, letter or gap: a corner the first level of a size leaves empty,
                // another of that size fills.
                for (const engine::Object* place : board.object().children())
                    for (const auto& [name, button] : side)
                        EXPECT_FALSE(
                            enginetest::overlap(enginetest::onScreen(s.h.ui(), *place), button))
                            << name;
                ++built;
            }
        }
    }
    EXPECT_GT(built, 0);
    EXPECT_LE(largest, 8);
}

TEST(CrossBoardFit, ALevelLaysOutTheSameInPlaceAsAfterAReload) {
    CrossScreen s;
    s.data().SetHintTutorialShowed();
    s.open(30);
    s.control()->next();
    s.settle();
    const float inPlace = s.board().CellSize;
    const engine::Vec2 size = s.board().object().getComponent<engine::RectTransform>()->size();
    SceneLoader::LoadScene("Game_Cro");
    s.settle();
    EXPECT_EQ(s.level().order, 31);
    EXPECT_FLOAT_EQ(s.board().CellSize, inPlace);
    EXPECT_EQ(s.board().object().getComponent<engine::RectTransform>()->size(), size);
}

TEST(CrossBoardFit, CellSizeFillsTheAreaWithItsGaps) {
    // 3 rows and 4 columns in 400 x 300 with a spacing of 6: 384.4 x 284.4 usable.
    const float byWidth = vx_GameBoard::GetCellSize(384.4f, 4);
    const float byHeight = vx_GameBoard::GetCellSize(284.4f, 3);
    EXPECT_NEAR(byWidth, 384.4f / 4.25f, 1e-3);
    EXPECT_NEAR(byHeight, 89.81f, 0.01);
    const float cell = std::min(byWidth, byHeight);
    EXPECT_NEAR(3 * cell + 2 * cell / 12, 284.4f, 1e-3);
    EXPECT_NEAR(4 * cell + 3 * cell / 12, 381.7f, 0.05);
}

}  // namespace
