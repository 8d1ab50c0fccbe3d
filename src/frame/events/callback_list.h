#pragma once
// A list of callbacks with arguments, replaced as a whole on every change (compare-and-swap), so a
// subscription made from another thread is never lost and a raise runs the list as it was when
// the raise began. Callbacks whose component is gone are dropped.

#include <atomic>
#include <iterator>
#include <memory>
#include <vector>

#include "frame/events/event_manager.h"

template <typename... Args>
class CallbackList {
public:
    using Callback = Delegate<Args...>;

    CallbackList() : list_(std::make_shared<const List>()) {}

    void add(const Callback& callback) {
        update([&](List& list) { list.push_back(callback); });
    }
    // Removes the last occurrence, as unsubscribing a delegate does.
    void remove(const Callback& callback) {
        update([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (*it == callback) {
                    list.erase(std::next(it).base());
                    return;
                }
            }
        });
    }
    bool hasSubscribers() const { return !list_.load()->empty(); }
    std::size_t size() const { return list_.load()->size(); }
    void clear() { list_.store(std::make_shared<const List>()); }

    void raise(Args... args) const {
        std::shared_ptr<const List> snapshot = list_.load();
        for (const Callback& callback : *snapshot) callback(args...);
    }

private:
    using List = std::vector<Callback>;

    template <class Change>
    void update(Change change) {
        std::shared_ptr<const List> current = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            std::erase_if(*next, [](const Callback& d) { return d.targetGone(); });
            change(*next);
            std::shared_ptr<const List> replacement = std::move(next);
            if (list_.compare_exchange_weak(current, replacement)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_;
};
