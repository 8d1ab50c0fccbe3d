#pragma once
// Clipping of a subtree to a rectangle. Mask clips its descendants to its object's rectangle
// and draws its own graphic only when showMaskGraphic is on; RectMask clips its descendants and
// leaves its own graphic alone. Clip rectangles are worked out here (the screen-aligned bounds of
// the rectangle, intersected with every mask above) and applied by the renderer.

#include "engine/core/component.h"

namespace engine {

class Mask final : public Component {
    ENGINE_COMPONENT("Mask", "engine.ui.Mask")
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void setShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

private:
    bool showMaskGraphic_ = true;
};

class RectMask final : public Component {
    ENGINE_COMPONENT("RectMask2D", "engine.ui.RectMask2D")
};

}  // namespace engine
