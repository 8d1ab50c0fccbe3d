/*
 * NeedUpdate reads the allowed count into num, and onEnable later uses that same value to fill the
 * prompt and to tell a forced update from an optional one. The forced state has no flag of its
 * own: onEnable hides the close button, and forced reads that back.
 */
#include "frame/startup/update_panel.h"

#include "engine/engine.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/game_data.h"
#include "frame/state/share_class.h"

bool UpdatePanel::NeedUpdate() {
    if (isShowed) return false;
    // Set before the configuration is read, so a check that finds none still uses up this
    // process's only one.
    isShowed = true;
    frame::ServerConfig* config = GameData::serverConfig();
    num = config ? config->RemindTimes() : 0;
    if (num <= 0) return false;
    // With num at 3, stored counts 0, 1 and 2 show the prompt and 3 does not.
    return engine::Engine::current()->prefs().getInt(kRemindVersionKey, 0) < num;
}

bool UpdatePanel::forced() const {
    engine::Object* close = guanbtn.get();
    return close && !close->activeSelf();
}

void UpdatePanel::onEnable() {
    if (filled_) return;
    filled_ = true;
    frame::ServerConfig* config = GameData::serverConfig();
    std::vector<std::string> texts = config ? config->UpdateContent() : std::vector<std::string>{};
    // Pads a short or empty list with empty texts, so the three indexes below exist.
    texts.resize(3);
    if (engine::Text* t = title.get()) t->setText(texts[0]);
    if (engine::Text* t = content.get()) t->setText(texts[1]);
    if (engine::Text* t = button.get()) t->setText(texts[2]);
    if (num >= kForcedRemindTimes) {
        if (engine::Object* close = guanbtn.get()) close->setActive(false);
        // Leaving here keeps the stored count as it is: a forced prompt does not use up a showing.
        return;
    }
    engine::Preferences& prefs = engine::Engine::current()->prefs();
    prefs.setInt(kRemindVersionKey, prefs.getInt(kRemindVersionKey, 0) + 1);
}

void UpdatePanel::OnUpdateBtnClick() {
    ShareClass::rate();
    guan();
}

void UpdatePanel::guan() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
    if (!forced()) Close();
}

void UpdatePanel::Close() {
    if (forced()) return;
    Dialog::Close();
}
