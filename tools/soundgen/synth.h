#pragma once
// The effect clips of the games, made from sine tones and envelopes: 16-bit mono WAV at 44.1 kHz.

#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

struct Clip {
    std::string_view name;       // the resource name below "Sound/"
    std::vector<float> samples;  // -1..1
};

// button (click), letter (a letter selected), coins, win (level won), word (an answer placed).
std::vector<Clip> effectClips();

// The clip as a complete WAV file.
std::string wavFile(const std::vector<float>& samples);

}  // namespace soundgen
