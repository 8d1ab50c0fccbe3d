#pragma once
// Idle lists: pieces a screen hides and keeps, to show again instead of making new ones. An entry
// may have died since it went idle (its part of the scene was destroyed), so taking skips those.

#include <vector>

#include "engine/core/handle.h"

namespace frame {

// The first live entry, taken off the list with the dead ones before it; none when none lives.
template <class T>
T* takeIdle(std::vector<engine::Handle<T>>& idle) {
    while (!idle.empty()) {
        T* entry = idle.front().get();
        idle.erase(idle.begin());
        if (entry) return entry;
    }
    return nullptr;
}

}  // namespace frame
