/*
 * Takes the session switches and the primary API key at construction, then starts the analytics
 * session with them in awake.
 */
#include "services/flurry_helper.h"

#include "engine/engine.h"
#include "frame/state/device_link.h"

FlurryHelper::FlurryHelper() : FlurryHelper(Setup{}) {}

FlurryHelper::FlurryHelper(Setup setup)
    : CrashReporting(setup.CrashReporting),
      LogEnabled(setup.LogEnabled),
      Messaging(setup.Messaging),
      LogLevel(setup.LogLevel) {
    // Without a current engine the key keeps its default-constructed value.
    if (engine::Engine* engine = engine::Engine::current())
        _androidApiKey = engine->settings().analytics.primaryApiKey;
}

void FlurryHelper::awake() {
    engine::DeviceServices* device = frame::DeviceLink::current();
    // With no device link no session starts, and nothing here tries again later.
    if (!device) return;
    engine::AnalyticsSessionOptions options;
    options.crashReporting = CrashReporting;
    options.logEnabled = LogEnabled;
    options.logLevel = LogLevel;
    options.messaging = Messaging;
    device->analytics().startSession(options, _androidApiKey);
}
