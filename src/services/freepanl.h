#pragma once
// The Riddle and Search free-hints panel's video offer. It has no cooldown: the payout of a video
// only refreshes the button, which warns when the stored "Freetime" lies in the future.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class Freepanl : public engine::Component {
    ENGINE_COMPONENT("Freepanl", "Freepanl")

public:
    static constexpr const char* kFreeTimeKey = "Freetime";

    // The panel shown last; the video payout refreshes it.
    static inline engine::Handle<Freepanl> freepanl;

    // The stored "Freetime" as last read.
    std::string time;
    // The video button's label and whether it can be pressed.
    std::string freet;
    bool videoInteractable = true;

    // Refreshes the video button from "Freetime".
    void free();

protected:
    void onDestroy() override;
};
