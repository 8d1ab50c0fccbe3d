/*
 * Converts between time points and calendar fields, and derives counts and offsets for the clocks.
 * DateTime arithmetic goes through toSystem and back through fromSystem, so times of day carry
 * over: 23:00 plus 7200 seconds is 01:00 on the next day. The Unix counts are built on the virtual
 * utcNow, so a manual clock drives them too.
 */
#include "engine/core/clock.h"

#include <ctime>

namespace engine {

using namespace std::chrono;

DateTime DateTime::fromSystem(SystemTime t) {
    auto ms = time_point_cast<milliseconds>(t);
    // floor rounds towards the past, which keeps `rest` non-negative before 1970: -1 ms gives day
    // -1 and 23:59:59.999.
    auto days = floor<std::chrono::days>(ms);
    year_month_day ymd{days};
    auto rest = ms - days;
    hh_mm_ss<milliseconds> hms{rest};
    return {int(ymd.year()),
            int(unsigned(ymd.month())),
            int(unsigned(ymd.day())),
            int(hms.hours().count()),
            int(hms.minutes().count()),
            int(hms.seconds().count()),
            int(hms.subseconds().count())};
}

SystemTime DateTime::toSystem() const {
    sys_days d = year_month_day{std::chrono::year{year}, std::chrono::month(unsigned(month)),
                                std::chrono::day(unsigned(day))};
    return SystemTime(d) + hours(hour) + minutes(minute) + seconds(second) +
           milliseconds(millisecond);
}

int DateTime::dayOfWeek() const {
    return int(weekday{floor<days>(toSystem())}.c_encoding());
}

DateTime DateTime::addSeconds(double s) const {
    // The cast drops any fraction of a millisecond: 1.2345 s adds 1234 ms.
    auto delta = duration_cast<milliseconds>(duration<double>(s));
    return fromSystem(toSystem() + delta);
}

double DateTime::daysSince(const DateTime& earlier) const {
    return duration<double>(toSystem() - earlier.toSystem()).count() / 86400.0;
}

std::int64_t WallClock::unixSeconds() const {
    return duration_cast<seconds>(utcNow().time_since_epoch()).count();
}

std::int64_t WallClock::unixMilliseconds() const {
    return duration_cast<milliseconds>(utcNow().time_since_epoch()).count();
}

minutes SystemClock::utcOffset() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Computed anew on each call, for the present moment, so the offset can change with daylight
    // saving.
    localtime_r(&now, &local);
    return duration_cast<minutes>(seconds(local.tm_gmtoff));
}

void ManualClock::advance(double s) {
    // At the clock's own resolution: whole milliseconds would lose 0.67 ms of every 60 Hz frame.
    now_ += duration_cast<SystemTime::duration>(duration<double>(s));
}

std::int64_t Stopwatch::elapsedMilliseconds() const {
    return duration_cast<milliseconds>(steady_clock::now() - start_).count();
}

}  // namespace engine
