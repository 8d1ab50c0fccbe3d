/*
 * Keeps the shared dim background in step with the scene panels that open and close, and handles
 * the rate action. Showing a panel raises the count and turns the background on; closing one
 * lowers the count and turns it off once nothing is left. Both also set the dialog manager's flag,
 * which follows the latest call and not the count.
 */
#include "cross/model/vx_share_class.h"

#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_sound_manager.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/app_links.h"
#include "frame/state/device_link.h"
#include "frame/util/rt_util.h"
#include "frame/util/vx_common_util.h"

using quillMoor::UI::dialog::vx_DialogManager;

void vx_ShareClass::dialogBackground(engine::Object* background) {
    _dialogBackground = background;
    _dialogCount = 0;
}

void vx_ShareClass::OnDialogShow() {
    ++_dialogCount;
    vx_DialogManager::dialogIsShow = true;
    engine::log::info("OnDialogShow" + std::to_string(_dialogCount));
    if (engine::Object* background = _dialogBackground.get()) background->setActive(true);
}

void vx_ShareClass::OnDialogDimiss() {
    engine::log::info("dimiss" + std::to_string(_dialogCount));
    vx_DialogManager::dialogIsShow = false;
    // After three openings one close leaves 1 and the background stays; a second gives -1, which
    // is reset to 0 so that later openings count from zero.
    _dialogCount -= 2;
    if (_dialogCount <= 0) {
        _dialogCount = 0;
        if (engine::Object* background = _dialogBackground.get()) background->setActive(false);
    }
}

void vx_ShareClass::vx_rate() {
    if (vx_SoundManager* sound = vx_SoundManager::Instance.get())
        sound->playsound(frame::kClickSound);
    // Marked before the platform check, so the player counts as having rated even where no store
    // page opens.
    if (Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance()) data->SetRated();
    engine::Engine* e = engine::Engine::current();
    engine::AndroidRuntime* android = frame::DeviceLink::android();
    if (!e || e->settings().platform != engine::Platform::Android || !android) return;
    android->openUrl(AppLinks::fromSettings().storePage(
        kxUtil::vx_CommonUtil::GetPackageName(), android->isPackageInstalled(RtUtil::kStoreApp)));
}
