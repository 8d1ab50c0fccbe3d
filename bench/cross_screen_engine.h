// The Cross level screen on a headless engine over the app's resources, as the benchmarks use
// it: English as the Cross language, the strategy file applied, the guide and hint tutorial seen,
// the largest level of the language found.

#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "cross/core/vx_game_controller.h"
#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_share_class.h"
#include "cross/scenes/cross_scenes.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"
#include "screen_engine.h"

namespace crossbench {

using benchscreen::kFrame;

struct CrossScreenEngine : benchscreen::HeadlessEngine {
    explicit CrossScreenEngine(Theme theme, const char* name) : HeadlessEngine(name) {
        ShareClass::theme = theme;
        if (!engine) return;
        cross::scenes::registerCrossScenes(engine->world());
        Model::vx_GameDataManager* manager = Model::vx_GameDataManager::Instance();
        manager->SetFirstIn("1/1/2026");
        manager->languageType(vx_LanguageType::US);
        manager->SetHelpShowed();
        manager->SetHintTutorialShowed();
        // The strategy file, as the start-up applies it: prices and rewards are the game's own.
        std::optional<Model::Data::vx_UpdateConfig> config =
            Model::Data::vx_UpdateConfig::LoadLocalUpdateConfig("quillMoor/Config/cross_config");
        if (config) Model::vx_GameStrady::Instance()->_strategy(std::move(config->strategy));
        ReadPuzzle_Cro::Instance();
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
