#pragma once
// A topic row of the Riddle level list: a header with the topic's icon, title and progress that
// opens and closes the row, and the five level buttons below it, each done, current (with the
// moving marker) or locked. Opening or closing raises `zhangk` so the rows below make room. The
// static keeps the level chosen last for the whole run; the level screen reads it.

#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "frame/events/callback_list.h"

class Guanbtn : public engine::Component {
    ENGINE_COMPONENT("Guanbtn", "Guanbtn")

public:
    static constexpr int kLevels = 5;
    // Where the panel of the current topic slides in from (local y).
    static constexpr float kPanelFrom = 566;

    static inline int Gnum = 0;

    // (topic, opened) when the row opens or closes.
    using zkHandler = Delegate<int, bool>;
    CallbackList<int, bool> zhangk;

    // --- scene data
    engine::Handle<engine::Text> numtitle;
    engine::Handle<engine::Text> numtext;
    engine::Handle<engine::Image> biaozhi;
    engine::SpritePtr finishpic;
    std::array<engine::Handle<engine::Button>, kLevels> guanbtn;
    std::array<engine::Handle<engine::Image>, kLevels> suo;
    engine::Handle<engine::Object> panl;
    engine::Handle<engine::Button> zhankgb;
    engine::Handle<engine::Image> zksuo;
    engine::SpritePtr dqsprite;
    // The current level's marker, once set has found it.
    engine::Handle<engine::Object> dangq;

    bool iszk = false;
    int num = 0;

    // Fills the row of topic `n` and marks its levels by "finishnum"; the current topic opens.
    void set(int n);
    // The tap on the header: opens or closes the row.
    void zhankbtn();
    // The tap on level button `n` (0 to 4) of this topic.
    void Guanselect(int n);
    // Moves the row down by `length` (up when negative), after finishing any move under way.
    void setposition(float length);

private:
    void dangqmove();
};
