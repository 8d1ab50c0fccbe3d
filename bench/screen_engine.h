#pragma once
// Headless engines over the app's resources for the screen benchmarks: a fresh data folder and the
// UI, and for the menus the dialog framework and the sprite sheets loaded, as the start-up leaves
// them.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/state/game_resources.h"

namespace benchscreen {

struct Host : engine::Component {
    ENGINE_COMPONENT("Host", "Host")
};

constexpr float kFrame = 1.f / 60;

// An engine and UI over the app's resources with a data folder of its own, made afresh and
// removed again; `engine` stays null when the folders cannot be set up.
struct HeadlessEngine {
    std::filesystem::path data;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Ui> ui;

    explicit HeadlessEngine(const std::string& name)
        : data(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(data);
        engine::PathOverrides overrides;
        overrides.persistentDataDir = data;
        std::optional<engine::Paths> paths = engine::makePaths(overrides);
        if (!paths) return;
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{*paths});
        ui = std::make_unique<engine::Ui>(*engine);
    }
    ~HeadlessEngine() {
        if (engine) engine->quit();
        ui.reset();
        engine.reset();
        std::filesystem::remove_all(data);
    }
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;
};

struct ScreenEngine : HeadlessEngine {
    explicit ScreenEngine(const std::string& name) : HeadlessEngine(name) {
        if (!engine) return;
        DialogManager::Init();
        engine->world()
            .createObject("GameData")
            ->addComponent<Host>()
            ->startRoutine(GameResources::Init());
        engine->step(kFrame);
    }
};

}  // namespace benchscreen
