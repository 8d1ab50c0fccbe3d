#pragma once
// What the Riddle screens' steps reach of the running engine: its preferences, its tweens and the
// sound player.

#include "engine/engine.h"
#include "engine/store/preferences.h"
#include "engine/tween/tweens.h"
#include "frame/sound/play_sound.h"

namespace riddle {

inline engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

inline engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

inline void play(int clip) {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(clip);
}

}  // namespace riddle
