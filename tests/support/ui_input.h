#pragma once
// Taps by what a player touches through a UI the test made itself: the centre of an object's
// rectangle on the screen, found by its path from a scene root ("Canvas/Home/Play"). A harness
// that brings up its own UI taps with h.tap("Canvas/Home/Play").
//
//   enginetest::tap(h, ui, "Canvas/Home/Play");

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "harness.h"

namespace enginetest {

// The screen point at the centre of the active object at `path`, or nullopt when there is none.
inline std::optional<engine::Vec2> screenPointOf(Harness& h, const engine::Ui& ui,
                                                 std::string_view path) {
    engine::Object* o = h.find(path);
    if (!o) return std::nullopt;
    return ui.screenPointOf(*o);
}

// A tap (press, then release a frame later) at the object's centre; whatever is drawn on top
// there gets it, as it would under a finger. Fails the test when no active object has the path.
inline bool tap(Harness& h, const engine::Ui& ui, std::string_view path) {
    auto point = screenPointOf(h, ui, path);
    if (!point) {
        ADD_FAILURE() << "nothing to tap at '" << path << "'";
        return false;
    }
    h.tapAt(*point);
    return true;
}

}  // namespace enginetest
