#pragma once
// What the device stand-ins have on screen, drawn with the engine's own widgets on a canvas above
// every other: the labelled test advert with its countdown and Close button, the test banner, the
// test-store confirmation with Buy and Cancel, and the toasts. While an advert or a confirmation
// shows it takes every touch, UI and collider alike, as the screen in front of the app would.
//
//   engine::Ui ui(engine);
//   engine::DeviceOverlay overlay(ui, device);  // after the Ui, destroyed before it and the device

#include <utility>  // engine/core/signal.h uses std::exchange without including it

#include "engine/core/handle.h"
#include "engine/core/signal.h"

namespace engine {

class DeviceServices;
class Object;
class Ui;

class DeviceOverlay {
public:
    static constexpr const char* kObjectName = "DeviceOverlay";
    // Above any canvas the games make.
    static constexpr int kSortingOrder = 30000;
    static constexpr const char* kStoreTitle = "Test store — no money is charged";
    // The last stretch of a toast's life in which it fades out.
    static constexpr float kToastFadeSeconds = 0.5f;

    // Builds the canvas object, kept across scene changes; it follows `services` every frame.
    DeviceOverlay(Ui& ui, DeviceServices& services);
    ~DeviceOverlay();
    DeviceOverlay(const DeviceOverlay&) = delete;
    DeviceOverlay& operator=(const DeviceOverlay&) = delete;

    // The canvas object; null once the engine has destroyed it (at quit).
    Object* root() const { return root_.get(); }

private:
    Handle<Object> root_;
    Connection sceneChanged_;
};

}  // namespace engine
