#pragma once
// A plain shape that draws the upper-left half of its rectangle as one right triangle in its
// colour.

#include "engine/ui/graphic.h"

class Circle final : public engine::Graphic {
    ENGINE_COMPONENT("Circle", "Circle")
protected:
    void populateMesh(engine::Mesh& out) override;
};
