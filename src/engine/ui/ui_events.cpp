// Both hit-test paths and the dispatch of their events: UI raycasts with pointer handlers, and
// touch colliders with their handlers.

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_order.h"
#include "engine/ui/ui_state.h"

namespace engine {

namespace {

// Finger travel in pixels before a press becomes a drag.
constexpr float kDragThreshold = 10;

// Runs fn on the object's handlers of one kind and tells whether any ran, which is how the
// pointer-down search knows where to stop. A null object gives false, so callers may pass a
// handle's get() straight in.
template <typename Handler, typename Fn>
bool execute(Object* o, Fn fn) {
    if (!o) return false;
    bool any = false;
    for (Handler* h : o->getComponents<Handler>()) {
        // The handler type need not derive from Component, hence the cast; a handler that is no
        // component has no enabled state and is called regardless.
        auto* c = dynamic_cast<Component*>(h);
        if (c && !c->isActiveAndEnabled()) continue;
        fn(*h);
        any = true;
    }
    return any;
}

// Climbs from the object itself through its parents to the nearest one with a live handler, so a
// hit on a button's label finds the button. Null when there is none.
template <typename Handler>
Object* handlerObject(Object* o) {
    for (; o; o = o->parent())
        for (Handler* h : o->getComponents<Handler>())
            if (auto* c = dynamic_cast<Component*>(h); !c || c->isActiveAndEnabled()) return o;
    return nullptr;
}

// The innermost object that is at or above both, or null when either is null. For Panel/A/Label
// and Panel/B it is Panel; if a is itself above b, it is a.
Object* commonRoot(Object* a, Object* b) {
    for (Object* x = a; x; x = x->parent())
        for (Object* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

// --- UI raycasts -----------------------------------------------------------------------------

template <typename Fn>
void Ui::walkRaycastTargets(Object& o, Vec3 world, bool blocks, Fn&& fn, int& depth) const {
    // An inactive object ends the walk here, and its subtree takes no places in the depth count.
    if (!o.activeInHierarchy()) return;
    // blocks is this call's own copy, so a group affects its object and everything below but not
    // its siblings. A group that ignores its parents starts afresh: under a non-blocking parent it
    // can still make its subtree hittable.
    o.forEachComponent<CanvasGroup>([&](CanvasGroup& g) {
        if (!g.enabled()) return;
        blocks = g.ignoreParentGroups() ? g.blocksRaycasts() : blocks && g.blocksRaycasts();
    });
    // Without a rectangle the object's own graphics cannot be hit, but its children are still
    // walked.
    auto* rt = o.getComponent<RectTransform>();
    bool inside = rt && rt->containsWorldPoint(world);
    o.forEachComponent<Graphic>([&](Graphic& g) {
        if (!g.enabled()) return;
        ++depth;  // every drawn graphic takes a place in the order, hit or not
        if (g.raycastTarget() && blocks && inside) fn(g, depth);
    });
    // A mask lets nothing below it be hit outside its rectangle.
    auto* mask = o.getComponent<Mask>();
    auto* rectMask = o.getComponent<RectMask>();
    // Tested after the object's own graphics, and only against descendants. Skipping them leaves
    // their depths uncounted, which does not change the order of the rest.
    if (((mask && mask->enabled()) || (rectMask && rectMask->enabled())) && !inside) return;
    for (std::size_t i = 0, n = o.childCount(); i < n; ++i)
        walkRaycastTargets(*o.child(i), world, blocks, fn, depth);
}

std::vector<RaycastHit> Ui::raycastAll(Vec2 screen) const {
    std::vector<RaycastHit> hits;
    const Vec3 world = camera().screenToWorld(screen);
    // One count runs through all root canvases, so a graphic in a later canvas is deeper than any
    // in an earlier one. Hits at depths 2, 5 and 9 come back as 9, 5, 2, the last walked in front.
    int depth = 0;
    for (Canvas* c : rootCanvases())
        walkRaycastTargets(
            c->object(), world, true,
            [&](Graphic& g, int d) {
                hits.push_back({&g.object(), &g, c, world, d});
            },
            depth);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.depth > b.depth; });
    return hits;
}

std::vector<RaycastHit> Ui::raycast(const Canvas& canvas, Vec2 screen) const {
    std::vector<RaycastHit> hits;
    // Hits carry the root canvas their walk began at, so only a canvas from rootCanvases() can
    // match. Depths stay those of the full walk.
    for (const RaycastHit& h : raycastAll(screen))
        if (h.canvas == &canvas) hits.push_back(h);
    return hits;
}

// Null before the first dispatch and between presses. It is still set while the release handlers
// run, because pressed is cleared after them.
const PointerEvent* Ui::pointer() const {
    return pointer_ && pointer_->pressed ? &pointer_->event : nullptr;
}

// Also null once a drag by another object has taken the press over.
Object* Ui::pressedObject() const {
    return pointer_ ? pointer_->press.get() : nullptr;
}

// Handles one step of a press per call: down, held or released. A press that begins and ends
// between two calls gets its down now and its release on the next call.
void Ui::dispatchUiEvents() {
    if (!pointer_) pointer_ = std::make_unique<PointerState>();
    PointerState& ps = *pointer_;
    Input& in = engine_->input();
    const Vec2 pos = in.pointerPosition();

    auto target = [&](const std::vector<RaycastHit>& hits) {
        return hits.empty() ? nullptr : hits.front().object;
    };
    // Moves the hover to newEnter, or ends it on null. Only objects below the common root are
    // told: going from Panel/A to Panel/B exits A and enters B, while Panel hears nothing.
    auto exitAndEnter = [&](Object* newEnter) {
        ps.sync();
        // enter can be null while hovered still holds its ancestors, so these get their exit
        // before a new chain is entered.
        if (!newEnter || !ps.enter) {
            // Innermost first: they were entered from the innermost out.
            for (const auto& o : ps.hovered)
                execute<PointerExitHandler>(
                    o.get(), [&](PointerExitHandler& h) { h.onPointerExit(ps.event); });
            ps.hovered.clear();
            ps.enter.reset();
            if (!newEnter) return;
        }
        if (ps.enter == newEnter) return;
        Object* root = commonRoot(ps.enter.get(), newEnter);
        for (Object* t = ps.enter.get(); t && t != root; t = t->parent()) {
            execute<PointerExitHandler>(t,
                                        [&](PointerExitHandler& h) { h.onPointerExit(ps.event); });
            // Taken off the list as it is exited, so that ending the hover later does not exit it
            // twice.
            std::erase_if(ps.hovered, [t](const Handle<Object>& h) { return h.get() == t; });
        }
        ps.enter = newEnter;
        ps.sync();
        for (Object* t = newEnter; t && t != root; t = t->parent()) {
            execute<PointerEnterHandler>(
                t, [&](PointerEnterHandler& h) { h.onPointerEnter(ps.event); });
            ps.hovered.push_back(t);
        }
    };

    if (in.pointerWentDown()) {
        auto hits = raycastAll(pos);
        Object* over = target(hits);
        // A blank state keeps the last press's drag and click flags out of this one.
        ps = PointerState{};
        ps.pressed = true;
        ps.last = pos;
        PointerEvent& e = ps.event;
        e.position = e.pressPosition = pos;
        e.eligibleForClick = true;
        e.clickCount = 1;
        if (!hits.empty()) e.currentRaycast = e.pressRaycast = hits.front();
        exitAndEnter(over);

        Object* pressed = nullptr;
        // The down event climbs only to the first object that handles it. If none does, the click
        // handler's object becomes the press, so it still gets its up and click.
        for (Object* t = over; t && !pressed; t = t->parent())
            if (execute<PointerDownHandler>(t, [&](PointerDownHandler& h) { h.onPointerDown(e); }))
                pressed = t;
        if (!pressed) pressed = handlerObject<PointerClickHandler>(over);
        ps.press = pressed;
        // Looked up apart from the press: for a button inside a scroll view, the press is the
        // button and the drag target can be the scroll view.
        ps.drag = handlerObject<DragHandler>(over);
        ps.sync();
        execute<InitializePotentialDragHandler>(
            ps.drag.get(),
            [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(e); });
        return;
    }

    // Hover is followed only during a press; a pointer moving without one sends nothing here.
    if (!ps.pressed) return;
    PointerEvent& e = ps.event;
    e.delta = pos - ps.last;
    e.position = pos;
    ps.last = pos;

    if (in.pointerHeld()) {
        // A still pointer is not tested again, so a widget that appears under it is entered only
        // when the pointer moves.
        if (e.delta.x != 0 || e.delta.y != 0) {
            auto hits = raycastAll(pos);
            e.currentRaycast = hits.empty() ? RaycastHit{} : hits.front();
            exitAndEnter(target(hits));
        }
        ps.sync();
        // Straight distance from the press point, not the length of the path: an offset of (6, 8)
        // is 10 and starts the drag, (6, 7) is about 9.2 and does not.
        if (ps.drag && !e.dragging && (pos - e.pressPosition).length() >= kDragThreshold) {
            execute<BeginDragHandler>(ps.drag.get(),
                                      [&](BeginDragHandler& h) { h.onBeginDrag(e); });
            // Set after onBeginDrag, whose handlers still see it false. The first onDrag follows
            // in this same call, then one on every held call, moving or not.
            e.dragging = true;
        }
        if (e.dragging && ps.drag) {
            // A drag taken over by another object (a scroll view around a button) ends the press.
            if (ps.press && ps.press != ps.drag.get()) {
                execute<PointerUpHandler>(ps.press.get(),
                                          [&](PointerUpHandler& h) { h.onPointerUp(e); });
                // With the press dropped as well, the release sends neither a second up nor a
                // click. An object that is both press and drag target skips this and can still be
                // clicked.
                e.eligibleForClick = false;
                ps.press.reset();
                ps.sync();
            }
            execute<DragHandler>(ps.drag.get(), [&](DragHandler& h) { h.onDrag(e); });
        }
        return;
    }

    // Released (or the press was lost).
    auto hits = raycastAll(pos);
    e.currentRaycast = hits.empty() ? RaycastHit{} : hits.front();
    Object* over = target(hits);
    ps.sync();
    if (Object* pressed = ps.press.get()) {
        execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(e); });
        // A click needs the release point to lead to the pressed object: letting go over the
        // button's label counts, letting go beside the button gives only the up.
        if (e.eligibleForClick && handlerObject<PointerClickHandler>(over) == pressed)
            execute<PointerClickHandler>(pressed,
                                         [&](PointerClickHandler& h) { h.onPointerClick(e); });
    }
    if (ps.drag && e.dragging)
        execute<EndDragHandler>(ps.drag.get(), [&](EndDragHandler& h) { h.onEndDrag(e); });
    // The exits go out before press and drag are reset, so their event still names both.
    exitAndEnter(nullptr);
    ps.pressed = false;
    e.dragging = false;
    ps.press.reset();
    ps.drag.reset();
}

