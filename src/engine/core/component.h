#pragma once
// Base of every behaviour attached to a scene object. The engine calls the lifecycle hooks in a
// fixed order: awake (inside instantiate or addComponent), onEnable (inside the activating call),
// start (before the first update), update every frame, onDisable, onDestroy.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
class World;

class Component : public Tracked {
public:
    virtual ~Component();

    // Short and full type names are data in several places (template keys, log tags, object names).
    virtual std::string_view typeName() const = 0;
    virtual std::string_view fullTypeName() const = 0;

    Object& object() const { return *object_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <typename T>
    T* getComponent() const;

    // Routines run on this component: the first step runs at once. They stop when this component is
    // disabled, its object deactivated, or either destroyed. Starting on an inactive owner fails.
    RoutineHandle startRoutine(Routine routine, std::string name = {});
    void stopRoutine(const RoutineHandle& handle);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();

    // Delayed calls keep running while the owner is inactive and end with its destruction.
    void invoke(std::string key, float delay, std::function<void()> fn);
    void invokeRepeating(std::string key, float delay, float interval, std::function<void()> fn);
    void cancelInvoke(std::string_view key);
    void cancelInvoke();
    bool isInvoking(std::string_view key) const;

protected:
    Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // Components that keep this default are dropped from the per-frame pass after one call.
    // Overrides must not call it.
    virtual void update() { updateIsDefault_ = true; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class Object;
    friend class World;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // onEnable delivered and no onDisable since
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    bool updateIsDefault_ = false;
    std::size_t registryIndex_ = 0;
    // Names the most-derived class for Object's component lookups.
    std::uint32_t typeSlot_ = 0;
};

}  // namespace engine

// Names a component class: ENGINE_COMPONENT("vx_Dialog", "quillMoor.UI.dialog.vx_Dialog").
#define ENGINE_COMPONENT(ShortName, FullName)                   \
public:                                                         \
    static constexpr std::string_view kTypeName = ShortName;    \
    static constexpr std::string_view kFullTypeName = FullName; \
    std::string_view typeName() const override {                \
        return kTypeName;                                       \
    }                                                           \
    std::string_view fullTypeName() const override {            \
        return kFullTypeName;                                   \
    }                                                           \
                                                                \
private:
