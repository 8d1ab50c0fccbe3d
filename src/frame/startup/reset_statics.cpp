#include "frame/startup/reset_statics.h"

#include "frame/startup/game_data.h"
#include "frame/startup/jump_to_connect.h"
#include "frame/startup/scene_loader.h"
#include "frame/startup/update_panel.h"

namespace frame {

void resetStartupStatics() {
    SceneLoader::PreLoadOper.reset();
    SceneLoader::PreloadSceneStr.clear();
    SceneLoader::CurrentScene = "Splash";
    GameData::_CompleteAdDisplayCount = -1;
    GameData::serverConfig_.reset();
    UpdatePanel::num = 0;
    UpdatePanel::isShowed = false;
    JumpToConnect::timenum = 12;
}

}  // namespace frame
