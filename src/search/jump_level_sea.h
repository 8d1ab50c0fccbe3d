#pragma once
// The test panel of the Search screens, present only in test mode: marks the first puzzles, in
// pack order, as solved, so that play goes on from the typed puzzle count.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/input_field.h"

class JumpLevel_Sea : public engine::Component {
    ENGINE_COMPONENT("JumpLevel_Sea", "JumpLevel_Sea")

public:
    engine::Handle<engine::InputField> inputF;

    // Every puzzle before the N-1-th gets the time 1; the progress is recomputed and saved. Text
    // that is not a number is refused with a log line.
    void OnConfirmBtnClick();

protected:
    void start() override;
};
