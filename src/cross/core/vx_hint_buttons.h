#pragma once
// The Cross level screen's hint buttons: the hint button with its price tag and the wrong-word
// count it shakes on, the super-hint and fill-letter buttons' price tags, and the super hint's
// cell picker.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class vx_GameBoard;

class vx_GameHintBtn : public engine::Component {
    ENGINE_COMPONENT("vx_GameHintBtn", "vx_GameHintBtn")

public:
    static constexpr int SHAKE_INTERVAL_IN_SECOND = 12;
    static inline int timenum = SHAKE_INTERVAL_IN_SECOND;
    // Wrong words since the last right one or the last shake.
    static inline int errorNum = 0;

    // The button's glow.
    engine::Handle<engine::Image> yim;
    // Where the button stood when it started; the shake returns to it.
    engine::Vec3 v;
    // The hint price; the level screen pays what it reads.
    engine::Handle<engine::Text> PriceText;
    // The sale countdown "mm:ss", empty when no sale runs.
    engine::Handle<engine::Text> SaleTimeText;
    engine::Handle<engine::Image> saleTimeTextBg;
    // Template path of the badge that flies to the button when a hint sale is won; it carries an
    // ArcMove.
    std::string HintSaleImage;

    void UpdateHintInfo();
    void UpdatePrice();
    // Seconds left of the hint sale, never more than an hour; 0 or less when none runs.
    int GetCountingLeftSeconds();
    void SetHintInfoState(bool enable);
    // The flight of a won hint sale from `startPosition` to the button, then the halved price and
    // the countdown.
    engine::Routine HintSaleCorutine(engine::Vec3 startPosition, float time, bool sound);
    void shake();
    static void clear() {
        timenum = SHAKE_INTERVAL_IN_SECOND;
        errorNum = 0;
    }

protected:
    void start() override;
    void update() override;
    void onApplicationFocus(bool focused) override {
        if (focused) UpdateHintInfo();
    }

private:
    engine::Routine timeMove();
    engine::Routine countdown(int left);
    engine::RoutineHandle _countdown;
};

class vx_SuperHintBtn : public engine::Component {
    ENGINE_COMPONENT("vx_SuperHintBtn", "vx_SuperHintBtn")

public:
    engine::Handle<engine::Object> priceTips;
    engine::Handle<engine::Text> priceText;
    int _SuperHintCoin = 0;

    // The tag shows only once the super hint costs something.
    void UpdatePrice();

protected:
    void start() override { UpdatePrice(); }
};

// The fill-letter button's price tag: the strategy's price, shown once the fill-letter tutorial is
// recorded as shown (checked every frame, so it shows in the frame the record is made).
class vx_FillLetterButton : public engine::Component {
    ENGINE_COMPONENT("vx_FillLetterButton", "vx_FillLetterButton")

public:
    engine::Handle<engine::Object> priceTips;
    engine::Handle<engine::Text> priceText;
    int _Coin = 0;
    bool showPrice = false;

protected:
    void start() override;
    void update() override;
};

class vx_HintSelectDialog : public engine::Component {
    ENGINE_COMPONENT("vx_HintSelectDialog", "vx_HintSelectDialog")

public:
    static inline bool _IsShowing = false;

    engine::Handle<engine::Object> gameBoardParent;
    engine::Handle<engine::Object> gameBoard;
    engine::Handle<engine::Text> msg;
    engine::Handle<engine::Object> superHintButtonParent;
    engine::Handle<engine::Object> superHintButton;
    engine::Handle<engine::Object> cancelButton;
    engine::Handle<engine::Object> confirmButton;
    engine::Handle<vx_GameBoard> gameBoardScript;
    std::string confirmYourChoiseString = "Confirm your choice";
    std::string chooseALetterString = "Choose a letter";
    bool hasSelectingItem = false;
    std::function<void()> mOnDismissAction;

    void Show(std::function<void()> onDismissAction);
    void Hide();
    static bool IsShowing() { return _IsShowing; }
    void Init();

protected:
    void update() override;
};
