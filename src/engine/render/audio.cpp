#include "engine/render/audio.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 16;
constexpr std::array<std::string_view, 2> kClipExtensions{"wav", "ogg"};

}  // namespace

Audio::Audio(Engine& engine, AudioOptions options) : engine_(engine) {
    // A plain hint: SDL_AUDIODRIVER in the environment still wins, and the hint is dropped once
    // the driver is chosen so a later window run gets the sound card.
    if (options.silent) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (options.silent) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (subsystem_) {
        Mix_Init(MIX_INIT_OGG);
        open_ = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    if (!open_) {
        log::warning(std::string("engine: no audio device (") + SDL_GetError() +
                     "); sounds are recorded but not heard");
        return;
    }
    channels_ = Mix_AllocateChannels(kFirstChannels);
}

Audio::~Audio() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : clips_)
            if (chunk) Mix_FreeChunk(chunk);
        // No Mix_Quit: the decoders are process-wide and another Audio may still be playing.
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio* Audio::current() {
    // Only the renderer makes outputs today; a scripted output in a test is not an Audio.
    return dynamic_cast<Audio*>(SoundOutput::current());
}

Mix_Chunk* Audio::clip(const std::string& path, bool& exists) {
    auto file = engine_.resources().resolve(path, kClipExtensions);
    exists = file.has_value();
    if (!open_) return nullptr;
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (file) {
        // The stream stays ours: SDL_mixer 2.6 leaks it when the data is not a sound it knows.
        SDL_RWops* rw = SDL_RWFromFile(file->c_str(), "rb");
        chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!chunk)
            log::error("engine: cannot decode the sound '" + file->string() +
                       "': " + Mix_GetError());
    }
    clips_.emplace(path, chunk);
    return chunk;
}

bool Audio::play(std::string_view path, float volume) {
    PlayedClip entry{std::string(path), engine_.world().time().time, volume, false};
    bool exists = false;
    Mix_Chunk* chunk = clip(entry.path, exists);
    if (!exists) log::error("engine: the sound '" + entry.path + "' does not exist");
    if (chunk) {
        int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < 0) {
            // Every channel is busy: make room rather than drop the sound.
            channels_ = Mix_AllocateChannels(channels_ * 2);
            channel = Mix_PlayChannel(-1, chunk, 0);
        }
        if (channel >= 0) {
            Mix_Volume(channel, static_cast<int>(
                                    std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
            entry.started = true;
        }
    }
    journal_.push_back(std::move(entry));
    return exists && (chunk || !open_);
}

void Audio::stopAll() {
    if (open_) Mix_HaltChannel(-1);
}

int Audio::playingCount() const {
    return open_ ? Mix_Playing(-1) : 0;
}

}  // namespace engine
