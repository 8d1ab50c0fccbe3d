#include "services/freepanl.h"

#include "engine/engine.h"
#include "engine/io/dates.h"

void Freepanl::onDestroy() {
    if (freepanl.get() == this) freepanl = nullptr;
}

void Freepanl::free() {
    auto& prefs = engine::Engine::current()->prefs();
    if (!prefs.hasKey(kFreeTimeKey)) return;
    time = prefs.getString(kFreeTimeKey);
    const auto stored = engine::culture::parseDateTime(time);
    if (!stored) {
        engine::log::warning("Freepanl: unreadable Freetime \"" + time + "\"");
        return;
    }
    // A clock set back leaves the offer open, and says so.
    if (world().clock().nowLocal().daysSince(*stored) < 0) {
        freet = "WATCH!";
        videoInteractable = true;
    }
}
