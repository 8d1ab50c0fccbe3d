/*
 * Plays a numbered clip only while the stored sound setting is 1, and offers itself as Psound on
 * start.
 */
#include "frame/sound/play_sound.h"

#include "engine/engine.h"
#include "frame/sound/sound_clips.h"

void PlaySound::playsound(int type) {
    engine::Engine* e = engine::Engine::current();
    if (!e || e->prefs().getInt(frame::kSoundKey, 0) != 1) return;
    frame::playClip(kTypeName, soundtype, type);
}

void PlaySound::start() {
    frame::registerFirstPlayer(*this, Psound);
}
