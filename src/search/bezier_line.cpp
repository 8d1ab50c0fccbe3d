/*
 * Rebuilds the arc's mesh each time modifyMesh is called. EditMesh samples the curve into points,
 * picks a colour for each segment by its index and has MakeQuad append one quad per segment;
 * ModifyMesh then keeps a copy of the result.
 */
#include "search/bezier_line.h"

#include <cmath>

#include "engine/core/object.h"
#include "frame/util/color_util.h"

namespace {

std::array<engine::Color, 4> arcColours() {
    return {
        VXUtils::ColorUtil::hexToColor("#4e0099ff"), VXUtils::ColorUtil::hexToColor("#5f0099ff"),
        VXUtils::ColorUtil::hexToColor("#9e0099ff"), VXUtils::ColorUtil::hexToColor("#a30099ff")};
}

}  // namespace

engine::Vec3 BezierLine::getLocal(engine::Vec3 point) const {
    return object().transformPoint(point);
}

// The formula is quadratic: its weights add up to 1, and at t = 0.5 they are 0.25, 0.5 and 0.25.
// The curve meets p0 and p2 but is only pulled towards p1.
engine::Vec3 BezierLine::CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1,
                                                   engine::Vec3 p2) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

engine::Vec3 BezierLine::getPoint(float t) const {
    return CalculateCubicBezierPoint(t, StartPoint, MiddlePoint, EndPoint);
}

std::vector<engine::Vec3> BezierLine::GetBeizerList(engine::Vec3 start, engine::Vec3 control,
                                                    engine::Vec3 end, int segmentNum) {
    std::vector<engine::Vec3> list;
    if (segmentNum <= 0) return list;
    list.reserve(static_cast<std::size_t>(segmentNum));
    for (int k = 1; k <= segmentNum; ++k)
        list.push_back(CalculateCubicBezierPoint(
            static_cast<float>(k) / static_cast<float>(segmentNum), start, control, end));
    return list;
}

// The limits are fixed indices, symmetric around 50 and so fitted to 100 points. With a SegmentNum
// of 50, i ends at 48 and the colours never run back to band 0.
int BezierLine::bandOf(int i) {
    if (i <= 12) return 0;
    if (i <= 25) return 1;
    if (i <= 37) return 2;
    if (i <= 62) return 3;
    if (i <= 75) return 2;
    if (i <= 87) return 1;
    return 0;
}

std::array<engine::UiVertex, 4> BezierLine::MakeQuad(
    engine::Mesh& buffer, engine::Vec3 p0, engine::Vec3 p1, engine::Color c0, engine::Color c1,
    const std::array<engine::UiVertex, 4>* /*previous*/) {
    // (p1 - p0) x (0, 0, 1) lies in the plane, square to the segment.
    const engine::Vec3 d = p1 - p0;
    // For d = (3, 4, 0) this is (4, -3, 0), scaled to (0.8, -0.6, 0). Coinciding points have
    // length 0 and skip the division, giving a quad without area.
    engine::Vec3 n{d.y, -d.x, 0};
    const float length = n.length();
    if (length > 0) n = n * (1 / length);
    const engine::Vec3 side = n * Width;
    const std::array<engine::UiVertex, 4> quad{{
        {(p0 + side).xy(), {0, 0}, c0},
        {(p0 - side).xy(), {1, 0}, c0},
        {(p1 - side).xy(), {1, 1}, c1},
        {(p1 + side).xy(), {0, 1}, c1},
    }};
    buffer.addQuad(quad[0], quad[1], quad[2], quad[3]);
    return quad;
}

void BezierLine::EditMesh(engine::Mesh& buffer) {
    colorArray = arcColours();
    buffer.clear();
    points = GetBeizerList(StartPoint, MiddlePoint, EndPoint, SegmentNum);
    if (points.empty()) return;
    // The samples leave out the start point, so this quad joins it to the first one; 100 samples
    // thus make 100 quads.
    MakeQuad(buffer, StartPoint, points.front(), colorArray[0], colorArray[0], nullptr);
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
        const engine::Color c = colorArray[static_cast<std::size_t>(bandOf(i))];
        MakeQuad(buffer, points[static_cast<std::size_t>(i)],
                 points[static_cast<std::size_t>(i) + 1], c, c, nullptr);
    }
}

void BezierLine::ModifyMesh(engine::Mesh& mesh) {
    EditMesh(mesh);
    lineMesh = mesh;
}
