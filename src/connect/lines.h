#pragma once
// The trace of the Connect wheel: a fixed segment between every two selected keys and a live
// segment from the last selected key to the finger. Segments are reused through an idle list.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

// One fixed segment.
class sline : public engine::Component {
    ENGINE_COMPONENT("sline", "sline")

public:
    engine::Handle<engine::RectTransform> mRec;
    engine::Handle<engine::Image> yin;

    // From s to f, 200 high, turned to the angle of f - s.
    void setPosition(engine::Vec2 s, engine::Vec2 f);
};

// The live segment from the last key to the finger.
class Xline : public engine::Component {
    ENGINE_COMPONENT("Xline", "Xline")

public:
    engine::Handle<engine::RectTransform> rect;
    // Follows the finger, a child of the wheel.
    engine::Handle<engine::Object> cancao;
    // Four pattern strips that scroll along the segment.
    std::array<engine::Handle<engine::Object>, 4> rtran;
    bool havep = false;

    void setPoint(engine::Vec2 v);

protected:
    void start() override;
    void update() override;
};

class lines : public engine::Component {
    ENGINE_COMPONENT("lines", "lines")

public:
    engine::Handle<Xline> xline;
    // The template path of a fixed segment.
    std::string slineTemplate;
    std::vector<engine::Handle<sline>> Nsl;
    std::vector<engine::Handle<sline>> bsl;

    // Follows the selection of the wheel's keys.
    void change();
    // Every fixed segment idle, the live one hidden.
    void clear();

private:
    // A new fixed segment from the template, drawn below the other children.
    sline* makeSegment();
};
