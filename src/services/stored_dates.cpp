/*
 * Small helpers for dates kept as preference text, plus the button click. storedDate parses what
 * momentText writes, and both now and those texts are in local time, so they can be compared
 * directly.
 */
#include "services/stored_dates.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/dates.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"

namespace services {

engine::DateTime now() {
    return engine::Engine::current()->world().clock().nowLocal();
}

std::optional<engine::DateTime> storedDate(const char* key) {
    engine::Preferences& prefs = engine::Engine::current()->prefs();
    // A missing key is normal and returns without a warning; only unreadable text is logged.
    if (!prefs.hasKey(key)) return std::nullopt;
    const std::string text = prefs.getString(key);
    std::optional<engine::DateTime> parsed = engine::culture::parseDateTime(text);
    if (!parsed)
        engine::log::warning(std::string("Stored ") + key + " \"" + text +
                             "\" is no date; it counts as absent");
    return parsed;
}

int wholeDays(const engine::DateTime& later, const engine::DateTime& earlier) {
    // The time of day is dropped before subtracting, so 23:59 to 00:01 the next day counts as 1.
    // Rounding keeps a tiny fraction from losing a day.
    return static_cast<int>(std::lround(later.date().daysSince(earlier.date())));
}

std::string momentText(const engine::DateTime& t) {
    return engine::culture::formatDateTime(t, "yyyy-MM-dd HH:mm:ss");
}

void click() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
}

}  // namespace services
