#pragma once
// A headless engine with the scripted device services polled in its services hook, and a
// component that writes down the pause and focus calls the app gets.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/device/device_services.h"
#include "harness.h"

namespace devicetest {

class FocusRecorder : public engine::Component {
    ENGINE_COMPONENT("FocusRecorder", "devicetest.FocusRecorder")

public:
    explicit FocusRecorder(std::vector<std::string>* calls) : calls_(calls) {}

protected:
    void onApplicationPause(bool p) override {
        calls_->push_back(p ? "pause(true)" : "pause(false)");
    }
    void onApplicationFocus(bool f) override {
        calls_->push_back(f ? "focus(true)" : "focus(false)");
    }

private:
    std::vector<std::string>* calls_;
};

struct DeviceFixture {
    explicit DeviceFixture(engine::Settings settings = {})
        : harness({.device = true, .deviceSettings = std::move(settings)}) {
        start();
    }

    // A new engine and new services on the same data folder, as a restart of the app.
    void restart() {
        harness.restart();
        start();
    }

    engine::DeviceJournal& journal() { return device->journal(); }

    enginetest::Harness harness;
    // The harness's services of the current run.
    engine::DeviceServices* device = nullptr;
    std::vector<std::string> focusCalls;

private:
    void start() {
        device = &harness.device();
        harness.world().createObject("Focus")->addComponent<FocusRecorder>(&focusCalls);
    }
};

inline const std::vector<std::string> kRoundTrip = {"pause(true)", "focus(false)", "pause(false)",
                                                    "focus(true)"};

}  // namespace devicetest
