/*
 * Expands a 64-bit seed into two words of generator state, then maps each raw 64-bit draw onto
 * integer or floating-point ranges.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {

std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::reseed(std::uint64_t seed) {
    // Two successive SplitMix64 outputs always differ, so the state cannot be all zero, from which
    // xorshift would produce only zeros.
    s_[0] = splitmix64(seed);
    s_[1] = splitmix64(seed);
}

std::uint64_t Random::platformSeed() {
    // std::random_device reads the kernel's cryptographic source on our platforms.
    std::random_device source;
    return (static_cast<std::uint64_t>(source()) << 32) | source();
}

// xorshift128+: fast, and good enough for shuffles and picks.
std::uint64_t Random::next() {
    std::uint64_t s1 = s_[0];
    const std::uint64_t s0 = s_[1];
    s_[0] = s0;
    s1 ^= s1 << 23;
    s_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return s_[1] + s0;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the span of two ints can exceed int. For range(3, 7) the span is 4, and
    // a draw of 10 gives 3 + 2 = 5.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(next() % span));
}

float Random::value01() {
    // Keeps 24 bits, which a float holds exactly; the largest draw divides to exactly 1.
    return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
}

double Random::fraction() {
    // Keeps 53 bits, so the largest result is 1 - 2^-53, just below 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

float Random::range(float min, float max) {
    return min + (max - min) * value01();
}

}  // namespace engine
