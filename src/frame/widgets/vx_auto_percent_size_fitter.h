#pragma once
// Sizes and places a rectangle as fractions of its parent's size, checked every few frames so it
// follows a parent that changes size or is replaced.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace quillMoor::UI::common {

class vx_AutoPercentSizeFitter final : public engine::Component {
    ENGINE_COMPONENT("vx_AutoPercentSizeFitter", "quillMoor.UI.common.vx_AutoPercentSizeFitter")
public:
    float PercentWidth = 0, PercentHeight = 0;
    // The anchored position as a fraction of the parent's size, leftwards and downwards.
    float PercentBoardWidth = 0, PercentBoardHeight = 0;
    bool fitWidth = true, fitHeight = true;
    // Frames between fits; below 1 counts as 1.
    int interval = 3;

    // Fits now.
    void Fit();

protected:
    void awake() override;
    void update() override;

private:
    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Handle<engine::RectTransform> _parentRectTransform;
    engine::Handle<engine::Object> _parent;
};

}  // namespace quillMoor::UI::common
