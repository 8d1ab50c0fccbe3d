#pragma once
// A sprite drawn in the object's rectangle: simple, nine-sliced or filled (horizontal, vertical
// or radial, with fill amount and origin), optionally keeping the sprite's aspect ratio. Without
// a sprite it draws its colour over the whole rectangle.

#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
    ENGINE_COMPONENT("Image", "engine.ui.Image")
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins, by method: Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1.
    // Radial90: BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3. Radial180: Bottom 0, Left 1,
    // Top 2, Right 3. Radial360: Bottom 0, Right 1, Top 2, Left 3.

    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite);
    std::shared_ptr<const Texture> texture() const override;

    Type type() const { return type_; }
    void setType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m);
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to [0, 1]
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on);
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool on);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on);
    // Scales the slicing border: border pixels / (sprite pixels per unit / 100 * multiplier).
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void setPixelsPerUnitMultiplier(float m);

    // The sprite's pixel size (at 100 pixels per unit), -1 without a sprite.
    float preferredWidth() override;
    float preferredHeight() override;
    // Sizes the rectangle to the sprite's pixels.
    void setNativeSize();

protected:
    void populateMesh(Mesh& out) override;

private:
    SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float ppuMultiplier_ = 1;
};

}  // namespace engine
