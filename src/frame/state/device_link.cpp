#include "frame/state/device_link.h"

#include <atomic>

namespace frame {

namespace {
// Atomic: advert and analytics callbacks read it from their own threads.
std::atomic<engine::DeviceServices*> g_services{nullptr};
}  // namespace

DeviceLink::DeviceLink(engine::DeviceServices& services)
    : previous_(g_services.exchange(&services)) {}

DeviceLink::~DeviceLink() {
    g_services.store(previous_);
}

engine::DeviceServices* DeviceLink::current() {
    return g_services.load();
}

engine::AndroidRuntime* DeviceLink::android() {
    engine::DeviceServices* s = g_services.load();
    return s ? &s->android() : nullptr;
}

}  // namespace frame
