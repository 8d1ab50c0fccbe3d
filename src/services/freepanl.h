#pragma once
// The free-hints panel of Riddle and Search ("Riddle/Reward_Rid", "Search/Reward_Sea"), offered
// when the shop closes: one hint for a rewarded video while one is loaded and no request of ours
// is in flight, and, a few times to players far enough in, a request to rate the app. Each offer
// starts from a fresh panel: a closed one is destroyed.

#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class Freepanl : public Dialog {
    ENGINE_COMPONENT("Freepanl", "Freepanl")

public:
    static constexpr const char* kFreeTimeKey = "Freetime";
    static constexpr const char* kRateShownKey = "scted";
    static constexpr const char* kFinishedKey = "finishnum";
    static constexpr int kRateFromFinished = 37;
    static constexpr int kRateOffers = 4;

    // The panel shown last; the video payout refreshes it.
    static inline engine::Handle<Freepanl> freepanl;

    // "Search/Reward_Sea" while Search is the current game, else "Riddle/Reward_Rid".
    static std::string Name();
    // The rate offer is due, counting this showing of it.
    static bool rateOfferDue();
    // A video is loaded and no request of ours is in flight.
    static bool videoOfferDue();
    // Decides the offers and shows the panel, or hides the shop's mask when there is none.
    static void freeAction();

    // --- scene data
    engine::Handle<engine::Image> Freebtn;
    engine::Handle<engine::Text> freet;
    // The video offer (its button inside) and the rate offer.
    engine::Handle<engine::Object> jiliobj, rateobj;
    engine::Vec2 midPos{0, 0};

    // The stored "Freetime" as last read.
    std::string time;

    // Refreshes the video button from "Freetime".
    void free();
    void jili();
    void ratebtn();
    void OnCloseBtnClick();
    // Both offers to the middle, where one alone shows.
    void MoveMid();

protected:
    void onDisable() override;
    void onDestroy() override;

private:
    void setVideoButton(bool on);
};
