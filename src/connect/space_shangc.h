#pragma once
// The Connect shop "Connect/Shop_Con": seven coin packs bought through the store, the first a
// special offer with a one-hour countdown from the stored "spetime".

#include <array>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class space_shangc : public Dialog {
    ENGINE_COMPONENT("space_shangc", "space_shangc")

public:
    static constexpr const char* kOfferTimeKey = "spetime";
    static constexpr int kOfferSeconds = 3600;
    static constexpr const char* kName = "Connect/Shop_Con";
    static constexpr float kPopScale = 0.8f;

    static inline engine::Handle<space_shangc> single;

    engine::Handle<engine::Text> TextBest, TextValue, TextMost, TextPopular;
    engine::Handle<engine::Text> extra50, extra30, extra20, extra10;
    engine::Handle<engine::Text> shopText;
    engine::Handle<engine::RectTransform> sc;
    engine::Handle<engine::Object> special;
    engine::Handle<engine::Text> timeText;
    int time = 0;
    std::vector<engine::Handle<engine::Object>> ADs;
    engine::Handle<engine::Image> zuo, you;
    std::array<engine::SpritePtr, 2> deng;
    bool ocean = false;
    std::array<int, 7> coin{1000, 250, 750, 1375, 3000, 6500, 18750};

    void buyAction(int n);
    void OnCloseBtnClick();
    // Opens this shop over the screen's mask without the pool's opening: it does not become the
    // current dialog, and closes through Close() like any other.
    void shangcbtn();
    void AfterClose() override;
    // Seconds left of the special offer: 0 when none runs or the clock went back.
    static int timeSecond();
    // Opens the shop as every Connect screen's shop button does.
    static void open();

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    engine::Routine countdown();
    void lamps(bool on);
};
