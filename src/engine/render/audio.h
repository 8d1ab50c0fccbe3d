#pragma once
// One-shot sound clips through SDL2_mixer, any number at once. Every request to play is written
// to a journal, so tests (on SDL's dummy audio driver) and headless runs can read what was played.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sound_output.h"

struct Mix_Chunk;

namespace engine {

class Engine;

struct PlayedClip {
    std::string path;
    double time = 0;  // game time of the request
    float volume = 1;
    bool started = false;  // a mixer channel took it
};

struct AudioOptions {
    // Mix into SDL's dummy driver instead of a sound card: for headless runs and tests.
    bool silent = false;
};

class Audio final : public SoundOutput {
public:
    explicit Audio(Engine& engine, AudioOptions options = {});
    ~Audio() override;

    // The audio the games play through: the most recently made one that still lives.
    static Audio* current();

    bool deviceOpen() const { return open_; }

    // Plays the clip at the resource path (a .wav or .ogg file) from its start, over whatever
    // else is playing. False, with a log line, when the clip is missing or undecodable.
    bool play(std::string_view path, float volume = 1) override;
    void stopAll();
    int playingCount() const;

    const std::vector<PlayedClip>& journal() const { return journal_; }
    void clearJournal() { journal_.clear(); }

private:
    Mix_Chunk* clip(const std::string& path, bool& exists);

    Engine& engine_;
    bool subsystem_ = false;
    bool open_ = false;
    int channels_ = 0;
    std::map<std::string, Mix_Chunk*, std::less<>> clips_;  // null for a known miss
    std::vector<PlayedClip> journal_;
};

}  // namespace engine
