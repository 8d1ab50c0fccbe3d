#pragma once
// The generator's random numbers: one fixed algorithm (SplitMix64) so a seed gives the same
// resources on every compiler and library, which std::shuffle and the std distributions do not
// promise.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace wordgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() { return engine::splitmix64(state_); }
    // Uniform enough in [0, n) for n far below 2^64.
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }

    template <class T>
    void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[below(i)]);
    }
    template <class S>
    void shuffleString(S& s) {
        for (std::size_t i = s.size(); i > 1; --i) std::swap(s[i - 1], s[below(i)]);
    }

private:
    std::uint64_t state_;
};

// A stable hash (FNV-1a) to derive one stream per language and game from the seed.
inline std::uint64_t streamSeed(std::uint64_t seed, std::string_view name) {
    std::uint64_t h = 0xcbf29ce484222325ull ^ seed;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace wordgen
