// The stars of a game time: every half minute past the first minute takes a step off a star, the
// last star first, until five minutes leave none.

#include "search/game_score.h"

#include <gtest/gtest.h>

namespace {

TEST(GameScoreTest, StarStepsFallEveryHalfMinute) {
    const struct {
        int time;
        std::array<int, 3> steps;
    } cases[] = {
        {-5, {0, 0, 0}},  {0, {0, 0, 0}},   {1, {3, 3, 3}},   {59, {3, 3, 3}},
        {60, {3, 3, 2}},  {89, {3, 3, 2}},  {90, {3, 3, 1}},  {125, {3, 3, 0}},
        {150, {3, 2, 0}}, {180, {3, 1, 0}}, {210, {3, 0, 0}}, {240, {2, 0, 0}},
        {270, {1, 0, 0}}, {299, {1, 0, 0}}, {300, {0, 0, 0}}, {5000, {0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(GameScore::scoreSteps(c.time), c.steps) << c.time;
}

}  // namespace
