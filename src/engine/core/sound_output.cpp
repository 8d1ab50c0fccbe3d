/*
 * Keeps one shared list of live sound outputs; an output joins when constructed and leaves when
 * destroyed, so the newest survivor is the current one.
 */
#include "engine/core/sound_output.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Live outputs, oldest first.
std::vector<SoundOutput*>& liveOutputs() {
    static std::vector<SoundOutput*> live;
    return live;
}

}  // namespace

SoundOutput::SoundOutput() {
    liveOutputs().push_back(this);
}

SoundOutput::~SoundOutput() {
    std::erase(liveOutputs(), this);
}

SoundOutput* SoundOutput::current() {
    return liveOutputs().empty() ? nullptr : liveOutputs().back();
}

}  // namespace engine
