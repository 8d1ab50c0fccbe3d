#pragma once
// The Cross game's small app-wide state: the level and pack to play, the current Cross screen, the
// overlay flag that holds Cross input, the dim background the Cross scene panels share with its
// count of open panels, and the Cross rate action.

#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"

class vx_ShareClass {
public:
    // The Cross level to play; -1 plays the latest level.
    static inline int level = -1;
    static inline int Pack = 0;
    // "Start", "Page", "Guan" or "Game".
    static inline std::string scen;
    // A Cross overlay without dim background is open; Cross input is ignored meanwhile.
    static inline bool Epanlf = false;

    // Each Cross screen sets its scene's dim background when it starts; that resets the count of
    // open panels without touching the background's visibility.
    static engine::Object* dialogBackground() { return _dialogBackground.get(); }
    static void dialogBackground(engine::Object* background);
    static int dialogCount() { return _dialogCount; }

    // A scene panel opened: one more counted, the dim background shown.
    static void OnDialogShow();
    // A scene panel closed: the count drops by two, so the background stays only while three or
    // more openings are counted (a panel that hands over to another without closing relies on it).
    static void OnDialogDimiss();

    // Marks the player as having rated and, on a phone, opens the app's store page.
    static void vx_rate();

private:
    static inline engine::Handle<engine::Object> _dialogBackground;
    static inline int _dialogCount = 0;
};
