/*
 * Adds and removes the label's refresh as a listener of the language event; the quit check comes
 * before Instance(), so shutdown never asks for the settings.
 */
#include "search/model/language_text_sea.h"

#include "search/model/user_setting_model.h"

namespace Language {

void LanguageText_Sea::subscribe() {
    if (UserSettingModel* settings = UserSettingModel::Instance())
        settings->LanguageChange.add(refresh());
}

void LanguageText_Sea::unsubscribe() {
    if (UserSettingModel::applicationIsQuitting()) return;
    if (UserSettingModel* settings = UserSettingModel::Instance())
        settings->LanguageChange.remove(refresh());
}

}  // namespace Language
