#pragma once
// A background of stars that flicker at random places: one emission slot per particle the system
// may hold, each emitting now and then at its own drawn position.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/particles.h"

namespace quillMoor::UI::addtiveParticle {

class vx_FlickerStarParticle final : public engine::Component {
    ENGINE_COMPONENT("vx_FlickerStarParticle",
                     "quillMoor.UI.addtiveParticle.vx_FlickerStarParticle")
public:
    // The range of the drawn positions, in the particle system's space (x is not symmetric).
    static constexpr float kMinX = -5.2f, kMaxX = 5.3f, kMinY = -9.1f, kMaxY = 9.1f;

    // Starts the stars afresh half a second from now (the level screen calls it per level).
    void Restart();
    // Stops the running stars, draws new positions and starts one star routine per slot.
    void StartFlikerStarAnimtion();

    const std::vector<engine::Vec3>& positions() const { return positions_; }

protected:
    void awake() override;

private:
    engine::Routine star(std::size_t slot, int firstWait);

    engine::Handle<engine::ParticleSystem> particle_;
    std::vector<engine::Vec3> positions_;
};

}  // namespace quillMoor::UI::addtiveParticle
