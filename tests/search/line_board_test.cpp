// The line layer and the letter cells of the Search board: where the selection dot and lines are
// drawn, how a press reaches the board through them, and how a touched cell bounces.

#include "search/line_board.h"

#include <cmath>
#include <cstdlib>

#include "engine/render/renderer.h"
#include "engine/render/screen_image.h"
#include "play_board.h"
#include "screen_shots.h"

namespace {

using searchtest::PlayBoard;

TEST(LineBoard, EndPointsRunAlongColumnsRightAndRowsDown) {
    PlayBoard b;
    const float c = LineBoard::charSize;
    struct Case {
        Point start, end;
        engine::Vec2 expected;
    };
    const Case cases[] = {
        {{2, 2}, {2, 5}, {3 * c, 0}},      // right
        {{2, 2}, {5, 2}, {0, -3 * c}},     // down
        {{2, 2}, {0, 4}, {2 * c, 2 * c}},  // up-right
        {{3, 3}, {3, 3}, {0, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.start.ToString() + " to " + k.end.ToString());
        const engine::Vec2 end = b.lineBoard->getEndPoint(b.cell(k.start), b.cell(k.end));
        EXPECT_FLOAT_EQ(end.x, k.expected.x);
        EXPECT_FLOAT_EQ(end.y, k.expected.y);
        // The end point is the end cell's centre seen from the start cell's.
        const engine::Vec3 gap = b.cell(k.end).GetPosition() - b.cell(k.start).GetPosition();
        const float perUnit = b.lineLayer->lossyScale().x;
        EXPECT_NEAR(gap.x / perUnit, k.expected.x, 1e-2);
        EXPECT_NEAR(gap.y / perUnit, k.expected.y, 1e-2);
    }
}

TEST(LineBoard, APressShowsTheSelectionDotAboveTheFoundLines) {
    PlayBoard b;
    const std::string word = b.presenter->AnswerWords().front();
    b.drag({b.firstCell(word), b.lastCell(word)});
    ASSERT_EQ(b.answerLines().size(), 1u);
    EXPECT_FALSE(b.answerLines()[0]->raycastTarget());
    EXPECT_FLOAT_EQ(b.answerLines()[0]->width(), LineBoard::lineWidth);

    b.press({5, 0});
    engine::Object& line = b.selectionLine();
    const auto& widget = *line.getComponent<engine::LineWidget>();
    EXPECT_TRUE(line.activeSelf());
    EXPECT_EQ(line.siblingIndex(), static_cast<int>(b.lineLayer->childCount()) - 1);
    const engine::Vec3 at = line.position(), cell = b.cell({5, 0}).GetPosition();
    EXPECT_NEAR(at.x, cell.x, 1e-4);
    EXPECT_NEAR(at.y, cell.y, 1e-4);
    EXPECT_EQ(widget.points(), (std::vector<engine::Vec2>{{0, 0}, {0, 1}}));
    // The colour of the next found word, at the board's alpha.
    EXPECT_EQ(widget.color(), PlayBoard::kColours[1]);
    EXPECT_FALSE(widget.raycastTarget());
    b.release();
    EXPECT_FALSE(line.activeSelf());
}

TEST(LineBoard, AMissingAnswerLineTemplateIsLoggedAndTheGameGoesOn) {
    PlayBoard b;
    b.lineBoard->AnswerLine = "Search/Test/NoSuchLine";
    const auto answers = b.presenter->AnswerWords();
    b.drag({b.firstCell(answers[0]), b.lastCell(answers[0])});
    EXPECT_TRUE(b.h.log().contains(engine::LogLevel::Error, "NoSuchLine"));
    EXPECT_EQ(b.foundWords, (std::vector<std::string>{answers[0]}));
    EXPECT_TRUE(b.answerLines().empty());
    EXPECT_FALSE(b.selectionLine().activeSelf());
}

TEST(CharView, ACellSizesItsColliderAndBouncesOncePerTouch) {
    PlayBoard b;
    CharView& cell = b.cell({1, 1});
    const auto* collider = cell.object().getComponent<engine::BoxCollider>();
    EXPECT_FLOAT_EQ(collider->size().x, CharView::size);
    EXPECT_FLOAT_EQ(collider->size().y, CharView::size);

    b.press({1, 1});
    EXPECT_TRUE(cell.isMoving);
    b.h.step(0.3);
    b.release();
    b.press({1, 1});  // during the bounce: no second one
    b.release();
    b.h.step(0.5);  // 0.87 s after the first press
    EXPECT_TRUE(cell.isMoving);
    b.h.step(0.2);
    EXPECT_FALSE(cell.isMoving);
    const engine::Vec2 letter = cell.trec->anchoredPosition();
    EXPECT_FLOAT_EQ(letter.x, 0);
    EXPECT_FLOAT_EQ(letter.y, 0);
}

}  // namespace

namespace {

// Drawn offscreen at half size: a found word's line runs through its cells in its colour, the
// letters on it show white, and nothing is drawn beside it. The picture goes to the temporary
// folder for a look.
TEST(LineBoardRender, AFoundWordsLineRunsThroughItsCells) {
    enginetest::useDummyDrivers();
    PlayBoard b;
    LineBoard::lineWidth = 100;
    engine::Object* back = engine::createUiObject(b.h.world(), "Back", b.canvas);
    engine::RectTransform::of(*back).setAnchors({0, 0}, {1, 1});
    engine::RectTransform::of(*back).setSizeDelta({0, 0});
    const engine::Color grey = engine::Color::bytes(200, 200, 200);
    back->addComponent<engine::Image>()->setColor(grey);
    back->setAsFirstSibling();
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) b.cell({x, y}).text->setFontSize(60);
    engine::Renderer renderer(b.h.engine(), b.h.ui(), 540, 960);
    ASSERT_TRUE(renderer.ok());

