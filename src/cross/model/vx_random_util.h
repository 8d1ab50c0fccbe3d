#pragma once
// Small random helpers of the Cross game: a seed drawn from the engine's random source (which the
// program seeds from the system's cryptographic source, and a test may fix) and a weighted pick of
// items (daily reward, reward wheel), plus the weighted item base and the integer point of the
// level model.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

namespace kxUtil {

// An item with a weight; subclasses add the payload.
class RandomObject {
public:
    int Weight() const { return _weight; }
    void Weight(int value) { _weight = value; }

private:
    int _weight = 0;
};

// A pair of integers (the level model uses x for the row and y for the column).
struct vx_Point {
    vx_Point(int x_, int y_) : x(x_), y(y_) {}
    int x;
    int y;
    friend bool operator==(const vx_Point&, const vx_Point&) = default;
};

class vx_RandomUtil {
public:
    // Four bytes of the engine's random source, read as a little-endian signed 32-bit integer.
    static int GetRandomSeed();

    // None for a missing list; the list unchanged when count is not in 1 .. size - 1; otherwise
    // the `count` items with the largest keys Weight + r + 1, r drawn from [0, sum of (Weight +
    // 1)).
    template <class T>
    requires std::is_base_of_v<RandomObject, T>
    static std::optional<std::vector<T>> GetRandomList(const std::vector<T>* list, int count) {
        if (!list) return std::nullopt;
        if (count <= 0 || count >= static_cast<int>(list->size())) return *list;
        std::int64_t total = 0;
        for (const T& item : *list) total += static_cast<std::int64_t>(item.Weight()) + 1;
        // A list of negative weights has no range to draw from; every draw is then 0.
        std::mt19937_64 generator(static_cast<std::uint32_t>(GetRandomSeed()));
        std::uniform_int_distribution<std::int64_t> draw(0, std::max<std::int64_t>(total - 1, 0));
        std::vector<std::pair<std::size_t, std::int64_t>> keyed;
        keyed.reserve(list->size());
        for (std::size_t i = 0; i < list->size(); ++i)
            keyed.emplace_back(
                i, static_cast<std::int64_t>((*list)[i].Weight()) + draw(generator) + 1);
        std::sort(keyed.begin(), keyed.end(),
                  [](const auto& a, const auto& b) { return a.second > b.second; });
        std::vector<T> picked;
        picked.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            picked.push_back((*list)[keyed[static_cast<std::size_t>(i)].first]);
        return picked;
    }
};

}  // namespace kxUtil
