#pragma once
// The Connect level list ("Level_Con"): every level of the chosen chapter with its state (solved,
// current, locked) and, for those that can be played, a small wheel of its letters; a level that
// can be played opens the level screen on it.

#include <array>
#include <string>
#include <vector>

#include "connect/key_position.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

class Guanlevel : public engine::Component {
    ENGINE_COMPONENT("Guanlevel", "Guanlevel")

public:
    static constexpr float kSweepOffset = -548;
    // The small wheel's radius in the Space and the Ocean theme.
    static constexpr float kRadiusSpace = 55;
    static constexpr float kRadiusOcean = 45;

    static inline keyPosition kpos;

    // --- scene data
    engine::Handle<engine::Text> levelT, levelS, yuanG;
    engine::Handle<engine::Object> saog;
    engine::Handle<engine::Image> suo, kuang, yuan;
    std::array<engine::SpritePtr, 2> suos;
    engine::SpritePtr k;
    std::vector<engine::Handle<engine::Text>> T;
    std::vector<engine::Handle<engine::RectTransform>> R;
    engine::Handle<engine::CanvasGroup> c;
    engine::Handle<engine::Object> Interval;
    int guan = 0;

    void set(int n, int num);
    void CloseInterval();
    void guanbtn();
};

class space_Guancontrol : public engine::Component {
    ENGINE_COMPONENT("space_Guancontrol", "space_Guancontrol")

public:
    static constexpr float kEntryPitch = 230;

    // --- scene data
    engine::Handle<engine::Text> title;
    // The level entry's template path.
    std::string guan;
    engine::Handle<engine::RectTransform> cont, rects;
    engine::Handle<engine::Object> zhepanl;

    void back();

protected:
    void awake() override;
    void start() override;
    void update() override;
};
