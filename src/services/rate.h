#pragma once
// The Connect rate dialog ("Connect/Rate_Con"): at the levels the server configuration names
// for the player's region, a plain request to rate or a five-star request that pays 200 coins.

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class Rate : public Dialog {
    ENGINE_COMPONENT("Rate", "Rate")

public:
    static constexpr const char* kName = "Connect/Rate_Con";
    static constexpr const char* kLevelKey = "space_RateL";
    static constexpr int kFiveStarCoins = 200;
    static constexpr float kShowDelay = 0.5f;

    // The prompt mode: 0 none, 1 plain, 2 five stars for coins.
    static inline int n = 0;

    // Decides the mode for the current Connect level and shows the dialog when one is due.
    static void isRate();
    // The mode the configuration gives level index `g` in `region`; 0 for none.
    static int modeFor(int g, const std::string& region);

    // --- scene data
    engine::Handle<engine::Text> contenttext, rateTitle, LatterText, RateText;
    engine::Handle<engine::Object> star, applogo;

    void ratebtn();
    void guanbtn();

protected:
    void onEnable() override;
};
