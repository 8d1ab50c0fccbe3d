#pragma once
// What the shared panels read and write of the preferences' date texts, and the click every one
// of their buttons plays first. A stored date that does not parse counts as absent: it is logged
// and the caller goes on as if nothing were stored.

#include <optional>
#include <string>

#include "engine/core/clock.h"

namespace services {

// The local time now.
engine::DateTime now();
// The key's date or moment; none when it is absent or does not parse (logged).
std::optional<engine::DateTime> storedDate(const char* key);
// Whole calendar days from `earlier`'s day to `later`'s (negative when `later` is earlier).
int wholeDays(const engine::DateTime& later, const engine::DateTime& earlier);
// "yyyy-MM-dd HH:mm:ss" of a moment.
std::string momentText(const engine::DateTime& t);
// Click sound 0.
void click();

}  // namespace services
