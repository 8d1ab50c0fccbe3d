#pragma once
// Weak references to objects and components. The engine frees a destroyed thing at the end of
// the frame; any Handle to it then reads as none instead of dangling. Delayed calls, tweens and
// routines hold Handles for that reason.

#include <memory>
#include <type_traits>

namespace engine {

// The shared liveness cell of one object or component. It outlives its owner while handles exist.
struct Liveness {
    bool alive = true;
};

// Base of everything a Handle can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    const std::shared_ptr<Liveness>& liveness() const { return life_; }

protected:
    ~Tracked() { life_->alive = false; }
    void markDead() { life_->alive = false; }

private:
    std::shared_ptr<Liveness> life_ = std::make_shared<Liveness>();
};

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}                                      // NOLINT: reads like a pointer
    Handle(T* p) : ptr_(p), life_(p ? p->liveness() : nullptr) {}  // NOLINT

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : Handle(o.get()) {}  // NOLINT

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = Handle(); }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Liveness> life_;
};

}  // namespace engine
