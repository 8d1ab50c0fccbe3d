#pragma once
// A prize of the Cross wheels: what it gives and how much, weighted for the draw.

#include <string>

#include "cross/model/vx_random_util.h"

namespace Model::Data {

class vx_RewardData : public kxUtil::RandomObject {
public:
    enum class RewardType { COIN = 0, HINT_SALE_TIME = 1, HINT = 2 };

    // "time" and "hint" name their types; any other text, the empty one included, is coins.
    static RewardType ParseRewardType(const std::string& text) {
        if (text == "time") return RewardType::HINT_SALE_TIME;
        if (text == "hint") return RewardType::HINT;
        return RewardType::COIN;
    }

    RewardType rewardType = RewardType::COIN;
    int count = 0;  // coins, minutes of hint sale, or hints
};

}  // namespace Model::Data
