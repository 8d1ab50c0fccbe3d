#pragma once
// The fly-bonus marker: the object that sits on the board's fly-bonus cell and flies to the next
// one. Made from "Prefabs/FlyingBonus_{theme}" under the cell of the moment.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/animator.h"

namespace quillMoor::UI::Game {

class vx_UIWordFlyBonus : public engine::Component {
    ENGINE_COMPONENT("vx_UIWordFlyBonus", "quillMoor.UI.Game.vx_UIWordFlyBonus")

public:
    // None, with an error logged, when the theme's template is missing.
    static vx_UIWordFlyBonus* Create(engine::Object* parent, engine::Vec2 size,
                                     engine::Vec3 position);
    void SetSize(engine::Vec2 size);
    void Move(engine::Vec3 position, bool immediately);
    void Hide();

private:
    void Init(engine::Vec2 size);

    engine::Handle<engine::Animator> _animator;
};

}  // namespace quillMoor::UI::Game
