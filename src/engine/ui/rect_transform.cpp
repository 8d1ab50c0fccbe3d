/*
 * Setters store anchors, pivot, anchored position and size delta, then mark the rectangle stale;
 * the geometry is worked out later, on a read. resolve goes from the parent down: the parent
 * first, then its layout group, then this rectangle, its size fitter and the driven local
 * position. Stale marks run down to descendants so that none keeps an old result, while
 * staleBelow_ runs up so that ancestors know of work beneath them. A changed rectangle raises
 * sizeVersion_ and marks the children again.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {

namespace {
Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

LayoutGroup* enabledGroup(const Object& o) {
    auto* g = o.getComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}
}  // namespace

RectTransform::~RectTransform() {
    // The object must not keep a pointer to a destroyed driver, but a different driver installed
    // since then is left in place.
    if (bound_ && object().transformDriver() == this) object().setTransformDriver(nullptr);
}

RectTransform& RectTransform::of(Object& object) {
    auto* rt = object.getComponent<RectTransform>();
    if (!rt) rt = object.addComponent<RectTransform>();
    rt->bind();
    return *rt;
}

void RectTransform::awake() {
    bind();
}

void RectTransform::onDestroy() {
    // The parent's group has one child fewer and must close the gap.
    if (Object* p = object().parent())
        if (LayoutGroup* g = enabledGroup(*p)) g->setDirty();
}

void RectTransform::bind() {
    // Both of() and awake() come here, as does every setter that changes something, so repeats
    // must cost nothing.
    if (bound_) return;
    bound_ = true;
    object().setTransformDriver(this);
    stale_ = false;  // so markStale reaches the descendants
    markStale();
    if (Object* p = object().parent())
        if (LayoutGroup* g = enabledGroup(*p)) g->setDirty();
}

Vec3 RectTransform::anchoredPosition3D() const {
    return {anchoredPosition_.x, anchoredPosition_.y, object().localPosition().z};
}

Vec2 RectTransform::offsetMax() const {
    // With position 10, size delta 100 and pivot 0.5 this gives 10 + 50 = 60, and offsetMin gives
    // -40.
    return anchoredPosition_ + Vec2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::changed(bool sizeChange) {
    // A setter may run before awake, so the object gets its driver here first.
    bind();
    markStale();
    // A child resized by hand moves its siblings; one resized by its group does not rerun it.
    if (sizeChange)
        if (Object* p = object().parent())
            if (LayoutGroup* g = enabledGroup(*p); g && !g->placing()) g->setDirty();
}

void RectTransform::setAnchorMin(Vec2 v) {
    anchorMin_ = v;
    changed(true);
}

void RectTransform::setAnchorMax(Vec2 v) {
    anchorMax_ = v;
    changed(true);
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    // Equal values may be skipped once bound; before that, even a call with the default values has
    // to reach changed() so that it binds.
    if (bound_ && min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    changed(true);
}

void RectTransform::setPivot(Vec2 v) {
    if (bound_ && v == pivot_) return;
    pivot_ = v;
    changed();
}

void RectTransform::setAnchoredPosition(Vec2 v) {
    if (bound_ && v == anchoredPosition_) return;
    anchoredPosition_ = v;
    changed();
}

void RectTransform::setAnchoredPosition3D(Vec3 v) {
    anchoredPosition_ = v.xy();
    bind();
    Vec3 local = object().localPosition();
    // The z is the object's own; only x and y come from the anchors.
    object().setDrivenLocalPosition({local.x, local.y, v.z});
    // The x and y just written can still be the old ones. Marking stale afterwards makes the next
    // resolve derive them from the new anchored position, and it keeps the z.
    markStale();
}

void RectTransform::setSizeDelta(Vec2 v) {
    if (bound_ && v == sizeDelta_) return;
    sizeDelta_ = v;
    changed(true);
}

void RectTransform::setOffsetMin(Vec2 v) {
    // The opposite corner stays put: the size shrinks by the shift and the pivot point moves by
    // its share of it. With pivot 0.5, position 0 and size delta 100, a new minimum of -30 shifts
    // by 20, giving size delta 80 and position 10, so the maximum is still 50.
    Vec2 offset = v - offsetMin();
    sizeDelta_ = sizeDelta_ - offset;
    anchoredPosition_ = anchoredPosition_ + mul(offset, Vec2{1, 1} - pivot_);
    changed(true);
}

void RectTransform::setOffsetMax(Vec2 v) {
    // Mirror of setOffsetMin, with the pivot itself as the weight so that the minimum corner
    // stays. Raising the maximum from 50 to 70 at pivot 0.5 gives size delta 120 and position 10,
    // and the minimum remains -50.
    Vec2 offset = v - offsetMax();
    sizeDelta_ = sizeDelta_ + offset;
    anchoredPosition_ = anchoredPosition_ + mul(offset, pivot_);
    changed(true);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    // The size formula solved for the delta: a parent 400 wide with anchors 0.25 and 0.75
    // contributes 200, so a size of 300 needs a delta of 100. It holds for the parent's present
    // size; if the parent grows to 600, the rectangle becomes 400.
    Vec2 parentSize = parentRect().size();
    Vec2 d = sizeDelta_;
    if (i == 0)
        d.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    setSizeDelta(d);
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    // y points up, so the top is the far end of its axis, as the right is of x.
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.f : 0.f;
    Vec2 amin = anchorMin_, amax = anchorMax_, d = sizeDelta_, p = anchoredPosition_;
    if (axis == 0) {
        amin.x = amax.x = anchor;
        d.x = size;
        // Both anchors sit on the edge, so the size delta is the whole size and the position is
        // measured from that edge. Right edge, inset 10, size 100, pivot 0.5: -10 - 50 = -60,
        // which puts the right side at -10.
        p.x = end ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        amin.y = amax.y = anchor;
        d.y = size;
        p.y = end ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = d;
    anchoredPosition_ = p;
    changed(true);
}

Rect RectTransform::rect() const {
    const_cast<RectTransform*>(this)->resolve();
    return rect_;
}

Rect RectTransform::parentRect() const {
    RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect{};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    Affine m = object().localToWorld();
    return {m.apply(Vec3{r.xMin(), r.yMin()}), m.apply(Vec3{r.xMin(), r.yMax()}),
            m.apply(Vec3{r.xMax(), r.yMax()}), m.apply(Vec3{r.xMax(), r.yMin()})};
}

bool RectTransform::containsWorldPoint(Vec3 world) const {
    Rect r = rect();
    Affine inv = object().worldToLocal();
    // The canvas plane point seen through the camera: z plays no part for an orthographic view.
    Vec3 local = inv.apply(Vec3{world.x, world.y, object().position().z});
    return r.contains(local.xy());
}

RectTransform* RectTransform::parentRectTransform() const {
    Object* p = object().parent();
    // A parent without a rectangle is looked up again on each call, so one added to it later is
    // found.
    if (p != cachedParent_ || (p && !parentRect_)) {
        auto* self = const_cast<RectTransform*>(this);
        self->cachedParent_ = p;
        RectTransform* rt = p ? p->getComponent<RectTransform>() : nullptr;
        // A canvas gets its rectangle when it wakes; a child read during the build needs it now.
        if (!rt && p && p->getComponent<Canvas>()) rt = &RectTransform::of(*p);
        self->parentRect_ = rt;
    }
    return parentRect_.get();
}

std::uint64_t RectTransform::sizeVersion() const {
    // A pending change must be counted before the version is compared.
    const_cast<RectTransform*>(this)->resolve();
    return sizeVersion_;
}

void RectTransform::markStale() {
    // An object already stale passed the mark to its children when it became so, and the walk can
    // stop here. The ancestors are told in either case.
    if (!stale_) {
        stale_ = true;
        object().markTransformDirty();
        for (std::size_t i = 0, n = object().childCount(); i < n; ++i)
            if (auto* c = object().child(i)->getComponent<RectTransform>()) c->markStale();
    }
    markStaleBelow();
}

void RectTransform::markStaleBelow() {
    // The climb ends at the first flagged ancestor, since those above it were flagged along with
    // it.
    for (RectTransform* p = parentRectTransform(); p && !p->staleBelow_;
         p = p->parentRectTransform())
        p->staleBelow_ = true;
}

void RectTransform::localPositionAssigned() {
    // Reading the local position would resolve it again; the anchored position follows the
    // position that was just set, relative to the anchor reference point.
    RectTransform* parent = parentRectTransform();
    Rect P = parent ? parent->rect() : Rect{};
    // The inverse of the placement in resolve: under a parent spanning -200 to 200 with both
    // anchors at 1, the reference is 200, so a local x of 150 becomes an anchored -50.
    Vec2 ref = P.min() + mul(P.size(), anchorMin_ + mul(anchorMax_ - anchorMin_, pivot_));
    resolving_ = true;
    Vec3 local = object().localPosition();
    resolving_ = false;
    anchoredPosition_ = local.xy() - ref;
    markStale();
}

void RectTransform::parentChanged() {
    cachedParent_ = nullptr;
    parentRect_.reset();
    markStale();
}

void RectTransform::childrenChanged() {
    if (LayoutGroup* g = enabledGroup(object())) g->setDirty();
    // A child activated under a clean parent may need resolving.
    staleBelow_ = true;
    markStaleBelow();
}

void RectTransform::computeRect(const Rect& P) {
    Vec2 size = mul(anchorMax_ - anchorMin_, P.size()) + sizeDelta_;
    Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    // An equal result leaves the version and the children alone. The comparison covers the corner
    // too, so moving the pivot of a sized rectangle also counts as a change.
    if (r == rect_) return;
    rect_ = r;
    ++sizeVersion_;
    // Children cleaned while this rectangle was still changing must look again.
    for (std::size_t i = 0, n = object().childCount(); i < n; ++i)
        if (auto* c = object().child(i)->getComponent<RectTransform>()) c->markStale();
}

void RectTransform::resolve() {
    // Groups and fitters read this rectangle while it is being resolved; the flag lets them have
    // rect_ as it stands instead of recursing.
    if (!stale_ || resolving_) return;
    resolving_ = true;
    RectTransform* parent = parentRectTransform();
    if (parent) {
        parent->resolve();
        // The parent's group may have to place this object first.
        if (LayoutGroup* g = enabledGroup(parent->object()); g && g->isActiveAndEnabled())
            g->validate();
    } else if (auto* canvas = object().getComponent<Canvas>()) {
        canvas->refresh();
    }
    // If the parent is itself in the middle of resolving, its resolve returned at once and this is
    // its provisional rectangle; computeRect marks the children again should it change.
    const Rect P = parent ? parent->rect_ : Rect{};
    computeRect(P);
    if (auto* fitter = object().getComponent<ContentSizeFitter>();
        fitter && fitter->isActiveAndEnabled()) {
        // Width first: a wrapped text's preferred height depends on it.
        fitter->applyAxis(0);
        // The width must be in rect_ before the second axis is applied, because reads made during
        // a resolve return rect_ as it is.
        computeRect(P);
        fitter->applyAxis(1);
        computeRect(P);
    }

    stale_ = false;
    Vec2 ref = P.min() + mul(P.size(), anchorMin_ + mul(anchorMax_ - anchorMin_, pivot_));
    Vec2 local = ref + anchoredPosition_;
    float z = object().localPosition().z;  // resolving_ keeps this read from recursing
    object().setDrivenLocalPosition({local.x, local.y, z});
    resolving_ = false;

    // Placing the children comes last, when this rectangle is final and they can resolve against
    // it without starting over.
    if (LayoutGroup* g = enabledGroup(object()); g && g->isActiveAndEnabled()) g->validate();
}

}  // namespace engine
