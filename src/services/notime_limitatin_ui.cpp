/*
 * Builds the picture's name from the current language number and looks the text up by key on each
 * enable, so a language changed meanwhile shows next time.
 */
#include "services/notime_limitatin_ui.h"

#include <string>

#include "frame/language/l10n_sprite.h"
#include "frame/language/sp_language_service.h"
#include "frame/state/share_class.h"

void notimeLimitatinUI::onEnable() {
    if (engine::Image* image = saleimg.get())
        image->setSprite(L10NSprite::GetLanguesprite("shop-special-" +
                                                     std::to_string(ShareClass::languageNow())));
    if (engine::Text* text = limitTimeText.get())
        text->setText(
            Language::sp_LanguageService::Instance().GetStringByKey(kTextKey, kTextFallback));
}
