#pragma once
// The spinning loading wheel: shown, it turns clockwise once every 3 s; hidden, it stops.

#include "engine/core/component.h"

namespace quillMoor::UI::common {

class vx_MyProgressBar final : public engine::Component {
    ENGINE_COMPONENT("vx_MyProgressBar", "quillMoor.UI.common.vx_MyProgressBar")
public:
    void SetProgressState(bool enable);
};

}  // namespace quillMoor::UI::common
