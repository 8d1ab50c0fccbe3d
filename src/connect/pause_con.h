#pragma once
// The Connect pause and settings dialog: "Connect/Pause_Con" on the level screen (back key or
// pause button) and "Connect/Setting_Con" on the home. It switches the sound, opens help, the
// language picker (from the home only), the rate page, the support mail and the privacy page,
// and leaves a level for the level list.

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class Changelange;

class PauseAnds : public Dialog {
    ENGINE_COMPONENT("PauseAnds", "PauseAnds")

public:
    static constexpr const char* kPauseName = "Connect/Pause_Con";
    static constexpr const char* kSettingName = "Connect/Setting_Con";
    static constexpr const char* kLanguageDotKey = "languageDian";

    // --- scene data (each may be absent)
    engine::Handle<engine::Object> soundobj;
    engine::Handle<Changelange> cl;
    engine::Handle<engine::Text> title, help, Sound, RateUs, Language, ContactUs, Pause, Quit,
        Continue, PolicyText;
    engine::Handle<engine::Object> dian;
    engine::Handle<engine::Object> spps;

    // The sound setting shown: 1 on, 0 off.
    int type = 1;

    void sound();
    void Opentn();
    void guan();
    void rate();
    void quit();
    void Help();
    void changlanguageBtn();
    void YdchanglanguageBtn();
    void Connect();
    void Policy();

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void showSoundMark();
};
