#pragma once
// The app-wide hub of events named by text: screens listen for the advert service's events
// ("RewardFinish", "RewardLoadSuccess", "RewardShow") without holding the advert service.

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/handle.h"

// A callback bound to an object and a method. Two delegates made separately from the same object
// and method compare equal, which is how a listener removes what it added. A delegate bound to a
// component (or anything else the engine tracks) stops running once that target is destroyed.
template <typename... Args>
class Delegate {
public:
    Delegate() = default;

    template <typename C>
    Delegate(C* target, void (C::*method)(Args...))
        : fn_([target, method](Args... a) { (target->*method)(a...); }) {
        bind(target, method);
    }
    template <typename C>
    Delegate(const C* target, void (C::*method)(Args...) const)
        : fn_([target, method](Args... a) { (target->*method)(a...); }) {
        bind(target, method);
    }
    // A free function: its address is its identity.
    explicit Delegate(void (*fn)(Args...)) : fn_(fn) { bind<void>(nullptr, fn); }

    explicit operator bool() const { return bool(fn_); }
    // The target was tracked and has been destroyed.
    bool targetGone() const { return life_ && !life_->alive; }
    void operator()(Args... args) const {
        if (fn_ && !targetGone()) fn_(args...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.target_ == b.target_ && a.methodType_ && b.methodType_ &&
               *a.methodType_ == *b.methodType_ && a.method_ == b.method_;
    }

    // The name the hub's warnings give this kind of callback.
    static std::string typeName() {
        if constexpr (sizeof...(Args) == 0)
            return "Action";
        else
            return "Action`" + std::to_string(sizeof...(Args));
    }

private:
    template <typename C, typename M>
    void bind(const C* target, M method) {
        static_assert(sizeof(M) <= sizeof(method_), "method identity does not fit");
        target_ = static_cast<const void*>(target);
        methodType_ = &typeid(M);
        std::memcpy(method_.data(), &method, sizeof(M));
        if constexpr (std::is_base_of_v<engine::Tracked, C>)
            if (target) life_ = target->liveness();
    }

    std::function<void(Args...)> fn_;
    const void* target_ = nullptr;
    const std::type_info* methodType_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    std::shared_ptr<engine::Liveness> life_;
};

using EventCallback = Delegate<>;

class EventManager {
public:
    // Appends the callback under the name (a callback added twice runs twice).
    template <typename... Args>
    static void StartListening(const std::string& evt, const Delegate<Args...>& callback);
    // Removes the last occurrence of the callback; the name goes when its list is empty.
    template <typename... Args>
    static void StopListening(const std::string& evt, const Delegate<Args...>& callback);
    // Runs the callbacks stored under the name in the order they were added, on the calling
    // thread. A callback added meanwhile runs from the next raising on; one removed meanwhile is
    // skipped.
    static void TriggerEvent(const std::string& eventName);

    // Callbacks stored under the name; 0 when the name is absent.
    static std::size_t ListenerCount(const std::string& evt);

    // --- the stored value of one name: one list of callbacks of one type
    struct ListBase {
        virtual ~ListBase() = default;
        virtual std::string typeName() const = 0;
        virtual std::size_t size() const = 0;
    };
    template <typename... Args>
    struct List final : ListBase {
        struct Slot {
            explicit Slot(Delegate<Args...> d) : callback(std::move(d)) {}
            Delegate<Args...> callback;
            std::atomic<bool> live{true};  // read by a raising that may run on another thread
        };
        std::vector<std::shared_ptr<Slot>> slots;
        std::string typeName() const override { return Delegate<Args...>::typeName(); }
        std::size_t size() const override { return slots.size(); }
    };

private:
    static void add(const std::string& evt, std::string_view typeName,
                    const std::function<bool(ListBase*)>& append,
                    const std::function<std::unique_ptr<ListBase>()>& make);
    static void remove(const std::string& evt, const std::function<bool(ListBase*)>& erase);
};

template <typename... Args>
void EventManager::StartListening(const std::string& evt, const Delegate<Args...>& callback) {
    using L = List<Args...>;
    add(
        evt, Delegate<Args...>::typeName(),
        [&](ListBase* stored) {
            auto* list = dynamic_cast<L*>(stored);
            if (!list) return false;
            list->slots.push_back(std::make_shared<typename L::Slot>(callback));
            return true;
        },
        [&]() -> std::unique_ptr<ListBase> {
            auto list = std::make_unique<L>();
            list->slots.push_back(std::make_shared<typename L::Slot>(callback));
            return list;
        });
}

template <typename... Args>
void EventManager::StopListening(const std::string& evt, const Delegate<Args...>& callback) {
    remove(evt, [&](ListBase* stored) {
        auto* list = dynamic_cast<List<Args...>*>(stored);
        if (!list) return false;
        for (auto it = list->slots.rbegin(); it != list->slots.rend(); ++it) {
            if ((*it)->callback == callback) {
                (*it)->live = false;
                list->slots.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    });
}
