#include "engine/render/dirty_region.h"

#include <limits>

namespace engine {
namespace {

long areaOf(const SDL_Rect& r) {
    return r.w > 0 && r.h > 0 ? static_cast<long>(r.w) * r.h : 0;
}

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}

// What joining two rectangles adds to what they cover apart: near neighbours, or one inside the
// other, cost next to nothing joined, and one rectangle draws with one pass over the commands.
long growth(const SDL_Rect& a, const SDL_Rect& b) {
    return areaOf(joined(a, b)) - areaOf(a) - areaOf(b);
}

// Below this, two rectangles are joined: a pass over the commands costs about as much.
constexpr long kJoinBelow = 64 * 64;

}  // namespace

void DirtyRegion::add(const SDL_Rect& rect) {
    if (areaOf(rect) == 0) return;
    SDL_Rect r = rect;
    // A join may reach other rectangles in its turn.
    for (int i = 0; i < count_;) {
        if (growth(rects_[static_cast<std::size_t>(i)], r) < kJoinBelow) {
            r = joined(rects_[static_cast<std::size_t>(i)], r);
            remove(i);
            i = 0;
        } else {
            ++i;
        }
    }
    rects_[static_cast<std::size_t>(count_++)] = r;
    if (count_ <= kMost) return;
    int bestA = 0, bestB = 1;
    long least = std::numeric_limits<long>::max();
    for (int a = 0; a < count_; ++a)
        for (int b = a + 1; b < count_; ++b) {
            const long g =
                growth(rects_[static_cast<std::size_t>(a)], rects_[static_cast<std::size_t>(b)]);
            if (g < least) {
                least = g;
                bestA = a;
                bestB = b;
            }
        }
    const SDL_Rect both =
        joined(rects_[static_cast<std::size_t>(bestA)], rects_[static_cast<std::size_t>(bestB)]);
    remove(bestB);
    remove(bestA);
    add(both);
}

void DirtyRegion::clip(const SDL_Rect& bounds) {
    for (int i = 0; i < count_;) {
        SDL_Rect& r = rects_[static_cast<std::size_t>(i)];
        if (SDL_IntersectRect(&r, &bounds, &r))
            ++i;
        else
            remove(i);
    }
}

long DirtyRegion::area() const {
    long sum = 0;
    for (const SDL_Rect& r : *this) sum += areaOf(r);
    return sum;
}

void DirtyRegion::remove(int index) {
    for (int i = index; i + 1 < count_; ++i)
        rects_[static_cast<std::size_t>(i)] = rects_[static_cast<std::size_t>(i) + 1];
    --count_;
}

}  // namespace engine
