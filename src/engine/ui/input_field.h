#pragma once
// A single-line text entry. A tap focuses it; the window's text input, backspace and return keys
// reach the focused field through the UI system. It shows its placeholder while empty.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/events.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Text;
class Graphic;

class InputField final : public Component, public PointerClickHandler {
    ENGINE_COMPONENT("InputField", "engine.ui.InputField")
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);  // calls onValueChanged when it changes
    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* g);
    // 0 = no limit; counted in code points.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int n) { characterLimit_ = n; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }

    bool isFocused() const;
    void activate();
    void deactivate();  // ends the edit: calls onEndEdit when it was focused

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    // Keys, from the UI system.
    void insert(std::string_view utf8);
    void backspace();

    void onPointerClick(PointerEvent& e) override;

protected:
    void onEnable() override { refresh(); }
    void onDisable() override;

private:
    void refresh();
    std::string text_;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
    int characterLimit_ = 0;
    bool interactable_ = true;
};

}  // namespace engine
