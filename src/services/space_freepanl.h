#pragma once
// The Connect free-coins panel's video offer: after a rewarded video it waits one hour, counted
// from the stored "Freetime", before it offers the next.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

class space_Freepanl : public engine::Component {
    ENGINE_COMPONENT("space_Freepanl", "space_Freepanl")

public:
    static constexpr const char* kFreeTimeKey = "Freetime";
    static constexpr int kCooldownSeconds = 3600;

    // The panel shown now; the video payout restarts its countdown.
    static inline engine::Handle<space_Freepanl> spce_free;

    // The stored "Freetime" as last read.
    std::string time;
    // The video button's label and whether it can be pressed.
    std::string freet = "Watch a video";
    bool videoTouchable = true;

    // Starts the countdown when less than an hour has passed since "Freetime".
    void free();

protected:
    void onDestroy() override;

private:
    engine::Routine countdown(int seconds);
};
