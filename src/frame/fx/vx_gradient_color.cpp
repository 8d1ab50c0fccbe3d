/*
 * Recolours vertices by where they lie in a bounding box. ModifyMesh expands the indexed mesh into
 * a flat triangle stream in a pooled list, ModifyVertices tints that stream in place, and the
 * result goes back with sequential indices. Each vertex colour is multiplied by a bottom-to-top
 * blend and a left-to-right blend, so white gradient colours change nothing beyond rounding.
 */
#include "frame/fx/vx_gradient_color.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "frame/fx/vx_ui_effect_list_pool.h"

namespace UiEffect {

namespace {

// Vertex colours are kept as 8-bit channels, as the drawing side stores them.
float toByteChannel(float v) {
    // An input of 0.5 scales to 127.5, rounds to 128 and comes back as about 0.502.
    return std::round(std::clamp(v, 0.f, 1.f) * 255.f) / 255.f;
}

struct Bounds {
    float minX, minY, maxX, maxY;
};

Bounds boundsOf(const std::vector<engine::UiVertex>& list, std::size_t first, std::size_t end) {
    // The first vertex seeds the box, so the range must not be empty.
    Bounds b{list[first].position.x, list[first].position.y, list[first].position.x,
             list[first].position.y};
    for (std::size_t i = first + 1; i < end; ++i) {
        const engine::Vec2 p = list[i].position;
        b.minX = std::min(b.minX, p.x);
        b.maxX = std::max(b.maxX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

}  // namespace

void vx_GradientColor::gradientOffsetVertical(float v) {
    assign(m_gradientOffsetVertical, std::clamp(v, -1.f, 1.f));
}

void vx_GradientColor::gradientOffsetHorizontal(float v) {
    assign(m_gradientOffsetHorizontal, std::clamp(v, -1.f, 1.f));
}

void vx_GradientColor::ModifyMesh(engine::Mesh& mesh) {
    if (!isActiveAndEnabled()) return;
    std::vector<engine::UiVertex>* list = vx_UiEffectListPool<engine::UiVertex>::Get();
    list->reserve(mesh.indices.size());
    // A shared vertex is copied once per use: a quad of 4 vertices and 6 indices becomes 6
    // vertices, the group size that the split mode counts on.
    for (std::uint32_t index : mesh.indices) list->push_back(mesh.vertices[index]);
    ModifyVertices(list);
    mesh.vertices.assign(list->begin(), list->end());
    mesh.indices.resize(list->size());
    for (std::size_t i = 0; i < mesh.indices.size(); ++i)
        mesh.indices[i] = static_cast<std::uint32_t>(i);
    // Release clears the list, so it has to follow the copy back into the mesh.
    vx_UiEffectListPool<engine::UiVertex>::Release(list);
}

void vx_GradientColor::ModifyVertices(std::vector<engine::UiVertex>* list) const {
    if (!isActiveAndEnabled() || !list || list->empty()) return;
    const std::size_t count = list->size();
    const std::size_t group = m_splitTextGradient ? ONE_TEXT_VERTEX : count;
    for (std::size_t first = 0; first < count; first += group) {
        // The cap keeps a last group of fewer than six vertices inside the list.
        const std::size_t end = std::min(count, first + group);
        const Bounds b = boundsOf(*list, first, end);
        const float width = b.maxX - b.minX;
        const float height = b.maxY - b.minY;
        for (std::size_t i = first; i < end; ++i) {
            engine::UiVertex& v = (*list)[i];
            // A box without height or width counts as position 0, which avoids dividing by zero.
            // The offset is added before clamping: a vertex halfway up with offset 0.25 takes 0.75
            // of the top colour.
            const float vertical =
                (height > 0 ? (v.position.y - b.minY) / height : 0) + m_gradientOffsetVertical;
            const float horizontal =
                (width > 0 ? (v.position.x - b.minX) / width : 0) + m_gradientOffsetHorizontal;
            const engine::Color vc =
                engine::lerp(m_colorBottom, m_colorTop, std::clamp(vertical, 0.f, 1.f));
            const engine::Color hc =
                engine::lerp(m_colorLeft, m_colorRight, std::clamp(horizontal, 0.f, 1.f));
            const engine::Color c = v.color * vc * hc;
            v.color = {toByteChannel(c.r), toByteChannel(c.g), toByteChannel(c.b),
                       toByteChannel(c.a)};
        }
    }
}

}  // namespace UiEffect
