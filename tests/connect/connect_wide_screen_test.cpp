// The Connect level screen on a screen wider than 9:16, where the canvas keeps its height and
// grows wide: the answer area grows with it and the grid stays centred and whole.

#include "connect_screen.h"
#include "engine/ui/rect_transform.h"
#include "frame/widgets/canvas_match.h"
#include "screen_rects.h"

namespace {

using connecttest::ConnectScreen;

TEST(ConnectWideScreen, TheAnswerAreaGrowsWithTheCanvasAndTheGridStaysCentred) {
    ConnectScreen s;
    // A 3:4 screen, measured as the start-up measures it.
    const engine::Vec2 screen{1440, 1920};
    s.h().input().setScreenSize(screen);
    CanvasMatch::canvasSize = screen;
    // The level with the widest grid: two columns of the longest words.
    int widest = 0;
    std::size_t most = 0;
    for (std::size_t level = 0; level < ReadPuzzle_Con::levelword.size(); ++level) {
        const std::string& line = ReadPuzzle_Con::levelword[level];
        if (line.size() > most) {
            most = line.size();
            widest = static_cast<int>(level);
        }
    }
    ASSERT_TRUE(s.open(widest));
    space_GameControl& game = s.game();
    EXPECT_FLOAT_EQ(game.KPANX, 954.f * 1440 / 1080);
    const engine::Rect area =
        enginetest::onScreen(*s.w.ui, *s.h().find("Canvas/Answers/ValuePanl"));
    EXPECT_NEAR(area.size().x, game.KPANX, 1);
    float left = screen.x, right = 0;
    for (const auto& row : game.valuearr)
        for (const auto& tile : row) {
            const engine::Rect r = enginetest::onScreen(*s.w.ui, tile->object());
            left = std::min(left, r.min().x);
            right = std::max(right, r.max().x);
            EXPECT_TRUE(enginetest::inside(r, engine::Rect::fromMinMax({0, 0}, screen)));
        }
    // The tiles are set 35 right of the area's centre, which the area's place makes up for.
    EXPECT_NEAR((left + right) / 2, screen.x / 2, 40) << left << " " << right;
    CanvasMatch::canvasSize = {};
}

}  // namespace
