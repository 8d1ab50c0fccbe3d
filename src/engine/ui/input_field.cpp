/*
 * Edits one string and mirrors it to the text component and the placeholder. Typing and backspace
 * build a new string and hand it to setText, which applies the limit, refreshes both widgets and
 * then fires onValueChanged if the text differs. The focus is kept by the Ui, so the field asks
 * there instead of holding a flag.
 */
#include "engine/ui/input_field.h"

#include "engine/core/object.h"
#include "engine/io/text.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace engine {

void InputField::setText(std::string text) {
    if (characterLimit_ > 0)
        text.resize(culture::codePointPrefix(text, std::size_t(characterLimit_)));
    if (text == text_) return;
    text_ = std::move(text);
    refresh();
    onValueChanged.invoke(text_);
}

void InputField::setTextComponent(Text* t) {
    textComponent_ = t;
    refresh();
}

void InputField::setPlaceholder(Graphic* g) {
    placeholder_ = g;
    refresh();
}

bool InputField::isFocused() const {
    Ui* ui = Ui::of(world());
    return ui && ui->focusedInputField() == this;
}

void InputField::activate() {
    if (!interactable_ || !isActiveAndEnabled()) return;
    if (Ui* ui = Ui::of(world())) ui->setFocusedInputField(this);
}

void InputField::deactivate() {
    // Losing the focus ends the edit.
    if (Ui* ui = Ui::of(world()); ui && ui->focusedInputField() == this)
        ui->setFocusedInputField(nullptr);
}

void InputField::insert(std::string_view utf8) {
    std::string s = text_;
    for (char ch : culture::toValidUtf8(utf8))
        if (ch != '\n' && ch != '\r') s.push_back(ch);  // one line only
    // Refuses input only when the field was already full; otherwise setText cuts the excess. With
    // a limit of 5, "abc" plus "defg" becomes "abcde".
    if (characterLimit_ > 0 && culture::codePointCount(s) > std::size_t(characterLimit_) &&
        culture::codePointCount(text_) >= std::size_t(characterLimit_))
        return;
    setText(std::move(s));
}

void InputField::backspace() {
    if (text_.empty()) return;
    std::string s = text_;
    // Removes a whole code point, which may span several bytes.
    s.resize(culture::lastCodePointStart(s));
    setText(std::move(s));
}

void InputField::onPointerClick(PointerEvent&) {
    activate();
}

void InputField::onDisable() {
    if (isFocused()) deactivate();
}

void InputField::refresh() {
    if (Text* t = textComponent_.get()) t->setText(text_);
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

}  // namespace engine
