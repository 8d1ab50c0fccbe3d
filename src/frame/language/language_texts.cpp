#include "frame/language/language_texts.h"

#include "engine/core/object.h"
#include "frame/share_class.h"
#include "frame/user_setting_model.h"
#include "frame/vx_game_data_manager.h"

namespace Language {

void sp_LanguageText::subscribe() {
    ShareClass::changeEvent.add(refresh());
}

void sp_LanguageText::unsubscribe() {
    ShareClass::changeEvent.remove(refresh());
}

void LanguageText::subscribe() {
    Model::vx_GameDataManager::changeEvent.add(refresh());
}

void LanguageText::unsubscribe() {
    Model::vx_GameDataManager::changeEvent.remove(refresh());
}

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

void LanuageDynamicText::start() {
    if (engine::Text* label = object().getComponent<engine::Text>())
        label->setText(Language::LanguageService::Instance().GetStringByKey(key, ""));
}
