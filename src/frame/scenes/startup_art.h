#pragma once
// The pictures and building blocks of the start-up and mode-selection scenes: small sprites drawn
// here (so the scenes need no art files; each is drawn once per run and then shared), the two
// themes' colours and scenery, and the game badges that show what each game is like.

#include <array>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/color.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "frame/state/app_services.h"
#include "frame/state/theme.h"

namespace frame::scenes {

// --- the themes' look

struct StartupStyle {
    engine::Color skyTop, skyBottom;  // the background, top to bottom
    engine::Color title, subtitle, titleShadow;
    engine::Color card, cardEdge, cardName, cardTagline;
    // The badge colour of each game, by GameMode.
    std::array<engine::Color, 4> game;
    engine::Color panel, panelEdge, panelTitle, panelText;
    engine::Color button, buttonText, quietButton, quietButtonText;
    engine::Color barTrack, bar;
};

const StartupStyle& startupStyle(Theme theme);

// --- sprites

namespace art {

// A pixel's colour (alpha included) from its centre, y down.
using Shader = std::function<engine::Color(float x, float y)>;

engine::SpritePtr paint(const std::string& key, int width, int height, float border,
                        const Shader& shader);
// Shapes are white, to be tinted, so one picture serves every colour.
// A rounded plate and the outline of one; sliced, so any size keeps its corners.
engine::SpritePtr plate(float radius);
engine::SpritePtr ring(float width, float radius);
engine::SpritePtr disc();
// A circle's outline.
engine::SpritePtr circle(float width);
// A disc that fades out from its centre.
engine::SpritePtr glow();
// A circle outline with a faint fill and a highlight: a bubble.
engine::SpritePtr bubble();
engine::SpritePtr gradient(engine::Color top, engine::Color bottom);
// A right-pointing triangle.
engine::SpritePtr playArrow();
// A band whose top edge is a wave.
engine::SpritePtr wave();
// A tilted ring around a planet.
engine::SpritePtr planetRing();
engine::SpritePtr checkMark();
// A long bar with round ends, drawn at the progress bar's proportions (it is filled, not sliced).
engine::SpritePtr capsule();

}  // namespace art

// --- objects

engine::Object* uiObject(engine::World& world, const std::string& name, engine::Object* parent,
                         engine::Vec2 position, engine::Vec2 size,
                         engine::Vec2 anchorMin = {0.5f, 0.5f},
                         engine::Vec2 anchorMax = {0.5f, 0.5f});
// An object that fills its parent.
engine::Object* fill(engine::World& world, const std::string& name, engine::Object* parent);
// A scene's root "Canvas", scaled to the screen's shape.
engine::Object* sceneCanvas(engine::World& world);
// A line along the top (edge 1) or bottom (edge 0) of its parent that children are placed from,
// so taller screens spread a header and a footer apart.
engine::Object* edgeLine(engine::World& world, const std::string& name, engine::Object* parent,
                         float edge);
engine::Image* image(engine::Object* o, engine::SpritePtr sprite, engine::Color colour,
                     bool sliced = false);
// A rounded plate in `colour` on the object with, when `edgeWidth` > 0, an outline in `edge` over
// it (a child "Edge"). The plate's image, which a button on the object makes its target.
engine::Image* plateImage(engine::World& world, engine::Object* o, engine::Color colour,
                          engine::Color edge = {}, float edgeWidth = 0, float radius = 44);
engine::Text* label(engine::Object* o, const std::string& text, int size, engine::Color colour,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::FontStyle style = engine::FontStyle::Normal);
// A label with a soft shadow under it, for text over the scenery.
engine::Text* shadowedLabel(engine::World& world, const std::string& name, engine::Object* parent,
                            engine::Vec2 position, engine::Vec2 size, const std::string& text,
                            int fontSize, engine::Color colour, engine::Color shadow,
                            engine::FontStyle style = engine::FontStyle::Bold);
// A button on the object; its image takes the taps.
engine::Button* makeButton(engine::Object* o, std::function<void()> onClick);

// The theme's background over the whole parent: its sky and its scenery (stars and a planet in
// Space, bubbles and waves in the Ocean).
engine::Object* buildBackground(engine::World& world, engine::Object* parent, Theme theme,
                                const std::string& name = "Background");

// A square badge of `size` that shows the game at a glance: Connect's letter wheel, Cross's
// crossing words, Search's letter grid with a found word, Riddle's falling blocks.
engine::Object* buildGameBadge(engine::World& world, engine::Object* parent, GameMode mode,
                               Theme theme, float size);

}  // namespace frame::scenes
