#pragma once
// The sprites of the six shared sprite sheets (tree stages, level circles and icons, level stars,
// category and theme pictures) in one table by sprite name, loaded once at start-up, and the
// seven pack colours of the Search progress display.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/ui/color.h"
#include "engine/ui/sprite.h"

class GameResources {
public:
    // The sheets' resource paths, in loading order.
    static const std::array<std::string_view, 6> AtalsName;
    // Every sprite of the sheets under its own name; filled by Init.
    static inline std::map<std::string, engine::SpritePtr, std::less<>> ResourcesDic;
    static const std::array<engine::Color, 7> colors;

    // Fills the table from the sheets within its first frame, then waits one frame. A missing
    // sheet or a name met twice is logged as an error and ends the loading there; what was added
    // before stays.
    static engine::Routine Init();

    // The sprite of that name; none, with the name logged as an error, when no sheet holds it.
    static engine::SpritePtr Load(std::string_view key);

    // colors[index]; every index from 6 up gives the last colour. A negative index is the
    // caller's fault and throws std::out_of_range.
    static engine::Color GetPackColors(int index);

private:
    static void loadSheets();
};
