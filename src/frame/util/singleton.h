#pragma once
// Find-or-create singleton bases for scene components: `Singleton` (Search), and
// `kxUtil::vx_Singleton` and `kxUtil::vx_SingletonMono` (Cross). Each derived type T has one
// instance, found among the active objects or made on first use on an object named
// "(singleton) <full type name>" that survives scene changes. The two guarded bases answer none
// once the app is quitting, so nothing is made again while everything is being torn down.
//
// A derived class names itself with ENGINE_COMPONENT and sets itself up in Init(); one that
// overrides awake() or onDestroy() calls the base's.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace frame::detail {

// The quit guard of one type. It belongs to the engine run that raised it: a later engine (a
// restart, the next test) starts unguarded.
class QuitGuard {
public:
    void raise(const engine::World& world);
    bool raised() const;

private:
    const engine::World* world_ = nullptr;
    bool atQuit_ = false;
};

// The world of the running engine; null (with an error logged) when there is none.
engine::World* currentWorld();

struct SingletonStyle {
    std::string_view prefix;  // "[Singleton]" or "[vx_Singleton]"
    bool guarded;             // quit guard, and information lines
};

template <typename T>
struct SingletonState {
    inline static engine::Handle<T> instance;
    inline static std::recursive_mutex lock;
    inline static QuitGuard quit;
};

template <typename T>
T* singletonInstance(SingletonStyle style) {
    using State = SingletonState<T>;
    const std::string fullName(T::kFullTypeName);
    // Read before the lock, as the callers expect of a guard.
    if (style.guarded && State::quit.raised()) {
        engine::log::warning(std::string(style.prefix) + " Instance '" + fullName +
                             "' already destroyed on application quit. Won't create again - "
                             "returning null.");
        return nullptr;
    }
    std::lock_guard lock(State::lock);
    if (T* live = State::instance.get()) return live;
    engine::World* world = currentWorld();
    if (!world) return nullptr;
    // The guarded bases make nothing while everything is being torn down (their callers expect
    // none then); the unguarded one makes a fresh instance, as its callers never expect none.
    if (style.guarded && world->quitRequested()) return nullptr;

    std::vector<T*> found = world->findObjectsOfType<T>();
    State::instance = found.empty() ? nullptr : found.front();
    if (found.size() > 1) {
        engine::log::error(std::string(style.prefix) +
                           " Something went really wrong  - there should never be more than 1 "
                           "singleton! Reopening the scene might fix it.");
        return State::instance.get();
    }
    if (found.empty()) {
        engine::Object* object = world->createObject("(singleton) " + fullName);
        // The component's creation step, and so Init, runs inside addComponent.
        T* made = object->template addComponent<T>();
        State::instance = made;
        world->dontDestroyOnLoad(object);
        if (style.guarded)
            engine::log::info(std::string(style.prefix) + " An instance of " + fullName +
                              " is needed in the scene, so '" + object->name() +
                              "' was created with DontDestroyOnLoad.");
    } else if (style.guarded) {
        engine::log::info(std::string(style.prefix) +
                          " Using instance already created: " + found.front()->object().name());
    }
    return State::instance.get();
}

// The Cross bases' waking step: a copy made while an instance lives removes itself; the first
// one initialises and survives scene changes.
template <typename T, typename InitFn>
void wakeSingleton(engine::Component& self, InitFn init) {
    if (T* live = SingletonState<T>::instance.get();
        live && live != static_cast<engine::Component*>(&self))
        self.world().destroy(&self.object());
    else
        init();
    self.world().dontDestroyOnLoad(&self.object());
}

}  // namespace frame::detail

// Search's base: Init returns the instance to register.
template <typename T>
class Singleton : public engine::Component {
public:
    static T* Instance() { return frame::detail::singletonInstance<T>(kStyle); }
    static bool applicationIsQuitting() { return State::quit.raised(); }

protected:
    virtual T* Init() = 0;

    void awake() override {
        if (T* live = State::instance.get(); live && live != static_cast<engine::Component*>(this))
            world().destroy(&object());
        else
            State::instance = Init();
        world().dontDestroyOnLoad(&object());
    }
    void onDestroy() override {
        // Only the registered instance going, or the app quitting, closes the door: a removed
        // duplicate must not.
        if (world().quitRequested() ||
            State::instance.get() == static_cast<engine::Component*>(this))
            State::quit.raise(world());
    }

private:
    using State = frame::detail::SingletonState<T>;
    static constexpr frame::detail::SingletonStyle kStyle{"[Singleton]", true};
};

namespace kxUtil {

// The Cross models' base: no quit guard, silent; after its object is gone the next Instance
// finds or makes a new one.
template <typename T>
class vx_Singleton : public engine::Component {
public:
    static T* Instance() { return frame::detail::singletonInstance<T>(kStyle); }

protected:
    virtual void Init() {}

    void awake() override {
        frame::detail::wakeSingleton<T>(*this, [this] { Init(); });
    }

private:
    using State = frame::detail::SingletonState<T>;
    static constexpr frame::detail::SingletonStyle kStyle{"[Singleton]", false};
};

// The Cross reader's and dialog manager's base: like vx_Singleton, with the quit guard and the
// information lines.
template <typename T>
class vx_SingletonMono : public engine::Component {
public:
    static T* Instance() { return frame::detail::singletonInstance<T>(kStyle); }
    static bool applicationIsQuitting() { return State::quit.raised(); }

protected:
    virtual void Init() {}

    void awake() override {
        frame::detail::wakeSingleton<T>(*this, [this] { Init(); });
    }
    void onDestroy() override {
        engine::log::info(std::string(T::kTypeName) + "onDestory");
        if (world().quitRequested() ||
            State::instance.get() == static_cast<engine::Component*>(this))
            State::quit.raise(world());
    }

private:
    using State = frame::detail::SingletonState<T>;
    static constexpr frame::detail::SingletonStyle kStyle{"[vx_Singleton]", true};
};

}  // namespace kxUtil
