#pragma once
// The marker that the board puts on each letter of the last open word: a flag with a border that
// turns, shows and fades while its cell wiggles.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

class vx_UILetterFlag : public engine::Component {
    ENGINE_COMPONENT("vx_UILetterFlag", "vx_UILetterFlag")

public:
    std::vector<engine::SpritePtr> FlagSprites;
    engine::Handle<engine::Image> BoarderImage;
    engine::Handle<engine::Image> FlagImage;

    engine::RectTransform& rectTransform() { return engine::RectTransform::of(object()); }
    // Flag sprite `mode`, both images fully transparent.
    void Show(int mode);
    void SetImageAplha(float alpha);
    void DoFade(float seconds);
    // Fills the cell it was just put under (the template stretches it over its parent).
    void Resize();
};
