#pragma once
// A headless engine on a resource root, so the tool can run the games' own readers: the root's
// settings (the archive password), a private data folder removed afterwards, no window, no
// device.

#include <filesystem>
#include <memory>

#include "engine/engine.h"

namespace wordgen {

class GameEngine {
public:
    // Null, with the reason logged, when the folders cannot be set up.
    static std::unique_ptr<GameEngine> open(const std::filesystem::path& resourceRoot);
    ~GameEngine();
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    engine::Engine& engine() { return *engine_; }

private:
    explicit GameEngine(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace wordgen
