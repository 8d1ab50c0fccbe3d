// The Cross level screen on a headless engine over the app's resources, as the benchmarks use
// it: English as the Cross language, the guide and hint tutorial seen, the largest level of the
// language found.

#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "cross/core/vx_game_controller.h"
#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_share_class.h"
#include "cross/scenes/cross_scenes.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"

namespace crossbench {

constexpr float kFrame = 1.f / 60;

struct CrossScreenEngine {
    std::filesystem::path data;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Ui> ui;

    explicit CrossScreenEngine(Theme theme, const char* name)
        : data(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(data);
        ShareClass::theme = theme;
        engine::PathOverrides overrides;
        overrides.persistentDataDir = data;
        std::optional<engine::Paths> paths = engine::makePaths(overrides);
        if (!paths) return;
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{*paths});
        ui = std::make_unique<engine::Ui>(*engine);
        cross::scenes::registerCrossScenes(engine->world());
        Model::vx_GameDataManager* manager = Model::vx_GameDataManager::Instance();
        manager->SetFirstIn("1/1/2026");
        manager->languageType(vx_LanguageType::US);
        manager->SetHelpShowed();
        manager->SetHintTutorialShowed();
        ReadPuzzle_Cro::Instance();
    }
    ~CrossScreenEngine() {
        if (engine) engine->quit();
        ui.reset();
        engine.reset();
        std::filesystem::remove_all(data);
    }

    static int largestLevel() {
        int best = 1, cells = 0;
        for (const LevelItem& level : ReadPuzzle_Cro::Instance()->levelData().LevelItems)
            if (level.rowLength * level.columnLength > cells) {
                cells = level.rowLength * level.columnLength;
                best = level.order;
            }
        return best;
    }

    // Opens the level and runs frames until the wheel's letters stand.
    bool open(int level) {
        vx_ShareClass::level = level;
        SceneLoader::LoadScene("Game_Cro");
        for (int i = 0; i < 600; ++i) {
            engine->step(kFrame);
            const vx_GameController* control = vx_GameController::gam.get();
            if (control && !control->_letterBtnList.empty()) return true;
        }
        return false;
    }
};

}  // namespace crossbench
