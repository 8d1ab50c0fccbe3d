#pragma once
// The trace of the Cross wheel: a fixed segment between every two consecutive selected letters
// (vx_sline) and a live segment from the last letter to the finger (vx_Xline). Letters and
// segments share one frame of reference centred on the wheel; a segment's pivot is its start.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class vx_sline : public engine::Component {
    ENGINE_COMPONENT("vx_sline", "vx_sline")

public:
    engine::Handle<engine::Image> yin;
    engine::Handle<engine::RectTransform> mRec;

    void setPosition(engine::Vec2 from, engine::Vec2 to);
};

class vx_Xline : public engine::Component {
    ENGINE_COMPONENT("vx_Xline", "vx_Xline")

public:
    bool doMove = true;
    // The dash pieces.
    std::vector<engine::Handle<engine::RectTransform>> rtran;
    // The end marker that follows the finger.
    engine::Handle<engine::RectTransform> cancao;

    void setPoint(engine::Vec2 p);
    bool isShow() const { return _isShow; }

protected:
    void start() override;
    void update() override;

private:
    bool _isShow = false;
    engine::Handle<engine::RectTransform> mRec;
};

class vx_lines : public engine::Component {
    ENGINE_COMPONENT("vx_lines", "vx_lines")

public:
    engine::Handle<vx_Xline> xline;
    // Template path of a fixed segment.
    std::string vx_sline;

    // Follows the selection; it holds at least one letter.
    void change();
    void clear();
    std::size_t shownCount() const { return _linesConnected.size(); }

protected:
    void start() override;

private:
    std::vector<engine::Handle<::vx_sline>> _backupLinesForConnecting;
    std::vector<engine::Handle<::vx_sline>> _linesConnected;
};
