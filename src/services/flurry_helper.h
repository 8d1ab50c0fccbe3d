#pragma once
// Starts the primary analytics session when its scene object is made. The API key is the
// settings' secret: it goes to the service's start call and nowhere else.

#include <string>

#include "engine/core/component.h"
#include "engine/io/secret.h"

class FlurryHelper : public engine::Component {
    ENGINE_COMPONENT("FlurryHelper", "FlurryHelper")

public:
    // What a scene may set before the session starts.
    struct Setup {
        bool CrashReporting = true;
        bool LogEnabled = true;
        bool Messaging = true;
        int LogLevel = 2;  // verbose
    };

    FlurryHelper();
    explicit FlurryHelper(Setup setup);

    bool CrashReporting = true;
    bool LogEnabled = true;
    bool Messaging = true;
    int LogLevel = 2;

protected:
    void awake() override;

private:
    engine::Secret _androidApiKey;
    std::string _iOSApiKey;
};
