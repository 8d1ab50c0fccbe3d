/*
 * Declares plain structs and, for each, a mapJson overload that ties its members to JSON keys,
 * nested from LevelFile down to Word and from Chapter down to Pack.
 */
#pragma once
// What the fuzz targets and their seed maker share: the password and the mapped shapes.

#include <string>
#include <vector>

#include "engine/io/json.h"

namespace engine::fuzz {

// make_seeds encrypts with this and zip_reader decrypts with it, so seeds written before a change
// no longer open.
inline constexpr const char* kPassword = "k3y!Pa55";

struct Word {
    std::string puzzle;
    int row = 0, column = 0, direction = 0;
};
// The key strings must match those in the JSON that make_seeds writes; renaming one here alone
// leaves the seeds without that field.
inline void mapJson(json::Fields& f, Word& v) {
    f("puzzle", v.puzzle)("row", v.row)("column", v.column)("direction", v.direction);
}
struct Level {
    std::vector<Word> PuzzleItems;
    std::string words;
    int rowLength = 0, columnLength = 0, order = 0;
};
inline void mapJson(json::Fields& f, Level& v) {
    f("PuzzleItems", v.PuzzleItems)("words", v.words)("rowLength", v.rowLength);
    f("columnLength", v.columnLength)("order", v.order);
}
struct LevelFile {
    std::vector<Level> LevelItems;
};
inline void mapJson(json::Fields& f, LevelFile& v) {
    f("LevelItems", v.LevelItems);
}
struct Pack {
    std::string Name;
    int Count = 0;
};
inline void mapJson(json::Fields& f, Pack& v) {
    f("Name", v.Name)("Count", v.Count);
}
struct Chapter {
    std::string ChapterName;
    std::vector<Pack> Packages;
};
inline void mapJson(json::Fields& f, Chapter& v) {
    f("ChapterName", v.ChapterName)("Packages", v.Packages);
}

}  // namespace engine::fuzz
