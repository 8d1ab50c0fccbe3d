/*
 * Turns pointer events and interactability into a visible state on a target graphic, and builds
 * clickable buttons and grouped on/off toggles on that. Events, setters and enabling all end in
 * applyState, which works out the current state and either sets a tint, starts a fade that update
 * advances, or swaps the sprite. A toggle registers with its group while it is enabled; switching
 * it on makes the group switch the other members off, each passing through the same set path.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine {

// --- selectable ------------------------------------------------------------------------------

void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on) pointerDown_ = false;
    applyState(false);
}

bool Selectable::isInteractable() const {
    return interactable_ && CanvasGroup::effectiveInteractable(object());
}

void Selectable::setTransition(Transition t) {
    // The tint is cleared before the mode changes; otherwise the last state colour would stay on
    // the graphic, since the other modes leave the tint alone.
    if (Graphic* g = targetGraphic(); g && transition_ == Transition::ColorTint)
        g->setTint(Color::white());
    transition_ = t;
    applyState(true);
}

Graphic* Selectable::targetGraphic() {
    // The lookup repeats until a graphic is found, but stops for good once a target was set
    // explicitly, so setting null really means no graphic.
    if (!targetSet_ && !target_) target_ = object().getComponent<Graphic>();
    return target_.get();
}

void Selectable::setTargetGraphic(Graphic* g) {
    target_ = g;
    targetSet_ = true;
    applyState(true);
}

void Selectable::setColors(const ColorBlock& c) {
    colors_ = c;
    applyState(true);
}

void Selectable::setSpriteState(SpriteState s) {
    spriteState_ = std::move(s);
    applyState(true);
}

Selectable::State Selectable::currentState() const {
    if (!isInteractable()) return State::Disabled;
    // Both flags are needed: sliding off while holding shows Normal, and sliding back on before
    // release shows Pressed again.
    if (pointerDown_ && pointerInside_) return State::Pressed;
    return State::Normal;
}

void Selectable::onPointerDown(PointerEvent&) {
    if (!isInteractable()) return;
    pointerDown_ = true;
    // A press counts as being inside even when no enter event came before it; otherwise it would
    // not show as Pressed.
    pointerInside_ = true;
    applyState(false);
}

void Selectable::onPointerUp(PointerEvent&) {
    pointerDown_ = false;
    applyState(false);
}

void Selectable::onPointerEnter(PointerEvent&) {
    pointerInside_ = true;
    applyState(false);
}

void Selectable::onPointerExit(PointerEvent&) {
    pointerInside_ = false;
    applyState(false);
}

void Selectable::onEnable() {
    applyState(true);
}

void Selectable::onDisable() {
    // Clearing both flags first keeps a press cut short by disabling from reappearing as Pressed
    // on the next enable.
    pointerDown_ = pointerInside_ = false;
    if (Graphic* g = targetGraphic(); g && transition_ == Transition::ColorTint)
        g->setTint(Color::white());
    // The normal sprite returns only if the image still shows what the swap put there, so a sprite
    // assigned elsewhere in the meantime survives.
    if (auto* image = dynamic_cast<Image*>(targetGraphic());
        image && transition_ == Transition::SpriteSwap && normalSprite_ &&
        image->sprite() == shownSprite_)
        image->setSprite(normalSprite_);
}

void Selectable::applyState(bool instant) {
    const State s = currentState();
    Graphic* g = targetGraphic();
    if (!g) {
        // Recording the state even without a graphic keeps update from calling back in here every
        // frame.
        shown_ = s;
        return;
    }
    if (transition_ == Transition::ColorTint) {
        Color c = s == State::Pressed    ? colors_.pressed
                  : s == State::Disabled ? colors_.disabled
                                         : colors_.normal;
        c = c * Color{colors_.colorMultiplier, colors_.colorMultiplier, colors_.colorMultiplier,
                      colors_.colorMultiplier};
        // A duration of zero has to take this path, because update divides by fadeTime_. On the
        // other path, a fade already heading for the same colour is left to run rather than
        // restarted.
        if (instant || colors_.fadeDuration <= 0) {
            g->setTint(c);
            fadeLeft_ = 0;
        } else if (!(c == fadeTo_) || fadeLeft_ <= 0) {
            // Starting from the tint on screen lets a fade interrupted halfway turn round without
            // a jump.
            fadeFrom_ = g->tint();
            fadeTo_ = c;
            fadeTime_ = fadeLeft_ = colors_.fadeDuration;
        }
    } else if (transition_ == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(g)) {
            // A sprite the game put on the image since the last swap is the new normal one.
            if (shown_ == State::Normal || !normalSprite_ || image->sprite() != shownSprite_)
                normalSprite_ = image->sprite();
            SpritePtr sprite = s == State::Pressed && spriteState_.pressed ? spriteState_.pressed
                               : s == State::Disabled && spriteState_.disabled
                                   ? spriteState_.disabled
                                   : normalSprite_;
            image->setSprite(sprite);
            // Remembered to tell our sprite from a foreign one. Normal shows A and a press puts up
            // P; on release the image still holds P, so A stays the normal sprite and comes back.
            shownSprite_ = sprite;
        }
    }
    // Stored last, because the swap above needs the previously shown state.
    shown_ = s;
}

void Selectable::update() {
    // The canvas groups above may change interactable without telling.
    if (currentState() != shown_) applyState(false);
    if (fadeLeft_ > 0) {
        // Clamping at zero makes the last step land exactly on fadeTo_. With fadeTime_ 0.1 and
        // 0.025 left, the blend factor is 0.75.
        fadeLeft_ = std::max(0.f, fadeLeft_ - world().time().deltaTime);
        if (Graphic* g = targetGraphic())
            g->setTint(lerp(fadeFrom_, fadeTo_, 1 - fadeLeft_ / fadeTime_));
    }
}

// --- button ----------------------------------------------------------------------------------

void Button::onPointerClick(PointerEvent&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.invoke();
}

// --- toggle group ----------------------------------------------------------------------------

bool ToggleGroup::anyTogglesOn() const {
    return !activeToggles().empty();
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : toggles_)
        if (Toggle* t = h.get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::add(Toggle* t) {
    // Both setGroup and onEnable add, so a toggle may arrive twice.
    for (const auto& h : toggles_)
        if (h == t) return;
    toggles_.push_back(t);
}

void ToggleGroup::remove(Toggle* t) {
    // Handles that have gone empty are swept out on the same pass.
    std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h || h == t; });
}

void ToggleGroup::notifyOn(Toggle* on) {
    // The listeners of a toggle switched off may show, hide or regroup toggles: walk a copy.
    const std::vector<Handle<Toggle>> members = toggles_;
    for (const auto& h : members)
        if (Toggle* t = h.get(); t && t != on) t->setIsOn(false);
}

// --- toggle ----------------------------------------------------------------------------------

void Toggle::setGraphic(Graphic* g) {
    graphic_ = g;
    showGraphic();
}

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->remove(this);
    group_ = g;
    // A toggle that is not active joins later, from onEnable.
    if (g && isActiveAndEnabled()) {
        g->add(this);
        if (isOn_) g->notifyOn(this);
    }
}

void Toggle::setIsOn(bool on) {
    set(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    set(on, false);
}

void Toggle::set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && g && isActiveAndEnabled() && !g->allowSwitchOff()) {
        // Only a sole active toggle is refused. When another member has just come on, the list
        // holds two, so this one may go off.
        auto others = g->activeToggles();
        if (others.size() == 1 && others.front() == this) return;
    }
    // The value must change before the group is told: the members being switched off count the
    // active toggles and would refuse if this one were not yet on.
    isOn_ = on;
    if (on && g && isActiveAndEnabled()) g->notifyOn(this);
    showGraphic();
    if (notify) onValueChanged.invoke(on);
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic_.get()) g->setTint(g->tint().withAlpha(isOn_ ? 1.f : 0.f));
}

void Toggle::onPointerClick(PointerEvent&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* g = group_.get()) {
        g->add(this);
        // When several toggles that are on become enabled in turn, the last one enabled stays on.
        if (isOn_) g->notifyOn(this);
    }
    showGraphic();
}

void Toggle::onDisable() {
    Selectable::onDisable();
    if (ToggleGroup* g = group_.get()) g->remove(this);
}

}  // namespace engine
