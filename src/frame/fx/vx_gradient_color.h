#pragma once
// A four-colour gradient over a graphic's vertices (mostly text): top to bottom and left to
// right, over the whole graphic or over each character's quad.

#include <vector>

#include "engine/ui/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mesh.h"

namespace UiEffect {

class vx_GradientColor final : public engine::MeshEffect {
    ENGINE_COMPONENT("vx_GradientColor", "UiEffect.vx_GradientColor")
public:
    // Vertices of one character quad in the triangle stream.
    static constexpr int ONE_TEXT_VERTEX = 6;

    engine::Color m_colorTop = engine::Color::white();
    engine::Color m_colorBottom = engine::Color::white();
    engine::Color m_colorLeft = engine::Color::white();
    engine::Color m_colorRight = engine::Color::white();
    float m_gradientOffsetVertical = 0;
    float m_gradientOffsetHorizontal = 0;
    bool m_splitTextGradient = false;

    // Writes that change a value make the graphic rebuild its mesh; offsets are clamped to -1..1.
    engine::Color colorTop() const { return m_colorTop; }
    void colorTop(engine::Color c) { assign(m_colorTop, c); }
    engine::Color colorBottom() const { return m_colorBottom; }
    void colorBottom(engine::Color c) { assign(m_colorBottom, c); }
    engine::Color colorLeft() const { return m_colorLeft; }
    void colorLeft(engine::Color c) { assign(m_colorLeft, c); }
    engine::Color colorRight() const { return m_colorRight; }
    void colorRight(engine::Color c) { assign(m_colorRight, c); }
    float gradientOffsetVertical() const { return m_gradientOffsetVertical; }
    void gradientOffsetVertical(float v);
    float gradientOffsetHorizontal() const { return m_gradientOffsetHorizontal; }
    void gradientOffsetHorizontal(float v);
    bool splitTextGradient() const { return m_splitTextGradient; }
    void splitTextGradient(bool on) { assign(m_splitTextGradient, on); }

    // Turns the mesh into its triangle stream (three vertices per triangle) and recolours it.
    void ModifyMesh(engine::Mesh& mesh);
    // Recolours a triangle stream in place; nothing when inactive or without a list.
    void ModifyVertices(std::vector<engine::UiVertex>* list) const;

    void modifyMesh(engine::Mesh& mesh) override { ModifyMesh(mesh); }

private:
    template <class V>
    void assign(V& field, V value) {
        if (field == value) return;
        field = value;
        Refresh();
    }
    void Refresh() { setGraphicDirty(); }
};

}  // namespace UiEffect
