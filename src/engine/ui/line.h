#pragma once
// A thick polyline with rounded ends and joins, all segments of one width, in its rectangle's
// local space (canvas units) - the found-word lines of the Search game.

#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

class LineWidget final : public Graphic {
    ENGINE_COMPONENT("LineWidget", "engine.ui.LineWidget")
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    void setPoint(std::size_t index, Vec2 p);
    float width() const { return width_; }
    void setWidth(float w);
    bool roundEnds() const { return round_; }
    void setRoundEnds(bool on);
    // Segments per half circle of a rounded end.
    int capSegments() const { return capSegments_; }
    void setCapSegments(int n);

protected:
    void populateMesh(Mesh& out) override;

private:
    std::vector<Vec2> points_;
    float width_ = 10;
    bool round_ = true;
    int capSegments_ = 8;
};

}  // namespace engine
