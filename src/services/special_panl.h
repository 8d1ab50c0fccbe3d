#pragma once
// The special-offer button of the Riddle and Search screens: a ten-minute offer that starts when
// the button shows, at most once in two calendar days, counts down on the button and opens the
// sale dialog. It hides itself when no offer runs.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

class SpecialPanl : public engine::Component {
    ENGINE_COMPONENT("SpecialPanl", "SpecialPanl")

public:
    static constexpr const char* kDateKey = "Salesdate";
    static constexpr const char* kTimeKey = "Salestime";
    static constexpr int kOfferSeconds = 600;

    // The button was tapped in this run: it stops pulsing.
    static inline bool Spflag = false;

    // --- scene data
    engine::Handle<engine::Object> Imagetran;
    engine::Handle<engine::Text> timeText;

    // The running offer's start, "yyyy-MM-dd HH:mm:ss".
    std::string time;
    engine::Vec3 vec{1.05f, 1.05f, 1};
    engine::Vec2 vec1{0.95f, 0.95f};

    // An offer runs now; starts a new one when none ran for two calendar days.
    bool Salesflag();
    // The button: opens the sale dialog.
    void Salesbtn();

protected:
    void onEnable() override;

private:
    void startOffer();
    engine::Routine countdown();
};