    const std::string word = b.presenter->AnswerWords().front();
    b.drag({b.firstCell(word), b.lastCell(word)});
    b.h.frame();
    const engine::ScreenImage shot = renderer.capture();
    EXPECT_TRUE(enginetest::saveShot(shot, "wordgames-search", "found_line.png"));

    // Image pixels of a point between two cells' centres, shifted across the line by `side`
    // cell sides.
    auto pixel = [&](Point a, Point c, float side) {
        const engine::Vec3 pa = b.canvas->inverseTransformPoint(b.cell(a).GetPosition());
        const engine::Vec3 pc = b.canvas->inverseTransformPoint(b.cell(c).GetPosition());
        engine::Vec2 mid{(pa.x + pc.x) / 2, (pa.y + pc.y) / 2};
        engine::Vec2 along{pc.x - pa.x, pc.y - pa.y};
        along = along * (1 / along.length());
        mid = mid + engine::Vec2{-along.y, along.x} * (side * CharView::size);
        return shot.at(static_cast<int>(std::lround(270 + mid.x / 2)),
                       static_cast<int>(std::lround(480 - mid.y / 2)));
    };
    auto near = [](engine::Color a, engine::Color c) {
        return std::abs(a.r - c.r) < 0.05f && std::abs(a.g - c.g) < 0.05f &&
               std::abs(a.b - c.b) < 0.05f;
    };
    const Point first = b.firstCell(word), last = b.lastCell(word);
    const Point second{first.x + (last.x > first.x) - (last.x < first.x),
                       first.y + (last.y > first.y) - (last.y < first.y)};
    EXPECT_TRUE(near(pixel(first, second, 0), PlayBoard::kColours[0]));
    EXPECT_TRUE(near(pixel(second, last, 0), PlayBoard::kColours[0]));
    EXPECT_TRUE(near(pixel(first, second, 0.45f), grey));
    EXPECT_TRUE(near(pixel(first, second, -0.45f), grey));
    // The found letters are white on the line.
    int white = 0;
    const engine::Vec3 centre = b.canvas->inverseTransformPoint(b.cell(second).GetPosition());
    for (int dy = -20; dy <= 20; ++dy)
        for (int dx = -20; dx <= 20; ++dx)
            white += near(shot.at(static_cast<int>(270 + centre.x / 2) + dx,
                                  static_cast<int>(480 - centre.y / 2) + dy),
                          engine::Color::white());
    EXPECT_GT(white, 20);
}

}  // namespace
