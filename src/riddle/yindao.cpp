#include "riddle/yindao.h"

#include "engine/engine.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "riddle/game_control.h"
#include "services/flurry_manager.h"

void Yindao::start() {
    isskin = false;
    // Stored as soon as it shows, so it opens by itself only once even if the app is left now.
    engine::Engine::current()->prefs().setInt(GameControl::kTutorialKey, 1);
}

void Yindao::BeforClose() {
    isskin = true;
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
    FlurryManager::LogEvent("[Help]Skip" + std::to_string(index));
}

void Yindao::AfterClose() {
    Dialog::AfterClose();
    if (isstart) {
        if (GameControl* control = GameControl::Instance.get()) control->gameyd();
        isstart = false;
    }
    DialogManager::Destroy(kName);
}
