#pragma once
// The Cross chapters and packs as the menus list them: each pack knows its place in the flat pack
// list and the number of its first level; a chapter holds the same pack records as that list.

#include <memory>
#include <string>
#include <vector>

struct PackLevel {
    std::string name;
    int index = 0;  // place in the flat pack list
    int levelCount = 0;
    int startOrder = 0;  // number of the first level
};

struct vx_PackItem {
    std::string name;
    std::vector<std::shared_ptr<PackLevel>> PackLevels;
};
