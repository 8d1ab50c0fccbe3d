#pragma once
// A headless engine over the app's resources for the screen benchmarks: a fresh data folder, the
// UI, the dialog framework and the sprite sheets loaded, as the start-up leaves them.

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

struct ScreenEngine {
    std::filesystem::path data;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Ui> ui;

    explicit ScreenEngine(const std::string& name)
        : data(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(data);
        engine::PathOverrides overrides;
        overrides.persistentDataDir = data;
        std::optional<engine::Paths> paths = engine::makePaths(overrides);
        if (!paths) return;
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{*paths});
        ui = std::make_unique<engine::Ui>(*engine);
        DialogManager::Init();
        engine->world()
            .createObject("GameData")
            ->addComponent<Host>()
            ->startRoutine(GameResources::Init());
        engine->step(kFrame);
    }
    ~ScreenEngine() {
        ui.reset();
        engine.reset();
        std::filesystem::remove_all(data);
    }
    ScreenEngine(const ScreenEngine&) = delete;
    ScreenEngine& operator=(const ScreenEngine&) = delete;
};

}  // namespace benchscreen
