#pragma once
// The scene graph of one engine: objects and their components, the registered scene and template
// recipes, the loaded scene, game time, the wall clock, random numbers and the scheduler of
// routines and delayed calls. The frame loop drives it one pass at a time.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/signal.h"

namespace engine {

class World;

// Builds a scene's objects. Runs with activation held: awake and onEnable come after it returns.
using SceneRecipe = std::function<void(World&)>;
// Builds a template's root under `parent` and returns it.
using TemplateRecipe = std::function<Object*(World&, Object* parent)>;

// Instantiating a template path that no recipe is registered under.
class MissingTemplateError : public std::runtime_error {
public:
    explicit MissingTemplateError(const std::string& path)
        : std::runtime_error("The template '" + path + "' does not exist") {}
};

// A scene loaded in the background with its activation held until activate().
class ScenePreload {
public:
    const std::string& sceneName() const { return name_; }
    // 0.9 once loaded and held, as players' progress bars expect; 1 once activated.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool dropped() const { return dropped_; }
    // The scene replaces the current one at the end of the frame in which it has loaded.
    void activate() { allowActivation_ = true; }

private:
    friend class World;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool dropped_ = false;
    bool allowActivation_ = false;
    std::int64_t requestedFrame_ = 0;
};

class World {
public:
    explicit World(WallClock* clock = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- time and services
    const FrameTime& time() const { return time_; }
    WallClock& clock() const { return *clock_; }
    void setClock(WallClock* clock);
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }

    // --- objects
    Object* createObject(std::string name, Object* parent = nullptr);
    // Deferred to the end of the frame (or `delay` seconds of game time later).
    void destroy(Object* object, float delay = 0);
    void destroy(Component* component);
    void destroyChildren(Object* parent);
    void dontDestroyOnLoad(Object* object);
    // An active object by name, or by path from a root ("Canvas/Panel").
    Object* find(std::string_view nameOrPath) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    Object* findWithTag(std::string_view tag) const;
    template <typename T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    template <typename T>
    T* findObjectOfType(bool includeInactive = false) const;
    std::vector<Object*> roots() const;
    std::size_t objectCount() const;

    // --- scenes
    void registerScene(std::string name, SceneRecipe recipe);
    bool hasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;
    // Switches at the end of the frame; objects not marked to survive are destroyed. Drops a held
    // preload. False (and an error logged) when no scene has the name.
    bool loadScene(const std::string& name);
    std::shared_ptr<ScenePreload> preloadScene(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    [[nodiscard]] Connection onSceneChanged(
        std::function<void(const std::string& previous, const std::string& current)> fn);

    // --- templates
    void registerTemplate(std::string path, TemplateRecipe recipe);
    bool hasTemplate(std::string_view path) const;
    std::vector<std::string> templatePaths() const;
    // Throws MissingTemplateError for an unknown path.
    Object* instantiate(const std::string& path, Object* parent = nullptr);
    // A copy of a live object made by running the recipe it came from.
    Object* instantiateCopy(const Object& original, Object* parent = nullptr);

    // Holds awake and onEnable of everything made inside it until it ends, so a recipe can set
    // fields first, as scene data is set before a component wakes.
    class BuildScope {
    public:
        explicit BuildScope(World& w);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };
    bool building() const { return building_ > 0; }

    // --- the frame loop's passes, in the order Engine::step calls them
    void advanceTime(float dt);
    void runStarts();
    void runUpdates();
    void processDestroys();
    void processSceneSwitch();

    void applicationPause(bool paused);
    void applicationFocus(bool focused);
    // Quit callbacks, then every object is destroyed (persistent ones too).
    void quit();
    bool quitRequested() const { return quitRequested_; }

private:
    friend class Object;
    friend class Component;

    void registerComponent(Component* c);
    void compactRegistry();
    void enableComponent(Component* c);
    void runEnable(Object* o);
    void runDisable(Object* o);
    static std::vector<Handle<Object>> childHandles(const Object* o);
    void destroyNow(Object* o);
    void destroyComponentNow(Component* c);
    void collectTree(Object* o, std::vector<Object*>& out) const;
    void forEachLive(const std::function<void(Component&)>& fn);
    std::unique_ptr<Object> detach(Object* o);
    Object* findActiveByName(Object* o, std::string_view name) const;

    FrameTime time_;
    SystemClock systemClock_;
    WallClock* clock_;
    Random random_;
    Scheduler scheduler_{time_};

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Component*> components_;  // creation order; null where destroyed
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<Handle<Component>> pendingAwake_;
    std::vector<Handle<Object>> pendingDestroy_;
    std::vector<Handle<Component>> pendingComponentDestroy_;
    struct Timed {
        Handle<Object> object;
        double due;
    };
    std::vector<Timed> delayedDestroy_;
    int building_ = 0;

    std::map<std::string, SceneRecipe, std::less<>> scenes_;
    std::map<std::string, TemplateRecipe, std::less<>> templates_;
    std::string sceneName_;
    std::optional<std::string> pendingScene_;
    std::shared_ptr<ScenePreload> preload_;
    Signal<const std::string&, const std::string&> sceneChanged_;
    bool quitRequested_ = false;
    bool inFrame_ = false;  // from advanceTime to processDestroys
};

template <typename T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& r : roots_)
        for (T* t : r->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <typename T>
T* World::findObjectOfType(bool includeInactive) const {
    for (const auto& r : roots_)
        if (T* t = r->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace engine
