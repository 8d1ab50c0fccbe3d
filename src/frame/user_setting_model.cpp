/*
 * Applies a new Search puzzle language in order: the field, the text service, the stored
 * preference if an engine runs, then the listeners, who already find the new texts.
 */
#include "frame/user_setting_model.h"

#include "engine/engine.h"
#include "frame/language/language_service_sea.h"

void UserSettingModel::CurrentPuzzleLanguage(PuzzleLanguage value) {
    _currentPuzzleLanguage = value;
    Language::LanguageService_Sea::Instance().Language(
        Language::LanguageInfo_Sea(LoadingPageLanguageManager::getCurrentLanguage(value)));
    if (engine::Engine* e = engine::Engine::current())
        e->prefs().setInt("puzzle_language", static_cast<int>(value));
    if (LanguageChange.hasSubscribers()) LanguageChange.raise();
}
