#pragma once
// What the three sound players share: the clip numbers every game uses, the generated clips that
// scenes hand to the players, the "Sound" switch, one-shot playing by number and the rule that
// the first player placed in a scene serves the whole run.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace frame {

// The preference that switches every sound effect: 1 is on.
inline constexpr const char* kSoundKey = "Sound";

// Clip numbers, the same in every game.
enum SoundClip : int {
    kClickSound = 0,   // a button pressed
    kLetterSound = 1,  // a letter or block added to the traced word
    kCoinSound = 2,    // coins added to a balance
    kWinSound = 3,     // a level won
    kWordSound = 4,    // a found word placed, or a block burst
};

// The generated clips' resource paths, by clip number.
inline constexpr std::array<std::string_view, 5> kSoundClipPaths{
    "Sound/button", "Sound/letter", "Sound/coins", "Sound/win", "Sound/word"};

// The first `count` generated clips, as a scene fills a player's clip list.
std::vector<std::string> standardSoundClips(std::size_t count = kSoundClipPaths.size());

// Plays clips[type] once over whatever else is playing. A number without a clip is logged with
// the player's name and plays nothing; with no audio device made there is nothing to play on.
void playClip(std::string_view player, const std::vector<std::string>& clips, int type);

// Makes `self` the registered player and keeps its object across scene changes, or, when a live
// player is registered already, removes self's object and answers false.
template <typename T>
bool registerFirstPlayer(T& self, engine::Handle<T>& instance) {
    if (instance) {
        self.world().destroy(&self.object());
        return false;
    }
    instance = &self;
    self.world().dontDestroyOnLoad(&self.object());
    return true;
}

}  // namespace frame
