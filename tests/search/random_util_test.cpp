// The no-repeat choosers of the grid generator.

#include "search/random_util.h"

#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

namespace {

TEST(RandomUtilTest, FirstStartDirectionOfARunIsNeverDownOrUp) {
    std::set<int> seen;
    for (std::uint64_t s = 0; s < 2000; ++s) {
        // Each seed begins a new run, because the rule concerns only the first direction after a
        // Reset; later calls may return 0 and 4.
        RandomUtil::Reset(s);
        const int first = RandomUtil::getStartDir(8);
        ASSERT_NE(first, 0) << "seed " << s;
        ASSERT_NE(first, 4) << "seed " << s;
        seen.insert(first);
    }
    // Comparing the whole set also proves that the other six directions all remain possible, so
    // the exclusion is not too wide.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 5, 6, 7}));
}

TEST(RandomUtilTest, ConsecutiveValuesOfEachChooserNeverRepeat) {
    RandomUtil::Reset(7);
    // The starting values are those that Reset left in the choosers, so even the first round is
    // checked against a real previous value.
    int lastDir = RandomUtil::sStartTemp;
    int lastX = RandomUtil::sXTemp, lastY = RandomUtil::sYTemp, lastTmp = RandomUtil::sTemp;
    std::set<int> dirs, xs, tmps;
    for (int i = 0; i < 5000; ++i) {
        // Interleaved as the generator calls them: each chooser only looks at its own last value.
        const int dir = RandomUtil::getStartDir(8);
        const int x = RandomUtil::getX(11);
        const int y = RandomUtil::getY(6);
        const int tmp = RandomUtil::getTmp(42);
        ASSERT_NE(dir, lastDir);
        // With eight directions the opposite lies four steps away, for example 1 and 5.
        ASSERT_NE(std::abs(dir - lastDir), 4) << "the opposite of the last start direction";
        ASSERT_NE(x, lastX);
        ASSERT_NE(y, lastY);
        ASSERT_NE(tmp, lastTmp);
        ASSERT_TRUE(dir >= 0 && dir < 8 && x >= 0 && x < 11 && y >= 0 && y < 6 && tmp >= 0 &&
                    tmp < 42);
        lastDir = dir, lastX = x, lastY = y, lastTmp = tmp;
        dirs.insert(dir), xs.insert(x), tmps.insert(tmp);
    }
    // All eight directions turn up here, including the 0 and 4 that are barred at the start of a
    // run.
    EXPECT_EQ(dirs.size(), 8u);
    EXPECT_EQ(xs.size(), 11u);
    EXPECT_EQ(tmps.size(), 42u);
}

TEST(RandomUtilTest, SeedAdvancesPerCallAndRestartsAboveTheLimit) {
    struct Case {
        bool startDir;
        int seedBefore;
        int seedAfter;
    } cases[] = {
        {false, 0, 1}, {false, 65535, 65536}, {false, 65536, 1},
        {true, 0, 11}, {true, 65535, 65546},  {true, 65536, 11},
    };
    // The limit is tested before the step is added: 65535 still grows to 65536, while 65536 goes
    // back to 0 first and ends at 1, or at 11 for getStartDir.
    for (const Case& c : cases) {
        RandomUtil::Reset(1);
        // Set after Reset, so that the call below starts from exactly this value.
        RandomUtil::seed = c.seedBefore;
        if (c.startDir)
            RandomUtil::getStartDir(8);
        else
            RandomUtil::getX(8);
        EXPECT_EQ(RandomUtil::seed, c.seedAfter)
            << (c.startDir ? "getStartDir" : "getX") << " from " << c.seedBefore;
    }
}

TEST(RandomUtilTest, FixedSourceGivesTheSameNumbersAndARangeOfOneGivesZero) {
    auto run = [] {
        RandomUtil::Reset(99);
        std::vector<int> values;
        for (int i = 0; i < 50; ++i) values.push_back(RandomUtil::getTmp(26));
        return values;
    };
    EXPECT_EQ(run(), run());
    RandomUtil::Reset(3);
    EXPECT_EQ(RandomUtil::getX(1), 0);
    EXPECT_EQ(RandomUtil::getX(1), 0);  // would otherwise wait forever for a different value
    EXPECT_EQ(RandomUtil::getStartDir(1), 0);
}

}  // namespace
