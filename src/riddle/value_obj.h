#pragma once
// One answer slot of the Riddle level screen: a square that shows a letter of the solution once
// it is found or hinted, and glows while it belongs to the level's lottery word.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

class ValueObj : public engine::Component {
    ENGINE_COMPONENT("ValueObj", "ValueObj")

public:
    // First slot of the lottery word (-1: no glow) and its length; set by ReadPuzzle_Rid::ischoul.
    static inline int cnum = -1;
    static inline int cleng = 0;

    engine::Handle<engine::RectTransform> Rt;
    engine::Handle<engine::Text> text;
    // Slot index in slot order.
    int num = 0;
    // The background and its sprites: normal (0), lottery (1).
    engine::Handle<engine::Image> value;
    std::array<engine::SpritePtr, 2> image{};
    // Frame glow, star panel and the star's glow.
    engine::Handle<engine::Object> kuanyun;
    engine::Handle<engine::Object> xingpanl;
    engine::Handle<engine::Object> xingyun;

    // Shows `str`; any letter (not the blank " ") hides the star panel.
    void setvalue(const std::string& str);
    // The lottery glow: on over the lottery word's slots, off everywhere when there is none.
    void set();
    // Ends the glow loops and puts the normal background back.
    void stop();

private:
    engine::Routine glow(engine::Handle<engine::Object> shown, engine::Handle<engine::Image> fade);

    engine::RoutineHandle frameGlow_;
    engine::RoutineHandle starGlow_;
};
