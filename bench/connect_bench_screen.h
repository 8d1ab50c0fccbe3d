#pragma once
// The Connect level screen on a headless engine over the app's resources, for the benchmarks:
// the server configuration from the built-in copy, the level data of English, and the screen of
// a theme opened on the generated level with the most letters in its answers.

#include <filesystem>
#include <memory>
#include <optional>

#include "connect/read_puzzle_con.h"
#include "connect/scenes/connect_scenes.h"
#include "connect/space_game_control.h"
#include "engine/core/component.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/language/l10n_sprite.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "screen_engine.h"
#include "services/new_celue.h"

namespace connectbench {

using benchscreen::kFrame;

// The English level whose answers have the most letters: the most tiles to lay out.
inline int largestLevel() {
    int best = 0;
    std::size_t most = 0;
    for (std::size_t level = 0; level < ReadPuzzle_Con::levelword.size(); ++level) {
        const std::string& line = ReadPuzzle_Con::levelword[level];
        const std::size_t letters = line.size() - line.find('-');
        if (letters > most) {
            most = letters;
            best = static_cast<int>(level);
        }
    }
    return best;
}

struct ConnectEngine : benchscreen::ScreenEngine {
    NewCelue config;

    explicit ConnectEngine(const char* name) : ScreenEngine(name) {
        if (!engine) return;
        if (auto text = engine->resources().loadText("Config/search_test"))
            config.Apply(*text, "Config/search_test");
        connect::scenes::registerConnectScenes(engine->world());
        engine->prefs().setInt(space_GameControl::kHelpKey, 1);
        engine->prefs().setInt(space_GameControl::kHintTutorialKey, 1);
        ReadPuzzle_Con::Init();
        L10NSprite::Init(0);
    }

    // Opens the level and waits until its wheel is placed.
    bool open(int level) {
        connect::scenes::openLevelScreen(level);
        for (int i = 0; i < 240; ++i) {
            engine->step(kFrame);
            const space_GameControl* game = space_GameControl::Instance.get();
            if (game && !game->keylist.empty()) return true;
        }
        return false;
    }
};

}  // namespace connectbench
