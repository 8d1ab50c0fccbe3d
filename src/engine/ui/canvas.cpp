/*
 * Fits root canvases to the screen and works out what an object takes from the canvases and groups
 * above it. Scaler changes and enabling a canvas only mark its rect transform stale; refresh()
 * later does the fitting, with the screen size and camera from the world's Ui and the factor from
 * the scaler. Group queries keep no state: each call walks from the object towards the root.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace engine {

namespace {
Vec2 currentScreen(const World& world) {
    Ui* ui = Ui::of(world);
    return ui ? ui->screenSize() : CanvasScaler::kReferenceResolution;
}

void markCanvasStale(Object& o) {
    if (auto* rt = o.getComponent<RectTransform>()) rt->markStale();
}
}  // namespace

// --- scaler ----------------------------------------------------------------------------------

float CanvasScaler::scaleFactor(Vec2 screen, Vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    // Blending logarithms treats doubling and halving alike. A screen of 2160 x 1920 against 1080
    // x 1920 gives logs 1 and 0, so a match of 0.5 yields 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * match);
}

void CanvasScaler::setReferenceResolution(Vec2 r) {
    referenceResolution_ = r;
    changed();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    if (match == match_) return;
    match_ = match;
    changed();
}

void CanvasScaler::changed() {
    markCanvasStale(object());
}

// --- canvas ----------------------------------------------------------------------------------

void Canvas::awake() {
    RectTransform::of(object());
}

void Canvas::onEnable() {
    markCanvasStale(object());
    if (Ui* ui = Ui::of(world())) ui->canvases_.push_back(this);
}

void Canvas::onDisable() {
    // Also sweeps out handles that no longer point at a canvas.
    if (Ui* ui = Ui::of(world()))
        std::erase_if(ui->canvases_, [this](const Handle<Canvas>& h) { return !h || h == this; });
}

bool Canvas::isRootCanvas() const {
    Object* p = object().parent();
    return !p || !p->getComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Goes on to the top instead of stopping at the first canvas found, so the outermost one wins.
    for (Object* p = object().parent(); p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
    auto* scaler = object().getComponent<CanvasScaler>();
    // A disabled scaler counts as none and gives 1.
    return scaler && scaler->enabled() ? scaler->scaleFactor(currentScreen(world())) : 1.f;
}

Vec2 Canvas::size() const {
    return RectTransform::of(object()).rect().size();
}

void Canvas::refresh() {
    if (!isRootCanvas()) return;
    Vec2 screen = currentScreen(world());
    float sf = scaleFactor();
    Ui* ui = Ui::of(world());
    // Without a Ui, 100 * sf makes the world scale below come out at 1 / 100 whatever the factor.
    float ppu = ui ? ui->camera().pixelsPerUnit() : 100 * sf;
    float worldScale = ppu > 0 ? sf / ppu : 0;
    // Nothing is written while these three values hold, so changes made to the rect transform
    // elsewhere stay until one of them differs.
    if (screen == appliedScreen_ && sf == appliedScale_ && worldScale == appliedWorldScale_) return;
    // Stored before the transform is touched, so a refresh reached again from the setters below
    // would return at the check above.
    appliedScreen_ = screen;
    appliedScale_ = sf;
    appliedWorldScale_ = worldScale;
    RectTransform& rt = RectTransform::of(object());
    rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.setPivot({0.5f, 0.5f});
    rt.setAnchoredPosition({0, 0});
    rt.setSizeDelta({screen.x / sf, screen.y / sf});
    // A 2160 x 3840 screen with factor 2 and 200 pixels per unit gives a 1080 x 1920 canvas scaled
    // by 0.01.
    object().setLocalScale({worldScale, worldScale, worldScale});
}

// --- canvas group ----------------------------------------------------------------------------

namespace {
template <typename Fn>
void forGroups(const Object& object, Fn fn) {
    for (const Object* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            fn(*g);
            // Only a flag, so that the other groups on this same object still count before the
            // walk ends. A disabled group neither contributes nor stops it.
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::effectiveAlpha(const Object& object) {
    float a = 1;
    // Alphas 0.5 here and 0.8 on the parent give 0.4, or 0.5 if this object's group ignores its
    // parents; with no groups the result stays 1.
    forGroups(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::effectiveInteractable(const Object& object) {
    bool on = true;
    forGroups(object, [&](const CanvasGroup& g) { on = on && g.interactable(); });
    return on;
}

bool CanvasGroup::effectiveBlocksRaycasts(const Object& object) {
    bool on = true;
    forGroups(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
    return on;
}

}  // namespace engine
