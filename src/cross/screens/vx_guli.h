#pragma once
// The praise of the Cross level screen: a word of praise after a found word and a "bonus" mark
// after a bonus word, each popping up and fading.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

class vx_guli : public engine::Component {
    ENGINE_COMPONENT("vx_guli", "vx_guli")

public:
    engine::Handle<engine::Text> label;
    std::array<std::string, 6> praise{"Good!",    "Great!",   "Excellent!",
                                      "Amazing!", "Awesome!", "Fantastic!"};

    void ShowTargetWordFound();
    void ShowBonusWordFound();
    void Stop();

private:
    void pop(const std::string& text);
};
