#pragma once
// Canvases, their scaler and canvas groups.
//
// A root canvas fills the screen: its rectangle is the screen size divided by the scale factor
// of its scaler (canvas units, origin at the centre, y up), and its object is scaled so that the
// camera sees exactly the screen (canvas units / 100 = world units for the first canvas, see
// camera.h). A canvas under another canvas only orders its subtree.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

// Scale with the screen size: the scale factor is the log-space blend between width and height
// ratios, 2^lerp(log2(w / refW), log2(h / refH), match).
class CanvasScaler final : public Component {
    ENGINE_COMPONENT("CanvasScaler", "engine.ui.CanvasScaler")
public:
    static constexpr Vec2 kReferenceResolution{1080, 1920};

    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 r);
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);
    float referencePixelsPerUnit() const { return 100; }

    static float scaleFactor(Vec2 screen, Vec2 reference, float match);
    float scaleFactor(Vec2 screen) const {
        return scaleFactor(screen, referenceResolution_, match_);
    }

private:
    void changed();
    Vec2 referenceResolution_ = kReferenceResolution;
    float match_ = 0;
};

class Canvas final : public Component {
    ENGINE_COMPONENT("Canvas", "engine.ui.Canvas")
public:
    // Among root canvases, higher draws later and is hit first; ties keep hierarchy order.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // No canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Screen pixels per canvas unit (1 without a scaler).
    float scaleFactor() const;
    // The canvas rectangle's size in canvas units (root canvases).
    Vec2 size() const;

    // Picks up a changed screen size or scaler; reads call it, the layout pass too.
    void refresh();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    int sortingOrder_ = 0;
    Vec2 appliedScreen_{};
    float appliedScale_ = 0;
    float appliedWorldScale_ = 0;
};

// Opacity and touchability of a subtree. Alpha multiplies down the tree; interactable off
// disables the buttons below; blocksRaycasts off lets taps through its graphics.
class CanvasGroup final : public Component {
    ENGINE_COMPONENT("CanvasGroup", "engine.ui.CanvasGroup")
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // Groups above this one are not consulted.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // The product of the enabled groups from `object` up (as far as an ignoreParentGroups one).
    static float effectiveAlpha(const Object& object);
    static bool effectiveInteractable(const Object& object);
    static bool effectiveBlocksRaycasts(const Object& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
