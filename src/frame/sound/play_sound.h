#pragma once
// The sound-effect player of Connect, Search, Riddle and the shared screens. The first one placed
// in a scene becomes Psound and lives for the whole run; copies in later scenes remove themselves.
//
//   if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class PlaySound : public engine::Component {
    ENGINE_COMPONENT("PlaySound", "PlaySound")

public:
    // The registered player; none until the first one starts.
    static inline engine::Handle<PlaySound> Psound;

    // Clip resource paths by clip number, set by the scene (frame::standardSoundClips()).
    std::vector<std::string> soundtype = std::vector<std::string>(4);

    // Plays clip `type` once, over anything still playing, while the stored "Sound" is 1 (an
    // absent key is off).
    void playsound(int type);

protected:
    void start() override;
};
