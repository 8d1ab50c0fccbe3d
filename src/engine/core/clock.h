#pragma once
// Game time (advanced by the frame loop) and the wall clock (injectable, so tests can set the
// date, cross midnight or set the clock back).

#include <chrono>
#include <cstdint>

namespace engine {

// Frame time as the games read it. Game time only moves in Engine::step.
struct FrameTime {
    float deltaTime = 0;  // seconds of the current frame
    double time = 0;      // seconds since start, summed frame times
    std::int64_t frameCount = 0;
};

using SystemTime = std::chrono::system_clock::time_point;

// A calendar date and time without a zone: what "local now" or "UTC now" reads as.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;

    static DateTime fromSystem(SystemTime t);  // as UTC calendar fields
    SystemTime toSystem() const;               // reads the fields as UTC
    int dayOfWeek() const;                     // 0 = Sunday
    DateTime addSeconds(double s) const;
    DateTime addMinutes(double m) const { return addSeconds(m * 60); }
    DateTime addDays(double d) const { return addSeconds(d * 86400); }
    // Fractional days from `earlier` to this.
    double daysSince(const DateTime& earlier) const;
    DateTime date() const { return {year, month, day}; }
};

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual SystemTime utcNow() const = 0;
    // The local zone's current offset from UTC.
    virtual std::chrono::minutes utcOffset() const = 0;

    DateTime nowUtc() const { return DateTime::fromSystem(utcNow()); }
    DateTime nowLocal() const { return DateTime::fromSystem(utcNow() + utcOffset()); }
    std::int64_t unixSeconds() const;
    std::int64_t unixMilliseconds() const;
};

// The machine's clock and zone.
class SystemClock final : public WallClock {
public:
    SystemTime utcNow() const override { return std::chrono::system_clock::now(); }
    std::chrono::minutes utcOffset() const override;
};

// A clock that only moves when told to: tests and the headless run.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(DateTime utc = {2026, 1, 1, 12}, std::chrono::minutes offset = {})
        : now_(utc.toSystem()), offset_(offset) {}
    SystemTime utcNow() const override { return now_; }
    std::chrono::minutes utcOffset() const override { return offset_; }

    void setUtc(DateTime utc) { now_ = utc.toSystem(); }
    void setLocal(DateTime local) { now_ = local.toSystem() - offset_; }
    void setOffset(std::chrono::minutes offset) { offset_ = offset; }
    void advance(double seconds);

private:
    SystemTime now_;
    std::chrono::minutes offset_;
};

// A monotonic stopwatch in milliseconds, for measuring real elapsed work.
class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    void restart() { start_ = std::chrono::steady_clock::now(); }
    std::int64_t elapsedMilliseconds() const;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
