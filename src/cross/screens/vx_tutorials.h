#pragma once
// The tutorials of the Cross level screen in their least forms: the how-to-play guide (a
// template), the first-hint tutorial, the super-hint tutorial and the first page of the
// letter-count tutorial (scene objects). Each holds the level screen's input while it is up and
// is dismissed by a tap on its own button.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class vx_GameHelper : public engine::Component {
    ENGINE_COMPONENT("vx_GameHelper", "vx_GameHelper")

public:
    // The open guide; none when closed.
    static inline engine::Handle<vx_GameHelper> currentHelper;

    void Helpbtn();
    void skip();
};

class vx_HintTutorial : public engine::Component {
    ENGINE_COMPONENT("vx_HintTutorial", "vx_HintTutorial")

public:
    bool IsShowing = false;

    void startYd();
    void backbtn();
};

class vx_SuperHintTutorial : public engine::Component {
    ENGINE_COMPONENT("vx_SuperHintTutorial", "vx_SuperHintTutorial")

public:
    bool mIsShowed = false;

    void ShowTutorial();
    void HideTutorial();
};

class vx_SimpleTutorialDialog : public engine::Component {
    ENGINE_COMPONENT("vx_SimpleTutorialDialog", "vx_SimpleTutorialDialog")

public:
    bool isShowing = false;
};
