// The region a frame draws again: whatever is added stays inside it, changes far apart stay
// apart, and it never holds more than a handful of rectangles.

#include "engine/render/dirty_region.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Every pixel of `r` lies in one of the region's rectangles.
bool covers(const DirtyRegion& region, const SDL_Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const SDL_Point p{x, y};
            bool in = false;
            for (const SDL_Rect& held : region) in = in || SDL_PointInRect(&p, &held);
            if (!in) return false;
        }
    return true;
}

int count(const DirtyRegion& region) {
    return static_cast<int>(region.end() - region.begin());
}

TEST(DirtyRegion, ChangesFarApartStayApartAndNearOnesJoin) {
    DirtyRegion region;
    region.add({10, 10, 90, 60});   // a label at the top
    region.add({20, 880, 60, 60});  // a block at the bottom
    EXPECT_EQ(count(region), 2);
    EXPECT_LT(region.area(), 540L * 960 / 10);
    region.add({100, 10, 40, 60});  // next to the label
    EXPECT_EQ(count(region), 2);
    region.add({0, 0, 0, 40});  // empty
    EXPECT_EQ(count(region), 2);
}

TEST(DirtyRegion, WhatIsAddedStaysCoveredHoweverManyAreJoined) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(0, 500), y(0, 900), size(1, 120);
    for (int round = 0; round < 20; ++round) {
        DirtyRegion region;
        std::vector<SDL_Rect> added;
        for (int i = 0; i < 12; ++i) {
            added.push_back({x(random), y(random), size(random), size(random)});
            region.add(added.back());
            EXPECT_LE(count(region), DirtyRegion::kMost);
        }
        for (const SDL_Rect& r : added) EXPECT_TRUE(covers(region, r)) << "round " << round;
    }
}

TEST(DirtyRegion, ClippingKeepsOnlyWhatIsOnTheScreen) {
    DirtyRegion region;
    region.add({-20, -20, 60, 60});
    region.add({600, 500, 50, 50});
    region.clip({0, 0, 540, 960});
    ASSERT_EQ(count(region), 1);
    EXPECT_EQ(region.area(), 40L * 40);
}

}  // namespace
}  // namespace engine
