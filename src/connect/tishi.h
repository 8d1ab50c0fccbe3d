#pragma once
// The short message line of the Connect level screen: a wrong length, a new bonus word or a
// bonus word found before, fading out after a second.

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

class tishi : public engine::Component {
    ENGINE_COMPONENT("tishi", "tishi")

public:
    static inline engine::Handle<tishi> single;
    static constexpr std::array<std::string_view, 3> str{"Wrong Word Length!", "Bonus Word!",
                                                         "Duplicate Bonus  Word!"};

    engine::Handle<engine::Text> tex;
    engine::Handle<engine::CanvasGroup> Cangroup;

    void setText(int type);
    // Ends a showing toast at once (every running tween is completed).
    void oncomplete();

protected:
    void awake() override;
    void onDestroy() override;
};
