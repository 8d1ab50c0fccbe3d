#pragma once
// A component that writes every lifecycle call it gets into a shared journal, so tests can check
// the order of callbacks across several components.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
    ENGINE_COMPONENT("Recorder", "enginetest.Recorder")

public:
    Recorder(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    std::function<void()> onAwake, onStart, onUpdate, onEnabled, onDisabled, onDestroyed;

    using engine::Component::startRoutine;

protected:
    void awake() override { note("awake", onAwake); }
    void onEnable() override { note("onEnable", onEnabled); }
    void start() override { note("start", onStart); }
    void update() override { note("update", onUpdate); }
    void onDisable() override { note("onDisable", onDisabled); }
    void onDestroy() override { note("onDestroy", onDestroyed); }
    void onApplicationPause(bool p) override {
        journal_->push_back(label_ + ".pause" + (p ? "1" : "0"));
    }
    void onApplicationFocus(bool f) override {
        journal_->push_back(label_ + ".focus" + (f ? "1" : "0"));
    }
    void onApplicationQuit() override { journal_->push_back(label_ + ".quit"); }

private:
    void note(const char* hook, const std::function<void()>& extra) {
        journal_->push_back(label_ + "." + hook);
        if (extra) extra();
    }
    Journal* journal_;
    std::string label_;
};

// A component with no per-frame work.
class Plain : public engine::Component {
    ENGINE_COMPONENT("Plain", "enginetest.Plain")
};

// Drives a World through the frame passes the way the engine's frame loop does.
inline void frame(engine::World& w, float dt = 1.f / 60) {
    w.advanceTime(dt);
    w.runStarts();
    w.runUpdates();
    w.scheduler().runRoutines();
    w.scheduler().runDelayedCalls();
    w.scheduler().runEndOfFrame();
    w.processDestroys();
    w.processSceneSwitch();
}

inline Journal without(const Journal& j, const std::string& needle) {
    Journal out;
    for (const auto& s : j)
        if (s.find(needle) == std::string::npos) out.push_back(s);
    return out;
}

}  // namespace enginetest
