/*
 * Draws the pictures of the start-up scenes in code and assembles their objects. Each art function
 * describes a sprite as a function from pixel position to colour, and paint passes it to the
 * engine under a key. Apart from the gradient the sprites are white with varying alpha, so the
 * image that shows one gives it its colour. uiObject places an object, image, label and makeButton
 * add components to it, and the background and badge builders combine these with the theme's
 * StartupStyle.
 */
#include "frame/scenes/startup_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/ui/canvas.h"
#include "engine/ui/drawn_sprite.h"
#include "engine/ui/raster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui.h"
#include "frame/widgets/canvas_match.h"

namespace frame::scenes {

namespace {

using engine::Color;
using engine::edgeCoverage;
using engine::Object;
using engine::Vec2;

// Space: a violet night with gold lettering and neon badges. Ocean: a bright sea fading to deep
// blue, white cards and warm badges.
const StartupStyle kSpace{Color::bytes(40, 18, 92),
                          Color::bytes(5, 7, 28),
                          Color::bytes(255, 214, 92),
                          Color::bytes(200, 206, 255),
                          Color::bytes(0, 0, 0, 150),
                          Color::bytes(22, 24, 70, 235),
                          Color::bytes(96, 104, 210),
                          Color::white(),
                          Color::bytes(170, 178, 236),
                          {Color::bytes(255, 86, 160), Color::bytes(255, 190, 50),
                           Color::bytes(40, 206, 240), Color::bytes(120, 222, 80)},
                          Color::bytes(20, 22, 64),
                          Color::bytes(255, 214, 92),
                          Color::bytes(255, 214, 92),
                          Color::bytes(220, 224, 255),
                          Color::bytes(255, 196, 56),
                          Color::bytes(34, 20, 70),
                          Color::bytes(60, 66, 140),
                          Color::white(),
                          Color::bytes(255, 255, 255, 50),
                          Color::bytes(255, 206, 70)};
// The values are positional, in the field order of StartupStyle, so a field added in its middle
// needs a value at the same place in both themes. The inner braces hold the game colours, which
// are looked up by the value of GameMode and must keep its order.
const StartupStyle kOcean{Color::bytes(104, 222, 246),
                          Color::bytes(8, 82, 160),
                          Color::white(),
                          Color::bytes(232, 250, 255),
                          Color::bytes(4, 50, 104, 140),
                          Color::bytes(248, 253, 255),
                          Color::bytes(170, 228, 246),
                          Color::bytes(10, 58, 102),
                          Color::bytes(70, 120, 156),
                          {Color::bytes(255, 120, 88), Color::bytes(255, 178, 36),
                           Color::bytes(22, 180, 166), Color::bytes(64, 120, 246)},
                          Color::bytes(248, 253, 255),
                          Color::bytes(120, 210, 236),
                          Color::bytes(10, 70, 120),
                          Color::bytes(40, 96, 136),
                          Color::bytes(255, 128, 92),
                          Color::white(),
                          Color::bytes(200, 236, 248),
                          Color::bytes(10, 70, 120),
                          Color::bytes(255, 255, 255, 70),
                          Color::white()};

std::string colourKey(Color c) {
    auto byte = [](float v) { return std::to_string(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return byte(c.r) + "." + byte(c.g) + "." + byte(c.b) + "." + byte(c.a);
}

// Signed distance to a rounded square of half size h and corner radius r, centred at (h, h).
float roundedBox(float x, float y, float h, float r) {
    // Negative inside and positive outside. With h 64 and r 10 the centre gives -64, while the
    // picture's corner at (0, 0) gives about 4, because the rounding cuts it off.
    return engine::roundedRectDistance(x, y, 0, 0, 2 * h, 2 * h, r);
}

// Small deterministic scatter, so the scenery is the same on every start.
struct Scatter {
    // Starts as the seed and advances with each draw, so the order of the draws is part of the
    // result.
    std::uint32_t state;
    float next() {
        // Unsigned 32-bit arithmetic wraps by definition, so an overflow here is part of the
        // sequence and gives the same numbers everywhere.
        state = state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, which a float holds exactly, and divides by 2 to the 24th: the
        // result runs from 0 up to but not including 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float between(float a, float b) { return a + (b - a) * next(); }
};

}  // namespace

const StartupStyle& startupStyle(Theme theme) {
    return theme == Theme::Space ? kSpace : kOcean;
}

// --- sprites -----------------------------------------------------------------------------------

namespace art {

// The key must tell two pictures apart, so callers write the shape's parameters into it. The
// border is the margin that a sliced image leaves unstretched; sprites with 0 are scaled as a
// whole.
engine::SpritePtr paint(const std::string& key, int width, int height, float border,
                        const Shader& shader) {
    return engine::shadedSprite("frame/Startup", key, width, height, border, shader);
}

engine::SpritePtr plate(float radius) {
    // At the upper limit of 44 the border is 48 on each side, which leaves 32 of the 128 pixels to
    // stretch; the lower limit of 4 gives a border of 8.
    radius = std::clamp(radius, 4.f, 44.f);
    // The slices keep a stretchable middle: a border that met in the middle would smear it.
    return paint("plate_" + std::to_string(std::lround(radius)), 128, 128, radius + 4,
                 [=](float x, float y) {
                     return Color::white().withAlpha(edgeCoverage(roundedBox(x, y, 64, radius)));
                 });
}

engine::SpritePtr ring(float width, float radius) {
    // The same limits as in plate, so a ring and a plate of equal radius share their outline and
    // their slices.
    radius = std::clamp(radius, 4.f, 44.f);
    std::string key =
        "ring_" + std::to_string(std::lround(width)) + "_" + std::to_string(std::lround(radius));
    return paint(key, 128, 128, radius + 4, [=](float x, float y) {
        float d = roundedBox(x, y, 64, radius);
        // Taking the shape shrunk by the width away from the full shape leaves the rim. With a
        // width of 6, a point 3 inside the edge gets 1 - 0, and one 20 inside gets 1 - 1, which is
        // clear.
        return Color::white().withAlpha(edgeCoverage(d) - edgeCoverage(d + width));
    });
}

engine::SpritePtr disc() {
    return paint("disc", 128, 128, 0, [](float x, float y) {
        // A radius of 62 leaves two pixels of margin in the 128-pixel picture, so the soft edge is
        // not cut off.
        return Color::white().withAlpha(edgeCoverage(std::hypot(x - 64, y - 64) - 62));
    });
}

engine::SpritePtr circle(float width) {
    return paint(
        "circle_" + std::to_string(std::lround(width)), 128, 128, 0, [=](float x, float y) {
            float r = std::hypot(x - 64, y - 64);
            // The rim by subtraction again: a width of 8 draws the band between the radii 54 and
            // 62.
            return Color::white().withAlpha(edgeCoverage(r - 62) - edgeCoverage(r - 62 + width));
        });
}

engine::SpritePtr glow() {
    return paint("glow", 64, 64, 0, [](float x, float y) {
        float t = std::clamp(1 - std::hypot(x - 32, y - 32) / 32, 0.f, 1.f);
        // Squaring makes the light fall off faster near the middle: halfway out, 16 pixels from
        // the centre, t is 0.5 and the alpha 0.25.
        return Color::white().withAlpha(t * t);
    });
}

engine::SpritePtr bubble() {
    return paint("bubble", 96, 96, 0, [](float x, float y) {
        float r = std::hypot(x - 48, y - 48);
        // The rim lies between the radii 41 and 46. To it come a body at 12 percent, which keeps
        // the bubble see-through, and a round highlight up and to the left of the centre.
        float edge = edgeCoverage(r - 46) - edgeCoverage(r - 41);
        float body = edgeCoverage(r - 44) * 0.12f;
        float shine = edgeCoverage(std::hypot(x - 34, y - 32) - 9) * 0.7f;
        return Color::white().withAlpha(std::clamp(edge * 0.85f + body + shine, 0.f, 1.f));
    });
}

engine::SpritePtr gradient(Color top, Color bottom) {
    std::string key = "gradient_" + colourKey(top) + "_" + colourKey(bottom);
    // Four pixels of width are enough because the colour depends on y alone. In these pictures y
    // grows downward, so row 0 takes the top colour.
    return paint(key, 4, 128, 0,
                 [=](float, float y) { return engine::lerp(top, bottom, y / 128); });
}

engine::SpritePtr playArrow() {
    return paint("play", 64, 64, 0, [](float x, float y) {
        // Inside the three edges of a rounded triangle pointing right.
        float left = x - 18;
        // The factors are 2 and 1 divided by the square root of 5, so this is a true distance in
        // pixels to an edge with a slope of one half.
        float upper = (y - 8) * 0.894f - (x - 18) * 0.447f;
        float lower = (56 - y) * 0.894f - (x - 18) * 0.447f;
        // The smallest of the three is the distance to the nearest edge, positive inside; the sign
        // is turned because edgeCoverage fills where the distance is negative. At (26, 32) the
        // left edge is nearest with 8, so d is -8 and the pixel is filled.
        float d = -std::min({left, upper, lower});
        return Color::white().withAlpha(edgeCoverage(d - 0.5f));
    });
}

engine::SpritePtr wave() {
    return paint("wave", 256, 64, 0, [](float x, float y) {
        // The sine runs through two full periods over the 256 pixels, so the crest has the same
        // height, 22, at both sides. It moves between 14 and 30, and everything below it is
        // filled.
        float crest = 22 + 8 * std::sin(x / 256 * 2 * 3.14159265f * 2);
        return Color::white().withAlpha(edgeCoverage(crest - y));
    });
}

engine::SpritePtr planetRing() {
    return paint("planet_ring", 256, 96, 0, [](float x, float y) {
        // Dividing by the half axes 124 and 30 turns the ellipse into a circle, so r is 1 anywhere
        // on its outline.
        float dx = (x - 128) / 124, dy = (y - 48) / 30;
        float r = std::hypot(dx, dy);
        // Full at r 0.86 and fading to nothing at 0.76 and 0.96, which keeps the band inside the
        // picture.
        float band = std::clamp(1 - std::abs(r - 0.86f) / 0.1f, 0.f, 1.f);
        return Color::white().withAlpha(band);
    });
}

engine::SpritePtr checkMark() {
    return paint("check", 64, 64, 0, [](float x, float y) {
        // Distance from the pixel to a stroke. t is the nearest point along the line, held to 0 to
        // 1 so that the ends come out round. The two end points must differ, since the division is
        // by the squared length.
        auto segment = [&](float ax, float ay, float bx, float by) {
            float vx = bx - ax, vy = by - ay;
            float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.f, 1.f);
            return std::hypot(x - (ax + t * vx), y - (ay + t * vy));
        };
        // The nearer stroke counts, which joins the two at their shared point (27, 46); the 5
        // taken off below makes them 10 pixels thick.
        float d = std::min(segment(14, 33, 27, 46), segment(27, 46, 51, 19));
        return Color::white().withAlpha(edgeCoverage(d - 5));
    });
}

engine::SpritePtr capsule() {
    return paint("capsule", 384, 16, 0, [](float x, float y) {
        // dx stays 0 between x 8 and 376 and grows only beyond, so the distance is measured to a
        // centre line. The radius of 7.5 then gives a bar 15 pixels high with round ends.
        float dx = std::max(std::abs(x - 192) - 184, 0.f), dy = y - 8;
        return Color::white().withAlpha(edgeCoverage(std::hypot(dx, dy) - 7.5f));
    });
}

}  // namespace art

// --- objects -----------------------------------------------------------------------------------

Object* uiObject(engine::World& world, const std::string& name, Object* parent, Vec2 position,
                 Vec2 size, Vec2 anchorMin, Vec2 anchorMax) {
    Object* o = engine::createUiObject(world, name, parent);
    engine::RectTransform& rect = engine::RectTransform::of(*o);
    rect.setAnchors(anchorMin, anchorMax);
    rect.setAnchoredPosition(position);
    // Where the anchors lie apart, the size is added to the span between them. That is why fill
    // passes zero to match its parent, while an object with both anchors in one point gets exactly
    // this size.
    rect.setSizeDelta(size);
    return o;
}

Object* fill(engine::World& world, const std::string& name, Object* parent) {
    return uiObject(world, name, parent, {0, 0}, {0, 0}, {0, 0}, {1, 1});
}

Object* sceneCanvas(engine::World& world) {
    Object* canvas = engine::createUiObject(world, "Canvas");
    canvas->addComponent<engine::Canvas>();
    canvas->addComponent<engine::CanvasScaler>();
    canvas->addComponent<CanvasMatch>();
    return canvas;
}

// Both anchors share one height, given as a fraction of the parent from 0 at the bottom to 1 at
// the top. The object is a line without thickness that stays on that edge when the parent's height
// changes.
Object* edgeLine(engine::World& world, const std::string& name, Object* parent, float edge) {
    Object* o = engine::createUiObject(world, name, parent);
    engine::RectTransform& rect = engine::RectTransform::of(*o);
    rect.setAnchors({0, edge}, {1, edge});
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
    return o;
}

engine::Image* image(Object* o, engine::SpritePtr sprite, Color colour, bool sliced) {
    auto* img = o->addComponent<engine::Image>();
    img->setSprite(std::move(sprite));
    img->setColor(colour);
    if (sliced) img->setType(engine::Image::Type::Sliced);
    // Pictures ignore taps from the start, so decoration on a button does not take them;
    // makeButton and the panels that need taps turn this on again.
    img->setRaycastTarget(false);
    return img;
}

engine::Image* plateImage(engine::World& world, Object* o, Color colour, Color edge,
                          float edgeWidth, float radius) {
    engine::Image* plateFill = image(o, art::plate(radius), colour, true);
    // The ring is a child that fills the plate at the same radius, so both outlines coincide. A
    // width of zero or a fully transparent edge colour adds no child. The fill is what the caller
    // gets back.
    if (edgeWidth > 0 && edge.a > 0)
        image(fill(world, "Edge", o), art::ring(edgeWidth, radius), edge, true);
    return plateFill;
}

engine::Text* label(Object* o, const std::string& text, int size, Color colour,
                    engine::TextAnchor alignment, engine::FontStyle style) {
    auto* t = o->addComponent<engine::Text>();
    t->setText(text);
    t->setFontSize(size);
    t->setColor(colour);
    t->setAlignment(alignment);
    t->setFontStyle(style);
    // Long text breaks at the width of the box but may run past its height, so no line is dropped.
    t->setHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
    t->setVerticalOverflow(engine::Text::VerticalOverflow::Overflow);
    t->setRaycastTarget(false);
    return t;
}

engine::Text* shadowedLabel(engine::World& world, const std::string& name, Object* parent,
                            Vec2 position, Vec2 size, const std::string& text, int fontSize,
                            Color colour, Color shadow, engine::FontStyle style) {
    // Made first, so it lies under the label, 6 units lower. Only the upper label is returned; a
    // text set on it later does not reach the shadow.
    Object* under = uiObject(world, name + "Shadow", parent, position + Vec2{0, -6}, size);
    label(under, text, fontSize, shadow, engine::TextAnchor::MiddleCenter, style);
    Object* over = uiObject(world, name, parent, position, size);
    return label(over, text, fontSize, colour, engine::TextAnchor::MiddleCenter, style);
}

engine::Button* makeButton(Object* o, std::function<void()> onClick) {
    // The image has to be on the object before this call, because one added afterwards would keep
    // its ray casts off.
    if (auto* graphic = o->getComponent<engine::Image>()) graphic->setRaycastTarget(true);
    auto* button = o->addComponent<engine::Button>();
    button->onClick.addPersistentListener(std::move(onClick));
    return button;
}

Object* buildBackground(engine::World& world, Object* parent, Theme theme,
                        const std::string& name) {
    const StartupStyle& style = startupStyle(theme);
    Object* root = fill(world, name, parent);
    image(root, art::gradient(style.skyTop, style.skyBottom), Color::white());
    Scatter scatter{theme == Theme::Space ? 7u : 11u};
    if (theme == Theme::Space) {
        // Each star takes four draws in a fixed order: size, x, y and alpha. A braced list is
        // evaluated from left to right, which settles x before y. One more draw in the loop would
        // move every star after it.
        for (int i = 0; i < 44; ++i) {
            float size = scatter.between(4, 13);
            Object* star =
                uiObject(world, "Star", root,
                         {scatter.between(-540, 540), scatter.between(-960, 960)}, {size, size});
            image(star, art::disc(), Color::white().withAlpha(scatter.between(0.35f, 1)));
        }
        // A violet planet with its ring rising in the lower right, a glow around it.
        // Low enough in the corner that its ring clears the buttons and the loading line.
        const engine::Vec2 at{420, -820};
        Object* halo = uiObject(world, "PlanetGlow", root, at, {560, 560});
        image(halo, art::glow(), Color::bytes(150, 110, 255, 110));
        Object* planet = uiObject(world, "Planet", root, at, {230, 230});
        image(planet, art::disc(), Color::bytes(120, 84, 220));
        Object* shade = uiObject(world, "PlanetShade", planet, {22, -22}, {184, 184});
        image(shade, art::disc(), Color::bytes(70, 40, 150, 170));
        Object* band = uiObject(world, "PlanetRing", root, at, {400, 130});
        image(band, art::planetRing(), Color::bytes(255, 214, 92, 210));
        band->setLocalEulerZ(-18);
        Object* moon = uiObject(world, "Moon", root, {-430, 880}, {70, 70});
        image(moon, art::disc(), Color::bytes(190, 196, 240, 200));
    } else {
        // The same order of draws as for the stars, but from the other seed and with larger sizes.
        for (int i = 0; i < 16; ++i) {
            float size = scatter.between(26, 110);
            Object* b =
                uiObject(world, "Bubble", root,
                         {scatter.between(-520, 520), scatter.between(-900, 940)}, {size, size});
            image(b, art::bubble(), Color::white().withAlpha(scatter.between(0.35f, 0.8f)));
        }
        // Every scaled, blended picture costs each frame: one low band of sea is enough.
        Object* sea = uiObject(world, "Wave", root, {0, 130}, {0, 260}, {0, 0}, {1, 0});
        // The band is anchored along the bottom edge, 260 high with its centre at 130, so it spans
        // the full width and rests on the edge.
        image(sea, art::wave(), Color::bytes(6, 70, 140, 200));
    }
    return root;
}

// --- game badges -------------------------------------------------------------------------------

namespace {

// A white tile with a letter in the badge's colour.
void tile(engine::World& world, Object* parent, Vec2 at, float size, const char* letter, Color ink,
          bool round) {
    Object* t = uiObject(world, std::string("Tile") + letter, parent, at, {size, size});
    // The disc sprite has no border to slice, so only the square tile is drawn sliced.
    image(t, round ? art::disc() : art::plate(10), Color::white(), !round);
    Object* text = fill(world, "Letter", t);
    // The letter takes 62 percent of the tile, cut to a whole size: a 56-unit tile gets 34.
    label(text, letter, static_cast<int>(size * 0.62f), ink, engine::TextAnchor::MiddleCenter,
          engine::FontStyle::Bold);
}

}  // namespace

Object* buildGameBadge(engine::World& world, Object* parent, GameMode mode, Theme theme,
                       float size) {
    const StartupStyle& style = startupStyle(theme);
    Color colour = style.game[static_cast<std::size_t>(mode)];
    Object* badge = uiObject(world, "Badge", parent, {0, 0}, {size, size});
    plateImage(world, badge, colour, Color::white().withAlpha(theme == Theme::Space ? 0.55f : 0.9f),
               6);
    // A badge of 210 gives about 0.95 and one of 150 about 0.68. Positions and sizes are
    // multiplied by it; the plate's edge of 6 is not.
    const float u = size / 220;  // the layout below is for a 220-unit badge
    switch (mode) {
        case GameMode::Connect: {
            Object* wheel = uiObject(world, "Wheel", badge, {0, 0}, {150 * u, 150 * u});
            image(wheel, art::circle(8), Color::white());
            const char* letters[] = {"W", "O", "R", "D"};
            for (int i = 0; i < 4; ++i) {
                // Starts at a quarter turn and adds another for each letter: W at the top, O on
                // the left, R at the bottom and D on the right.
                float a = 3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 2;
                tile(world, badge, {70 * u * std::cos(a), 70 * u * std::sin(a)}, 56 * u, letters[i],
                     colour, true);
            }
            break;
        }
        case GameMode::Cross: {
            const char* across[] = {"C", "A", "T"};
            for (int i = 0; i < 3; ++i)
                tile(world, badge, {static_cast<float>(i - 1) * 60 * u, 0}, 54 * u, across[i],
                     colour, false);
            // The word down, BAG, shares the middle A of CAT, so only its first and last letters
            // are added. The pitch of 60 leaves 6 units between tiles of 54.
            tile(world, badge, {0, 60 * u}, 54 * u, "B", colour, false);
            tile(world, badge, {0, -60 * u}, 54 * u, "G", colour, false);
            break;
        }
        case GameMode::Search: {
            // Made before the letters so that it lies behind them. It spans the middle row, FUN,
            // which is 3 times 56 or 168 wide, with 4 to spare at each end; the radius of 28 asks
            // for round ends.
            Object* found = uiObject(world, "Found", badge, {0, 0}, {176 * u, 56 * u});
            plateImage(world, found, Color::white().withAlpha(0.45f), Color::white(), 4, 28);
            const char* rows[] = {"KQZ", "FUN", "XBR"};
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    // Object positions grow upward, so 1 - r puts row 0 at the top, at 56, and row
                    // 2 at -56.
                    Object* cell = uiObject(
                        world, "Cell", badge,
                        {static_cast<float>(c - 1) * 56 * u, static_cast<float>(1 - r) * 56 * u},
                        {56 * u, 56 * u});
                    label(cell, std::string(1, rows[r][c]), static_cast<int>(40 * u),
                          Color::white(), engine::TextAnchor::MiddleCenter,
                          engine::FontStyle::Bold);
                }
            break;
        }
        case GameMode::Riddle: {
            tile(world, badge, {-31 * u, -50 * u}, 58 * u, "R", colour, false);
            tile(world, badge, {31 * u, -50 * u}, 58 * u, "I", colour, false);
            tile(world, badge, {-31 * u, 12 * u}, 58 * u, "D", colour, false);
            // The block that is still falling into place.
            tile(world, badge, {31 * u, 48 * u}, 58 * u, "E", colour, false);
            // Its lower side, 84 - 7, meets the top of the falling block, 48 + 29: both are 77.
            Object* trail = uiObject(world, "Trail", badge, {31 * u, 84 * u}, {40 * u, 14 * u});
            image(trail, art::plate(6), Color::white().withAlpha(0.5f), true);
            break;
        }
    }
    // Still at the parent's centre; the caller moves it into place.
    return badge;
}

}  // namespace frame::scenes
