/*
 * Sets up a throwaway data folder and an engine on top of it, tied to the life of one GameEngine
 * object, which removes the folder again.
 */
#include "wordgen/game_engine.h"

#include <string>
#include <system_error>

#include <stdlib.h>

#include "engine/core/log.h"

namespace wordgen {

std::unique_ptr<GameEngine> GameEngine::open(const std::filesystem::path& resourceRoot) {
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        engine::log::error("No temporary folder for the games' data: " + ec.message());
        return nullptr;
    }
    // mkdtemp replaces the six X's in place, so after the call pattern holds the path of the real
    // folder.
    std::string pattern = (temp / "wordgen-games-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        engine::log::error("Cannot make a data folder under " + temp.string());
        return nullptr;
    }
    // The object owns the folder from here on, so a later early return still removes it. The
    // constructor is private, which rules out make_unique.
    std::unique_ptr<GameEngine> games(new GameEngine(pattern));
    engine::PathOverrides overrides;
    overrides.resourceRoot = resourceRoot;
    overrides.persistentDataDir = games->dataDir_;
    std::optional<engine::Paths> paths = engine::makePaths(overrides);
    if (!paths) return nullptr;  // makePaths has logged why; the destructor removes the folder
    games->engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{*paths, nullptr});
    return games;
}

GameEngine::~GameEngine() {
    // The engine writes its preferences into the folder as it goes.
    engine_.reset();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace wordgen
