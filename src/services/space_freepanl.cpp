#include "services/space_freepanl.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/io/dates.h"
#include "engine/io/format.h"

void space_Freepanl::onDestroy() {
    if (spce_free.get() == this) spce_free = nullptr;
}

void space_Freepanl::free() {
    auto& prefs = engine::Engine::current()->prefs();
    if (!prefs.hasKey(kFreeTimeKey)) return;
    time = prefs.getString(kFreeTimeKey);
    const auto stored = engine::culture::parseDateTime(time);
    if (!stored) {
        engine::log::warning("space_Freepanl: unreadable Freetime \"" + time + "\"");
        return;
    }
    const double elapsed = world().clock().nowLocal().daysSince(*stored) * 86400.0;
    if (elapsed >= kCooldownSeconds) return;
    stopRoutine("countdown");
    startRoutine(countdown(static_cast<int>(kCooldownSeconds - elapsed)), "countdown");
}

engine::Routine space_Freepanl::countdown(int seconds) {
    videoTouchable = false;
    // Each tick is measured from the end, not from the last tick: waits end on frame boundaries,
    // and an hour of one-second waits would otherwise run a minute long.
    const double end = world().time().time + seconds;
    for (double left = seconds; left > 1e-6; left = end - world().time().time) {
        const int n = static_cast<int>(std::ceil(left - 1e-6));
        freet = engine::culture::format("{0:00}:{1:00}:{2:00}", n / 3600, (n % 3600) / 60, n % 60);
        co_await engine::seconds(static_cast<float>(left - (n - 1)));
    }
    freet = "Watch a video";
    videoTouchable = true;
}
