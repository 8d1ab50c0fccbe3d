/*
 * Ties the Connect label's refresh to ShareClass::changeEvent for as long as the label lives,
 * while LanuageDynamicText sets its text once and never listens for a change.
 */
#include "frame/language/language_texts.h"

#include "engine/core/object.h"
#include "frame/state/share_class.h"

namespace Language {

void sp_LanguageText::subscribe() {
    ShareClass::changeEvent.add(refresh());
}

void sp_LanguageText::unsubscribe() {
    ShareClass::changeEvent.remove(refresh());
}

}  // namespace Language

void LanuageDynamicText::start() {
    if (engine::Text* label = object().getComponent<engine::Text>())
        label->setText(Language::LanguageService::Instance().GetStringByKey(key, ""));
}
