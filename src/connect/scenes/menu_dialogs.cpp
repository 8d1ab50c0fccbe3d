/*
 * Ties the name of each shared menu dialog to the function that builds it and registers the pairs
 * with the world, so a dialog can be made from its name.
 */
#include "connect/scenes/menu_dialogs.h"

#include <string>
#include <utility>

#include "connect/changelange.h"
#include "connect/help_con.h"
#include "connect/pause_con.h"
#include "connect/scenes/connect_scenes.h"
#include "connect/slot.h"

namespace connect::scenes {

void registerConnectMenuDialogs(engine::World& world) {
    const std::pair<const char*, DialogRecipe> dialogs[] = {
        {PauseAnds::kPauseName, &buildPause}, {PauseAnds::kSettingName, &buildSetting},
        {Daily::kName, &buildSlotMachine},    {space_Help::kName, &buildHelp},
        {Changelange::kName, &buildLanguage},
    };
    registerDialogRecipes(world, dialogs);
}

}  // namespace connect::scenes
