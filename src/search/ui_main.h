#pragma once
// The Search home "Home_Sea": the pack the player has reached as a ring filled to its completion
// with the pack's icon, colour and percentage and a star running round to the reached point, and
// the progress over all packs as an icon on an arc. Its buttons lead to the packs, the shop, the
// settings and back to the mode selection.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/color.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "search/bezier_line.h"

class UIMain : public engine::Component {
    ENGINE_COMPONENT("UIMain", "UIMain")

public:
    // The live home; it stays set to the last one after the scene is left.
    static inline engine::Handle<UIMain> Instance;

    // --- scene data
    engine::Handle<engine::Image> PackCircleBg;
    engine::Handle<engine::Image> PackCircle;
    engine::Handle<engine::Image> PackIcon;
    float BigCircleRadius = 0;
    engine::Handle<engine::Object> StartStar;
    engine::Handle<engine::Object> EndStar;
    engine::Handle<engine::Text> PercentText;
    engine::Handle<engine::Object> ArcProgress;
    engine::Handle<engine::Image> ArcProgressBg;
    engine::Handle<engine::Image> ArcProgressIcon;
    engine::Handle<engine::Object> zhepanl;
    engine::Handle<BezierLine> bezierLine;

    // Recomputes the display from the puzzle store. With no packs at all (no progress file could
    // be read) it shows 0 % with the stars hidden.
    void OnStart();
    void ShowPackProgress(int groupIndex, float percent, float totalPercent);
    void moveArcProgress(engine::SpritePtr icon, engine::Color color, float percent);
    engine::Routine ShowProgressAnimation(float percent);
    // On the circle of BigCircleRadius, from the top, clockwise.
    engine::Vec3 getEndStarPosition(float percent) const;

    void backbtn();
    void play();
    void OnShopBtnClick();
    void OnSettingBtnClick();

protected:
    void start() override;
    void update() override;

private:
    void showStars(bool on);
    void setFill(float fill);
};

// A start screen that moves on to "Home_Sea" after half a second; no scene of the app opens it.
class UISplash : public engine::Component {
    ENGINE_COMPONENT("UISplash", "UISplash")

protected:
    void start() override;
};
