#pragma once
// A button that takes the player straight into Connect or Cross, prepared as the mode selection
// prepares them (without its stopwatch or analytics event). It cycles through its icons and,
// when set to, shakes now and then to draw the eye; touching the screen puts the shake off.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class JumpToConnect : public engine::Component {
    ENGINE_COMPONENT("JumpToConnect", "JumpToConnect")

public:
    static constexpr float kIconSeconds = 5;
    static constexpr float kShakeStep = 0.15f;
    static constexpr float kShakeOffset = 10;
    // Seconds until a shake after a touch or a shake: 5 to 14.
    static constexpr int kMinWait = 5;
    static constexpr int kMaxWait = 14;

    // --- scene data
    bool Shake = false;
    std::vector<engine::Handle<engine::Object>> Icons;
    float cutSpeed = 0.3f;

    engine::Vec3 v{};
    int iconIndex = 0;
    // Seconds left until the next shake, shared by every jump button.
    static inline int timenum = 12;

    void jumpToCon();
    void JumpToCross();

protected:
    void start() override;
    void update() override;

private:
    void countDown();
    void shake();
    void nextIcon();
    void jump(int mode);
    int randomWait();
};
