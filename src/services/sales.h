#pragma once
// The special offer's sale dialog of Riddle and Search ("Riddle/Sales_Rid", "Search/Sales_Sea"):
// one of four discounted hint packs, the deal drawn when an offer starts and kept in "sales".

#include <array>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class Sales : public Dialog {
    ENGINE_COMPONENT("Sales", "Sales")

public:
    static constexpr const char* kDealKey = "sales";
    static constexpr int kDeals = 4;
    // Deal d buys product index d + 5.
    static constexpr int kProductOffset = 5;

    static constexpr std::array<const char*, kDeals> off{"10%", "20%", "20%", "25%"};
    static constexpr std::array<int, kDeals> hstr{45, 125, 200, 550};
    static constexpr std::array<float, kDeals> jstr{3.49f, 7.99f, 11.99f, 29.99f};
    static constexpr std::array<float, kDeals> jlstr{3.99f, 9.99f, 14.99f, 39.99f};

    // The deal on show, 1 to 4; 0 until read in this run.
    static inline int num = 0;

    // "Search/Sales_Sea" while Search is the current game, else "Riddle/Sales_Rid".
    static std::string Name();
    // Draws a new deal and stores it.
    static void random();

    // --- scene data
    engine::Handle<engine::Text> more, hints, Moneynow, Moneylast;

    void buy();
    void OnCloseBtnClick();
    void AfterClose() override;

protected:
    void start() override;
};
