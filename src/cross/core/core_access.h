#pragma once
// What the parts of the Cross level screen reach of the running engine and the Cross model: the
// tweens, the game data, the level reader, the strategy and the language texts.

#include <string>

#include "cross/model/read_puzzle_cro.h"
#include "cross/model/text/vx_language_service.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_game_strady.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"

namespace cross::core {

inline engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

inline Model::vx_GameDataManager& data() {
    return *Model::vx_GameDataManager::Instance();
}

inline ReadPuzzle_Cro& reader() {
    return *ReadPuzzle_Cro::Instance();
}

inline Model::vx_GameStrady& strategy() {
    return *Model::vx_GameStrady::Instance();
}

// The text under `key` in the current language, or `fallback`.
inline std::string text(const char* key, const char* fallback) {
    return Language::vx_LanguageService::Instance().GetStringByKey(key, fallback);
}

}  // namespace cross::core
