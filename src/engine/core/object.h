#pragma once
// A scene object: a named node with an active flag, a parent, ordered children, a transform and
// components. Sibling order is draw order and hit order. Objects are made and destroyed through
// their World; destruction is deferred to the end of the frame.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class World;

// Keeps an object's local position in step with other state: a UI rectangle places its object by
// anchors in the parent's rectangle. The object asks it before every read of the transform, so
// geometry resolves on read, and tells it when the position or the parent is set directly.
class TransformDriver {
public:
    // Brings the local position up to date (through Object::setDrivenLocalPosition).
    virtual void resolveTransform() = 0;
    // setLocalPosition (or setPosition) was called; the driver adopts the new position.
    virtual void localPositionAssigned() = 0;
    virtual void parentChanged() = 0;
    // A child was added, removed, reordered, activated or deactivated (layout groups rerun).
    virtual void childrenChanged() {}

protected:
    ~TransformDriver() = default;
};

class Object final : public Tracked {
public:
    ~Object();

    World& world() const { return *world_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // onEnable / onDisable of the affected components run inside this call.
    void setActive(bool active);
    // Destroy was called; the object still exists until the end of the frame.
    bool destroying() const { return destroying_; }

    // Hierarchy
    Object* parent() const { return parent_; }
    // Keeping the world placement (true) or the local values (false). nullptr makes a root of the
    // current scene.
    void setParent(Object* parent, bool keepWorldPlacement = true);
    std::size_t childCount() const { return children_.size(); }
    Object* child(std::size_t index) const;
    std::vector<Object*> children() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isChildOf(const Object* ancestor) const;
    // A child path relative to this object ("Panel/Text"), inactive children included.
    Object* find(std::string_view path) const;
    // First descendant (depth first) with the name, inactive ones included.
    Object* findDescendant(std::string_view name) const;
    // "Canvas/Panel/Text" from the scene root.
    std::string path() const;

    // Transform: local position (with z), scale (3-D) and rotation in degrees: about z, and for a
    // turn out of the screen's plane about x and y too.
    Vec3 localPosition() const {
        if (driver_) driver_->resolveTransform();
        return localPosition_;
    }
    void setLocalPosition(Vec3 p);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    float localEulerZ() const { return localEulerZ_; }
    void setLocalEulerZ(float degrees);
    Vec3 localEulerAngles() const { return {localEulerX_, localEulerY_, localEulerZ_}; }
    void setLocalEulerAngles(Vec3 degrees);
    Vec3 position() const;
    void setPosition(Vec3 world);
    float eulerZ() const;
    void setEulerZ(float worldDegrees);
    Vec3 lossyScale() const;
    Affine localToWorld() const;
    Affine worldToLocal() const { return localToWorld().inverse(); }
    Vec3 transformPoint(Vec3 local) const { return localToWorld().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().apply(world); }

    // At most one driver; null removes it. The driver must outlive its registration.
    void setTransformDriver(TransformDriver* driver) { driver_ = driver; }
    TransformDriver* transformDriver() const { return driver_; }
    // For the driver: a new local position that is not reported back to it.
    void setDrivenLocalPosition(Vec3 p);
    // The cached world placement of this object and its descendants is out of date.
    void markTransformDirty();

    // Components. addComponent runs awake (and onEnable when active) before it returns.
    template <typename T, typename... Args>
    T* addComponent(Args&&... args);
    template <typename T>
    T* getComponent() const;
    template <typename T>
    std::vector<T*> getComponents() const;
    // fn(T&) for each T in order, as getComponents would list them, without building the list.
    // fn must not add or remove components of this object.
    template <typename T, typename Fn>
    void forEachComponent(Fn&& fn) const;
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* getComponentInParent() const;
    std::size_t componentCount() const { return components_.size(); }
    Component* component(std::size_t i) const { return components_[i].get(); }

    // The template recipe this object was made from, so a live copy can be made the same way.
    const std::string& templatePath() const { return templatePath_; }
    // Survives scene changes (roots only).
    bool persistent() const { return persistent_; }

private:
    friend class World;
    Object(World& world, std::string name);

    void attachComponent(std::unique_ptr<Component> c);
    // A small number per most-derived component class, the same for every object.
    static std::uint32_t componentTypeSlot(const std::type_info& type);
    // c as a T, or null: dynamic_cast, asked once per component class and remembered.
    template <typename T>
    static T* componentAs(Component* c);
    void updateActiveInHierarchy();
    void notifyParentChildrenChanged() const {
        if (parent_ && parent_->driver_) parent_->driver_->childrenChanged();
    }

    World* world_;
    std::string name_;
    std::string tag_;
    std::string templatePath_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool persistent_ = false;
    Object* parent_ = nullptr;
    // Declared before the components, which may clear it while they are destroyed.
    TransformDriver* driver_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localEulerZ_ = 0;
    float localEulerX_ = 0;
    float localEulerY_ = 0;
    mutable Affine worldCache_{};
    mutable bool worldDirty_ = true;
};

// --- templates -----------------------------------------------------------------------------

template <typename T, typename... Args>
T* Object::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attachComponent(std::move(c));
    return raw;
}

// A dynamic_cast walks the class hierarchy comparing type names, and lookups run for every object
// in every raycast and layout pass, so the answer per component class is kept. Whether a class
// converts to T is fixed, and for a T derived from Component the static_cast from the one Component
// base lands where the dynamic_cast would; interfaces beside Component take the dynamic_cast on a
// hit. Scene objects live on the main thread, which is the only one to fill the tables.
template <typename T>
T* Object::componentAs(Component* c) {
    enum : std::uint8_t { kUnknown, kIsT, kNotT };
    static std::vector<std::uint8_t> known;  // by type slot
    const std::uint32_t slot = c->typeSlot_;
    if (slot >= known.size()) known.resize(slot + 1, kUnknown);
    const std::uint8_t k = known[slot];
    if (k == kNotT) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        if (k == kIsT) return static_cast<T*>(c);
    T* t = dynamic_cast<T*>(c);
    known[slot] = t ? kIsT : kNotT;
    return t;
}

template <typename T>
T* Object::getComponent() const {
    for (const auto& c : components_)
        if (c && !c->destroying_)
            if (T* t = componentAs<T>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> Object::getComponents() const {
    std::vector<T*> out;
    forEachComponent<T>([&](T& t) { out.push_back(&t); });
    return out;
}

template <typename T, typename Fn>
void Object::forEachComponent(Fn&& fn) const {
    for (const auto& c : components_)
        if (c && !c->destroying_)
            if (T* t = componentAs<T>(c.get())) fn(*t);
}

template <typename T>
T* Object::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& ch : children_)
        if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (const auto& ch : children_)
        for (T* t : ch->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <typename T>
T* Object::getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <typename T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

}  // namespace engine
