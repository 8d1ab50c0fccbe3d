#pragma once
// The rate panel of Riddle and Search ("Riddle/Rate_Rid", "Search/Rate_Sea"): a plain request to
// rate with a way to send suggestions, or a request that pays 5 hints. It holds the game while
// open.

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class RatePanl : public Dialog {
    ENGINE_COMPONENT("RatePanl", "RatePanl")

public:
    // --- scene data
    engine::Handle<engine::Text> Content;
    engine::Handle<engine::Object> suggestions;

    // The plain prompt rather than the reward prompt.
    bool normalflag = true;

    // The rate button: the store page (and the reward), then the close.
    void nice();
    // The suggestions button: the support mail, then the close.
    void sugggestions();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool enabledOnce_ = false;
};
