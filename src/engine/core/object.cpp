/*
 * Keeps the object tree, its active state and its cached world transforms consistent. Each object
 * owns its children, the world owns the roots, and parent_ is a plain back pointer. Setters change
 * local values and mark the subtree dirty; world matrices are rebuilt on the next read, parent
 * first. Changes of parent, order or active flag also tell the parent's driver, and the world runs
 * the enable or disable callbacks once the effective active state has flipped.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Callbacks depend on the effective state, not the flag: activating a child under an inactive
    // parent only records the flag, and its callbacks wait until the parent becomes active.
    const bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    updateActiveInHierarchy();
    notifyParentChildrenChanged();
    if (destroying_ || wasActive == activeInHierarchy_) return;
    if (activeInHierarchy_)
        world_->runEnable(this);
    else
        world_->runDisable(this);
}

void Object::updateActiveInHierarchy() {
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto& c : children_) c->updateActiveInHierarchy();
}

Object* Object::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

void Object::setParent(Object* parent, bool keepWorldPlacement) {
    // Moving an object under itself or one of its descendants would form a cycle, and the loops
    // that walk up parent_ would not end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(this))) return;
    if (destroying_ || (parent && parent->destroying_)) {
        log::warning("Cannot change the parent of '" + name_ + "' while it is being destroyed");
        return;
    }
    // Read before detaching, because these values are computed through the old parent chain.
    Vec3 worldPos = position();
    float worldRot = eulerZ();
    Vec3 worldScale = lossyScale();

    const bool wasActive = activeInHierarchy_;
    // Called again after the move: this call reaches the old parent's driver, the later one the
    // new parent's.
    notifyParentChildrenChanged();
    // Ownership passes through self to the end of the new list, so the object becomes the last
    // sibling.
    std::unique_ptr<Object> self = world_->detach(this);
    parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        world_->roots_.push_back(std::move(self));
    markTransformDirty();
    if (driver_) driver_->parentChanged();
    notifyParentChildrenChanged();

    if (keepWorldPlacement) {
        // Needs parent_ to be the new parent already, since the world values are converted back to
        // local ones through it.
        setPosition(worldPos);
        setEulerZ(worldRot);
        Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        // Undoes the new parent's scale per axis: world scale 6 under a parent scale of 2 gives
        // local 3. A parent axis of 0 has no inverse, so the local scale becomes 0 there.
        auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
        setLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }

    updateActiveInHierarchy();
    if (destroying_ || wasActive == activeInHierarchy_) return;
    if (activeInHierarchy_)
        world_->runEnable(this);
    else
        world_->runDisable(this);
}

int Object::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    int from = siblingIndex();
    if (from < 0) return;
    // The index means the place in the finished list, and out-of-range values go to the nearest
    // end. In A, B, C, moving A to 2 erases it to leave B, C, then inserts at 2 for B, C, A.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
    notifyParentChildrenChanged();
}

void Object::setAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    setSiblingIndex(static_cast<int>(list.size()) - 1);
}

bool Object::isChildOf(const Object* ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// Takes one path part per round: "Panel/Text" looks for Panel among the children, then Text among
// Panel's. An empty path gives this object, and a missing part gives null. Among siblings of the
// same name the first one not being destroyed is followed, with no return to try the others.
Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Object* next = nullptr;
        for (const auto& c : at->children_)
            if (!c->destroying_ && c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
    }
    return const_cast<Object*>(at);
}

Object* Object::findDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name && !c->destroying_) return c.get();
        if (Object* o = c->findDescendant(name)) return o;
    }
    return nullptr;
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

// --- transform ------------------------------------------------------------------------------

void Object::markTransformDirty() {
    // Reading a child cleans its ancestors first, so a dirty object has only dirty descendants.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (auto& c : children_) c->markTransformDirty();
}

void Object::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markTransformDirty();
    if (driver_) driver_->localPositionAssigned();
}

// Does not call the driver, which would otherwise answer its own update. An equal position returns
// early, so a driver that resolves on every read leaves the cached matrices valid.
void Object::setDrivenLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    markTransformDirty();
}

void Object::setLocalScale(Vec3 s) {
    localScale_ = s;
    markTransformDirty();
}

void Object::setLocalEulerZ(float degrees) {
    localEulerZ_ = degrees;
    markTransformDirty();
}

void Object::setLocalEulerAngles(Vec3 degrees) {
    localEulerX_ = degrees.x;
    localEulerY_ = degrees.y;
    localEulerZ_ = degrees.z;
    markTransformDirty();
}

Affine Object::localToWorld() const {
    // Must come before the dirty check: the driver may move the object and so mark the cache
    // stale.
    if (driver_) driver_->resolveTransform();
    if (worldDirty_) {
        Affine local = Affine::trs(localPosition_, localEulerAngles(), localScale_);
        // Applies the local map first, then the parent's. The recursive call brings a dirty
        // parent's cache up to date on the way.
        worldCache_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return worldCache_;
}

Vec3 Object::position() const {
    Affine m = localToWorld();
    return {m.tx, m.ty, m.tz};
}

void Object::setPosition(Vec3 world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

// Adds the z angles up the chain without wrapping, so 350 under a parent at 20 reads as 370. Turns
// about x and y and mirrored scales do not enter.
float Object::eulerZ() const {
    return parent_ ? parent_->eulerZ() + localEulerZ_ : localEulerZ_;
}

void Object::setEulerZ(float worldDegrees) {
    setLocalEulerZ(parent_ ? worldDegrees - parent_->eulerZ() : worldDegrees);
}

// Multiplies local scales axis by axis and ignores rotation, so under a rotated, unevenly scaled
// parent it differs from the stretch in localToWorld.
Vec3 Object::lossyScale() const {
    Vec3 s = localScale_;
    for (const Object* o = parent_; o; o = o->parent_)
        s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    return s;
}

void Object::attachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    // typeid on the dereferenced pointer yields the most derived class. The slot, the owner and
    // the place in components_ are all set before registration, so lookups made from there already
    // find the component.
    raw->typeSlot_ = componentTypeSlot(typeid(*raw));
    components_.push_back(std::move(c));
    world_->registerComponent(raw);
}

std::uint32_t Object::componentTypeSlot(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::uint32_t> slots;
    // Slots are dense: the first class seen gets 0, the second 1. A known class keeps its old
    // number because try_emplace then ignores next. componentAs uses the number as a vector index.
    const auto next = static_cast<std::uint32_t>(slots.size());
    return slots.try_emplace(std::type_index(type), next).first->second;
}

}  // namespace engine
