// The Search home "Home_Sea" in either theme: the title, the reached pack's ring with its icon,
// percentage and running star, the arc of the progress over all packs with its icon, Play, and
// the back, shop and settings buttons.

#include <cmath>

#include "engine/ui/drawn_sprite.h"
#include "engine/ui/raster.h"
#include "engine/ui/rect_transform.h"
#include "frame/scenes/bound_handler.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_art.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/game_resources.h"
#include "search/bezier_line.h"
#include "search/scenes/sea_menu_scenes.h"
#include "search/ui_main.h"

namespace search::scenes {

namespace {

using namespace frame::scenes;
using engine::Color;
using engine::Object;

constexpr float kRingDiameter = 640;
// The band's thickness in canvas units, shared by the sprite and the stars' radius; change it here
// and both follow.
constexpr float kRingWidth = 44;
constexpr engine::Vec2 kRingCentre{0, 250};
constexpr float kArcY = -400;

// A white ring, to be filled radially and tinted.
engine::SpritePtr ringSprite() {
    // The sprite is drawn on a 512 pixel square whatever the ring's size on the canvas, so canvas
    // lengths must be scaled before they are used inside the shader.
    return engine::shadedSprite("search/Menus", "ring", 512, 512, 0, [](float x, float y) {
        // 512 / 640 = 0.8, so the band of 44 canvas units is 35.2 pixels wide and runs from radius
        // 218.8 to 254.
        const float scale = 512 / kRingDiameter;
        const float r = std::hypot(x - 256, y - 256);
        // The outer radius stops 2 pixels short of the sprite's half width, leaving room for the
        // soft edge.
        const float outer = 254, inner = outer - kRingWidth * scale;
        // Subtracting the inner disc's coverage from the outer one's leaves only the band: at
        // radius 236 it is 1 - 0 = 1, at the centre 1 - 1 = 0.
        return Color::white().withAlpha(engine::edgeCoverage(r - outer) -
                                        engine::edgeCoverage(r - inner));
    });
}

using frame::scenes::bound;

// Builds the ring from back to front, as later children are drawn over earlier ones: track, disc,
// glow, fill, icon, percentage, stars. The parts that change are handed to UIMain through its
// fields; the rest stay as built.
void buildRing(engine::World& w, Object* canvas, UIMain& home, Theme theme) {
    const StartupStyle& style = startupStyle(theme);
    Object* ring = uiObject(w, "PackRing", canvas, kRingCentre, {kRingDiameter, kRingDiameter});
    Object* track = fill(w, "Track", ring);
    image(track, ringSprite(), style.barTrack);

    Object* bg = uiObject(w, "PackCircleBg", ring, {0, 0}, {500, 500});
    // Pack 0's colour is only the starting value, as the reached pack isn't known while the scene
    // is being built.
    home.PackCircleBg = image(bg, art::disc(), GameResources::GetPackColors(0));
    Object* glow = uiObject(w, "Glow", ring, {0, 0}, {560, 560});
    image(glow, art::circle(3), style.cardEdge);

    Object* fillObject = fill(w, "PackCircle", ring);
    // Using the track's sprite at the track's size makes the filled part cover the track exactly.
    engine::Image* fillImage = image(fillObject, ringSprite(), style.game[1]);
    fillImage->setType(engine::Image::Type::Filled);
    fillImage->setFillMethod(engine::Image::FillMethod::Radial360);
    fillImage->setFillOrigin(2);  // the top
    fillImage->setFillClockwise(true);
    // The fill starts empty at the top, which is also where both stars are placed.
    fillImage->setFillAmount(0);
    home.PackCircle = fillImage;

    Object* icon = uiObject(w, "PackIcon", ring, {0, 50}, {230, 230});
    // There is no picture yet; preserving the aspect keeps whatever icon is set later from being
    // stretched to the square.
    home.PackIcon = image(icon, nullptr, Color::white());
    home.PackIcon->setPreserveAspect(true);
    Object* percent = uiObject(w, "PercentText", ring, {0, -140}, {400, 110});
    home.PercentText = label(percent, "0%", 84, Color::white(), engine::TextAnchor::MiddleCenter,
                             engine::FontStyle::Bold);

    // Both stars sit on the middle of the ring's band, the end star drawn over the fill.
    const float radius = kRingDiameter / 2 - kRingWidth / 2;
    // 320 - 22 = 298. UIMain gets the same radius the stars are placed with, so positions computed
    // from it stay on the band.
    home.BigCircleRadius = radius;
    // Each star is a white face on a darker one, so it reads over the fill and the track.
    auto star = [&](const char* name, float size) {
        // Zero across and one radius up is the top of the ring, measured from its centre.
        Object* o = uiObject(w, name, ring, {0, radius}, {size, size});
        image(o, starSprite(), style.titleShadow.withAlpha(0.85f));
        // The face is 72% of the star, so the 80 star has a face of 57.6 and the dark one behind
        // it shows as a rim.
        image(uiObject(w, "Face", o, {0, 0}, {size * 0.72f, size * 0.72f}), starSprite(),
              Color::white());
        return o;
    };
    home.StartStar = star("StartStar", 80);
    // Created after the start star, so it covers that one while both are at the top.
    Object* endStar = star("EndStar", 110);
    home.EndStar = endStar;
}

// The curve's points and the children's positions are both measured in the arc object's space,
// which is why the end discs and the progress icon can take their places straight from the points.
void buildArc(engine::World& w, Object* canvas, UIMain& home, Theme theme) {
    const StartupStyle& style = startupStyle(theme);
    Object* arcObject = uiObject(w, "BezierLine", canvas, {0, kArcY}, {900, 300});
    // The arc's box is 900 x 300, far larger than the curve, and would otherwise catch presses
    // across all of it.
    image(arcObject, nullptr, Color::white())->setRaycastTarget(false);
    auto* arc = arcObject->addComponent<BezierLine>();
    // The ends lie 400 to either side at the same height, with the middle point 260 above them, so
    // the arc is symmetrical.
    arc->StartPoint = {-400, -60, 0};
    arc->MiddlePoint = {0, 200, 0};
    arc->EndPoint = {400, -60, 0};
    arc->Width = 9;
    home.bezierLine = arc;

    // The arc's two ends, so the icon's place reads as a share of the way.
    for (const auto& [name, at] :
         {std::pair{"ArcStart", arc->StartPoint.xy()}, std::pair{"ArcEnd", arc->EndPoint.xy()}}) {
        Object* end = uiObject(w, name, arcObject, at, {34, 34});
        image(end, art::disc(), style.cardEdge);
    }

    // The icon starts at the arc's beginning, the place for no progress. Its background and
    // picture are children, so moving this one object carries both.
    Object* progress = uiObject(w, "ArcProgress", arcObject, arc->StartPoint.xy(), {130, 130});
    home.ArcProgress = progress;
    Object* bg = fill(w, "ArcProgressBg", progress);
    home.ArcProgressBg = image(bg, art::disc(), GameResources::GetPackColors(0));
    Object* icon = uiObject(w, "ArcProgressIcon", progress, {0, 0}, {100, 100});
    home.ArcProgressIcon = image(icon, nullptr, Color::white());
    home.ArcProgressIcon->setPreserveAspect(true);
    Object* caption = uiObject(w, "ArcCaption", arcObject, {0, -110}, {700, 60});
    label(caption, "All packs", 44, style.subtitle);
}

}  // namespace

// UIMain is created before the ring and the arc because their builders write into its fields.
// Apart from that, creation order on the canvas is drawing order.
void buildHomeScene(engine::World& w, Theme theme) {
    const StartupStyle& style = startupStyle(theme);
    w.createObject("PlaySound")->addComponent<PlaySound>()->soundtype = frame::standardSoundClips();
    Object* canvas = sceneCanvas(w);
    buildBackground(w, canvas, theme);

    auto* home = w.createObject("UIMain")->addComponent<UIMain>();
    // The click handlers are given this handle instead of the raw pointer, since a button's stored
    // callback has no hold on UIMain's lifetime.
    engine::Handle<UIMain> h(home);

    Object* header = edgeLine(w, "Header", canvas, 1);
    makeButton(roundButton(w, "Back", header, {-440, -120}, "<", theme),
               bound(h, [](UIMain& m) { m.backbtn(); }));
    makeButton(roundButton(w, "Setting", header, {270, -120}, "...", theme),
               bound(h, [](UIMain& m) { m.OnSettingBtnClick(); }));
    makeButton(roundButton(w, "Shop", header, {440, -120}, "+", theme),
               bound(h, [](UIMain& m) { m.OnShopBtnClick(); }));
    shadowedLabel(w, "Title", canvas, {0, 690}, {1000, 150}, "Word Search", 112, style.title,
                  style.titleShadow);

    buildRing(w, canvas, *home, theme);
    buildArc(w, canvas, *home, theme);

    Object* footer = edgeLine(w, "Footer", canvas, 0);
    Object* play = uiObject(w, "Play", footer, {0, 300}, {600, 180});
    plateImage(w, play, style.button, style.cardEdge, 0, 44);
    makeButton(play, bound(h, [](UIMain& m) { m.play(); }));
    label(fill(w, "Label", play), "PLAY", 84, style.buttonText, engine::TextAnchor::MiddleCenter,
          engine::FontStyle::Bold);

    // Instantiated last, so it lies over everything else on the canvas.
    home->zhepanl = w.instantiate(maskPanelPath(theme), canvas);
}

}  // namespace search::scenes
