/*
 * Connects a label object to the Cross text service: registration in awake(), first text in
 * start(), removal in onDestroy().
 */
#include "cross/model/text/vx_language_text.h"

#include "cross/model/text/vx_language_service.h"
#include "engine/core/object.h"
#include "engine/io/text.h"
#include "engine/ui/text.h"

namespace Language {

void vx_LanguageText::awake() {
    vx_LanguageService::Instance().AddLanguageText(this);
}

void vx_LanguageText::start() {
    UpdateText();
}

void vx_LanguageText::onDestroy() {
    vx_LanguageService::Instance().RemoveLanguageText(this);
}

void vx_LanguageText::UpdateText() {
    ShowText(Key);
}

void vx_LanguageText::ShowText(const std::string& key) {
    engine::Text* label = object().getComponent<engine::Text>();
    if (!label) return;
    // The label's present text is passed as the fallback for a missing entry; with Uppercase set,
    // that fallback is upper-cased too.
    std::string text = vx_LanguageService::Instance().GetFromFile(File, key, label->text());
    label->setText(Uppercase ? engine::culture::toUpper(text) : std::move(text));
}

}  // namespace Language
