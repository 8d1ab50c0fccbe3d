/*
 * Ties canvases, colliders, layout and text focus to one engine. The constructor registers the
 * system in a shared list, collects what is already enabled and connects the engine hooks; the
 * destructor undoes the hooks and the registration. Each layout pass takes the root canvases in
 * draw order, refreshes each and then resolves stale rectangles from parent to child. Canvases are
 * held through handles, so every walk over them checks for null first.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/text_measurer.h"
#include "engine/ui/ui_order.h"
#include "engine/ui/ui_state.h"

namespace engine {

namespace {
// The living UI systems, oldest first; tests may make more than one.
std::vector<Ui*>& living() {
    static std::vector<Ui*> list;
    return list;
}
}  // namespace

// Root index first, so comparing paths element by element gives tree order: [0, 1] comes after [0,
// 0, 5], and a parent comes before its children.
std::vector<int> hierarchyPath(const Object& o) {
    std::vector<int> path;
    for (const Object* p = &o; p; p = p->parent()) path.push_back(p->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// Each canvas found on the way up replaces the last, so the outermost wins; null when there is
// none.
Canvas* rootCanvasOf(const Object& o) {
    Canvas* root = nullptr;
    for (const Object* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) root = c;
    return root;
}

DrawOrderKey drawOrderKey(const Object& o) {
    Canvas* c = rootCanvasOf(o);
    return {c ? c->sortingOrder() : 0, hierarchyPath(o)};
}

Ui::Ui(Engine& engine)
    : engine_(&engine),
      sprites_(
          std::make_unique<SpriteLibrary>(engine.resources(), engine.paths().packageFilesDir)) {
    living().push_back(this);
    // Canvases and colliders enabled before this system existed are picked up here.
    for (Canvas* c : engine.world().findObjectsOfType<Canvas>())
        if (c->enabled()) canvases_.push_back(c);
    for (Collider* c : engine.world().findObjectsOfType<Collider>())
        if (c->enabled()) colliderList_.push_back(c);
    hooks_[0] =
        engine.connectHook(Engine::Hook::ColliderEvents, [this] { dispatchColliderEvents(); });
    hooks_[1] = engine.connectHook(Engine::Hook::UiEvents, [this] { dispatchUiEvents(); });
    hooks_[2] = engine.connectHook(Engine::Hook::Layout, [this] { layout(); });
}

Ui::~Ui() {
    // The hooks capture `this`, so they must not outlive it.
    for (Connection& c : hooks_) c.disconnect();
    std::erase(living(), this);
}

Ui* Ui::current() {
    return living().empty() ? nullptr : living().back();
}

// Searched from the newest, so the latest system wins when two share a world.
Ui* Ui::of(const World& world) {
    for (auto it = living().rbegin(); it != living().rend(); ++it)
        if (&(*it)->world() == &world) return *it;
    return nullptr;
}

World& Ui::world() const {
    return engine_->world();
}

Vec2 Ui::screenSize() const {
    return engine_->input().screenSize();
}

TextMeasurer& Ui::textMeasurer() const {
    static FixedAdvanceMeasurer fallback;
    return measurer_ ? *measurer_ : fallback;
}

std::vector<Canvas*> Ui::rootCanvases() const {
    std::vector<std::pair<DrawOrderKey, Canvas*>> keyed;
    for (const auto& h : canvases_) {
        Canvas* c = h.get();
        if (!c || !c->isActiveAndEnabled() || c->object().destroying() || !c->isRootCanvas())
            continue;
        keyed.emplace_back(DrawOrderKey{c->sortingOrder(), hierarchyPath(c->object())}, c);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> out;
    out.reserve(keyed.size());
    for (auto& k : keyed) out.push_back(k.second);
    return out;
}

Canvas* Ui::findCanvas(std::string_view name) const {
    for (const auto& h : canvases_)
        if (Canvas* c = h.get(); c && c->isActiveAndEnabled() && c->object().name() == name)
            return c;
    return nullptr;
}

Camera Ui::camera() const {
    const Vec2 screen = screenSize();
    // The first root canvas in hierarchy order sets the view, so its units / 100 are world units.
    Canvas* first = nullptr;
    std::vector<int> firstPath;
    for (const auto& h : canvases_) {
        Canvas* c = h.get();
        if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        std::vector<int> path = hierarchyPath(c->object());
        if (!first || path < firstPath) {
            first = c;
            firstPath = std::move(path);
        }
    }
    float sf = first ? first->scaleFactor()
                     : CanvasScaler::scaleFactor(screen, CanvasScaler::kReferenceResolution, 1);
    // A scale factor of zero would divide by zero, so the reference height stands in. A screen
    // 1920 high at scale 2 gives 960 canvas units, and 960 / 200 = 4.8 is half of that in world
    // units.
    float canvasHeight = sf > 0 ? screen.y / sf : CanvasScaler::kReferenceResolution.y;
    return Camera(screen, canvasHeight / 200);
}

void Ui::layout() {
    for (Canvas* c : rootCanvases()) {
        c->refresh();
        resolveTree(RectTransform::of(c->object()));
    }
}

// A rectangle with neither flag set ends the descent at once, which keeps an unchanged frame
// cheap. The parent is resolved before its children are visited, and a child without a
// RectTransform ends its branch.
void Ui::resolveTree(RectTransform& rt) {
    if (!rt.stale_ && !rt.staleBelow_) return;
    rt.resolve();
    rt.staleBelow_ = false;
    Object& o = rt.object();
    for (std::size_t i = 0, n = o.childCount(); i < n; ++i) {
        Object* child = o.child(i);
        if (!child->activeInHierarchy()) continue;
        if (auto* c = child->getComponent<RectTransform>()) resolveTree(*c);
    }
}

Vec2 Ui::screenPointOf(const Object& object) const {
    Vec3 world = object.position();
    // The rectangle is in local space, so its centre goes through the object's transform before
    // the camera.
    if (auto* rt = object.getComponent<RectTransform>()) {
        Rect r = rt->rect();
        world = object.transformPoint(Vec3{r.center().x, r.center().y});
    }
    return camera().worldToScreen(world);
}

InputField* Ui::focusedInputField() const {
    return focused_.get();
}

void Ui::setFocusedInputField(InputField* field) {
    InputField* old = focused_.get();
    if (old == field) return;
    // Focus moves before the old field's event fires, so a handler sees the new focus and may
    // change it again. Setting the same field returned earlier without an event.
    focused_ = field;
    if (old) old->onEndEdit.invoke(old->text());
}

void Ui::textInput(std::string_view utf8) {
    if (InputField* f = focused_.get()) f->insert(utf8);
}

void Ui::backspace() {
    if (InputField* f = focused_.get()) f->backspace();
}

void Ui::submit() {
    // Dropping the focus is what fires the field's onEndEdit.
    setFocusedInputField(nullptr);
}

Object* createUiObject(World& world, std::string name, Object* parent) {
    Object* o = world.createObject(std::move(name), parent);
    RectTransform::of(*o);
    return o;
}

}  // namespace engine
