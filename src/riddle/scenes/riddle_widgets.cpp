/*
 * Builds the basic interface objects that the Riddle scenes and dialogs are put together from. The
 * builders stack: a placed object becomes a picture or a label, a picture with sliced tile art
 * becomes a panel, and a panel with a listener and a label becomes a button. Pictures and labels
 * ignore touches unless a caller turns them on, so decoration does not block what lies under it.
 * The sky is made from the same pieces, and as children draw in order it belongs first on a
 * canvas.
 */
#include "riddle/scenes/riddle_widgets.h"

#include <cstdint>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace riddle::scenes {

engine::Object* uiObject(engine::World& w, const std::string& name, engine::Object* parent,
                         engine::Vec2 position, engine::Vec2 size) {
    engine::Object* o = engine::createUiObject(w, name, parent);
    engine::RectTransform& rect = engine::RectTransform::of(*o);
    // The size delta equals the real size only while the anchors meet in one point. No anchors are
    // set here, so the ones from createUiObject count.
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(position);
    return o;
}

engine::Object* fill(engine::World& w, const std::string& name, engine::Object* parent) {
    engine::Object* o = engine::createUiObject(w, name, parent);
    engine::RectTransform& rect = engine::RectTransform::of(*o);
    // With the anchors on the parent's corners and both offsets at zero, the object follows the
    // parent's size.
    rect.setAnchors({0, 0}, {1, 1});
    rect.setOffsetMin({0, 0});
    rect.setOffsetMax({0, 0});
    return o;
}

engine::Image* picture(engine::World& w, const std::string& name, engine::Object* parent,
                       engine::Vec2 position, engine::Vec2 size, engine::SpritePtr sprite,
                       engine::Color colour) {
    engine::Object* o = uiObject(w, name, parent, position, size);
    auto* image = o->addComponent<engine::Image>();
    image->setSprite(std::move(sprite));
    image->setColor(colour);
    image->setRaycastTarget(false);
    return image;
}

engine::Image* panel(engine::World& w, const std::string& name, engine::Object* parent,
                     engine::Vec2 position, engine::Vec2 size, const TileArt& art, float radius) {
    // The sprite is only as large as slicing needs: both corners plus 24 pixels of middle to
    // stretch. A radius of 28 gives 80 pixels, and a lip of 12 makes it 92 tall. The panel's size
    // plays no part, so panels of any size with the same art and radius ask for the same sprite.
    const int px = static_cast<int>(radius * 2 + 24);
    engine::Image* image =
        picture(w, name, parent, position, size,
                tileSprite(art, px, px + static_cast<int>(art.lipHeight), radius, true));
    image->setType(engine::Image::Type::Sliced);
    return image;
}

engine::Text* label(engine::World& w, const std::string& name, engine::Object* parent,
                    engine::Vec2 position, engine::Vec2 size, const std::string& text, int fontSize,
                    engine::Color colour, bool bold, engine::TextAnchor alignment) {
    engine::Object* o = uiObject(w, name, parent, position, size);
    auto* t = o->addComponent<engine::Text>();
    t->setFontSize(fontSize);
    t->setFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    t->setColor(colour);
    t->setAlignment(alignment);
    t->setRaycastTarget(false);
    // A line a little taller than its box still shows whole rather than not at all.
    t->setVerticalOverflow(engine::Text::VerticalOverflow::Overflow);
    t->setText(text);
    return t;
}

engine::Button* button(engine::World& w, const std::string& name, engine::Object* parent,
                       engine::Vec2 position, engine::Vec2 size, const TileArt& art,
                       const std::string& text, int fontSize, engine::Color textColour,
                       std::function<void()> onClick) {
    engine::Image* face = panel(w, name, parent, position, size, art, 28);
    // The face has to take touches again, since picture() turned them off and the button is hit
    // through it.
    face->setRaycastTarget(true);
    auto* b = face->object().addComponent<engine::Button>();
    b->onClick.addPersistentListener(std::move(onClick));
    // An empty text makes a button with no label object at all.
    if (!text.empty()) {
        engine::Text* t = label(w, "Text", &face->object(), {0, art.lipHeight / 2}, size, text,
                                fontSize, textColour);
        engine::RectTransform& rect = engine::RectTransform::of(t->object());
        // The label now follows the button's size. Its position is not reset, so it stays raised
        // by half the lip, 6 units for a lip of 12, and looks centred on the face above the lip.
        rect.setAnchors({0, 0}, {1, 1});
        rect.setSizeDelta({0, 0});
    }
    return b;
}

// The gradient changes only from top to bottom, so a strip 8 pixels wide is enough and is
// stretched over the canvas.
void sky(engine::World& w, engine::Object* canvas, const RiddleLook& look) {
    engine::Image* background =
        picture(w, "Background", canvas, {0, 0}, {0, 0},
                tileSprite({look.skyTop, look.skyBottom, look.skyTop, engine::Color::clear(), 0, 0},
                           8, 256, 0, false));
    engine::RectTransform& rect = engine::RectTransform::of(background->object());
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    // A fixed scatter, the same every time the scene is built.
    engine::Object* layer = fill(w, "Sparkles", canvas);
    std::uint32_t seed = 0x2545F491u;
    auto next = [&seed](float lo, float hi) {
        // The unsigned product wraps at 32 bits, which is well defined and the same on every
        // platform. The upper 24 bits become a share from 0 to just under 1, which a float holds
        // exactly; a share of 0.5 between -540 and 540 gives 0.
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    const int count = look.bubbles ? 16 : 70;
    for (int i = 0; i < count; ++i) {
        // Braces fix the order of the draws, x before y. Each sparkle takes four draws, for x, y,
        // size and alpha, so adding or moving one changes the whole scatter. The ranges cover 1080
        // by 1920 units around the centre.
        const engine::Vec2 at{next(-540, 540), next(-960, 960)};
        const float size = look.bubbles ? next(30, 110) : next(4, 11);
        picture(w, "Sparkle", layer, at, {size, size},
                look.bubbles ? ringSprite(0.12f) : discSprite(0.5f),
                look.sparkle.withAlpha(look.sparkle.a * next(0.4f, 1)));
    }
}

}  // namespace riddle::scenes
