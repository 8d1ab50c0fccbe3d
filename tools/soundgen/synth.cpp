/*
 * Mixes short lists of gliding, decaying sine tones into sample buffers and packs such a buffer
 * into the bytes of a WAV file. The clips are fixed tables of tones handed to one renderer, which
 * adds overlapping tones together and then lowers the whole clip if it is too loud. No randomness
 * is involved, so the same build gives the same samples on each run.
 */
#include "soundgen/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace soundgen {

namespace {

struct Tone {
    double start;     // seconds
    double length;    // seconds
    double from, to;  // frequency glide in Hz
    double gain;
    double decay;  // exponential decay rate per second
};

// Tones are added into one buffer of the given length, so they may overlap, and whatever runs past
// the end is cut off.
std::vector<float> render(const std::vector<Tone>& tones, double seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kSampleRate), 0.0f);
    for (const Tone& t : tones) {
        const auto first = static_cast<std::size_t>(t.start * kSampleRate);
        const auto count = static_cast<std::size_t>(t.length * kSampleRate);
        double phase = 0;
        for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
            const double s = static_cast<double>(i) / kSampleRate;
            const double f = t.from + (t.to - t.from) * s / t.length;
            // The phase is summed step by step because the frequency changes; computing it from
            // the current frequency and time would bend the glide.
            phase += 2 * std::numbers::pi * f / kSampleRate;
            // A 3 ms attack keeps the onset from clicking; the second partial adds brightness.
            const double attack = std::min(1.0, s / 0.003);
            // The last 10 ms fade to zero so the tone does not stop with a click: 5 ms before the
            // end the factor is 0.5.
            const double release = std::min(1.0, (t.length - s) / 0.01);
            const double env = attack * release * std::exp(-t.decay * s);
            out[first + i] +=
                static_cast<float>(t.gain * env * (std::sin(phase) + 0.3 * std::sin(2 * phase)));
        }
    }
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::abs(v));
    // Scaling happens after the mix, so the tones keep their balance: a peak of 1.8 halves every
    // sample. Quieter clips are not raised.
    if (peak > 0.9f)
        for (float& v : out) v *= 0.9f / peak;
    return out;
}

// Low byte first, as WAV demands, whatever the byte order of the machine.
void put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(s, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

std::vector<Clip> effectClips() {
    const double c5 = 523.25, e5 = 659.25, g5 = 783.99, c6 = 1046.5;
    return {
        {"button", render({{0, 0.05, 1400, 900, 0.8, 60}}, 0.06)},
        {"letter", render({{0, 0.11, 820, 980, 0.7, 25}}, 0.12)},
        {"coins", render({{0, 0.18, 1568, 1568, 0.5, 18}, {0.08, 0.3, 2093, 2093, 0.5, 12}}, 0.4)},
        {"win", render({{0, 0.16, c5, c5, 0.5, 6},
                        {0.12, 0.16, e5, e5, 0.5, 6},
                        {0.24, 0.16, g5, g5, 0.5, 6},
                        {0.36, 0.5, c6, c6, 0.55, 4}},
                       0.9)},
        {"word", render({{0, 0.12, 660, 660, 0.6, 15}, {0.1, 0.2, 990, 990, 0.6, 10}}, 0.32)},
    };
}

std::string wavFile(const std::vector<float>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string s = "RIFF";
    // The size counts what follows this field: 4 bytes for "WAVE", 8 + 16 for the format chunk, 8
    // for the data chunk's header, then the samples.
    put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, 1);  // mono
    put32(s, kSampleRate);
    // Bytes per second: 44100 samples of 2 bytes make 88200.
    put32(s, kSampleRate * 2);
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, dataBytes);
    for (float v : samples) {
        // Clamping first keeps the rounded value within 16 bits, from -32767 to 32767.
        const auto q =
            static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        put16(s, static_cast<std::uint16_t>(q));
    }
    return s;
}

}  // namespace soundgen
