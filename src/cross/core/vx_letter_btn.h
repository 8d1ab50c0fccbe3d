#pragma once
// One letter button of the Cross wheel, and the selection all of them share: a press on a letter,
// or the held touch moving onto one, adds it to the word being built; moving back onto the letter
// before the last takes the last off again. The word display and the trace follow the selection.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/collider.h"
#include "engine/ui/color.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

class vx_GameController;
class vx_lines;

class vx_LetterBtn : public engine::Component, public engine::ColliderHandler {
    ENGINE_COMPONENT("vx_LetterBtn", "vx_LetterBtn")

public:
    // Letter input is allowed; off once the level's last word is found.
    static inline bool fingerEnable = true;
    engine::Handle<engine::Image> yinimage;
    // Idle, selected.
    std::array<engine::SpritePtr, 2> sp{};
    engine::Handle<engine::Image> keyimage;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::RectTransform> Rect;
    bool hasvalue = false;
    // The word being built, in order.
    static inline std::vector<engine::Handle<vx_LetterBtn>> keys;
    static inline engine::Handle<vx_GameController> gam;
    static inline engine::Handle<vx_lines> line;
    // A touch is held.
    static inline bool press = false;
    engine::Handle<engine::Text> LeftCounText;
    engine::Color commonTextColor = engine::Color::white();
    engine::Color commonLeftCountTextColor = engine::Color::white();
    engine::Color activeLeftCountTextColor = engine::Color::white();
    std::array<engine::SpritePtr, 2> LeftCountSprites{};
    engine::Handle<engine::Image> LeftCountImage;

    std::string tvalue() const;
    void tvalue(const std::string& letter);
    // The first placement after the pool jumps; later ones fly through the wheel's centre.
    void rectposition(engine::Vec2 q);
    void UpdateData(engine::Vec3 position, const std::string& letter);
    void SetLeftCount(int count);
    void SetBtnState(bool enable);
    void SetColliderState(bool enable);
    void ChangeCommonTextColor(engine::Color colour);
    // Ends the selection and clears the trace.
    static void clear();

    void onMouseDown() override;
    void onMouseEnter() override;

protected:
    void awake() override;

private:
    void UpdateLetterState();
    void ChangeState(int state);
    engine::Routine glow();
    engine::Routine fly(engine::Vec2 q);

    engine::Handle<engine::Collider> _collider2D;
};
