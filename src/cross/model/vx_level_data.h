#pragma once
// All Cross levels of one language, as the level list holds them.

#include <vector>

#include "cross/model/level_item.h"
#include "engine/io/json.h"

struct vx_LevelData {
    std::vector<LevelItem> LevelItems;
};

inline void mapJson(engine::json::Fields& f, vx_LevelData& v) {
    f("LevelItems", v.LevelItems);
}
