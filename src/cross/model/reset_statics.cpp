/*
 * Drops the text service, empties the change events and restores the shared Cross values, so
 * handlers and choices of an earlier run do not reach the next.
 */
#include "cross/model/reset_statics.h"

#include "cross/model/read_puzzle_cro.h"
#include "cross/model/text/vx_language_service.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_language_change.h"
#include "cross/model/vx_share_class.h"
#include "cross/model/vx_sound_manager.h"

namespace Model {

void resetStatics() {
    Language::vx_LanguageService::DropInstance();
    vx_GameDataManager::changeEvent.clear();
    OnCrossLanguageChange.clear();
    vx_ShareClass::level = -1;
    vx_ShareClass::Pack = 0;
    vx_ShareClass::scen.clear();
    vx_ShareClass::Epanlf = false;
    vx_ShareClass::dialogBackground(nullptr);
    vx_SoundManager::Instance.reset();
    // With the hook empty, ReadPuzzle_Cro::Init() skips the Connect step until one is installed
    // again.
    ReadPuzzle_Cro::connectLanguageInit = nullptr;
    ReadPuzzle_Cro::moreW.reset();
}

}  // namespace Model
