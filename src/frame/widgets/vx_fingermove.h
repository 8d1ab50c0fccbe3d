#pragma once
// The finger trail of the tutorials: this object follows the one touch on the canvas plane and
// its trail particles run while the finger moves, unless the blocking overlay is up.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/particles.h"
#include "engine/ui/rect_transform.h"

class vx_fingermove final : public engine::Component {
    ENGINE_COMPONENT("vx_fingermove", "vx_fingermove")
public:
    // Carried for the scene; the component's own object is what follows the touch.
    engine::Handle<engine::RectTransform> finger;
    engine::Handle<engine::ParticleSystem> lizi;
    engine::Handle<engine::Object> zhepanl;
    bool isplay = false;
    engine::Vec3 position;

    void Stat() { isplay = false; }

protected:
    void update() override;

private:
    void follow(engine::Vec2 screen);
};
