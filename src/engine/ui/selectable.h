#pragma once
// Buttons and toggles. A selectable is interactable when its own flag and every canvas group
// above allow it; its target graphic shows the state by a colour tint (multiplied in through the
// graphic's tint, fading over fadeDuration) or by swapping the sprite of an image.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/color.h"
#include "engine/ui/events.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;
class Image;

struct ColorBlock {
    Color normal = Color::white();
    Color pressed = Color::bytes(200, 200, 200);
    Color disabled = Color::bytes(200, 200, 200, 128);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    SpritePtr pressed;
    SpritePtr disabled;
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Its own flag and the canvas groups above.
    bool isInteractable() const;

    Transition transition() const { return transition_; }
    void setTransition(Transition t);
    // The graphic on the same object when none was set.
    Graphic* targetGraphic();
    void setTargetGraphic(Graphic* g);
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& c);
    const SpriteState& spriteState() const { return spriteState_; }
    void setSpriteState(SpriteState s);

    State currentState() const;

    void onPointerDown(PointerEvent& e) override;
    void onPointerUp(PointerEvent& e) override;
    void onPointerEnter(PointerEvent& e) override;
    void onPointerExit(PointerEvent& e) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void applyState(bool instant);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Handle<Graphic> target_;
    bool targetSet_ = false;
    ColorBlock colors_;
    SpriteState spriteState_;
    SpritePtr normalSprite_;
    SpritePtr shownSprite_;  // the one the swap last put on the image
    bool pointerDown_ = false, pointerInside_ = false;
    State shown_ = State::Normal;
    Color fadeFrom_ = Color::white(), fadeTo_ = Color::white();
    float fadeTime_ = 0, fadeLeft_ = 0;
};

class Button final : public Selectable, public PointerClickHandler {
    ENGINE_COMPONENT("Button", "engine.ui.Button")
public:
    UiEvent<> onClick;
    void onPointerClick(PointerEvent& e) override;
};

class Toggle;

// Keeps at most one toggle on (exactly one unless switching all off is allowed).
class ToggleGroup final : public Component {
    ENGINE_COMPONENT("ToggleGroup", "engine.ui.ToggleGroup")
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;

private:
    friend class Toggle;
    void add(Toggle* t);
    void remove(Toggle* t);
    void notifyOn(Toggle* t);
    std::vector<Handle<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

class Toggle final : public Selectable, public PointerClickHandler {
    ENGINE_COMPONENT("Toggle", "engine.ui.Toggle")
public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    // Sets the value without calling the listeners.
    void setIsOnWithoutNotify(bool on);
    // The check mark: shown at alpha 1 when on, 0 when off.
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* g);

    UiEvent<bool> onValueChanged;
    void onPointerClick(PointerEvent& e) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void set(bool on, bool notify);
    void showGraphic();
    bool isOn_ = true;
    Handle<Graphic> graphic_;
    Handle<ToggleGroup> group_;
};

}  // namespace engine
