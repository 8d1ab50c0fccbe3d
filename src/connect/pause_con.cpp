/*
 * Fills the labels of the pause and settings dialog and carries out its buttons. The field type
 * mirrors the stored sound setting: start loads it, sound flips and saves it, and showSoundMark
 * draws it. Buttons that lead to another dialog take this one out of the way first, so that two
 * are not current together.
 */
#include "connect/pause_con.h"

#include "connect/changelange.h"
#include "connect/connect_util.h"
#include "engine/tween/object_tweens.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"
#include "frame/util/time_check.h"

void PauseAnds::onEnable() {
    connect::setLabel(title, connect::text("Setting", "SETTING"));
    connect::setLabel(help, connect::text("Help", "Help"));
    connect::setLabel(Sound, connect::text("Sound", "Sound"));
    connect::setLabel(RateUs, connect::text("Rate us", "Rate us"));
    connect::setLabel(Language, connect::text("Language", "Language"));
    connect::setLabel(ContactUs, connect::text("Contact us", "Contact us"));
    connect::setLabel(Pause, connect::text("Pause", "PAUSE"));
    connect::setLabel(Quit, connect::text("Exist", "Chapter"));
    connect::setLabel(Continue, connect::text("Continue", "Continue"));
    connect::setLabel(PolicyText, connect::text("Privacy Policy", "Privacy Policy"));
    engine::Preferences& prefs = connect::prefs();
    // The dot survives only when the space4_6NewUser key is stored and the language key is not.
    // changlanguageBtn stores the language key, so the dot is gone at the next opening after that.
    if (engine::Object* dot = dian.get())
        if (prefs.hasKey(kLanguageDotKey) || !prefs.hasKey(ShareClass::space4_6NewUser))
            dot->setActive(false);
    if (engine::Object* hidden = spps.get()) hidden->setActive(false);
}

void PauseAnds::onDisable() {
    // Undoes the hiding in onEnable, whichever way the dialog is closed or switched off.
    if (engine::Object* hidden = spps.get()) hidden->setActive(true);
}

void PauseAnds::start() {
    // A missing key counts as sound on.
    type = connect::prefs().getInt(frame::kSoundKey, 1);
    showSoundMark();
}

void PauseAnds::showSoundMark() {
    if (engine::Object* mark = soundobj.get()) mark->setActive(type == 1);
}

void PauseAnds::sound() {
    connect::playSound(frame::kClickSound);
    // Any value other than 1 turns into 1, so an odd stored number is put right by one press.
    type = type == 1 ? 0 : 1;
    showSoundMark();
    connect::prefs().setInt(frame::kSoundKey, type);
    connect::prefs().save();
}

void PauseAnds::guan() {
    connect::playSound(frame::kClickSound);
    Close();
}

void PauseAnds::rate() {
    connect::playSound(frame::kClickSound);
    ShareClass::rate();
}

void PauseAnds::quit() {
    TimeCheck::TimeStart("Game");
    connect::playSound(frame::kClickSound);
    SceneLoader::LoadScene("Level_Con");
}

void PauseAnds::Help() {
    connect::playSound(frame::kClickSound);
    Close();
    DialogManager::Show("Connect/Help_Con");
}

void PauseAnds::changlanguageBtn() {
    connect::playSound(frame::kClickSound);
    Close();
    DialogManager::Show(Changelange::kName);
    connect::prefs().setInt(kLanguageDotKey, 1);
    connect::prefs().save();
}

void PauseAnds::YdchanglanguageBtn() {
    connect::playSound(frame::kClickSound);
    // Hidden, it must not stay current: the picker's copy is no framework dialog, and the next
    // back key would close a dialog nobody sees.
    if (DialogManager::CurrentDialog() == this) DialogManager::CurrentDialog(nullptr);
    object().setActive(false);
    object().setLocalPosition({0, 0, 0});
    // A picker assigned in the scene is preferred; without one a copy is opened.
    if (Changelange* picker = cl.get())
        picker->openbtn();
    else
        Changelange::openCopy();
}

void PauseAnds::Connect() {
    connect::playSound(frame::kClickSound);
    ShareClass::Email();
}

void PauseAnds::Policy() {
    connect::playSound(frame::kClickSound);
    ShareClass::Policy();
}

void PauseAnds::Opentn() {
    engine::Tweens& tweens = connect::tweens();
    // Finishes tweens still running in the shared set, so an earlier slide cannot pull against the
    // new one.
    tweens.completeAll();
    if (engine::Object* mask = ShareClass::zhepanl.get()) mask->setActive(true);
    object().setActive(true);
    // Placed above before the tween is created, since the slide starts from the current position.
    // It drops from 1500 to 0 in 0.3 s, and OutBack overshoots slightly before settling.
    object().setLocalPosition({object().localPosition().x, 1500, 0});
    engine::tweenLocalMoveY(tweens, object(), 0, 0.3f).setEase(engine::Ease::OutBack);
}
