#pragma once
// Pulsing rings behind the play buttons: two ring images pop out and fade in turn, a loop of
// 2.2 s that starts over each time the button is enabled. `playbtn` also shows the Connect word
// for "PLAY"; `playbtn2` the Connect game's title in the phone's language for a new player.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The ring loop the three play buttons share.
class PulseRingsBase : public engine::Component {
public:
    engine::Handle<engine::Image> img1, img2;

protected:
    void awake() override;
    void onDisable() override;
    void startRings();

private:
    engine::Routine rings();
    void pop(engine::Image& image, engine::Vec3 sceneScale, int alpha);
    engine::Vec3 scale1_{1, 1, 1}, scale2_{1, 1, 1};
};

class playbtn final : public PulseRingsBase {
    ENGINE_COMPONENT("playbtn", "playbtn")
public:
    engine::Handle<engine::Text> playText;
    // Shows the Connect word for "PLAY"; also the subscriber of ShareClass::changeEvent.
    void SetPlayBtn();

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;
};

class playbtn2 final : public PulseRingsBase {
    ENGINE_COMPONENT("playbtn2", "playbtn2")
public:
    engine::Handle<engine::Text> wordSpaceText;
    // The Connect game's title in one of the seven languages that have one, else "".
    static std::string_view TitleFor(std::string_view systemLanguage);

protected:
    void onEnable() override;
};

class vx_playbtn final : public PulseRingsBase {
    ENGINE_COMPONENT("vx_playbtn", "vx_playbtn")
protected:
    void onEnable() override { startRings(); }
};
