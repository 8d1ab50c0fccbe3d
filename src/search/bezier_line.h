#pragma once
// The arc of the Search home: a quadratic curve from a start point through a control point to an
// end point, drawn as a band of quads over the graphic on its object, most opaque in its middle.

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mesh.h"

class BezierLine : public engine::MeshEffect {
    ENGINE_COMPONENT("BezierLine", "BezierLine")

public:
    // --- scene data, in the graphic's local space
    engine::Vec3 StartPoint, MiddlePoint, EndPoint;
    int SegmentNum = 100;
    // Half the line's thickness.
    float Width = 1;

    std::array<engine::Color, 4> colorArray{};
    // The last sampled points and the last mesh written.
    std::vector<engine::Vec3> points;
    engine::Mesh lineMesh;

    // The local point in world space.
    engine::Vec3 getLocal(engine::Vec3 point) const;
    // The arc at t, 0 at the start point and 1 at the end point.
    engine::Vec3 getPoint(float t) const;
    static engine::Vec3 CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1,
                                                  engine::Vec3 p2);
    // n points at t = 1/n .. 1: the start point itself is not among them.
    static std::vector<engine::Vec3> GetBeizerList(engine::Vec3 start, engine::Vec3 control,
                                                   engine::Vec3 end, int segmentNum);
    // A quad along p0 -> p1, 2 x Width across; its four corners, in the order added.
    std::array<engine::UiVertex, 4> MakeQuad(engine::Mesh& buffer, engine::Vec3 p0, engine::Vec3 p1,
                                             engine::Color c0, engine::Color c1,
                                             const std::array<engine::UiVertex, 4>* previous);
    void EditMesh(engine::Mesh& buffer);
    void ModifyMesh(engine::Mesh& mesh);
    // The colour index of the segment that starts at point `i`.
    static int bandOf(int i);

    void modifyMesh(engine::Mesh& mesh) override { ModifyMesh(mesh); }
};
