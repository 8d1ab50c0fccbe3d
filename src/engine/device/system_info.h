#pragma once
// What the platform says about the phone outside the Android bridge: the system language, by the
// platform's English name ("English", "German", ...), and the SIM's region.

#include <string>

#include "engine/io/settings.h"

namespace engine {

class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    virtual std::string systemLanguage() = 0;
    // Upper-case region code ("US"); empty when the SIM tells none.
    virtual std::string simRegion() = 0;
};

// Reads a device profile that tests may change between calls.
class SystemInfoStandIn final : public SystemInfo {
public:
    explicit SystemInfoStandIn(const DeviceProfile& profile) : profile_(profile) {}
    std::string systemLanguage() override { return profile_.systemLanguage; }
    std::string simRegion() override { return profile_.simRegion; }

private:
    const DeviceProfile& profile_;
};

}  // namespace engine
