#pragma once
// The level-complete dialog of the Cross level screen, a scene object: "Level Clear" or, when a
// pack's coins are due, "Chapter Clear", the bonus words and coins of the level, and Next, which
// pays the pack coins at once and hands over to the level screen.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

class vx_LevelCompletedDialog : public engine::Component {
    ENGINE_COMPONENT("vx_LevelCompletedDialog", "vx_LevelCompletedDialog")

public:
    std::function<void()> nextAction;
    std::function<void()> OnDismissEventHandler;
    std::function<void()> DictionaryBtnClickAction;
    // The Next button is live.
    bool waitingForNext = false;
    static inline bool showing = false;

    // The content that scales in and out, and its texts.
    engine::Handle<engine::Object> content;
    engine::Handle<engine::Text> heading;
    engine::Handle<engine::Text> details;
    // Shown when the strategy offers the dictionary at a win.
    engine::Handle<engine::Object> dictionaryButton;

    void Show(int treeNum, int bonusWordNum, int totalBonusCoins, int packCompletedCoins,
              bool showDictionaryBtn, int currentPack, bool showLevelProgressGiftBox);
    void OnNextButtonClick();
    void OnDictionaryBtnClick();
    void Hide();

private:
    int _packCompletedCoins = 0;
};