// --- colliders -------------------------------------------------------------------------------

std::vector<Collider*> Ui::collidersAt(Vec2 screen) const {
    const Vec3 world = camera().screenToWorld(screen);
    std::vector<std::pair<DrawOrderKey, Collider*>> hits;
    for (const auto& h : colliderList_) {
        Collider* c = h.get();
        if (!c || !c->isActiveAndEnabled() || c->object().destroying()) continue;
        if (c->containsWorldPoint(world)) hits.emplace_back(drawOrderKey(c->object()), c);
    }
    // Topmost first: a higher sorting order wins, then the later path, so {0, 2} comes before {0,
    // 1} and a child {0, 2, 1} before its parent {0, 2}. Colliders of one object keep their list
    // order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return b.first < a.first; });
    std::vector<Collider*> out;
    for (auto& h : hits) out.push_back(h.second);
    return out;
}

void Ui::dispatchColliderEvents() {
    if (!colliders_) colliders_ = std::make_unique<ColliderState>();
    ColliderState& cs = *colliders_;
    Input& in = engine_->input();
    std::erase_if(colliderList_, [](const Handle<Collider>& h) { return !h; });

    Collider* hit = nullptr;
    // An idle pointer keeps the collider it was last over, which saves the hit test and sends no
    // enter or exit.
    if (in.pointerWentDown() || in.pointerHeld() || in.pointerWentUp() || in.pointerMoved()) {
        auto all = collidersAt(in.pointerPosition());
        hit = all.empty() ? nullptr : all.front();
    } else {
        hit = cs.over.get();
    }
    // Unlike the UI events, these go to the collider's own object and never climb to a parent.
    auto send = [](Collider* c, auto fn) {
        if (!c) return;
        for (ColliderHandler* h : c->object().getComponents<ColliderHandler>()) {
            auto* comp = dynamic_cast<Component*>(h);
            if (comp && !comp->isActiveAndEnabled()) continue;
            fn(*h);
        }
    };

    if (in.pointerWentDown()) {
        if (hit) {
            cs.down = hit;
            send(hit, [](ColliderHandler& h) { h.onMouseDown(); });
        }
    } else if (!in.pointerHeld()) {
        if (Collider* down = cs.down.get()) {
            // Sent before onMouseUp, and only if the pressed collider is also the topmost one at
            // release.
            if (hit == down) send(down, [](ColliderHandler& h) { h.onMouseUpAsButton(); });
            send(down, [](ColliderHandler& h) { h.onMouseUp(); });
        }
        cs.down.reset();
    } else if (Collider* down = cs.down.get()) {
        // Goes to the pressed collider wherever the pointer is now, on each held call after the
        // one of the press.
        send(down, [](ColliderHandler& h) { h.onMouseDrag(); });
    }

    // Comes after the press events, so a touch landing on a new collider sends onMouseDown before
    // onMouseEnter.
    if (hit != cs.over.get()) {
        send(cs.over.get(), [](ColliderHandler& h) { h.onMouseExit(); });
        cs.over = hit;
        send(hit, [](ColliderHandler& h) { h.onMouseEnter(); });
    }
}

// Keeps the collider in the list that collidersAt searches while it is enabled; onDisable takes it
// out and sweeps emptied handles along with it.
void Collider::onEnable() {
    if (Ui* ui = Ui::of(world())) ui->colliderList_.push_back(this);
}

void Collider::onDisable() {
    if (Ui* ui = Ui::of(world()))
        std::erase_if(ui->colliderList_,
                      [this](const Handle<Collider>& h) { return !h || h == this; });
}

}  // namespace engine
