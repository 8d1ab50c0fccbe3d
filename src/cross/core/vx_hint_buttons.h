#pragma once
// What the Cross level screen needs of its hint buttons before they are built: the wrong-word
// count the hint button shakes on, and the super hint's cell picker, which the back key closes.

#include "engine/core/component.h"

class vx_GameHintBtn : public engine::Component {
    ENGINE_COMPONENT("vx_GameHintBtn", "vx_GameHintBtn")

public:
    // Wrong words since the last right one.
    static inline int errorNum = 0;

    static void clear() { errorNum = 0; }
};

class vx_HintSelectDialog : public engine::Component {
    ENGINE_COMPONENT("vx_HintSelectDialog", "vx_HintSelectDialog")

public:
    static inline bool _IsShowing = false;

    void Hide();
};
