#include "search/random_util.h"

#include <chrono>
#include <cstdlib>

#include "engine/core/random.h"

namespace {

// The clock-seeded source of the offsets added to `seed`; seeded on first use unless a test
// fixed it first.
struct OffsetSource {
    std::uint64_t state = 0;
    bool seeded = false;
};

OffsetSource& offsetSource() {
    static OffsetSource source;
    if (!source.seeded) {
        source.state = static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
        source.seeded = true;
    }
    return source;
}

// A non-negative value below 2^30 - 1.
int randomSeed() {
    constexpr std::uint64_t bound = (1ull << 30) - 1;
    return static_cast<int>(engine::splitmix64(offsetSource().state) % bound);
}

// The generator made for one call: splitmix64 is one add and a few multiplies, and a hash of
// nearby seeds, so consecutive seeds still give unrelated numbers.
class CallRandom {
public:
    explicit CallRandom(int seed) : state_(static_cast<std::uint64_t>(seed)) {}
    // 0 .. n - 1, n > 0.
    int next(int n) {
        const std::uint64_t high = engine::splitmix64(state_) >> 32;
        return static_cast<int>((high * static_cast<std::uint64_t>(n)) >> 32);
    }

private:
    std::uint64_t state_;
};

CallRandom newRandom() {
    const int value = RandomUtil::seed++ + randomSeed();
    return CallRandom(value);
}

void restartSeedWhenHigh() {
    if (RandomUtil::seed > 65535) RandomUtil::seed = 0;
}

// Draws until the value differs from the chooser's last one.
int drawOther(int n, int& last) {
    if (n <= 1) return last = 0;
    restartSeedWhenHigh();
    CallRandom random = newRandom();
    int value = random.next(n);
    while (value == last) value = random.next(n);
    return last = value;
}

}  // namespace

int RandomUtil::getStartDir(int n) {
    if (n <= 1) return sStartTemp = 0;
    restartSeedWhenHigh();
    seed += 10;
    CallRandom random = newRandom();
    // Neither the last start direction nor its opposite (rows d and d + 4 of the table).
    int value = random.next(n);
    while (value == sStartTemp || std::abs(value - sStartTemp) == 4) value = random.next(n);
    return sStartTemp = value;
}

int RandomUtil::getX(int n) {
    return drawOther(n, sXTemp);
}

int RandomUtil::getY(int n) {
    return drawOther(n, sYTemp);
}

int RandomUtil::getTmp(int n) {
    return drawOther(n, sTemp);
}

void RandomUtil::Reset(std::uint64_t sourceSeed) {
    seed = 0;
    sStartTemp = sXTemp = sYTemp = sTemp = 0;
    OffsetSource& source = offsetSource();
    source.state = sourceSeed;
}
