#pragma once
// The layer above the Search letters that draws the line of the current selection (its child
// "line") and one lasting line per found word, copied from the AnswerLine template. It also turns
// the board's press and release into the touch flag of the cells and the presenter's release.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/color.h"
#include "engine/ui/line.h"

class CharView;

class LineBoard : public engine::Component {
    ENGINE_COMPONENT("LineBoard", "LineBoard")

public:
    using OnTouchUp = std::function<void()>;

    // The cell side in this layer's units, and the width every line is drawn with; both set per
    // level by the game screen.
    static inline float charSize = 1000.f / 11;
    static inline float lineWidth = 60;

    // Template path of a found word's line: an object with a LineWidget of two points, the first
    // at its origin.
    std::string AnswerLine;
    // The second point of the selection line at a press: a dot on the pressed cell.
    engine::Vec2 defaultMeshLineEndPoint{0, 1};
    float colorApha = 1;
    OnTouchUp onTouchUp;

    // The selection dot on the pressed cell, drawn above the found-word lines.
    void setTouchDownView(const CharView& view, engine::Color color);
    void setTempLine(const CharView& startView, const CharView& endView, int direction,
                     engine::Color color);
    void hideLine();
    // A lasting line from the first to the last cell of a found word; the selection line goes.
    void addAnswer(const CharView& startView, const CharView& endView, int direction,
                   engine::Color color);
    // The end cell's centre from the start cell's: columns to the right, rows downward.
    engine::Vec2 getEndPoint(const CharView& startView, const CharView& endView) const;

    // Bound to the board's pointer-down and pointer-up.
    void TouchDwon();
    void TouchUp();
    void setTouchListener(OnTouchUp callback) { onTouchUp = std::move(callback); }

protected:
    void awake() override;

private:
    engine::LineWidget* selectionLine();
    void styleLine(engine::LineWidget& line, engine::Color color) const;

    engine::Handle<engine::Object> line_;
    engine::Handle<engine::LineWidget> meshLine_;
};
