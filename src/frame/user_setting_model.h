#pragma once
// The Search settings as far as the frame reaches them: the Search puzzle language, whose setter
// switches the Search text service, stores the choice and tells the listeners (the Search labels).

#include "frame/del_send_msg.h"
#include "frame/language_type.h"
#include "frame/singleton.h"

class UserSettingModel : public Singleton<UserSettingModel> {
    ENGINE_COMPONENT("UserSettingModel", "UserSettingModel")

public:
    PuzzleLanguage CurrentPuzzleLanguage() const { return _currentPuzzleLanguage; }
    // Switches the Search texts to the language's folder, writes "puzzle_language" and raises
    // LanguageChange when anyone listens.
    void CurrentPuzzleLanguage(PuzzleLanguage value);

    DelSendMsgEvent LanguageChange;

protected:
    UserSettingModel* Init() override { return this; }

private:
    PuzzleLanguage _currentPuzzleLanguage = PuzzleLanguage::English;
};
