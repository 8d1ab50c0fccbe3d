// Edges of the Connect level screen: a screen wider than 9:16, where the canvas keeps its height
// and grows wide, and a level built while the last one's bonus row is still due.

#include "connect/epanl.h"
#include "connect_screen.h"
#include "engine/ui/rect_transform.h"
#include "frame/widgets/canvas_match.h"
#include "screen_rects.h"

namespace {

using connecttest::ConnectScreen;

TEST(ConnectScreenEdges, TheAnswerAreaGrowsWithTheCanvasAndTheGridStaysCentred) {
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

// A bonus word's row lands after its letters' flight; a level built before then keeps its panel
// to its own words.
TEST(ConnectScreenEdges, ABonusRowDueWhenTheNextLevelBuildsStaysOut) {
    ConnectScreen s;
    const int level = connecttest::levelWithSpecialAndBonus(20);
    ASSERT_GE(level, 0);
    s.prefs().setInt(ShareClass::FINISHNUM(), level);
    ASSERT_TRUE(s.open(level));
    space_GameControl& game = s.game();
    std::string bonus;
    for (const std::string& word : game.ep->Ew)
        if (bonus.empty() && std::find(game.vstr.begin(), game.vstr.end(), word) == game.vstr.end())
            bonus = word;
    ASSERT_FALSE(bonus.empty());
    ASSERT_TRUE(s.trace(bonus));
    EXPECT_TRUE(game.ep->dangq.empty()) << "the row waits for the letters";
    // The level is won and the next one built before the row is due, as the level-complete
    // dialog does it: the found bonus words go, the frontier moves on.
    game.sucClear();
    s.prefs().deleteKey(ShareClass::EWKEY());
    ShareClass::guan = level + 1;
    s.prefs().setInt(ShareClass::FINISHNUM(), level + 1);
    game.initGame();
    s.h().step(3);
    EXPECT_TRUE(game.ep->dangq.empty());
    EXPECT_EQ(Epanl::Ewnum, 0);
}

}  // namespace
