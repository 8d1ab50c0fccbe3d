#pragma once
// The test panel of the Riddle screens, present only in test mode: jump to a level by typing its
// index, or add 100 hints.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/input_field.h"

class JumpLevel_Rid : public engine::Component {
    ENGINE_COMPONENT("JumpLevel_Rid", "JumpLevel_Rid")

public:
    engine::Handle<engine::InputField> input;

    // Stores the typed number as the first unsolved level.
    void Confirm();
    void AddHints();

protected:
    void start() override;
};
