/*
 * Emits one triangle through the bottom-left, top-left and top-right corners, taken from the
 * current rectangle and colour on each call; texture v is 0 at the top edge.
 */
#include "frame/widgets/circle.h"

#include "engine/ui/rect_transform.h"

void Circle::populateMesh(engine::Mesh& out) {
    out.clear();
    // The rectangle is measured from the pivot.
    const engine::Rect r = rectTransform().rect();
    const engine::Color c = color();
    const auto a = out.addVertex({{r.xMin(), r.yMin()}, {0, 1}, c});
    const auto b = out.addVertex({{r.xMin(), r.yMax()}, {0, 0}, c});
    const auto d = out.addVertex({{r.xMax(), r.yMax()}, {1, 0}, c});
    out.addVertex({{r.xMax(), r.yMin()}, {1, 1}, c});
    out.addTriangle(a, b, d);
}
