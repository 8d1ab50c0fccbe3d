#pragma once
// A callback list whose connections disconnect themselves when they go out of scope, so a dead
// listener is never called.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/guard.h"

namespace engine {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& o) noexcept : disconnect_(std::exchange(o.disconnect_, {})) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            disconnect();
            disconnect_ = std::exchange(o.disconnect_, {});
        }
        return *this;
    }
    ~Connection() { disconnect(); }
    void disconnect() {
        if (auto d = std::exchange(disconnect_, {})) d();
    }
    bool connected() const { return bool(disconnect_); }

private:
    std::function<void()> disconnect_;
};

template <typename... Args>
class Signal {
public:
    [[nodiscard]] Connection connect(std::function<void(Args...)> fn) {
        auto slot = std::make_shared<Slot>(Slot{std::move(fn), true});
        slots_->push_back(slot);
        std::weak_ptr<std::vector<std::shared_ptr<Slot>>> list = slots_;
        return Connection([list, slot] {
            slot->live = false;
            if (auto l = list.lock()) std::erase(*l, slot);
        });
    }

    // Listeners added during the call are not called; removed ones are skipped.
    void emit(Args... args) const { emitAs("a signal listener", args...); }
    // The same, naming the listeners in the log line of one that throws.
    void emitAs(const char* what, Args... args) const {
        auto snapshot = *slots_;
        for (const auto& s : snapshot)
            if (s->live) guarded([what] { return std::string(what); }, [&] { s->fn(args...); });
    }
    std::size_t size() const { return slots_->size(); }

private:
    struct Slot {
        std::function<void(Args...)> fn;
        bool live;
    };
    std::shared_ptr<std::vector<std::shared_ptr<Slot>>> slots_ =
        std::make_shared<std::vector<std::shared_ptr<Slot>>>();
};

}  // namespace engine
