#pragma once
// The triangles of one graphic in its own rectangle's space (canvas units), as the widgets build
// them and mesh effects change them before drawing.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/color.h"

namespace engine {

struct UiVertex {
    Vec2 position;  // local canvas units
    Vec2 uv;        // texture coordinates, (0, 0) at the texture's top left
    Color color;
};

struct Mesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, three per face

    void clear() {
        vertices.clear();
        indices.clear();
    }
    std::uint32_t addVertex(UiVertex v) {
        vertices.push_back(v);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    // Corners in the order lower left, upper left, upper right, lower right.
    void addQuad(const UiVertex& ll, const UiVertex& ul, const UiVertex& ur, const UiVertex& lr) {
        auto i = addVertex(ll);
        addVertex(ul);
        addVertex(ur);
        addVertex(lr);
        addTriangle(i, i + 1, i + 2);
        addTriangle(i + 2, i + 3, i);
    }
    bool empty() const { return indices.empty(); }
};

}  // namespace engine
