#pragma once
// The phone services the games' static helpers talk to. The program (or a test) registers its
// engine::DeviceServices for as long as they live; with none registered the helpers behave as off
// a phone.

#include "engine/device/device_services.h"

namespace frame {

class DeviceLink {
public:
    // Registers the services until this link ends; the one registered before comes back then.
    explicit DeviceLink(engine::DeviceServices& services);
    ~DeviceLink();
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

    // The registered services; null when none are.
    static engine::DeviceServices* current();
    // The Android runtime of the registered services; null when none are.
    static engine::AndroidRuntime* android();

private:
    engine::DeviceServices* previous_;
};

}  // namespace frame
