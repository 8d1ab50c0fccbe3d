#pragma once
// The more-games list of the Riddle settings ("Riddle/MoreGame_Rid"): four other apps, each
// button opening its store page. The package ids are settings ("links.moreGames").

#include <array>
#include <string>

#include "frame/dialogs/dialog.h"

class MoreGame : public Dialog {
    ENGINE_COMPONENT("MoreGame", "MoreGame")

public:
    static constexpr const char* kName = "Riddle/MoreGame_Rid";

    std::array<std::string, 4> games;

    void gamebtn(int n);
    void OnCloseBtnClick();

protected:
    void awake() override;
};
