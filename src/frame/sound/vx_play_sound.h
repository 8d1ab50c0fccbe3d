#pragma once
// The sound-effect player of the older Riddle pages: like PlaySound, with its own registered
// instance and four clips.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class vx_PlaySound : public engine::Component {
    ENGINE_COMPONENT("vx_PlaySound", "vx_PlaySound")

public:
    // The registered player; none until the first one starts.
    static inline engine::Handle<vx_PlaySound> Psound;

    // Clip resource paths by clip number, set by the scene (frame::standardSoundClips(4)).
    std::vector<std::string> soundtype = std::vector<std::string>(4);

    // Plays clip `type` once while the stored "Sound" is 1 (an absent key is off).
    void playsound(int type);

protected:
    void start() override;
};
