#pragma once
// The loading dots: the label cycles through ".", "..", "..." every `timeInterval` seconds while
// its object is active.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace quillMoor::UI::common {

class vx_LoaingProgressText final : public engine::Component {
    ENGINE_COMPONENT("vx_LoaingProgressText", "quillMoor.UI.common.vx_LoaingProgressText")
public:
    engine::Handle<engine::Text> _text;
    float timeInterval = 0.1f;

protected:
    void awake() override;
    void onEnable() override;

private:
    engine::Routine dots();
};

}  // namespace quillMoor::UI::common
