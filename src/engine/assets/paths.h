#pragma once
// The three folders the engine is configured with: where the resources are, the app package's
// files (read by plain path), and the persistent data folder the app writes into.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

struct Paths {
    std::filesystem::path resourceRoot;
    std::filesystem::path packageFilesDir;
    std::filesystem::path persistentDataDir;

    // The games' "/name" style names ("/glimmer_ash_config", "/PushAsset/<pkg>") joined onto the
    // folder; a name that would leave it (it may come from server data) is logged and refused.
    // An empty name or "/" gives the folder itself.
    std::optional<std::filesystem::path> dataFile(std::string_view name) const;
    std::optional<std::filesystem::path> packageFile(std::string_view name) const;
};

// What the program or a test sets instead of the defaults (--resources DIR, --data-dir DIR).
struct PathOverrides {
    std::optional<std::filesystem::path> resourceRoot = std::nullopt;
    std::optional<std::filesystem::path> packageFilesDir = std::nullopt;
    std::optional<std::filesystem::path> persistentDataDir = std::nullopt;
};

// Fills in the defaults, makes every folder absolute and creates the data folder when missing.
// Nullopt, with an error logged, when no resource root is found or the data folder cannot be made.
// Defaults: the resource root found from the executable's folder, "<resources>/package", and
// defaultPersistentDataDir().
std::optional<Paths> makePaths(const PathOverrides& overrides = {});

// Walks up from the folder looking for "resources/" (a checkout or build tree) or
// "share/wordgames/resources" (an installed "<prefix>/bin/wordgames").
std::optional<std::filesystem::path> findResourceRoot(const std::filesystem::path& startDir);

// The folder of the running program (from /proc/self/exe; the working folder when unknown).
std::filesystem::path executableDir();

// $XDG_DATA_HOME/wordgames when that is set to an absolute path, else ~/.local/share/wordgames.
std::filesystem::path defaultPersistentDataDir();

// `name` under `folder`, or nullopt when it would leave the folder (see normalizeRelativeName).
std::optional<std::filesystem::path> joinUnder(const std::filesystem::path& folder,
                                               std::string_view name);

}  // namespace engine
