/*
 * Records analytics events twice: an entry in the device journal, then a JSON line through
 * EventFile::write, whose mutex lets several threads share one file. The primary service takes
 * events even before startSession and only warns. The second drops them until a report on its pool
 * thread sets ready_; its own mutex guards the stored callback, which callers set and the pool
 * thread reads. Attribution looks an event token up among the configured ones and writes the
 * milestone level in its place.
 */
#include "engine/device/analytics_standin.h"

#include <nlohmann/json.hpp>

#include "engine/assets/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kFolder = "analytics";

std::string describe(const std::string& name, const EventParameters& parameters) {
    std::string out = name;
    for (const auto& [key, value] : parameters) out += " " + key + "=" + value;
    return out;
}

}  // namespace

void EventFile::write(const std::string& name, const EventParameters& parameters,
                      const std::string& extraKey, int extraValue) {
    // The ordered type keeps members as inserted, so a line starts with the time and then the
    // event. The time is read before the lock is taken, so two threads may append slightly out of
    // time order.
    nlohmann::ordered_json line = {{"time", clock_.unixMilliseconds()}, {"event", name}};
    if (!parameters.empty()) {
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        for (const auto& [key, value] : parameters) params[key] = value;
        line["parameters"] = std::move(params);
    }
    if (!extraKey.empty()) line[extraKey] = extraValue;
    // The lock keeps lines from different threads whole. The dump below uses no indentation, so an
    // event stays on one line, and it replaces invalid UTF-8 instead of throwing.
    std::lock_guard lock(mutex_);
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    // appendLine logs its own failures; an event lost to a full disk is not worth more.
    appendLine(path_, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// --- primary

PrimaryAnalyticsStandIn::PrimaryAnalyticsStandIn(const std::filesystem::path& dataDir,
                                                 const WallClock& clock, DeviceJournal& journal)
    : file_(dataDir / kFolder / "primary.jsonl", clock), journal_(journal) {}

void PrimaryAnalyticsStandIn::startSession(const AnalyticsSessionOptions& options,
                                           const Secret& apiKey) {
    // The key itself never leaves this call: only whether there is one.
    journal_.call("analytics", "startSession",
                  std::string("crashReporting=") + (options.crashReporting ? "1" : "0") +
                      " logEnabled=" + (options.logEnabled ? "1" : "0") +
                      " logLevel=" + std::to_string(options.logLevel) +
                      " messaging=" + (options.messaging ? "1" : "0") +
                      " apiKey=" + (apiKey.empty() ? "none" : "set"));
    if (apiKey.empty()) log::warning("Analytics: no API key is set; events stay on this device");
    if (sessionStarted_) log::warning("Analytics: the session was started a second time");
    sessionStarted_ = true;
}

void PrimaryAnalyticsStandIn::logEvent(const std::string& name, const EventParameters& parameters) {
    journal_.call("analytics", "logEvent", describe(name, parameters));
    if (!sessionStarted_) log::warning("Analytics: event '" + name + "' sent before the session");
    file_.write(name, parameters);
}

// --- second

SecondAnalyticsStandIn::SecondAnalyticsStandIn(const std::filesystem::path& dataDir,
                                               const WallClock& clock, DeviceJournal& journal,
                                               std::optional<std::chrono::milliseconds> readyDelay)
    : file_(dataDir / kFolder / "second.jsonl", clock),
      journal_(journal),
      readyDelay_(readyDelay) {}

void SecondAnalyticsStandIn::initialize(std::function<void(const std::string& status)> onAnswer) {
    journal_.call("analytics2", "initialize");
    {
        // Stored before the timer is set, so even a zero delay finds the callback in place.
        std::lock_guard lock(mutex_);
        onAnswer_ = std::move(onAnswer);
    }
    if (readyDelay_) pool_.postAfter(*readyDelay_, [this] { report(kAvailable); });
}

void SecondAnalyticsStandIn::report(const std::string& status) {
    // Answers come on the pool thread only; once ready, the service stays so.
    if (ready_.load()) return;
    // Set before the callback runs, so an event that the callback logs is already accepted.
    // Another status leaves the flag alone, and a later "available" can still switch the service
    // on.
    if (status == kAvailable) ready_ = true;
    std::function<void(const std::string&)> onAnswer;
    {
        // Copied out and called without the lock: a callback that calls initialize again would
        // otherwise deadlock on this mutex.
        std::lock_guard lock(mutex_);
        onAnswer = onAnswer_;
    }
    journal_.callback("analytics2", "onReady", status);
    if (onAnswer) onAnswer(status);
}

// If the delayed answer is still due, it later finds ready_ set and returns without a second
// callback.
void SecondAnalyticsStandIn::makeReady() {
    pool_.post([this] { report(kAvailable); });
    pool_.flush();
}

void SecondAnalyticsStandIn::makeUnavailable(const std::string& status) {
    pool_.post([this, status] { report(status); });
    pool_.flush();
}

void SecondAnalyticsStandIn::logEvent(const std::string& name, const EventParameters& parameters) {
    if (!ready_.load()) {
        journal_.record("analytics2", JournalKind::Note, "dropped", describe(name, parameters));
        return;
    }
    journal_.call("analytics2", "logEvent", describe(name, parameters));
    file_.write(name, parameters);
}

// --- attribution

AttributionStandIn::AttributionStandIn(const std::filesystem::path& dataDir, const WallClock& clock,
                                       DeviceJournal& journal, std::map<int, Secret> tokens)
    : file_(dataDir / kFolder / "attribution.jsonl", clock),
      journal_(journal),
      tokens_(std::move(tokens)) {}

void AttributionStandIn::trackEvent(const Secret& eventToken) {
    // Zero stands for no match, so a level 0 entry would be reported as unknown. If two levels
    // share a token, the highest wins, as the map is walked in ascending order.
    int milestone = 0;
    // Empty tokens are skipped, or an unset level would match an empty event token.
    for (const auto& [level, token] : tokens_)
        if (!token.empty() && token == eventToken) milestone = level;
    if (milestone == 0) {
        journal_.call("attribution", "trackEvent", "unknown token");
        log::warning("Attribution: an event token that no setting names was sent");
        file_.write("unknown", {});
        return;
    }
    journal_.call("attribution", "trackEvent", "milestone " + std::to_string(milestone));
    file_.write("milestone", {}, "level", milestone);
}

}  // namespace engine
