#pragma once
// The Search win dialog ("Search/Finish_Sea"): the won game's time and stars, then home to the
// pack's puzzle list or on to the next puzzle. Opening it may show an interstitial, which holds
// the clock's pause flag until the player leaves the dialog.

#include <array>

#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class UIWin : public Dialog {
    ENGINE_COMPONENT("UIWin", "UIWin")

public:
    // --- scene data
    std::array<engine::Handle<engine::Image>, 3> xing;
    engine::Handle<engine::Text> time;

    // Home (true) or next (false); either way the position moves past the won puzzle.
    void onBtnClick(bool ishome);
    // The puzzle after the won one: the pack list after the very last puzzle, else "Game_Sea".
    void NextLevel(int groupIndex, int childIndex);
    // Back to the pack's puzzle list, as home does, but without moving the position.
    void AfterClose() override;

protected:
    void onEnable() override;

private:
    void fill();
    bool filled_ = false;
};
