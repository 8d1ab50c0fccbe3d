#pragma once
// A free list of reusable elements for the UI effects, so rebuilding a mesh allocates nothing
// once the pool is warm. The pool owns every element it made; callers borrow them.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"

namespace UiEffect {

template <class T>
class UiEffectObjectPool {
public:
    using Action = std::function<void(T&)>;

    UiEffectObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : onGet_(std::move(actionOnGet)), onRelease_(std::move(actionOnRelease)) {}

    // Elements ever made by this pool.
    int countAll() const { return static_cast<int>(all_.size()); }
    int countInactive() const { return static_cast<int>(free_.size()); }

    T* Get() {
        T* element;
        if (free_.empty()) {
            all_.push_back(std::make_unique<T>());
            element = all_.back().get();
        } else {
            element = free_.back();
            free_.pop_back();
        }
        if (onGet_) onGet_(*element);
        return element;
    }

    // Giving back what was given back last would lend it twice later; that is refused.
    void Release(T* element) {
        if (!element) return;
        if (!free_.empty() && free_.back() == element) {
            engine::log::error(
                "Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (onRelease_) onRelease_(*element);
        free_.push_back(element);
    }

private:
    std::vector<std::unique_ptr<T>> all_;
    std::vector<T*> free_;
    Action onGet_;
    Action onRelease_;
};

}  // namespace UiEffect
