#pragma once
// Graphics that replace their object's mesh with a filled rounded rectangle around the rect's
// centre: the box behind the letters being dragged on the game screen (UIMovingCharBg), which
// keeps a margin around the text, and a general rounded panel (UIRadiusRectangle).

#include <array>

#include "engine/core/math.h"
#include "engine/ui/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mesh.h"

namespace search {

// The rounded rectangle's measures: half-width, half-height and corner radius.
struct RoundedSize {
    float W = 0, H = 0, r = 0;
};

class RoundedRectangle : public engine::MeshEffect {
public:
    // The last mesh written.
    engine::Mesh lineMesh;

    void ModifyMesh(engine::Mesh& mesh);
    void EditMesh(engine::Mesh& buffer);
    // The middle rectangle, 2 W x 2 h.
    static void drawRetangle(engine::Mesh& buffer, float width, float height, engine::Color color);
    // A band between four corners, triangles (0, 1, 2) and (3, 2, 0).
    static void drawRetangle(engine::Mesh& buffer, const std::array<engine::Vec2, 4>& corners,
                             engine::Color color);
    // The top right corner's fan.
    static void DrawArc(engine::Mesh& buffer, engine::Vec2 centre, engine::Vec2 start, float radius,
                        float angleUnit, engine::Color color);
    // The fan of corner `index`: 0 top right, 1 top left, 2 bottom left, 3 bottom right.
    static void DrawArc(engine::Mesh& buffer, engine::Vec2 centre, engine::Vec2 start, float radius,
                        float angleUnit, int index, engine::Color color);
    // Logs "Invalid" and draws again.
    void Invalid();

    // The whole shape for these measures.
    static void draw(engine::Mesh& buffer, RoundedSize size, engine::Color color);
    // From the rect's half-width and half-height.
    virtual RoundedSize measure(float halfWidth, float halfHeight) const = 0;

    void modifyMesh(engine::Mesh& mesh) override { ModifyMesh(mesh); }

    // 90 degrees in 29 steps.
    static constexpr float kAngleUnit = 0.054165393f;
    static constexpr int kRimPoints = 30;
};

}  // namespace search

// The box behind the dragged letters: 20 units beyond the text on each side once the text is wide
// enough, never narrower than 80 nor lower than 60, with corners of 30.
class UIMovingCharBg final : public search::RoundedRectangle {
    ENGINE_COMPONENT("UIMovingCharBg", "UIMovingCharBg")

public:
    // Not used by the drawing.
    float Radio = 0.5f;

    search::RoundedSize measure(float halfWidth, float halfHeight) const override;
};

// A rounded panel filling its rect; the corner radius is `Radio` of the larger half-side.
class UIRadiusRectangle final : public search::RoundedRectangle {
    ENGINE_COMPONENT("UIRadiusRectangle", "UIRadiusRectangle")

public:
    float Radio = 0.1f;

    search::RoundedSize measure(float halfWidth, float halfHeight) const override;
};
