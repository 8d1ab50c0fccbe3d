/*
 * Owns the tree of objects and drives the life of their components: waking, enabling, starting,
 * updating and destroying them, and switching scenes. Objects are owned by their parent or by
 * roots_, while components_ is a flat list in registration order that the passes walk by index.
 * Awakes during a build, starts, destroys and scene changes are queued and carried out later, so
 * that callbacks don't pull objects from under the code that called them. advanceTime opens a
 * frame and processDestroys closes it.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::string where(const Component& c, const char* hook) {
    return std::string(c.typeName()) + "." + hook + " on '" + c.object().name() + "'";
}

}  // namespace

World::World(WallClock* clock) : clock_(clock ? clock : &systemClock_) {}

World::~World() {
    // Free the routines first: their frames may hold handles into the objects.
    scheduler_.clear();
    // The objects go without passing through destroyNow, so no onDisable or onDestroy is called
    // from here.
    roots_.clear();
}

void World::setClock(WallClock* clock) {
    clock_ = clock ? clock : &systemClock_;
}

// --- objects ----------------------------------------------------------------------------------

Object* World::createObject(std::string name, Object* parent) {
    std::unique_ptr<Object> o(new Object(*this, std::move(name)));
    Object* raw = o.get();
    raw->parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(o));
    } else {
        roots_.push_back(std::move(o));
    }
    raw->updateActiveInHierarchy();
    return raw;
}

std::size_t World::objectCount() const {
    std::vector<Object*> all;
    for (const auto& r : roots_) collectTree(r.get(), all);
    return all.size();
}

std::vector<Object*> World::roots() const {
    std::vector<Object*> out;
    for (const auto& r : roots_)
        if (!r->destroying_) out.push_back(r.get());
    return out;
}

void World::registerComponent(Component* c) {
    c->registryIndex_ = components_.size();
    components_.push_back(c);
    // While a recipe builds, components only queue up; the outermost BuildScope wakes them once
    // the whole tree stands.
    if (building_ > 0) {
        pendingAwake_.emplace_back(c);
        return;
    }
    if (c->object_->activeInHierarchy_) enableComponent(c);
}

void World::enableComponent(Component* c) {
    if (c->destroying_) return;
    // Awake runs once, even for a component whose enabled_ is false. The flag is set before the
    // call so that awake can't lead back into itself.
    if (!c->awoken_) {
        if (building_ > 0) return;  // the build's activation pass wakes it
        c->awoken_ = true;
        guarded([&] { return where(*c, "awake"); }, [&] { c->awake(); });
    }
    // Checked anew because awake may have disabled, hidden or destroyed the component.
    if (c->enabled_ && !c->live_ && !c->destroying_ && c->object_->activeInHierarchy_) {
        c->live_ = true;
        // Queued when it first goes live, so hidden components cost the start pass nothing.
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            pendingStarts_.emplace_back(c);
        }
        guarded([&] { return where(*c, "onEnable"); }, [&] { c->onEnable(); });
    }
}

std::vector<Handle<Object>> World::childHandles(const Object* o) {
    std::vector<Handle<Object>> out;
    out.reserve(o->children_.size());
    for (const auto& c : o->children_) out.emplace_back(c.get());
    return out;
}

void World::runEnable(Object* o) {
    if (!o->activeInHierarchy_ || o->destroying_) return;
    Handle<Object> self(o);
    // By index, since a callback may add components. After each one the handle is tested first: if
    // the object is gone, o may not be read.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
        enableComponent(o->components_[i].get());
        if (!self || !o->activeInHierarchy_) return;
    }
    // A callback may reorder or move the children: visit the ones there now, each once.
    for (const Handle<Object>& h : childHandles(o)) {
        if (Object* child = h.get()) runEnable(child);
        if (!self || !o->activeInHierarchy_) return;
    }
}

void World::runDisable(Object* o) {
    if (o->activeInHierarchy_) return;
    Handle<Object> self(o);
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (!c->live_) continue;
        // Cleared before the callback, so a nested pass doesn't disable the component twice. Its
        // routines end here, but its delayed calls go on while it is hidden; the destroy methods
        // cancel those.
        c->live_ = false;
        scheduler_.stopAll(*c);
        guarded([&] { return where(*c, "onDisable"); }, [&] { c->onDisable(); });
        // A callback may have shown the object again: the rest stay live.
        if (!self || o->activeInHierarchy_) return;
    }
    for (const Handle<Object>& h : childHandles(o)) {
        if (Object* child = h.get()) runDisable(child);
        if (!self || o->activeInHierarchy_) return;
    }
}

void World::destroy(Object* object, float delay) {
    if (!object || object->destroying_) return;
    if (delay > 0) {
        delayedDestroy_.push_back({Handle<Object>(object), time_.time + delay});
        return;
    }
    // Nothing is torn down before processDestroys. Queuing an object twice does no harm, as the
    // second handle is empty by then.
    pendingDestroy_.emplace_back(object);
}

void World::destroy(Component* component) {
    if (!component || component->destroying_) return;
    pendingComponentDestroy_.emplace_back(component);
}

void World::destroyChildren(Object* parent) {
    if (!parent) return;
    // destroy only queues, so the list isn't changed under the loop.
    for (const auto& c : parent->children_) destroy(c.get());
}

void World::dontDestroyOnLoad(Object* object) {
    if (!object) return;
    if (object->parent_) {
        log::warning("DontDestroyOnLoad only works for root objects: '" + object->name_ + "'");
        return;
    }
    object->persistent_ = true;
}

void World::collectTree(Object* o, std::vector<Object*>& out) const {
    // Parents first, then each child's subtree in order. The result of findWithTag and the
    // callback order of destroyNow rest on this.
    out.push_back(o);
    for (const auto& c : o->children_) collectTree(c.get(), out);
}

std::unique_ptr<Object> World::detach(Object* o) {
    auto& list = o->parent_ ? o->parent_->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == o) {
            std::unique_ptr<Object> owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void World::destroyNow(Object* o) {
    if (o->destroying_) return;
    std::vector<Object*> tree;
    collectTree(o, tree);
    // Callbacks may make objects under the dying tree (a toast shown from onDisable); they go
    // with it, so repeat until a pass finds nothing new.
    while (!tree.empty()) {
        // Marked across the whole tree before any callback, so runEnable, destroy and the name
        // lookups already treat these objects as gone.
        for (Object* t : tree) t->destroying_ = true;

        // Disable everything first, then the destroy callbacks, as the games expect: a listener
        // removed in onDisable is gone before any onDestroy looks.
        for (Object* t : tree) {
            // By index: a callback may add components to the object it is leaving.
            for (std::size_t i = 0; i < t->components_.size(); ++i) {
                Component* c = t->components_[i].get();
                if (!c->live_) continue;
                c->live_ = false;
                scheduler_.stopAll(*c);
                guarded([&] { return where(*c, "onDisable"); }, [&] { c->onDisable(); });
            }
        }
        for (Object* t : tree) {
            for (std::size_t i = 0; i < t->components_.size(); ++i) {
                Component* c = t->components_[i].get();
                c->destroying_ = true;
                if (c->awoken_)
                    guarded([&] { return where(*c, "onDestroy"); }, [&] { c->onDestroy(); });
                // Repeated after onDestroy, because that hook may itself have queued delayed
                // calls.
                scheduler_.stopAll(*c);
                scheduler_.cancelInvokes(*c);
                // Blanked, not erased: the other components' registryIndex_ must hold until
                // compactRegistry renumbers them.
                components_[c->registryIndex_] = nullptr;
                c->markDead();
            }
            t->markDead();
        }
        tree.clear();
        collectTree(o, tree);
        // Only objects made by the callbacks are left for the next round.
        std::erase_if(tree, [](const Object* t) { return t->destroying_; });
    }
    // The memory goes when owned leaves scope, after the last callback, so the hooks could still
    // reach parents and siblings.
    std::unique_ptr<Object> owned = detach(o);
}

void World::destroyComponentNow(Component* c) {
    if (c->destroying_) return;
    if (c->live_) {
        c->live_ = false;
        scheduler_.stopAll(*c);
        guarded([&] { return where(*c, "onDisable"); }, [&] { c->onDisable(); });
    }
    c->destroying_ = true;
    if (c->awoken_) guarded([&] { return where(*c, "onDestroy"); }, [&] { c->onDestroy(); });
    scheduler_.stopAll(*c);
    scheduler_.cancelInvokes(*c);
    components_[c->registryIndex_] = nullptr;
    c->markDead();
    auto& list = c->object_->components_;
    std::erase_if(list, [c](const auto& p) { return p.get() == c; });
}

void World::processDestroys() {
    inFrame_ = false;
    for (auto& d : delayedDestroy_) {
        // An object told at time 3 to go after 2 seconds is due at 5; the small margin absorbs
        // rounding in the summed time. Entries whose object died earlier have an empty handle and
        // are dropped below.
        if (d.object && time_.time + 1e-6 >= d.due) {
            pendingDestroy_.push_back(d.object);
            d.object.reset();
        }
    }
    std::erase_if(delayedDestroy_, [](const Timed& d) { return !d.object; });

    // Destroy callbacks may destroy more; keep going until nothing is left.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        // Taken into a local first, because the callbacks push onto the member queue; what they
        // add is handled later in this loop.
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& h : comps)
            if (Component* c = h.get()) destroyComponentNow(c);
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& h : objects)
            if (Object* o = h.get()) destroyNow(o);
    }
    compactRegistry();
}

void World::compactRegistry() {
    // Closes the gaps in place and keeps the order: A, null, B becomes A, B, with B's index going
    // from 2 to 1. It must not run while a pass walks components_ by index.
    std::size_t out = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (Component* c = components_[i]) {
            c->registryIndex_ = out;
            components_[out++] = c;
        }
    }
    components_.resize(out);
}

Object* World::findActiveByName(Object* o, std::string_view name) const {
    // A hidden object hides its whole subtree from the search.
    if (!o->activeInHierarchy_ || o->destroying_) return nullptr;
    if (o->name_ == name) return o;
    for (const auto& c : o->children_)
        if (Object* f = findActiveByName(c.get(), name)) return f;
    return nullptr;
}

Object* World::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (const auto& r : roots_)
            if (Object* f = findActiveByName(r.get(), nameOrPath)) return f;
        return nullptr;
    }
    // "/UI/Panel/Title" splits into root "UI" and rest "Panel/Title"; "UI/" has an empty rest and
    // means the root itself.
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    auto slash = nameOrPath.find('/');
    std::string_view rootName = nameOrPath.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (const auto& r : roots_) {
        if (r->destroying_ || r->name_ != rootName) continue;
        // Roots may share a name, so a miss or a hidden match moves on to the next one.
        Object* f = rest.empty() ? r.get() : r->find(rest);
        if (f && f->activeInHierarchy_) return f;
    }
    return nullptr;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> all, out;
    for (const auto& r : roots_) collectTree(r.get(), all);
    for (Object* o : all)
        if (o->tag_ == tag && o->activeInHierarchy_ && !o->destroying_) out.push_back(o);
    return out;
}

Object* World::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// --- scenes and templates -------------------------------------------------------------------

void World::registerScene(std::string name, SceneRecipe recipe) {
    scenes_[std::move(name)] = std::move(recipe);
}

bool World::hasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

bool World::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        log::error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    // A direct load overrides a held one, which would otherwise replace this name when it
    // activates.
    if (preload_) {
        preload_->dropped_ = true;
        preload_.reset();
    }
    pendingScene_ = name;
    return true;
}

std::shared_ptr<ScenePreload> World::preloadScene(const std::string& name) {
    // No building happens ahead of time: the result only tracks the request, and the recipe runs
    // in the switch. An unknown name yields a dropped preload rather than null.
    auto p = std::make_shared<ScenePreload>();
    p->name_ = name;
    p->requestedFrame_ = time_.frameCount;
    if (!hasScene(name)) {
        log::error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        p->dropped_ = true;
        return p;
    }
    if (preload_) preload_->dropped_ = true;
    preload_ = p;
    return p;
}

Connection World::onSceneChanged(std::function<void(const std::string&, const std::string&)> fn) {
    return sceneChanged_.connect(std::move(fn));
}

void World::processSceneSwitch() {
    // A held load finishes loading in the frame after it was asked for.
    if (preload_ && !preload_->done_ && time_.frameCount > preload_->requestedFrame_) {
        // Asked for in frame 10, it is done from frame 11 on and rests at 0.9 until
        // allowActivation_ lets it through.
        preload_->done_ = true;
        preload_->progress_ = 0.9f;
    }
    if (preload_ && preload_->done_ && preload_->allowActivation_) {
        pendingScene_ = preload_->name_;
        preload_->progress_ = 1;
        preload_.reset();
    }
    if (quitRequested_) pendingScene_.reset();
    if (!pendingScene_) return;
    std::string next = std::move(*pendingScene_);
    // Emptied before any user code runs, so that a load asked for by a destroy callback or the
    // recipe survives to the next call.
    pendingScene_.reset();

    std::string previous = sceneName_;
    for (const auto& r : roots_)
        if (!r->persistent_) pendingDestroy_.emplace_back(r.get());
    // The old objects are gone before the recipe runs, so its lookups can't hit them.
    processDestroys();

    sceneName_ = next;
    auto it = scenes_.find(next);
    {
        // The scope ends before the signal goes out, so listeners meet components that are already
        // awake. The lookup result is used unchecked because loadScene and preloadScene both turn
        // away unknown names.
        BuildScope scope(*this);
        guarded([&] { return "building scene '" + next + "'"; }, [&] { it->second(*this); });
    }
    sceneChanged_.emit(previous, sceneName_);
}

void World::registerTemplate(std::string path, TemplateRecipe recipe) {
    templates_[std::move(path)] = std::move(recipe);
}

bool World::hasTemplate(std::string_view path) const {
    return templates_.find(path) != templates_.end();
}

std::vector<std::string> World::sceneNames() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : scenes_) out.push_back(k);
    return out;
}

std::vector<std::string> World::templatePaths() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : templates_) out.push_back(k);
    return out;
}

Object* World::instantiate(const std::string& path, Object* parent) {
    auto it = templates_.find(path);
    if (it == templates_.end()) throw MissingTemplateError(path);
    Object* root = nullptr;
    {
        BuildScope scope(*this);
        root = it->second(*this, parent);
        if (!root) throw MissingTemplateError(path);
        // Set while the scope is open, so the path is in place when awake runs.
        root->templatePath_ = path;
    }
    return root;
}

Object* World::instantiateCopy(const Object& original, Object* parent) {
    if (original.templatePath_.empty())
        throw std::runtime_error("'" + original.name_ + "' was not made from a template");
    // Runs the recipe anew: changes made to the original since it was built don't carry over.
    return instantiate(original.templatePath_, parent);
}

World::BuildScope::BuildScope(World& w) : world_(w) {
    ++world_.building_;
}

World::BuildScope::~BuildScope() {
    // Nested builds, such as an instantiate inside a scene recipe, leave the waking to the
    // outermost scope.
    if (--world_.building_ > 0) return;
    // Wake what the recipe made, in the order it was made.
    auto made = std::move(world_.pendingAwake_);
    world_.pendingAwake_.clear();
    // building_ is zero by now, so what an awake creates can wake right away, and its own scopes
    // can fill pendingAwake_ without disturbing this list. Components on hidden objects are passed
    // over; runEnable wakes them when they are shown.
    for (auto& h : made) {
        Component* c = h.get();
        if (c && c->object_->activeInHierarchy_) world_.enableComponent(c);
    }
}

// --- frame passes ----------------------------------------------------------------------------

void World::advanceTime(float dt) {
    inFrame_ = true;
    time_.deltaTime = dt;
    time_.time += dt;
    ++time_.frameCount;
}

void World::runStarts() {
    auto pending = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& h : pending) {
        Component* c = h.get();
        if (!c || c->started_ || c->destroying_) continue;
        // Released before the live test, or a component hidden right now would never be queued
        // again.
        c->startQueued_ = false;
        if (!c->live_) continue;  // queued again when it next goes live
        c->started_ = true;
        guarded([&] { return where(*c, "start"); }, [&] { c->start(); });
    }
    // Components that went live during these starts are queued in pendingStarts_: next frame.
}

void World::runUpdates() {
    // Components registered during the pass lie beyond n and get no update in it.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->live_ || c->updateIsDefault_) continue;
        guarded([&] { return where(*c, "update"); }, [&] { c->update(); });
    }
}

void World::forEachLive(const std::function<void(Component&)>& fn) {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->live_) fn(*c);
}

void World::applicationPause(bool paused) {
    forEachLive([&](Component& c) {
        guarded([&] { return where(c, "onApplicationPause"); },
                [&] { c.onApplicationPause(paused); });
    });
}

void World::applicationFocus(bool focused) {
    forEachLive([&](Component& c) {
        guarded([&] { return where(c, "onApplicationFocus"); },
                [&] { c.onApplicationFocus(focused); });
    });
}

void World::quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    forEachLive([&](Component& c) {
        guarded([&] { return where(c, "onApplicationQuit"); }, [&] { c.onApplicationQuit(); });
    });
    // Takes every root, persistent_ ones included.
    for (const auto& r : roots_) pendingDestroy_.emplace_back(r.get());
    // Inside a frame the caller may be one of the components: they go at its end, as any destroy.
    if (!inFrame_) processDestroys();
}

}  // namespace engine
