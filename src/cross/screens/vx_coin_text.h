#pragma once
// The number on the Cross coin counter: the balance the counter holds, shown as it changes.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

class vx_CoinText : public engine::Component {
    ENGINE_COMPONENT("vx_CoinText", "vx_CoinText")

public:
    engine::Handle<engine::Text> text;

protected:
    void update() override;

private:
    int _shown = -2;
};
