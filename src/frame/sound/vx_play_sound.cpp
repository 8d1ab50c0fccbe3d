/*
 * Plays a numbered clip only while an engine runs and the stored switch reads 1; start registers
 * the first player.
 */
#include "frame/sound/vx_play_sound.h"

#include "engine/engine.h"
#include "frame/sound/sound_clips.h"

void vx_PlaySound::playsound(int type) {
    engine::Engine* e = engine::Engine::current();
    if (!e || e->prefs().getInt(frame::kSoundKey, 0) != 1) return;
    frame::playClip(kTypeName, soundtype, type);
}

void vx_PlaySound::start() {
    frame::registerFirstPlayer(*this, Psound);
}
