#pragma once
// A meteor shown now and then behind the Cross screens: the particle object "MeteorParticleSystem"
// below this one is shown for three seconds at random intervals of 20 to 89 seconds.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace quillMoor::UI::addtiveParticle {

class vx_MeteorParticle final : public engine::Component {
    ENGINE_COMPONENT("vx_MeteorParticle", "quillMoor.UI.addtiveParticle.vx_MeteorParticle")
public:
    static constexpr const char* kChildName = "MeteorParticleSystem";

protected:
    void awake() override;
    void start() override;

private:
    engine::Routine meteors();
    engine::Handle<engine::Object> meteor_;
};

}  // namespace quillMoor::UI::addtiveParticle
