#pragma once
// A staggered pop-in: when its object starts, every listed object shrinks to nothing and grows
// back to its own scale, one after another.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class ScaleTransferHelper final : public engine::Component {
    ENGINE_COMPONENT("ScaleTransferHelper", "ScaleTransferHelper")
public:
    // Empty entries are skipped.
    std::vector<engine::Handle<engine::Object>> objectToScale;
    float startDelay = 0.25f;
    float duration = 0.7f;
    float interval = 0.2f;

protected:
    void start() override;

private:
    engine::Routine grow(std::vector<engine::Vec3> scales);
};
