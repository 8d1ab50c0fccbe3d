/*
 * Turns a time into nine steps shared by three stars: scoreSteps decides how many each star keeps,
 * and getScoreStars uses those numbers as indexes into the four sprites loaded at construction.
 */
#include "search/game_score.h"

#include <string>

#include "engine/io/format.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"

GameScore::GameScore() {
    for (int i = 0; i < 4; ++i)
        stars[static_cast<std::size_t>(i)] = GameResources::Load(
            engine::culture::format("{0}{1}_{2}", "star_", i, static_cast<int>(ShareClass::theme)));
}

std::array<int, 3> GameScore::scoreSteps(int time) {
    // Every half minute under five minutes takes one step off a star, the last star first.
    if (time <= 0 || time >= 300) return {0, 0, 0};
    if (time < 60) return {3, 3, 3};
    // 140 seconds gives (140 - 30) / 30 = 3 lost steps, which empties the last star: 3, 3, 0. At
    // 299 seconds 8 are lost, leaving 1, 0, 0.
    int lost = (time - 30) / 30;
    std::array<int, 3> steps{3, 3, 3};
    for (int star = 2; star >= 0 && lost > 0; --star) {
        const int take = lost < 3 ? lost : 3;
        steps[static_cast<std::size_t>(star)] -= take;
        lost -= take;
    }
    return steps;
}

std::array<engine::SpritePtr, 3> GameScore::getScoreStars(int time) const {
    const std::array<int, 3> steps = scoreSteps(time);
    return {stars[static_cast<std::size_t>(steps[0])], stars[static_cast<std::size_t>(steps[1])],
            stars[static_cast<std::size_t>(steps[2])]};
}
