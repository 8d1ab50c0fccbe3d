#pragma once
// A harness on the frame's own fixture tables, with every library's process-wide statics back at
// their start values, as in a fresh process (see app_harness.h for the whole app).

#include "app_harness.h"
// What the frame's tests read and set around the reset.
#include "cross/model/text/vx_language_service.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_share_class.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "frame/language/language_service.h"
#include "frame/language/language_service_sea.h"
#include "frame/language/sp_language_service.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"
#include "harness.h"

// The name the frame's tests know the app-wide reset by.
inline void resetFrameState() {
    enginetest::resetAppStatics();
}

inline enginetest::HarnessOptions frameFixtures() {
    enginetest::HarnessOptions options;
    options.resourceRoot = enginetest::fixturesDir() / "resources" / "frame";
    return options;
}

// The same options with the UI over the world.
inline enginetest::HarnessOptions withUi(enginetest::HarnessOptions options) {
    options.ui = true;
    return options;
}

// Each test gets fresh statics before and after, so no test sees another's language or scene.
using FrameStateGuard = enginetest::FreshStatics;
