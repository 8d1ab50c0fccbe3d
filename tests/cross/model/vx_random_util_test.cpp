// The weighted pick of the Cross rewards.

#include "cross/model/vx_random_util.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Prize : kxUtil::RandomObject {
    int id = 0;
};

// The id is the item's place in the list, so a test can tell items of equal weight apart and check
// the order.
std::vector<Prize> prizes(std::vector<int> weights) {
    std::vector<Prize> list;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        Prize p;
        p.id = static_cast<int>(i);
        p.Weight(weights[i]);
        list.push_back(p);
    }
    return list;
}

std::vector<int> ids(const std::vector<Prize>& list) {
    std::vector<int> out;
    for (const Prize& p : list) out.push_back(p.id);
    return out;
}

TEST(VxRandomUtilTest, ListsThatAreReturnedUnchanged) {
    // The type has to be spelled out, since a bare nullptr gives the template nothing to deduce it
    // from. A null list yields an empty optional, while an empty list yields an empty list.
    EXPECT_FALSE(kxUtil::vx_RandomUtil::GetRandomList<Prize>(nullptr, 1).has_value());
    // No draw decides these cases: the list has at most one item, the count covers it all, or the
    // count is zero or less. The rising weights 1, 2, 3 would come back reversed if the list were
    // sorted heaviest first.
    struct Case {
        std::vector<int> weights;
        int count;
    } cases[] = {{{}, 1}, {{5}, 1}, {{1, 2, 3}, 3}, {{1, 2, 3}, 7}, {{1, 2, 3}, 0}, {{3, 2}, -1}};
    for (const Case& c : cases) {
        std::vector<Prize> list = prizes(c.weights);
        auto picked = kxUtil::vx_RandomUtil::GetRandomList(&list, c.count);
        ASSERT_TRUE(picked.has_value());
        EXPECT_EQ(ids(*picked), ids(list)) << c.count;
    }
}

TEST(VxRandomUtilTest, HeavyItemsWinAndPicksAreDistinct) {
    std::vector<Prize> list = prizes({0, 0, 98});
    int thirdWins = 0;
    for (int i = 0; i < 200; ++i) {
        auto picked = kxUtil::vx_RandomUtil::GetRandomList(&list, 1);
        ASSERT_TRUE(picked && picked->size() == 1);
        thirdWins += picked->front().id == 2 ? 1 : 0;
    }
    // It loses only when its draw is at most 1 and another draw is at least 99.
    EXPECT_GE(thirdWins, 195);

    // If each item leads one round in four, the chance that one of them never leads in 100 rounds
    // is about 4 * 0.75^100, roughly one in a trillion.
    std::vector<Prize> even = prizes({1, 1, 1, 1});
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        auto picked = kxUtil::vx_RandomUtil::GetRandomList(&even, 2);
        ASSERT_TRUE(picked && picked->size() == 2);
        EXPECT_NE((*picked)[0].id, (*picked)[1].id);
        seen.insert((*picked)[0].id);
    }
    EXPECT_EQ(seen.size(), 4u);  // a weight of 1 each still lets every item win
}

}  // namespace
