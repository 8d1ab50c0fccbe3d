#pragma once
// A seedable random source with the ranges the games use: integers with an exclusive upper
// bound, floats with an inclusive one.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint64_t next();
    // [minInclusive, maxExclusive); returns min when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // [min, max]
    float range(float min, float max);
    float value01();  // [0, 1]

private:
    std::uint64_t s_[2]{};
};

}  // namespace engine
