/*
 * Draws the selection as a two-point line that is reused for every press, and adds a separate line
 * object for each found word. A press places the line on its start cell with setTouchDownView,
 * setTempLine then moves only the end point, and hideLine or addAnswer takes it away. Points are
 * relative to the line object, so its position must be that of the start cell.
 */
#include "search/line_board.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "search/char_view.h"

void LineBoard::awake() {
    line_ = object().find("line");
    if (engine::Object* line = line_.get()) meshLine_ = line->getComponent<engine::LineWidget>();
    // Without the widget the selection methods return early, while addAnswer can still draw, since
    // it works on its own copy.
    if (!meshLine_)
        engine::log::error("LineBoard: no child \"line\" with a line to draw the selection");
}

engine::LineWidget* LineBoard::selectionLine() {
    return meshLine_.get();
}

void LineBoard::styleLine(engine::LineWidget& line, engine::Color color) const {
    line.setColor(color.withAlpha(colorApha));
    line.setWidth(lineWidth);
    // Lines only decorate: a press on one must still reach the board below.
    line.setRaycastTarget(false);
}

void LineBoard::setTouchDownView(const CharView& view, engine::Color color) {
    engine::LineWidget* line = selectionLine();
    if (!line) return;
    engine::Object& o = line->object();
    o.setPosition(view.GetPosition());
    // Found-word lines are added under this same object, so the selection is raised again at each
    // press.
    o.setAsLastSibling();
    line->setPoints({{0, 0}, defaultMeshLineEndPoint});
    styleLine(*line, color);
    o.setActive(true);
}

void LineBoard::setTempLine(const CharView& startView, const CharView& endView, int /*direction*/,
                            engine::Color color) {
    engine::LineWidget* line = selectionLine();
    if (!line) return;
    // The object is not moved here: it still stands where setTouchDownView put it, which must be
    // the same start cell.
    line->setPoints({{0, 0}, getEndPoint(startView, endView)});
    styleLine(*line, color);
    line->object().setActive(true);
}

void LineBoard::hideLine() {
    if (engine::Object* line = line_.get()) line->setActive(false);
}

void LineBoard::addAnswer(const CharView& startView, const CharView& endView, int /*direction*/,
                          engine::Color color) {
    engine::Object* copy = nullptr;
    try {
        copy = world().instantiate(AnswerLine, &object());
    } catch (const std::exception& e) {
        engine::log::error(std::string("LineBoard: no found-word line: ") + e.what());
    }
    // Runs before the check of the copy, so the selection disappears even when no lasting line
    // could be made.
    hideLine();
    if (!copy) return;
    engine::LineWidget* line = copy->getComponent<engine::LineWidget>();
    if (!line) {
        engine::log::error("LineBoard: the template '" + AnswerLine + "' has no line");
        world().destroy(copy);
        return;
    }
    styleLine(*line, color);
    line->setPoints({{0, 0}, getEndPoint(startView, endView)});
    copy->setActive(true);
    copy->setPosition(startView.GetPosition());
}

engine::Vec2 LineBoard::getEndPoint(const CharView& startView, const CharView& endView) const {
    // PointY is the column and PointX the row. With cells 90 wide, going from row 2, column 3 to
    // row 4, column 5 gives (180, -180): down the screen is negative y.
    return {charSize * static_cast<float>(endView.PointY - startView.PointY),
            charSize * static_cast<float>(startView.PointX - endView.PointX)};
}

void LineBoard::TouchDwon() {
    CharView::downf = true;
}

void LineBoard::TouchUp() {
    // Cleared before the callback, which therefore already sees the touch as ended.
    CharView::downf = false;
    if (onTouchUp) onTouchUp();
}
