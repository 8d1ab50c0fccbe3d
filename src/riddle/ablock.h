#pragma once
// One letter block of the Riddle board. A press on a block, or the held touch moving onto one,
// extends the traced path through neighbouring blocks (or steps it back); the statics hold the
// path and the fall that every block of the board shares.

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/collider.h"
#include "engine/ui/color.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

class Ablock : public engine::Component, public engine::ColliderHandler {
    ENGINE_COMPONENT("Ablock", "Ablock")

public:
    static constexpr float kPressPause = 0.41f;

    // --- shared by every block, for the whole run
    // The traced path, in trace order.
    static inline std::vector<engine::Handle<Ablock>> AblocKs;
    // The blocks that fall in the current fall step.
    static inline std::vector<engine::Handle<Ablock>> Drops;
    static inline bool pressflag = false;
    static inline bool startflag = false;
    static inline bool isDroping = false;
    // The found sound is still due for the current answer.
    static inline bool m_sflag = false;
    static inline engine::Handle<engine::Object> gamecontrol;
    static inline engine::Handle<engine::Object> zhepanl;

    // Logical column and row; row 0 is the top row.
    engine::Vec2 position;
    char32_t value = U' ';
    engine::Handle<engine::Text> vtext;
    // Normal (0) and selected (1).
    std::array<engine::SpritePtr, 2> image{};
    engine::Handle<engine::Image> img;
    // Rows to fall in the current fall step; -1 while in the traced path.
    int Dropnum = 0;
    bool finish = false;
    // Game time before which a press is ignored.
    double next = 0;
    engine::Handle<engine::RectTransform> Rt;
    engine::Handle<engine::BoxCollider> B2d;
    engine::Handle<engine::ParticleSystem> liziobj;
    // Text colours by theme number: normal and selected.
    std::array<engine::Color, 2> oriColor{engine::Color::white(), engine::Color::bytes(71, 78, 96)};
    std::array<engine::Color, 2> targetColor{engine::Color::bytes(161, 230, 230),
                                             engine::Color::white()};

    // Sprite n and the matching text colour of the current theme.
    void SetImage(int n);
    void setValue(char32_t letter);
    // Tries to add this block to the traced path (or step the path back onto it).
    void panduan();
    // The cell (column, row) was emptied: counts one more row to fall when it lay below.
    void Drop(engine::Vec2 removed);
    // The counted fall becomes the logical position.
    void Dropend();

    // Two logical positions touch (the eight neighbours).
    static bool neighbours(engine::Vec2 a, engine::Vec2 b);

    void onMouseDown() override;
    void onMouseEnter() override;

protected:
    void start() override;

private:
    void select();
    std::int64_t pressedFrame_ = -1;
};
