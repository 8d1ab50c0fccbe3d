/*
 * Maps typed values onto the preferences store. Each accessor reaches it through one helper that
 * throws std::logic_error without a running engine, instead of following a null pointer.
 */
#include "frame/state/keepsake_plus.h"

#include <stdexcept>

#include "engine/engine.h"

namespace {

engine::Preferences& prefs() {
    engine::Engine* e = engine::Engine::current();
    if (!e) throw std::logic_error("KeepsakePlus: the preferences store needs a running engine");
    return e->prefs();
}

}  // namespace

void KeepsakePlus::SetBool(const std::string& name, bool value) {
    prefs().setInt(name, value ? 1 : 0);
}

bool KeepsakePlus::GetBool(const std::string& name) {
    return prefs().getInt(name, 0) == 1;
}

bool KeepsakePlus::GetBool(const std::string& name, bool defaultValue) {
    engine::Preferences& p = prefs();
    // The key is tested separately because getInt's fallback of 0 looks the same as a stored
    // false.
    if (!p.hasKey(name)) return defaultValue;
    return p.getInt(name, 0) == 1;
}

void KeepsakePlus::SetTimeSeconds(const std::string& key, std::int64_t value) {
    prefs().setString(key, std::to_string(value));
}
