// The frame's draw list: a walk of every root canvas in draw order.

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace engine {

namespace {

struct Clip {
    bool on = false;
    Rect rect;
};

// Visits objects depth first and appends commands as it goes, so a parent's graphics come before
// its children's and siblings follow in child order.
struct Walker {
    DrawList& out;
    Camera camera;
    Affine worldToScreen;

    // The upright box around the projected corners; for a rotated rectangle it is larger than the
    // rectangle itself. The limits start inverted so that the first corner replaces them.
    Rect screenBounds(RectTransform& rt) const {
        auto corners = rt.worldCorners();
        Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (const Vec3& c : corners) {
            Vec2 s = camera.worldToScreen(c);
            lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
            hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
        }
        return Rect::fromMinMax(lo, hi);
    }

    void appendVertices(DrawCommand& cmd, const Mesh& mesh, const Affine& toScreen,
                        Color multiply) {
        if (mesh.empty()) return;
        cmd.firstVertex = static_cast<std::uint32_t>(out.vertices.size());
        cmd.vertexCount = static_cast<std::uint32_t>(mesh.vertices.size());
        cmd.firstIndex = static_cast<std::uint32_t>(out.indices.size());
        cmd.indexCount = static_cast<std::uint32_t>(mesh.indices.size());
        for (const UiVertex& v : mesh.vertices) {
            Vec3 s = toScreen.apply(Vec3{v.position.x, v.position.y});
            out.vertices.push_back({s.xy(), v.uv, v.color * multiply});
        }
        // Indices are copied unchanged, so they stay relative to the command's firstVertex.
        out.indices.insert(out.indices.end(), mesh.indices.begin(), mesh.indices.end());
    }

    void emit(Graphic& g, const Clip& clip, float alpha) {
        const Color multiply = g.tint() * Color{1, 1, 1, alpha};
        if (multiply.a <= 0) return;
        const Affine toScreen = worldToScreen * g.object().localToWorld();
        DrawCommand cmd;
        cmd.source = &g.object();
        cmd.clipped = clip.on;
        cmd.clip = clip.rect;
        // Handled before the empty-mesh test below, because a label without mesh effects has an
        // empty mesh and must still be drawn.
        if (const TextLayout* layout = g.textLayout()) {
            if (layout->lines.empty()) return;
            cmd.kind = DrawCommand::Kind::Text;
            cmd.text = layout;
            // The cast requires that only Text returns a layout. The version is read after
            // textLayout(), which may rebuild the layout and raise it.
            cmd.textVersion = static_cast<Text&>(g).version();
            cmd.toScreen = toScreen;
            // The length of (a, b), so rotation does not affect it: a scale of 2 gives 2 even
            // after a quarter turn.
            cmd.pixelScale = std::hypot(toScreen.a, toScreen.b);
            cmd.multiply = multiply;
            appendVertices(cmd, g.mesh(), toScreen, multiply);
            out.commands.push_back(cmd);
            return;
        }
        const Mesh& mesh = g.mesh();
        if (mesh.empty()) return;
        cmd.texture = g.texture();
        appendVertices(cmd, mesh, toScreen, multiply);
        out.commands.push_back(cmd);
    }

    // Clip and alpha are passed by value, so what one subtree narrows or fades does not reach its
    // siblings.
    void walk(Object& o, Clip clip, float alpha) {
        if (!o.activeInHierarchy()) return;
        for (CanvasGroup* g : o.getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Nested groups multiply, 0.5 inside 0.5 giving 0.25; one that ignores its parents
            // starts again from its own alpha.
            alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
        }
        auto* mask = o.getComponent<Mask>();
        const bool masking = mask && mask->enabled();
        auto* rectMask = o.getComponent<RectMask>();
        const bool rectMasking = rectMask && rectMask->enabled();
        // A mask that hides its graphic suppresses every graphic on this object, while the
        // children are still walked.
        if (!(masking && !mask->showMaskGraphic()))
            for (Graphic* g : o.getComponents<Graphic>())
                if (g->enabled()) emit(*g, clip, alpha);
        // Narrowed only after this object's own graphics are emitted, so they are clipped by its
        // ancestors' masks and the children by this one as well.
        if (masking || rectMasking) {
            if (auto* rt = o.getComponent<RectTransform>()) {
                Rect r = screenBounds(*rt);
                clip.rect = clip.on ? clip.rect.intersect(r) : r;
                clip.on = true;
            }
        }
        for (std::size_t i = 0, n = o.childCount(); i < n; ++i) walk(*o.child(i), clip, alpha);
    }
};

}  // namespace

void Ui::buildDrawList(DrawList& out) {
    out.clear();
    out.screenSize = screenSize();
    Camera cam = camera();
    float ppu = cam.pixelsPerUnit();
    // Scales world units to pixels and moves the origin to the screen's centre: at 100 pixels per
    // unit on an 800 by 600 screen, world (1, 0) lands at (500, 300).
    Walker w{out, cam, Affine{ppu, 0, 0, ppu, out.screenSize.x / 2, out.screenSize.y / 2, 1, 0}};
    for (Canvas* c : rootCanvases()) w.walk(c->object(), {}, 1);
}

}  // namespace engine
