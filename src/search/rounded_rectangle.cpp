/*
 * Builds a filled rounded rectangle around the local origin from three bands and four corner fans.
 * The engine's modifyMesh call goes through ModifyMesh to EditMesh, which asks the derived class's
 * measure for the half-sides and radius and hands them to draw. The parts share no vertices: each
 * appends its own and indexes them from its first one.
 */
#include "search/rounded_rectangle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace search {

namespace {

std::uint32_t vertex(engine::Mesh& buffer, engine::Vec2 at, engine::Color color) {
    return buffer.addVertex({at, {0, 0}, color});
}

}  // namespace

void RoundedRectangle::drawRetangle(engine::Mesh& buffer, float width, float height,
                                    engine::Color color) {
    // Width and height are half-extents: 50 and 20 give a band 100 by 40. The indexes below rely
    // on addVertex handing out consecutive numbers.
    const std::uint32_t i = vertex(buffer, {width, height}, color);
    vertex(buffer, {width, -height}, color);
    vertex(buffer, {-width, -height}, color);
    vertex(buffer, {-width, height}, color);
    buffer.addTriangle(i, i + 1, i + 2);
    buffer.addTriangle(i + 2, i + 3, i);
}

void RoundedRectangle::drawRetangle(engine::Mesh& buffer,
                                    const std::array<engine::Vec2, 4>& corners,
                                    engine::Color color) {
    const std::uint32_t i = vertex(buffer, corners[0], color);
    for (std::size_t k = 1; k < 4; ++k) vertex(buffer, corners[k], color);
    buffer.addTriangle(i, i + 1, i + 2);
    buffer.addTriangle(i + 3, i + 2, i);
}

void RoundedRectangle::DrawArc(engine::Mesh& buffer, engine::Vec2 centre, engine::Vec2 start,
                               float radius, float angleUnit, engine::Color color) {
    DrawArc(buffer, centre, start, radius, angleUnit, 0, color);
}

void RoundedRectangle::DrawArc(engine::Mesh& buffer, engine::Vec2 centre, engine::Vec2 start,
                               float radius, float angleUnit, int index, engine::Color color) {
    // The right corners add the rim to the centre, the left ones take it away; the top left and
    // bottom right run their angles backwards, so each fan sweeps its own quarter.
    const float side = (index == 0 || index == 3) ? 1.f : -1.f;
    const float step = (index == 0 || index == 2) ? angleUnit : -angleUnit;
    const std::uint32_t c = vertex(buffer, centre, color);
    const std::uint32_t s = vertex(buffer, start, color);
    // The rim begins after the centre and start vertices. Its 30 points include both ends of the
    // quarter, hence 29 triangles and a loop from 1.
    const std::uint32_t rim0 = static_cast<std::uint32_t>(buffer.vertices.size());
    for (int k = 0; k < kRimPoints; ++k) {
        const float angle = static_cast<float>(k) * step;
        vertex(buffer,
               {centre.x + side * radius * std::cos(angle),
                centre.y + side * radius * std::sin(angle)},
               color);
    }
    for (std::uint32_t k = 1; k < static_cast<std::uint32_t>(kRimPoints); ++k)
        buffer.addTriangle(c, rim0 + k - 1, rim0 + k);
    if (index == 1 || index == 2) buffer.addTriangle(c, s, rim0);
}

void RoundedRectangle::draw(engine::Mesh& buffer, RoundedSize size, engine::Color color) {
    const float W = size.W, H = size.H, r = size.r;
    // The corner centres lie at (±a, ±h), so r must not exceed W or H, or the bands fold over. W
    // 120, H 50 and r 30 give a = 90 and h = 20.
    const float h = H - r, a = W - r;
    buffer.clear();
    drawRetangle(buffer, W, h, color);
    drawRetangle(buffer, {engine::Vec2{a, H}, {a, h}, {-a, h}, {-a, H}}, color);
    drawRetangle(buffer, {engine::Vec2{-a, -H}, {-a, -h}, {a, -h}, {a, -H}}, color);
    DrawArc(buffer, {a, h}, {a, H}, r, kAngleUnit, 0, color);
    DrawArc(buffer, {-a, h}, {-W, h}, r, kAngleUnit, 1, color);
    DrawArc(buffer, {-a, -h}, {-W, -h}, r, kAngleUnit, 2, color);
    DrawArc(buffer, {a, -h}, {a, -H}, r, kAngleUnit, 3, color);
}

void RoundedRectangle::EditMesh(engine::Mesh& buffer) {
    const engine::Vec2 size = engine::RectTransform::of(object()).rect().size();
    const engine::Graphic* graphic = object().getComponent<engine::Graphic>();
    draw(buffer, measure(size.x / 2, size.y / 2),
         graphic ? graphic->color() : engine::Color::white());
}

void RoundedRectangle::ModifyMesh(engine::Mesh& mesh) {
    EditMesh(mesh);
    lineMesh = mesh;
}

void RoundedRectangle::Invalid() {
    engine::log::info("Invalid");
    setGraphicDirty();
}

}  // namespace search

// A half-width of 39 gives 40, while 40 gives 60. W is at least 40 and H at least 30, so the
// radius of 30 fits; at H = 30 the middle band has no height and the ends are half circles.
search::RoundedSize UIMovingCharBg::measure(float halfWidth, float halfHeight) const {
    return {halfWidth < 40 ? 40.f : halfWidth + 20, std::max(halfHeight, 30.f), 30};
}

// Radio must not exceed the smaller half-side divided by the larger: half-sides 400 and 100 allow
// up to 0.25, and 0.1 gives a radius of 40.
search::RoundedSize UIRadiusRectangle::measure(float halfWidth, float halfHeight) const {
    return {halfWidth, halfHeight, std::max(halfWidth, halfHeight) * Radio};
}
