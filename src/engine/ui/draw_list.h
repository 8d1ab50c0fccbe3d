#pragma once
// One frame of UI as the renderer draws it: commands in draw order (root canvases by sorting
// order, then hierarchy order), each a textured triangle list already in screen pixels or a text
// layout with its transform to the screen, and an optional clip rectangle.
//
// Screen coordinates are pixels with the origin at the bottom left and y up, as in input; a
// renderer with y down flips them (y' = height - y).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/color.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"

namespace engine {

class Object;
class TextLayout;

struct DrawVertex {
    Vec2 position;  // screen pixels
    Vec2 uv;        // (0, 0) at the texture's top left
    Color color;    // final: colour, tint, canvas groups
};

struct DrawCommand {
    enum class Kind { Mesh, Text };
    Kind kind = Kind::Mesh;
    const Object* source = nullptr;  // the object drawn, for debugging and caches

    // Mesh: indices are relative to firstVertex. Text with mesh effects (a gradient) also has
    // vertices: four per character (lower left, upper left, upper right, lower right) in the
    // order of TextRun::firstQuad, with their final colours; a vertex's uv is its place in the
    // run's picture (u from 0 at the run's left to 1 at its right, v 0 at the top, 1 at the
    // bottom), so a run drawn as one strip of quads takes the effect's colours.
    std::shared_ptr<const Texture> texture;  // null: untextured, vertex colours only
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;

    // Text: the layout lives with its label until the label changes; textVersion tells when.
    const TextLayout* text = nullptr;
    std::uint64_t textVersion = 0;
    Affine toScreen;                  // the label's local canvas units to screen pixels
    float pixelScale = 1;             // screen pixels per local unit (glyph size = font size * it)
    Color multiply = Color::white();  // tint and canvas-group alpha, times each run's colour

    bool clipped = false;
    Rect clip;  // screen pixels
};

struct DrawList {
    Vec2 screenSize;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand> commands;

    void clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace engine
