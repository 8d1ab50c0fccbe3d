#pragma once
// The Connect free-coins panel: a copy of itself under the screen's mask offering a rewarded
// video for coins, with a one-hour wait counted from the stored "Freetime", and a few times 200
// coins for rating the app.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "frame/state/shared_keys.h"

class space_Freepanl : public engine::Component {
    ENGINE_COMPONENT("space_Freepanl", "space_Freepanl")

public:
    static constexpr const char* kFreeTimeKey = "Freetime";
    static constexpr const char* kRatedKey = frame::keys::Rated;
    static constexpr const char* kRateOffersKey = "scted";
    static constexpr int kCooldownSeconds = 3600;
    static constexpr int kMostRateOffers = 4;
    static constexpr int kRateReward = 200;
    static constexpr int kLevelsBeforeOffer = 60;
    static constexpr float kWidth = 900;
    static constexpr float kHeightWithRate = 810;
    static constexpr float kHeight = 610;

    // The panel shown now; the video payout restarts its countdown.
    static inline engine::Handle<space_Freepanl> spce_free;

    // --- template data (each may be absent)
    engine::Handle<engine::Image> Freebtn;
    engine::Handle<engine::Text> freet;
    engine::Handle<engine::Button> jiliobj;
    engine::Handle<engine::Object> rateobj;

    engine::Handle<engine::Object> obj;
    engine::Handle<space_Freepanl> myf;
    // The stored "Freetime" as last read.
    std::string time;
    // The video button's label and whether it can be pressed.
    std::string countdown = "Watch a video";
    bool videoTouchable = true;
    // What the last opening offered: "jili", "rate" or "all".
    std::string offered;

    void freeAction();
    void jili();
    void ratebtn();
    void backbtn();
    // Starts the countdown when less than an hour has passed since "Freetime".
    void free();
    void Doaction(bool n);

protected:
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Routine countdownRoutine(int seconds);
    void setVideo(bool touchable);
    void setLabel(const std::string& text);

    // Made by freeAction; the one placed in the scene stays.
    bool copy_ = false;
};
