#pragma once
// The program's command line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Screenshot {
    std::filesystem::path path;
    double atSeconds = 0;
};

struct Options {
    bool headless = false;
    std::optional<double> seconds;  // headless: how long to run
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> resourceDir;
    std::optional<std::filesystem::path> inputFile;
    std::vector<Screenshot> screenshots;
    // Opens the Riddle level screen at this level once the start-up is done, while the Riddle
    // menus that lead there are not built.
    std::optional<int> riddleLevel;
    // The same for the Cross level screen, at a level of the current Cross language.
    std::optional<int> crossLevel;
    // The same for the Connect level screen, at a level of the current Connect language.
    std::optional<int> connectLevel;
    // The same for the Search game screen, at the puzzle with this running number among the
    // current puzzle language's packs.
    std::optional<int> searchLevel;
    bool help = false;
};

// nullopt with `error` set to a message for the player or script that called us.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;

}  // namespace app
