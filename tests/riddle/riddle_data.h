#pragma once
// Riddle level data for tests: the reader's statics back at their start values, as in a fresh
// process, and small resource folders holding the four level files.

#include <filesystem>
#include <fstream>
#include <string>

#include "harness.h"
#include "riddle/read_puzzle_rid.h"
#include "riddle/value_obj.h"

namespace riddletest {

inline void resetRiddleData() {
    ReadPuzzle_Rid::levelword.clear();
    ReadPuzzle_Rid::themes.clear();
    ReadPuzzle_Rid::pailie.clear();
    ReadPuzzle_Rid::choudic.clear();
    ReadPuzzle_Rid::word.clear();
    ReadPuzzle_Rid::linec.clear();
    ReadPuzzle_Rid::isindia = false;
    ReadPuzzle_Rid::isInited = false;
    ValueObj::cnum = -1;
    ValueObj::cleng = 0;
}

// Resets the statics when made and again when it ends, so no test sees another's data.
struct RiddleDataGuard {
    RiddleDataGuard() { resetRiddleData(); }
    ~RiddleDataGuard() { resetRiddleData(); }
    RiddleDataGuard(const RiddleDataGuard&) = delete;
    RiddleDataGuard& operator=(const RiddleDataGuard&) = delete;
};

// The app's generated resources.
inline std::filesystem::path appResources() {
    return enginetest::appResourceDir();
}

// Writes one of the level files ("puzzle", "themes", "pailie", "chouj") under a resource root.
inline void writeLevelFile(const std::filesystem::path& root, const std::string& name,
                           const std::string& text) {
    const std::filesystem::path dir = root / "Cindermoss" / "Level";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / (name + ".txt"), std::ios::binary) << text;
}

// Sets the level the board readers see, as readGuan leaves it.
inline void setLevel(const std::string& answers, const std::string& rows) {
    ReadPuzzle_Rid::word = answers;
    ReadPuzzle_Rid::linec = rows;
}

}  // namespace riddletest
