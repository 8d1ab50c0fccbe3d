/*
 * Makes the marker from the current theme's template, sizes and places it, and then moves it
 * between board positions by flight or by jump. A scale of zero doubles as the hidden state: Hide
 * sets it and Move reads it to decide how the marker comes back.
 */
#include "cross/core/vx_ui_word_fly_bonus.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "frame/state/share_class.h"

namespace quillMoor::UI::Game {

vx_UIWordFlyBonus* vx_UIWordFlyBonus::Create(engine::Object* parent, engine::Vec2 size,
                                             engine::Vec3 position) {
    engine::World& world = engine::Engine::current()->world();
    const std::string path =
        "Prefabs/FlyingBonus_" + std::to_string(static_cast<int>(ShareClass::theme));
    if (!world.hasTemplate(path)) {
        engine::log::error("vx_UIWordFlyBonus: no template " + path);
        return nullptr;
    }
    engine::Object* copy = world.instantiate(path, parent);
    vx_UIWordFlyBonus* marker = copy ? copy->getComponent<vx_UIWordFlyBonus>() : nullptr;
    if (!marker) return nullptr;
    marker->Init(size);
    copy->setPosition(position);
    return marker;
}

void vx_UIWordFlyBonus::Init(engine::Vec2 size) {
    _animator = object().getComponentInChildren<engine::Animator>(true);
    SetSize(size);
}

void vx_UIWordFlyBonus::SetSize(engine::Vec2 size) {
    // A size of 100 is scale 1, so a cell 80 wide gives 0.8; only the width counts.
    const float s = size.x * 0.01f;
    object().setLocalScale({s, s, s});
}

void vx_UIWordFlyBonus::Move(engine::Vec3 position, bool immediately) {
    const engine::Vec3 scale = object().localScale();
    // A hidden marker has no visible place to fly from, so it reappears at the target at scale 1,
    // even when immediately is false.
    if (scale.x == 0 && scale.y == 0 && scale.z == 0) {
        object().setLocalScale({1, 1, 1});
        object().setPosition(position);
        return;
    }
    if (immediately) {
        object().setPosition(position);
        return;
    }
    engine::Tweens& tweens = engine::Engine::current()->tweens();
    // A flight still under way is ended first; two move tweens would otherwise pull the marker to
    // different places.
    tweens.kill(&object());
    if (engine::Animator* animator = _animator.get()) animator->setTrigger("fly");
    engine::tweenMove(tweens, object(), position, 1.0f);
}

void vx_UIWordFlyBonus::Hide() {
    object().setLocalScale({0, 0, 0});
}

}  // namespace quillMoor::UI::Game
