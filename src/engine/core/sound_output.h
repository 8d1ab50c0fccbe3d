#pragma once
// Where the games' one-shot sound clips go, so game code plays sounds without linking the
// renderer. The renderer's audio is one; while none lives, nothing is played.

#include <string_view>

namespace engine {

class SoundOutput {
public:
    SoundOutput();
    virtual ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // The most recently made output that still lives: outputs may end in any order.
    static SoundOutput* current();

    // Plays the clip at the resource path from its start, over whatever else is playing. False
    // when it cannot be played.
    virtual bool play(std::string_view path, float volume = 1) = 0;
};

}  // namespace engine
