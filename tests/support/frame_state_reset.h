#pragma once
// A harness on the frame's own fixture tables, with the app-wide statics of the text services,
// ShareClass, vx_ShareClass and SceneLoader back at their start values, as in a fresh process.

#include "cross/model/text/vx_language_service.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_share_class.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "frame/language/language_service.h"
#include "frame/language/language_service_sea.h"
#include "frame/language/sp_language_service.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"
#include "harness.h"

inline void resetFrameState() {
    Language::sp_LanguageService::DropInstance();
    Language::vx_LanguageService::DropInstance();
    Language::LanguageService_Sea::DropInstance();
    Language::LanguageService::DropInstance();
    Model::vx_GameDataManager::changeEvent.clear();
    ShareClass::changeEvent.clear();
    ShareClass::languenow = 0;
    ShareClass::theme = Theme::Ocean;
    ShareClass::isSuccessAd = false;
    vx_ShareClass::level = -1;
    vx_ShareClass::Pack = 0;
    vx_ShareClass::dialogBackground(nullptr);
    quillMoor::UI::dialog::vx_DialogManager::dialogIsShow = false;
    SceneLoader::PreLoadOper.reset();
    SceneLoader::PreloadSceneStr.clear();
    SceneLoader::CurrentScene = "Splash";
}

inline enginetest::HarnessOptions frameFixtures() {
    enginetest::HarnessOptions options;
    options.resourceRoot = enginetest::fixturesDir() / "resources" / "frame";
    return options;
}

// Each test gets fresh statics before and after, so no test sees another's language or scene.
struct FrameStateGuard {
    FrameStateGuard() { resetFrameState(); }
    ~FrameStateGuard() { resetFrameState(); }
};
