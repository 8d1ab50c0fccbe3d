// The home's arc: the curve's points, its band of quads one line width across, and the colours
// that make it most opaque in its middle.

#include "search/bezier_line.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

constexpr engine::Vec3 kStart{-400, 0, 0}, kControl{0, 200, 0}, kEnd{400, 0, 0};

TEST(BezierLineTest, TheCurveRunsFromStartThroughTheControlsPullToEnd) {
    EXPECT_EQ(BezierLine::CalculateCubicBezierPoint(0, kStart, kControl, kEnd), kStart);
    EXPECT_EQ(BezierLine::CalculateCubicBezierPoint(1, kStart, kControl, kEnd), kEnd);
    // Halfway: a quarter of each end and half the control point.
    EXPECT_EQ(BezierLine::CalculateCubicBezierPoint(0.5f, kStart, kControl, kEnd),
              engine::Vec3(0, 100, 0));
    const std::vector<engine::Vec3> points = BezierLine::GetBeizerList(kStart, kControl, kEnd, 4);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[1], engine::Vec3(0, 100, 0));
    EXPECT_EQ(points.back(), kEnd);
    EXPECT_TRUE(BezierLine::GetBeizerList(kStart, kControl, kEnd, 0).empty());
}

TEST(BezierLineTest, TheMeshIsOneQuadPerSegmentInTheBandsColours) {
    engine::World world;
    auto* line = world.createObject("Arc")->addComponent<BezierLine>();
    line->StartPoint = kStart;
    line->MiddlePoint = kControl;
    line->EndPoint = kEnd;
    line->Width = 5;
    engine::Mesh mesh;
    line->ModifyMesh(mesh);
    ASSERT_EQ(line->points.size(), 100u);
    // The start to the first point, then 99 between points.
    EXPECT_EQ(mesh.vertices.size(), 4u * 100);
    EXPECT_EQ(mesh.indices.size(), 6u * 100);
    EXPECT_EQ(line->lineMesh.vertices.size(), mesh.vertices.size());
    const engine::Color outer = engine::Color::bytes(0, 153, 255, 78);
    const engine::Color middle = engine::Color::bytes(0, 153, 255, 163);
    auto quadColour = [&](int quad) {
        return mesh.vertices[static_cast<std::size_t>(quad) * 4].color;
    };
    EXPECT_NEAR(quadColour(0).a, outer.a, 1e-3);
    EXPECT_NEAR(quadColour(0).g, outer.g, 1e-3);
    EXPECT_NEAR(quadColour(0).b, outer.b, 1e-3);
    // Quad k + 1 joins point k to k + 1: point 50 is in the middle band.
    EXPECT_NEAR(quadColour(51).a, middle.a, 1e-3);
    EXPECT_NEAR(quadColour(99).a, outer.a, 1e-3);
    const int bands[][2] = {{12, 0}, {13, 1}, {25, 1}, {26, 2}, {37, 2}, {38, 3},
                            {62, 3}, {63, 2}, {75, 2}, {76, 1}, {87, 1}, {88, 0}};
    for (const auto& [i, band] : bands) EXPECT_EQ(BezierLine::bandOf(i), band) << i;
}

TEST(BezierLineTest, AQuadStandsSquareToItsSegmentTwoWidthsAcross) {
    engine::World world;
    auto* line = world.createObject("Arc")->addComponent<BezierLine>();
    line->Width = 3;
    engine::Mesh mesh;
    const engine::Color c = engine::Color::white();
    const auto quad = line->MakeQuad(mesh, {0, 0, 0}, {10, 0, 0}, c, c, nullptr);
    EXPECT_EQ(quad[0].position, engine::Vec2(0, -3));
    EXPECT_EQ(quad[1].position, engine::Vec2(0, 3));
    EXPECT_EQ(quad[2].position, engine::Vec2(10, 3));
    EXPECT_EQ(quad[3].position, engine::Vec2(10, -3));
    EXPECT_EQ(quad[2].uv, engine::Vec2(1, 1));
    EXPECT_EQ(mesh.indices.size(), 6u);
}

}  // namespace
