#pragma once
// The Search settings: the puzzle language, whose setter switches the Search text service, stores
// the choice and tells the listeners (the Search labels), and a stored sound flag. The first start
// takes the language from the device.

#include "frame/events/del_send_msg.h"
#include "frame/state/language_type.h"
#include "frame/util/singleton.h"

class UserSettingModel : public Singleton<UserSettingModel> {
    ENGINE_COMPONENT("UserSettingModel", "UserSettingModel")

public:
    PuzzleLanguage CurrentPuzzleLanguage() const { return _currentPuzzleLanguage; }
    // Switches the Search texts to the language's folder, writes "puzzle_language" and raises
    // LanguageChange when anyone listens; also when the value is the current one.
    void CurrentPuzzleLanguage(PuzzleLanguage value);

    DelSendMsgEvent LanguageChange;

    // Stored under "sound" (1/0). The Search sound effects follow the shared "Sound" key instead.
    bool SoundOn() const { return _soundOn; }
    void SoundOn(bool value);
    void toggleSound() { SoundOn(!_soundOn); }

    // The language of a start: the stored one (Korean read as English) once there is one or the
    // earlier edition's data was imported, else the device's language, which is then stored.
    void SearchLanguageInit();

protected:
    UserSettingModel* Init() override;

private:
    PuzzleLanguage _currentPuzzleLanguage = PuzzleLanguage::English;
    bool _soundOn = true;
};
