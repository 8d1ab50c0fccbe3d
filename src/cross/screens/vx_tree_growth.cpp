/*
 * Counts the pack levels played up to the latest level and writes the total to the label. If
 * either data source is missing, the previous count stays.
 */
#include "cross/screens/vx_tree_growth.h"

#include <string>

#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_game_data_manager.h"

void vx_TreeGrowth::UpdateTreeGrowth() {
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    ReadPuzzle_Cro* reader = ReadPuzzle_Cro::Instance();
    if (!data || !reader) return;
    treeCount = static_cast<int>(reader->GetPlayedPackLevels(data->GetLatestLevel()).size());
    if (engine::Text* label = count.get()) label->setText(std::to_string(treeCount));
}
