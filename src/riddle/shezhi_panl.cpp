/*
 * Handles the settings dialog's buttons. The sound state lives in the preferences, and the on-mark
 * only mirrors it, once at the start and again after each switch. The other buttons hand over to
 * the rating, mail and more-games helpers.
 */
#include "riddle/shezhi_panl.h"

#include "engine/engine.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/device_link.h"
#include "frame/util/rt_util.h"
#include "riddle/menu_screen.h"
#include "services/more_game.h"

namespace {

engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

// Straight to the analytics platform, as the settings have always reported.
void report(const std::string& name, const engine::EventParameters& parameters = {}) {
    // With no device services the event is dropped.
    if (engine::DeviceServices* device = frame::DeviceLink::current())
        device->analytics().logEvent(name, parameters);
}

}  // namespace

void ShezhiPanl::start() {
    // Only a stored 1 counts as on, so a missing key shows as off.
    if (engine::Object* mark = soundbtnImage.get())
        mark->setActive(prefs().getInt(frame::kSoundKey, 0) == 1);
}

void ShezhiPanl::sound() {
    // The click goes first, so it is heard only when sound was on.
    riddle::click();
    // Anything other than 1 turns into 1, and 1 turns into 0.
    const int on = prefs().getInt(frame::kSoundKey, 0) != 1 ? 1 : 0;
    prefs().setInt(frame::kSoundKey, on);
    report("[Sound]btn", {{"type", std::to_string(on)}});
    if (engine::Object* mark = soundbtnImage.get()) mark->setActive(on == 1);
}

void ShezhiPanl::Rate() {
    report("[RT-2]Setting-Normal");
    riddle::click();
    RtUtil::doRate();
}

void ShezhiPanl::Email() {
    riddle::click();
    RtUtil::mailUs();
}

void ShezhiPanl::OnMoreGameBtnClick() {
    riddle::click();
    // This dialog is closed before the next one is asked for.
    Close();
    DialogManager::Show(MoreGame::kName);
}

void ShezhiPanl::OnCloseBtnClick() {
    riddle::click();
    Close();
}
