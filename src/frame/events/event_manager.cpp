/*
 * Keeps one map from event name to a typed list of callbacks, guarded by one mutex. The header's
 * templates pass type-erased steps to add and remove, which run them under the lock, while
 * TriggerEvent copies the slots under it and calls them after releasing it. List and copy share
 * the slots, so clearing a slot's live flag reaches a raise already under way.
 */
#include "frame/events/event_manager.h"

#include <algorithm>
#include <exception>
#include <map>
#include <stdexcept>

#include "engine/core/log.h"

namespace {

// The advert library raises "RewardShow" on its own thread, so the map is guarded; callbacks run
// outside the lock, which lets them add and remove listeners.
std::mutex& hubMutex() {
    // Built on first use, so code running during static initialisation can already lock it.
    static std::mutex m;
    return m;
}

std::map<std::string, std::unique_ptr<EventManager::ListBase>, std::less<>>& eventDictionary() {
    static std::map<std::string, std::unique_ptr<EventManager::ListBase>, std::less<>> d;
    return d;
}

class WrongCallbackType : public std::runtime_error {
public:
    WrongCallbackType()
        : std::runtime_error("the callbacks stored under the event take arguments") {}
};

}  // namespace

// The first callback under a name fixes the argument types of its list: `make` returns a list
// already holding the callback, and `append` returns false when the types differ. After a
// Delegate<int>, a Delegate<> under the same name is logged and not stored.
void EventManager::add(const std::string& evt, std::string_view typeName,
                       const std::function<bool(ListBase*)>& append,
                       const std::function<std::unique_ptr<ListBase>()>& make) {
    std::string storedType;
    {
        std::lock_guard lock(hubMutex());
        auto& d = eventDictionary();
        auto it = d.find(evt);
        if (it == d.end()) {
            d.emplace(evt, make());
            return;
        }
        if (append(it->second.get())) return;
        // Copied while locked, since another thread may erase the list before the message is
        // written.
        storedType = it->second->typeName();
    }
    engine::log::error("EventManager: a callback of type " + std::string(typeName) +
                       " cannot join the " + storedType + " callbacks of the event " + evt);
}

void EventManager::remove(const std::string& evt, const std::function<bool(ListBase*)>& erase) {
    std::lock_guard lock(hubMutex());
    auto& d = eventDictionary();
    auto it = d.find(evt);
    if (it == d.end()) return;
    // Dropping the empty list also frees the name for callbacks of another type.
    if (erase(it->second.get()) && it->second->size() == 0) d.erase(it);
}

std::size_t EventManager::ListenerCount(const std::string& evt) {
    std::lock_guard lock(hubMutex());
    auto& d = eventDictionary();
    auto it = d.find(evt);
    return it == d.end() ? 0 : it->second->size();
}

void EventManager::TriggerEvent(const std::string& eventName) {
    using L = List<>;
    // Shared ownership keeps each slot valid through the raise even if its list is erased
    // meanwhile.
    std::vector<std::shared_ptr<L::Slot>> snapshot;
    std::string storedType;
    {
        std::lock_guard lock(hubMutex());
        auto& d = eventDictionary();
        auto it = d.find(eventName);
        if (it == d.end()) return;
        storedType = it->second->typeName();
        if (auto* list = dynamic_cast<L*>(it->second.get())) {
            // A listener destroyed without removing its callback would be called on a dead
            // object; it is dropped instead.
            std::erase_if(list->slots, [](const auto& s) { return s->callback.targetGone(); });
            if (list->slots.empty()) {
                d.erase(it);
                return;
            }
            snapshot = list->slots;
        }
    }
    try {
        // An empty matching list has already returned above, so an empty snapshot means the stored
        // callbacks take arguments.
        if (snapshot.empty()) throw WrongCallbackType();
        // The flag is read just before each call: if the first callback removes the second, the
        // second is skipped.
        for (const auto& slot : snapshot)
            if (slot->live.load()) slot->callback();
    } catch (const std::exception& e) {
        // An exception from a callback lands here too, and the callbacks after it are not run.
        engine::log::info(std::string("error:") + e.what());
        engine::log::warning("事件类型转换无效，检查事件名是否正确:" + eventName + ":" +
                             storedType);
    } catch (...) {
        engine::log::info("error:unknown exception");
        engine::log::warning("事件类型转换无效，检查事件名是否正确:" + eventName + ":" +
                             storedType);
    }
}
