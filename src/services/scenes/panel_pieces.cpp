/*
 * Holds the colours of the shared panels and the small builders that the panel recipes put
 * together. A recipe picks a look by game and theme, passes it to dialogBody for the panel and
 * title, and then adds texts, buttons and stars to the body it gets back. The builders depend on
 * fixed child names: a button's text sits in a child called "Label", which buttonLabel looks up,
 * and the star row is called "Stars". The star is computed as a white shape, so one drawing serves
 * every tint.
 */
#include "services/scenes/panel_pieces.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/ui/rect_transform.h"
#include "frame/scenes/startup_art.h"

namespace services::scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
namespace fs = frame::scenes;

// The values fill PanelLook by position: panel, panelEdge, title, text, quietText, row, button,
// buttonText, accent, accentText, closeButton, closeText. A field added or moved in the struct has
// to be matched in all six of these functions.
PanelLook riddleSpace() {
    return {Color::bytes(36, 40, 104),   Color::bytes(120, 130, 240),
            Color::bytes(255, 220, 120), Color::bytes(226, 230, 255),
            Color::bytes(150, 156, 210), Color::bytes(22, 26, 74),
            Color::bytes(134, 96, 255),  Color::white(),
            Color::bytes(255, 196, 70),  Color::bytes(60, 30, 0),
            Color::bytes(58, 60, 150),   Color::white()};
}
PanelLook riddleOcean() {
    return {Color::bytes(255, 255, 255), Color::bytes(0, 160, 180),
            Color::bytes(0, 96, 128),    Color::bytes(40, 60, 80),
            Color::bytes(110, 130, 150), Color::bytes(228, 246, 252),
            Color::bytes(0, 176, 186),   Color::white(),
            Color::bytes(255, 150, 100), Color::white(),
            Color::bytes(150, 206, 230), Color::white()};
}
PanelLook searchSpace() {
    return {Color::bytes(20, 24, 64),    Color::bytes(40, 206, 240),
            Color::bytes(140, 236, 255), Color::bytes(220, 232, 255),
            Color::bytes(140, 160, 210), Color::bytes(12, 16, 46),
            Color::bytes(22, 150, 200),  Color::white(),
            Color::bytes(255, 190, 50),  Color::bytes(60, 30, 0),
            Color::bytes(40, 60, 120),   Color::white()};
}
PanelLook searchOcean() {
    return {Color::bytes(248, 253, 255), Color::bytes(64, 120, 246),
            Color::bytes(20, 60, 150),   Color::bytes(30, 50, 90),
            Color::bytes(100, 120, 160), Color::bytes(226, 238, 255),
            Color::bytes(64, 120, 246),  Color::white(),
            Color::bytes(255, 178, 36),  Color::bytes(70, 40, 0),
            Color::bytes(150, 180, 240), Color::white()};
}
PanelLook connectSpace() {
    return {Color::bytes(22, 24, 70),    Color::bytes(96, 104, 210),
            Color::bytes(255, 214, 92),  Color::bytes(220, 224, 255),
            Color::bytes(150, 156, 210), Color::bytes(14, 16, 52),
            Color::bytes(255, 86, 160),  Color::white(),
            Color::bytes(255, 196, 56),  Color::bytes(60, 30, 0),
            Color::bytes(60, 66, 140),   Color::white()};
}
PanelLook connectOcean() {
    return {Color::bytes(248, 253, 255), Color::bytes(120, 210, 236),
            Color::bytes(10, 70, 120),   Color::bytes(40, 96, 136),
            Color::bytes(100, 130, 160), Color::bytes(226, 244, 252),
            Color::bytes(255, 120, 88),  Color::white(),
            Color::bytes(255, 178, 36),  Color::white(),
            Color::bytes(170, 220, 240), Color::white()};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// returned reference.
const PanelLook& panelLook(PanelGame game, Theme theme) {
    // Rows follow the declaration order of PanelGame, because its value is the index; a game added
    // there needs a row here.
    static const PanelLook looks[3][2] = {{riddleSpace(), riddleOcean()},
                                          {searchSpace(), searchOcean()},
                                          {connectSpace(), connectOcean()}};
    // Every theme other than Space gets the second column.
    return looks[static_cast<int>(game)][theme == Theme::Space ? 0 : 1];
}

// Search with the base "Sales" gives "Search/Sales_Sea". Connect leaves the switch and takes the
// last return.
std::string panelName(PanelGame game, const std::string& base) {
    switch (game) {
        case PanelGame::Riddle: return "Riddle/" + base + "_Rid";
        case PanelGame::Search: return "Search/" + base + "_Sea";
        case PanelGame::Connect: break;
    }
    return "Connect/" + base + "_Con";
}

// Adds the body to a root the caller has already made. The title is 200 narrower than the body,
// which leaves 100 free on each side.
Object* dialogBody(engine::World& w, Object* root, const PanelLook& look, Vec2 size,
                   const std::string& title) {
    Object* body = fs::uiObject(w, "Body", root, {0, 0}, size);
    // The plate takes touches itself, so a tap on an empty part of the panel does not pass to what
    // lies behind it.
    fs::plateImage(w, body, look.panel, look.panelEdge, 6, 44)->setRaycastTarget(true);
    text(w, "Title", fromTop(w, "TitleBar", body, -90, {size.x - 200, 110}), {0, 0},
         {size.x - 200, 110}, title, 70, look.title);
    return body;
}

// Both anchors are the parent's top centre, so a negative y moves the object down from the top
// edge.
Object* fromTop(engine::World& w, const std::string& name, Object* parent, float y, Vec2 size) {
    return fs::uiObject(w, name, parent, {0, y}, size, {0.5f, 1}, {0.5f, 1});
}

engine::Text* text(engine::World& w, const std::string& name, Object* parent, Vec2 position,
                   Vec2 size, const std::string& value, int fontSize, Color colour, bool bold) {
    return fs::label(fs::uiObject(w, name, parent, position, size), value, fontSize, colour,
                     engine::TextAnchor::MiddleCenter,
                     bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
}

engine::Button* textButton(engine::World& w, const std::string& name, Object* parent, Vec2 position,
                           Vec2 size, Color colour, const std::string& value, int fontSize,
                           Color textColour, std::function<void()> onClick) {
    Object* o = fs::uiObject(w, name, parent, position, size);
    // The corner radius is half the height but at most 44: a button 60 high gets 30, one 110 high
    // gets 44 instead of 55.
    fs::plateImage(w, o, colour, {}, 0, std::min(size.y / 2, 44.f));
    engine::Button* button = fs::makeButton(o, std::move(onClick));
    // The name "Label" must stay as it is, since buttonLabel finds the text by it.
    fs::label(fs::fill(w, "Label", o), value, fontSize, textColour,
              engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    return button;
}

engine::Button* closeButton(engine::World& w, Object* body, const PanelLook& look,
                            std::function<void()> onClick) {
    Object* close = fs::uiObject(w, "Close", body, {-24, -24}, {96, 96}, {1, 1}, {1, 1});
    fs::image(close, fs::art::disc(), look.closeButton);
    engine::Button* button = fs::makeButton(close, std::move(onClick));
    // The two bytes are the UTF-8 multiplication sign, used as the cross.
    fs::label(fs::fill(w, "Label", close), "\xC3\x97", 64, look.closeText,
              engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    return button;
}

// Gives null when the button has no child of that name.
engine::Text* buttonLabel(engine::Button& button) {
    Object* label = button.object().find("Label");
    return label ? label->getComponent<engine::Text>() : nullptr;
}

// Paints the star by testing sample points against a ten-cornered outline and turning the share
// that falls inside into alpha.
engine::SpritePtr starSprite() {
    constexpr int kSize = 64;
    // The ten corners, outer and inner in turn, the first pointing up (y down in the picture).
    std::array<Vec2, 10> corners;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? 30.f : 12.5f;
        // Corners are 36 degrees apart, starting at -90. Corner 0 lands at (32, 3), the top point;
        // corner 1, on the inner radius, at about (39.3, 22.9).
        const float a = std::numbers::pi_v<float> * (0.2f * static_cast<float>(i) - 0.5f);
        // The centre is at y 33, a little below the middle, because the star reaches 30 up but
        // only about 24 down.
        corners[static_cast<std::size_t>(i)] = {32 + radius * std::cos(a),
                                                33 + radius * std::sin(a)};
    }
    // Even-odd test: the flag flips for each edge crossed by a ray running right from the point,
    // and an odd number of crossings means inside.
    auto inside = [&corners](float x, float y) {
        bool in = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vec2 a = corners[i], b = corners[j];
            // The first condition also guards the division: an edge whose ends lie on the same
            // side of y, a level one included, never reaches it.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    // The captured test still refers to the local corners array, so the painting has to be over
    // before this function returns.
    return fs::art::paint("star", kSize, kSize, 0, [inside](float x, float y) {
        // Four by four samples a pixel smooth the edges.
        int hits = 0;
        // The samples lie at -0.375, -0.125, 0.125 and 0.375 from the given point on each axis.
        // Each one inside adds 1, so 8 hits of 16 give alpha 0.5.
        for (int sy = 0; sy < 4; ++sy)
            for (int sx = 0; sx < 4; ++sx)
                hits += inside(x - 0.375f + 0.25f * static_cast<float>(sx),
                               y - 0.375f + 0.25f * static_cast<float>(sy));
        return Color::white().withAlpha(static_cast<float>(hits) / 16);
    });
}

void starRow(engine::World& w, Object* parent, float y, float size, Color colour) {
    Object* stars = fs::uiObject(w, "Stars", parent, {0, y}, {size * 6.5f, size * 1.2f});
    // Subtracting 2 puts the middle star at 0: with size 80 the five sit at -208, -104, 0, 104 and
    // 208 in a row 520 wide.
    for (int i = 0; i < 5; ++i)
        fs::image(fs::uiObject(w, "Star", stars, {size * 1.3f * static_cast<float>(i - 2), 0},
                               {size, size}),
                  starSprite(), colour);
}

}  // namespace services::scenes
