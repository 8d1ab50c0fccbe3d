/*
 * Plays clips from this player's list only while the data manager exists and reports sound as on;
 * start hands registration as Instance to the shared frame helper.
 */
#include "cross/model/vx_sound_manager.h"

#include "cross/model/vx_game_data_manager.h"
#include "frame/sound/sound_clips.h"

void vx_SoundManager::playsound(int type) {
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    if (!data || !data->IsSoundOn()) return;
    frame::playClip(kTypeName, soundtype, type);
}

void vx_SoundManager::start() {
    frame::registerFirstPlayer(*this, Instance);
}
