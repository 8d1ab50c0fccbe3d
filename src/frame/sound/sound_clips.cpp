/*
 * Builds a player's clip list from the shared path table and plays one entry of such a list by
 * number.
 */
#include "frame/sound/sound_clips.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/sound_output.h"

namespace frame {

std::vector<std::string> standardSoundClips(std::size_t count) {
    // Capped so that a count above the table's size, such as 9, gives all five paths and stays
    // inside the array.
    count = std::min(count, kSoundClipPaths.size());
    return {kSoundClipPaths.begin(), kSoundClipPaths.begin() + static_cast<std::ptrdiff_t>(count)};
}

void playClip(std::string_view player, const std::vector<std::string>& clips, int type) {
    if (type < 0 || static_cast<std::size_t>(type) >= clips.size() ||
        clips[static_cast<std::size_t>(type)].empty()) {
        engine::log::error(std::string(player) + ": no clip for sound " + std::to_string(type));
        return;
    }
    if (engine::SoundOutput* audio = engine::SoundOutput::current())
        audio->play(clips[static_cast<std::size_t>(type)]);
}

}  // namespace frame
