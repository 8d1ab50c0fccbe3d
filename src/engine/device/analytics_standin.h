#pragma once
// The analytics services on the desktop and in tests: events become JSON lines in the data folder
// ("analytics/primary.jsonl", "analytics/second.jsonl", "analytics/attribution.jsonl"). The API
// key and the event tokens are secrets: no log line, journal entry or file holds them; an
// attribution event is written under the milestone its token belongs to.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/device/analytics.h"
#include "engine/device/journal.h"
#include "engine/device/worker_thread.h"

namespace engine {

// One service's JSON-lines file: {"time": unix ms, "event": name, "parameters": {...}, ...}.
class EventFile {
public:
    EventFile(std::filesystem::path path, const WallClock& clock)
        : path_(std::move(path)), clock_(clock) {}
    void write(const std::string& name, const EventParameters& parameters,
               const std::string& extraKey = {}, int extraValue = 0);
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    const WallClock& clock_;
    std::mutex mutex_;
};

class PrimaryAnalyticsStandIn final : public PrimaryAnalytics {
public:
    PrimaryAnalyticsStandIn(const std::filesystem::path& dataDir, const WallClock& clock,
                            DeviceJournal& journal);
    void startSession(const AnalyticsSessionOptions& options, const Secret& apiKey) override;
    void logEvent(const std::string& name, const EventParameters& parameters = {}) override;

    bool sessionStarted() const { return sessionStarted_; }
    const std::filesystem::path& file() const { return file_.path(); }

private:
    EventFile file_;
    DeviceJournal& journal_;
    bool sessionStarted_ = false;
};

class SecondAnalyticsStandIn final : public SecondAnalytics {
public:
    // How long the service takes to get ready after initialize; nullopt = until makeReady().
    SecondAnalyticsStandIn(const std::filesystem::path& dataDir, const WallClock& clock,
                           DeviceJournal& journal,
                           std::optional<std::chrono::milliseconds> readyDelay);
    void initialize(std::function<void(const std::string& status)> onAnswer) override;
    void logEvent(const std::string& name, const EventParameters& parameters = {}) override;

    // Reports ready now, on the service's pool thread, and waits until it has.
    void makeReady();
    // Answers the dependency check with another status ("unavailable_missing", ...): the service
    // stays off.
    void makeUnavailable(const std::string& status);
    bool ready() const { return ready_.load(); }
    const std::filesystem::path& file() const { return file_.path(); }
    std::thread::id poolThreadId() const { return pool_.id(); }

private:
    void report(const std::string& status);

    EventFile file_;
    DeviceJournal& journal_;
    std::optional<std::chrono::milliseconds> readyDelay_;
    std::atomic<bool> ready_{false};
    std::mutex mutex_;
    std::function<void(const std::string&)> onAnswer_;
    WorkerThread pool_{"analytics-pool"};  // last: stops before the rest goes
};

class AttributionStandIn final : public Attribution {
public:
    // Milestone level -> its event token, from the settings.
    AttributionStandIn(const std::filesystem::path& dataDir, const WallClock& clock,
                       DeviceJournal& journal, std::map<int, Secret> tokens);
    void trackEvent(const Secret& eventToken) override;

    const std::filesystem::path& file() const { return file_.path(); }

private:
    EventFile file_;
    DeviceJournal& journal_;
    std::map<int, Secret> tokens_;
};

}  // namespace engine
