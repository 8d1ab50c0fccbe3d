#pragma once
// One letter key of the Connect wheel: pressed or reached while a touch is held, it joins the
// traced word; reaching the key before the last drops the last. The selection, the press flag and
// the trace are shared by all keys of the screen.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

class lines;
class space_GameControl;

class keyBtn : public engine::Component,
               public engine::PointerDownHandler,
               public engine::PointerEnterHandler {
    ENGINE_COMPONENT("keyBtn", "keyBtn")

public:
    static inline std::vector<engine::Handle<keyBtn>> keys;
    static inline bool press = false;
    static inline engine::Handle<space_GameControl> gam;
    static inline engine::Handle<lines> line;

    // --- template data
    engine::Handle<engine::Text> text;
    engine::Handle<engine::RectTransform> Rect;
    engine::Handle<engine::Image> keyimage;
    std::array<engine::SpritePtr, 2> sp;
    // The key image's tint, idle and selected.
    std::array<engine::Color, 2> tint{engine::Color::white(), engine::Color::white()};
    engine::Handle<engine::Image> yinimage;
    // The letter's colour in the Ocean theme, idle and selected; Space keeps it.
    std::array<engine::Color, 2> oceanLetter{engine::Color::black(), engine::Color::white()};
    bool ocean = false;

    bool hasvalue = false;

    std::string tvalue() const;
    void tvalue(const std::string& letter);
    // The first placement of a level is immediate; later ones fly through the centre.
    void rectposition(engine::Vec2 v);
    void gaibianzt(int type);
    // Selects this key (the press and the finger's passage both come here).
    void select();

    // Every selected key idle, the selection emptied, the trace cleared.
    static void clear();
    // The letters of the selection, in order.
    static std::string word();

    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerEnter(engine::PointerEvent& e) override;

protected:
    void onDisable() override;

private:
    engine::Routine travel(engine::Vec2 from, engine::Vec2 to);
    engine::Routine glow();
};
