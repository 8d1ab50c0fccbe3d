#pragma once
// A button's handler bound to a component through its handle: a tap calls `fn` on the component
// while it lives and does nothing once it is gone, so no handler reaches a destroyed screen.
//
//   makeButton(close, bound(self, [](Shop& s) { s.Close(); }));
//   makeButton(close, bound(dialog, &SaleDialog::Close));

#include <functional>
#include <utility>

#include "engine/core/handle.h"

namespace frame::scenes {

template <typename T, typename Fn>
std::function<void()> bound(engine::Handle<T> target, Fn fn) {
    return [target, fn] {
        if (T* t = target.get()) std::invoke(fn, *t);
    };
}

template <typename T, typename Fn>
std::function<void()> bound(T* target, Fn fn) {
    return bound(engine::Handle<T>(target), std::move(fn));
}

}  // namespace frame::scenes
