/*
 * Looks up a Cross language's level count in a fixed table by the enum's value, taking US when
 * there is no data manager.
 */
#include "frame/read_puzzle_cro.h"

#include <array>

#include "frame/vx_game_data_manager.h"

int ReadPuzzle_Cro::maxLevel() {
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    return maxLevelOf(data ? data->languageType() : vx_LanguageType::US);
}

int ReadPuzzle_Cro::maxLevelOf(vx_LanguageType language) {
    static constexpr std::array<int, 17> kMaxLevel{1955, 1475, 1335, 485, 1085, 485,  485, 485, 885,
                                                   935,  485,  985,  945, 945,  1345, 485, 646};
    int index = static_cast<int>(language);
    // The bounds must match the 17 entries: 16 reads the last one, 646, and 17 falls back.
    if (index < 0 || index > 16) return 485;
    return kMaxLevel[static_cast<std::size_t>(index)];
}
