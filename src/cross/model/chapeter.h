#pragma once
// A Cross chapter and its packs as the chapter list holds them.

#include <string>
#include <vector>

#include "engine/io/json.h"

struct Package {
    std::string Name;
    int Count = 0;
};

struct Chapeter {
    std::string ChapterName;
    std::vector<Package> Packages;
};

inline void mapJson(engine::json::Fields& f, Package& v) {
    f("Name", v.Name)("Count", v.Count);
}
inline void mapJson(engine::json::Fields& f, Chapeter& v) {
    f("ChapterName", v.ChapterName)("Packages", v.Packages);
}
