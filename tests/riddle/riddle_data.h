#pragma once
// Riddle level data for tests: the game's statics back at their start values, as in a fresh
// process, and small resource folders holding the four level files.

#include <filesystem>
#include <fstream>
#include <string>

#include "harness.h"
#include "riddle/read_puzzle_rid.h"
#include "riddle/reset_statics.h"
#include "riddle/value_obj.h"

namespace riddletest {

// The Riddle game's own reset; the data tests need no more of the app.
inline void resetRiddleData() {
    riddle::resetStatics();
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
