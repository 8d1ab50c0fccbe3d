#pragma once
// A pack row of the Riddle pack screen: the pack's picture, number, name and grid label, and its
// mark as done, current or locked. A tap on it opens the pack's level list. The statics keep the
// pack and grid class chosen last for the whole run; the level list and the level screen read
// them.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

class Pagebtn : public engine::Component {
    ENGINE_COMPONENT("Pagebtn", "Pagebtn")

public:
    static inline int pnum = 0;
    static inline int level = 0;

    // --- scene data
    engine::Handle<engine::Image> neir;
    engine::Handle<engine::Text> neitext;
    engine::Handle<engine::Text> pagetext;
    engine::Handle<engine::Text> leveltext;
    engine::Handle<engine::Image> suo;
    // [0] the done mark, [1] the current mark.
    std::array<engine::SpritePtr, 2> sp;
    engine::SpritePtr BGsprite;
    // Template path of the pack-unlocked effect.
    std::string jieobj;
    std::array<std::string, 8> line{"2X2", "3X3", "3X4", "4X4", "4X5", "5X5", "5X6", "6X6"};

    int _pnum = 0;
    int _level = 0;

    // Fills the row of pack `num` and marks it by the progress in "finishnum".
    void set(int num);
    // The tap on the row.
    void button();
};
