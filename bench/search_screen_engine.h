#pragma once
// The Search game screen on a headless engine over the app's resources, as the benchmarks use
// it: English puzzles, the screen's scenes and dialogs registered, and a way to open a puzzle and
// wait until its letter cells take touches.

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/collider.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/state/share_class.h"
#include "screen_engine.h"
#include "search/char_view.h"
#include "search/model/user_setting_model.h"
#include "search/read_puzzle_sea.h"
#include "search/scenes/game_sea_scenes.h"
#include "search/serch_data.h"
#include "search/ui_game.h"

namespace searchbench {

using benchscreen::kFrame;

struct SearchScreenEngine : benchscreen::HeadlessEngine {
    explicit SearchScreenEngine(Theme theme, const char* name) : HeadlessEngine(name) {
        ShareClass::theme = theme;
        if (!engine) return;
        DialogManager::Init();
        search::scenes::registerGameSea(engine->world());
        engine->prefs().setInt("puzzle_language", 0);
        ReadPuzzle_Sea::Instance()->Init(PuzzleLanguage::English);
    }

    // The first puzzle of the second pack: an 11 x 11 grid with eight words, the largest there is.
    static void chooseLargestGrid() {
        SerchData::GroupIndex = 1;
        SerchData::ChildIndex = 0;
    }

    // The grid's cells have started: their colliders are sized, so they take touches.
    static bool interactive() {
        const UIGame* game = UIGame::Instance.get();
        if (!game || game->AnswerWords().empty()) return false;
        const CharView* last = game->charViewArray[static_cast<std::size_t>(GameGenerator::NUM - 1)]
                                                  [static_cast<std::size_t>(GameGenerator::NUM - 1)]
                                                      .get();
        const auto* collider = last ? last->object().getComponent<engine::BoxCollider>() : nullptr;
        return collider && collider->size().x > 0;
    }

    // Loads "Game_Sea" and steps frames until the grid takes touches; the frames it took, or 0.
    int open() {
        engine->world().loadScene("Game_Sea_" +
                                  std::to_string(static_cast<int>(ShareClass::theme)));
        for (int i = 1; i <= 600; ++i) {
            engine->step(kFrame);
            if (interactive()) return i;
        }
        return 0;
    }

    engine::Vec2 cell(int x, int y) {
        return ui->screenPointOf(UIGame::Instance->GetCharView({x, y})->object());
    }

    engine::LogCapture quiet;
};

}  // namespace searchbench
