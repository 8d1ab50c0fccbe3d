/*
 * Takes the upper half of one 64-bit draw from the engine's random source and makes a signed seed
 * of it, with the byte order spelled out so that equal draws give equal seeds on every machine.
 */
#include "cross/model/vx_random_util.h"

#include <array>
#include <cstring>

#include "engine/engine.h"

namespace kxUtil {

int vx_RandomUtil::GetRandomSeed() {
    const auto word = static_cast<std::uint32_t>(engine::Engine::currentRandom().next() >> 32);
    std::array<std::uint8_t, 4> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
    const std::uint32_t little =
        static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
        (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    std::int32_t seed;
    // Copies the bits unchanged, so 0xFFFFFFFF becomes -1.
    std::memcpy(&seed, &little, sizeof seed);
    return seed;
}

}  // namespace kxUtil
