#pragma once
// A label that shows the coins one rewarded video pays.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

class rewardVedioCoinText : public engine::Component {
    ENGINE_COMPONENT("rewardVedioCoinText", "rewardVedioCoinText")

public:
    // Set by the scene.
    engine::Handle<engine::Text> coinText;

protected:
    void start() override;
};
