/*
 * Compares a snapshot of level and coins with the last one kept in memory, and does so only while
 * the feature is enabled and a login is held.
 */
#include "cross/screens/vx_facebook_model.h"

#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_game_strady.h"
#include "engine/core/log.h"

bool vx_FacebookModel::SynchronizeData() {
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    Model::vx_GameStrady* strategy = Model::vx_GameStrady::Instance();
    if (!data || !strategy || !strategy->IsFacebookEnable() || !data->IsLogined()) return false;
    // Level 12 with 340 coins gives "12|340"; the bar keeps 1 and 23 apart from 12 and 3.
    const std::string current =
        std::to_string(data->GetLatestLevel()) + "|" + std::to_string(data->GetCoins());
    // The copy starts empty and an empty optional equals no string, so the first eligible call
    // reports a change.
    if (_lastSynchronised == current) return false;
    _lastSynchronised = current;
    engine::log::info("vx_FacebookModel: progress changed since the last synchronisation");
    return true;
}
