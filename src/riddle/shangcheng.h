#pragma once
// The hint shop of the Riddle screens ("Riddle/Shop_Rid"): packs of hints bought from the store,
// credited to the shared hint balance when the purchase completes.

#include <array>

#include "frame/dialogs/dialog.h"

class Shangcheng : public Dialog {
    ENGINE_COMPONENT("Shangcheng", "Shangcheng")

public:
    static constexpr const char* kName = "Riddle/Shop_Rid";
    static constexpr const char* kOpenCountKey = "Tosc";

    // Opened from a game screen's add-hints button.
    bool addflag = false;
    // Hints credited per product index.
    std::array<int, 6> coin{10, 45, 125, 200, 550, 0};

    void buyAction(int n);
    void BeforClose() override;
    void AfterClose() override;

protected:
    void onEnable() override;
    void onDisable() override;
};
