/*
 * Ties the label to the Cross change event; both methods pass refresh(), so removal matches what
 * was added.
 */
#include "cross/model/text/language_text.h"

#include "cross/model/vx_game_data_manager.h"

namespace Language {

void LanguageText::subscribe() {
    Model::vx_GameDataManager::changeEvent.add(refresh());
}

void LanguageText::unsubscribe() {
    Model::vx_GameDataManager::changeEvent.remove(refresh());
}

}  // namespace Language
