#pragma once
// Base of everything a canvas draws: a colour, a raycast-target flag and a mesh in the object's
// rectangle, rebuilt only when something it depends on changed, then handed to the object's mesh
// effects (gradients, custom shapes) before drawing.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/color.h"
#include "engine/ui/mesh.h"
#include "engine/ui/sprite.h"

namespace engine {

class RectTransform;
class TextLayout;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c);
    float alpha() const { return color_.a; }
    void setAlpha(float a) { setColor(color_.withAlpha(a)); }

    // Raycast targets receive and block taps, whatever their alpha.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // A second colour multiplied in at drawing, owned by the button transitions so they never
    // overwrite the colour the game set.
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }

    RectTransform& rectTransform();

    // The mesh in local canvas units, effects applied. Empty for text (see textLayout).
    const Mesh& mesh();
    // The picture the mesh samples; null draws plain colour.
    virtual std::shared_ptr<const Texture> texture() const { return nullptr; }
    // Text widgets draw glyph runs instead of a mesh.
    virtual const TextLayout* textLayout() { return nullptr; }

    // The mesh must be built again (effects call it when their parameters change).
    void setVerticesDirty() { meshDirty_ = true; }

    // Layout input: the size this graphic would like. Unset (-1) by default.
    virtual float preferredWidth() { return -1; }
    virtual float preferredHeight() { return -1; }

    // Drawn: enabled on an active object.
    bool drawn() const { return isActiveAndEnabled(); }

protected:
    virtual void populateMesh(Mesh& out) = 0;
    // Layout groups above learn that the preferred size may have changed.
    void setLayoutDirty();

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    bool meshDirty_ = true;
    std::uint64_t meshSizeVersion_ = ~std::uint64_t{0};
    Mesh mesh_;
    Handle<RectTransform> rect_;
};

// Changes the mesh of the graphic on its object after every rebuild (vertex positions, colours).
class MeshEffect : public Component {
public:
    virtual void modifyMesh(Mesh& mesh) = 0;

protected:
    // Asks the graphic on this object to rebuild, after a parameter of the effect changed.
    void setGraphicDirty();
    void onEnable() override { setGraphicDirty(); }
    void onDisable() override { setGraphicDirty(); }
};

}  // namespace engine
