#pragma once
// The Cross game's sound-effect player. The first one placed in a scene (it comes with the first
// Cross scene) becomes Instance and lives for the whole run; later copies remove themselves.
//
//   if (vx_SoundManager* sound = vx_SoundManager::Instance.get()) sound->playsound(0);

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class vx_SoundManager : public engine::Component {
    ENGINE_COMPONENT("vx_SoundManager", "vx_SoundManager")

public:
    // The registered player; none until the first one starts.
    static inline engine::Handle<vx_SoundManager> Instance;

    // Clip resource paths by clip number, set by the scene (frame::standardSoundClips()).
    std::vector<std::string> soundtype = std::vector<std::string>(4);

    // Plays clip `type` once, over anything still playing, while the Cross sound switch is on
    // (the stored "Sound" is 1; an absent key is on).
    void playsound(int type);

protected:
    void start() override;
};
