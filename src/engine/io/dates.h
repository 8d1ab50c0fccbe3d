#pragma once
// Date and time texts in the one culture the games run in, en-US as their runtime wrote it:
// short date "3/7/2021", general date-time "3/7/2021 4:05:09 PM", and custom patterns such as
// "yyyy-MM-dd HH:mm:ss" or "HH:mm:ss.fff". The parser reads every one of these forms back.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace engine::culture {

// Month/day/year without leading zeros: 3/7/2021.
std::string shortDate(const DateTime& t);
// Short date, then 12-hour time with seconds and AM or PM: 3/7/2021 4:05:09 PM.
std::string generalDateTime(const DateTime& t);

// A pattern of the runtime's format language: the standard one-letter forms "d" (short date),
// "t" (4:05 PM), "T" (4:05:09 PM), "g" (short date and "t") and "G" (general date-time), or a
// custom pattern of d dd ddd dddd, M MM MMM MMMM, y yy yyyy, h hh H HH, m mm, s ss, f to fff
// (F to FFF drop trailing zeros), t tt, quoted 'text' or "text", \c, and other characters as
// they are.
std::string formatDateTime(const DateTime& t, std::string_view pattern);

// The general parser: a date as month/day/year (two-digit years: 00-49 are 20xx) or
// year-month-day with '-' or '/', optionally followed (after a blank or 'T') by a time H:mm,
// H:mm:ss or H:mm:ss.fraction with an optional AM or PM; or a time alone, which takes the date
// of `today`. Blanks around are allowed; anything else, or an impossible date, gives nullopt.
std::optional<DateTime> parseDateTime(std::string_view text, const DateTime& today = {});

}  // namespace engine::culture
