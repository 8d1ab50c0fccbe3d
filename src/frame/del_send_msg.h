#pragma once
// The parameterless change notifications of the app (the Connect and the Cross language): a list
// of callbacks that is replaced as a whole on every change, so a raise runs the list as it was
// when the raise began and a subscriber added meanwhile hears the next change.

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "frame/event_manager.h"

using DelSendMsg = Delegate<>;

class DelSendMsgEvent {
public:
    DelSendMsgEvent() : list_(std::make_shared<const List>()) {}

    void add(const DelSendMsg& callback) {
        update([&](List& list) { list.push_back(callback); });
    }
    // Removes the last occurrence, as unsubscribing a delegate does.
    void remove(const DelSendMsg& callback) {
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

    void raise() const {
        std::shared_ptr<const List> snapshot = list_.load();
        for (const DelSendMsg& callback : *snapshot) callback();
    }

private:
    using List = std::vector<DelSendMsg>;

    // Compare-and-swap until no other change came between the read and the write, so a
    // subscription is never lost.
    template <class Change>
    void update(Change change) {
        std::shared_ptr<const List> current = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            // Callbacks whose target has been destroyed are dropped on the way.
            std::erase_if(*next, [](const DelSendMsg& d) { return d.targetGone(); });
            change(*next);
            std::shared_ptr<const List> replacement = std::move(next);
            if (list_.compare_exchange_weak(current, replacement)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_;
};
