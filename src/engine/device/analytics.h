#pragma once
// The three outside services the games report to: the primary analytics service (named events
// with text parameters), a second analytics service that is ready only some time after start, and
// the attribution service (milestones by event token).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/secret.h"

namespace engine {

// Parameters in the order the caller gives them.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsSessionOptions {
    bool crashReporting = true;
    bool logEnabled = true;
    int logLevel = 2;  // verbose
    bool messaging = true;
};

class PrimaryAnalytics {
public:
    virtual ~PrimaryAnalytics() = default;
    virtual void startSession(const AnalyticsSessionOptions& options, const Secret& apiKey) = 0;
    virtual void logEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
};

class SecondAnalytics {
public:
    virtual ~SecondAnalytics() = default;
    // The dependency check's answer comes later, on a pool thread of the service: its status,
    // "available" when the service is ready. `onAnswer` may only set a flag or log.
    static constexpr const char* kAvailable = "available";
    virtual void initialize(std::function<void(const std::string& status)> onAnswer) = 0;
    // Dropped, without queueing, while the service is not ready.
    virtual void logEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void trackEvent(const Secret& eventToken) = 0;
};

}  // namespace engine
