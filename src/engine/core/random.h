#pragma once
// A seedable random source with the ranges the games use: integers with an exclusive upper
// bound, floats with an inclusive one. Each engine holds one (World::random); the games' random
// helpers draw from it, so a test that fixes its seed gets the same draws, and the program seeds
// it from the platform's cryptographic source.

#include <cstdint>

namespace engine {

// One step of SplitMix64: `state` moves on, and the result is a well-mixed hash of it.
std::uint64_t splitmix64(std::uint64_t& state);

class Random {
public:
    explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { reseed(seed); }
    void reseed(std::uint64_t seed);
    // Eight bytes from the platform's cryptographically strong source.
    static std::uint64_t platformSeed();

    std::uint64_t next();
    // [minInclusive, maxExclusive); returns min when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // [min, max]
    float range(float min, float max);
    float value01();    // [0, 1]
    double fraction();  // [0, 1)

private:
    std::uint64_t s_[2]{};
};

}  // namespace engine
