/*
 * Lets a tester overwrite the stored progress or top up the hint balance; outside test mode the
 * panel's object is destroyed as soon as it starts.
 */
#include "riddle/jump_level_rid.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/format.h"
#include "frame/state/share_class.h"
#include "services/jinbi.h"

void JumpLevel_Rid::start() {
    if (!ShareClass::isTestMode) world().destroy(&object());
}

void JumpLevel_Rid::Confirm() {
    const engine::InputField* field = input.get();
    const std::optional<int> level =
        field ? engine::culture::parseInt(field->text()) : std::optional<int>{};
    // A missing input field is handled like unreadable text, and nothing is stored. Zero is
    // accepted and puts progress back to the first level.
    if (!level || *level < 0) {
        engine::log::warning("Riddle test panel: '" + (field ? field->text() : std::string()) +
                             "' is not a level number");
        return;
    }
    engine::Engine::current()->prefs().setInt("finishnum", *level);
}

void JumpLevel_Rid::AddHints() {
    // Through the balance the screen holds, or its next change would write back the old figure.
    if (jinbi* balance = jinbi::single.get())
        balance->Setcoin(100);
    else
        jinbi::addcoin(100);
}
