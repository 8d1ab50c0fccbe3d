#pragma once
// Builders the Connect home, chapter and level screens and the level-complete dialog share: a
// coin counter, a leaf counter, a celebration burst, a handler bound to a component through its
// handle, the screen's canvas and background, and its scroll list.

#include <functional>
#include <string>

#include "connect/scenes/connect_look.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/particles.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/scenes/bound_handler.h"
#include "frame/state/theme.h"

class suye;

namespace connect::scenes {

using frame::scenes::bound;

// The coin counter with its flying coin, at `position` under `parent`.
engine::Object* coinCounter(engine::World& w, engine::Object* parent, const ConnectLook& look,
                            Theme theme, engine::Vec2 position);
// The leaf counter, at `position` under `parent`: its tree counts the leaves.
suye* leafCounter(engine::World& w, engine::Object* parent, const ConnectLook& look,
                  engine::Vec2 position);
// A burst of sparkles that plays only when asked.
engine::ParticleSystem* sparkles(engine::World& w, const std::string& name, engine::Object* parent,
                                 engine::Color colour, int count, float speed);
// The sound player and the themed background a menu screen starts with; the canvas.
engine::Object* menuCanvas(engine::World& w, Theme theme);
// The list that fills the screen below a menu's header, however tall the screen is: its content,
// and its viewport through `viewport`.
engine::RectTransform* screenList(engine::World& w, engine::Object* canvas,
                                  engine::RectTransform** viewport);
// A vertical list: a masked viewport of `size` at `position` and its content, anchored at the
// viewport's top, which the caller sizes. The content.
engine::RectTransform* scrollList(engine::World& w, engine::Object* parent, engine::Vec2 position,
                                  engine::Vec2 size, engine::RectTransform** viewport);

}  // namespace connect::scenes
