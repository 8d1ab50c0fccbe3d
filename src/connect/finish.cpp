#include "connect/finish.h"

#include <algorithm>

#include "connect/connect_util.h"
#include "connect/l10n.h"
#include "connect/space_game_control.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"

void Finish::onEnable() {
    isWaitForAnim = false;
    engine::Preferences& prefs = connect::prefs();
    // The first completion of the frontier level moves the frontier and ends its bonus words.
    if (ShareClass::guan >= prefs.getInt(ShareClass::FINISHNUM(), 0)) {
        prefs.setInt(ShareClass::FINISHNUM(), ShareClass::guan + 1);
        prefs.deleteKey(ShareClass::EWKEY());
        prefs.save();
    }
    if (engine::Text* t = title.get()) {
        const auto* phrases = L10N::ConArrs[static_cast<std::size_t>(
            std::clamp(ShareClass::languenow, 0, ShareClass::kLanguageCount - 1))];
        if (phrases && !phrases->empty())
            t->setText(std::string(
                (*phrases)[static_cast<std::size_t>(ShareClass::guan) % phrases->size()]));
    }
}

void Finish::Next() {
    connect::playSound(frame::kClickSound);
    Close();
    space_GameControl* game = space_GameControl::Instance.get();
    if (!game) return;
    game->sucClear();
    if (ShareClass::guan + 1 >= ShareClass::language_MaxGuan()) {
        SceneLoader::LoadScene("Home_Con");
        return;
    }
    ++ShareClass::guan;
    game->initGame();
}
