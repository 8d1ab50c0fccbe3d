#pragma once
// The reset button's attention animation, started when the Riddle board is stuck: the button
// lights up, a tip flies out beside it, the button turns and a halo pulses until stopped.

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

class Chongzhi : public engine::Component {
    ENGINE_COMPONENT("Chongzhi", "Chongzhi")

public:
    // The tip shown beside the button (hidden until the board is stuck).
    engine::Handle<engine::Object> tishi;
    // The halo behind the button (hidden until the board is stuck).
    engine::Handle<engine::Image> guanyun;
    // The button's own image.
    engine::Handle<engine::Image> restbtn;
    // The button's sprites: normal (0) and highlighted (1).
    std::array<engine::SpritePtr, 2> sp{};

    // Starts the loop; a call while it runs does nothing.
    void StartAct();
    // Ends the loop, restores the button and hides the halo and the tip.
    void stopAct();
    bool acting() const { return static_cast<bool>(loop_); }

protected:
    void onDestroy() override;

private:
    // Where the tip and the halo rest when no loop runs, read before the first loop moves them.
    struct Rest {
        engine::Vec3 tipPosition;
        engine::Vec3 tipScale;
        float haloAlpha = 0;
    };

    engine::Routine stuckAct();
    void killTweens();

    engine::RoutineHandle loop_;
    std::optional<Rest> rest_;
};
