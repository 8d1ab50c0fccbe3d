#include "frame/startup/reset_statics.h"

#include "frame/startup/game_data.h"
#include "frame/startup/jump_to_connect.h"
#include "frame/startup/scene_loader.h"
#include "frame/startup/update_panel.h"

namespace frame {

// The server configuration holder stays: the games read it for the whole process, and a restart's
// start-up replaces it.
void resetStartupStatics() {
    SceneLoader::PreLoadOper.reset();
    SceneLoader::PreloadSceneStr.clear();
    SceneLoader::CurrentScene = "Splash";
    GameData::_CompleteAdDisplayCount = -1;
    UpdatePanel::num = 0;
    UpdatePanel::isShowed = false;
    JumpToConnect::timenum = 12;
}

}  // namespace frame
