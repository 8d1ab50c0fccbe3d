#pragma once
// A widget's callback list (a button's click, a toggle's change). Scene recipes bind persistent
// listeners; game code adds and removes listeners at run time. removeAllListeners drops only the
// run-time ones, so a recipe's bindings survive it.

#include <functional>
#include <vector>

namespace engine {

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // The id removes it again.
    int addListener(Listener fn) { return add(std::move(fn), false); }
    int addPersistentListener(Listener fn) { return add(std::move(fn), true); }
    void removeListener(int id) {
        std::erase_if(slots_, [id](const Slot& s) { return s.id == id; });
    }
    void removeAllListeners() {
        std::erase_if(slots_, [](const Slot& s) { return !s.persistent; });
    }
    std::size_t listenerCount() const { return slots_.size(); }

    // Persistent listeners first, then the others, each in the order added. Listeners added
    // during the call wait for the next one; removed ones are skipped.
    void invoke(Args... args) {
        std::vector<int> order;
        for (bool persistent : {true, false})
            for (const Slot& s : slots_)
                if (s.persistent == persistent) order.push_back(s.id);
        for (int id : order)
            for (const Slot& s : slots_)
                if (s.id == id) {
                    Listener fn = s.fn;  // the listener may remove itself
                    fn(args...);
                    break;
                }
    }

private:
    struct Slot {
        int id;
        bool persistent;
        Listener fn;
    };
    int add(Listener fn, bool persistent) {
        slots_.push_back({++lastId_, persistent, std::move(fn)});
        return lastId_;
    }
    std::vector<Slot> slots_;
    int lastId_ = 0;
};

}  // namespace engine
