#pragma once
// The word display above the Connect wheel: the traced letters as they grow, the wrong-word
// shake, and the letters that fly from it to an answer's tiles or to the bonus button.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class xsText : public engine::Component {
    ENGINE_COMPONENT("xsText", "xsText")

public:
    engine::Handle<engine::RectTransform> rect;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::RectTransform> trect;
    std::optional<std::string> str;
    float singleTextW = 53;
    // The template path of a flying letter.
    std::string textpre;
    engine::Handle<engine::Object> Ewposition;
    std::vector<engine::Handle<engine::Text>> now;
    std::vector<engine::Handle<engine::Text>> beiy;

    void gengxingtext();
    void cuowu();
    // The letters fly to `positions` (world), ending at scale size / 100.
    void zhenque(const std::vector<engine::Vec3>& positions, float size);
    void Eword();
    // Hidden with no word, at once.
    void hideNow();

private:
    void buildLetters();
    engine::Text* takeLetter();
    void fly(const engine::Handle<engine::Text>& letter, engine::Vec3 target, float scale,
             float delay);
};
