#pragma once
// The three star pictures of a game time, for the win dialog and the puzzle list: each star is one
// of four steps (3 the fullest), from the shared sprite sheets in the current theme.

#include <array>

#include "engine/ui/sprite.h"

class GameScore {
public:
    // Loads "star_0_{theme}" to "star_3_{theme}".
    GameScore();

    std::array<engine::SpritePtr, 4> stars;

    std::array<engine::SpritePtr, 3> getScoreStars(int time) const;
    // The step (0 to 3) of each of the three stars for a time in seconds.
    static std::array<int, 3> scoreSteps(int time);
};
