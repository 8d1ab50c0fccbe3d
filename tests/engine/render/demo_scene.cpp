/*
 * Builds a fixed UI scene for render tests and lists the colours its pixels should have. The frame
 * picture has to be written under the resource root before the scene is built, because the sliced
 * and filled images look it up by its resource path. The probe points are worked out by hand from
 * the widgets' sizes and positions at 540 x 960, so moving or resizing a widget means working out
 * its probes again.
 */
#include "demo_scene.h"

#include "engine/core/world.h"
#include "engine/render/screen_image.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/line.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace rendertest {

using namespace engine;

namespace {

// Both anchors go on one point, so the size delta is the box's whole size in canvas units and the
// position is its pivot's offset from that point. With the default centre anchor and pivot, a
// 100-wide box at x -300 covers canvas x -350 to -250.
Image* box(World& world, Object* parent, const char* name, Color colour, Vec2 size, Vec2 position,
           Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
    Object* o = createUiObject(world, name, parent);
    RectTransform& rt = RectTransform::of(*o);
    rt.setAnchors(anchor, anchor);
    rt.setPivot(pivot);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(position);
    Image* image = o->addComponent<Image>();
    image->setColor(colour);
    return image;
}

}  // namespace

void writeFramePicture(const std::filesystem::path& resourceRoot) {
    ScreenImage picture{30, 30, {}};
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            bool border = x < 10 || x >= 20 || y < 10 || y >= 20;
            Color c = border ? kFrameBorder : kFrameCentre;
            // Adding 0.5 before the cast rounds to the nearest byte, where a bare cast would turn
            // 249.9999 into 249. Pixels are appended row by row, three bytes each.
            picture.rgb.insert(picture.rgb.end(), {static_cast<std::uint8_t>(c.r * 255 + 0.5f),
                                                   static_cast<std::uint8_t>(c.g * 255 + 0.5f),
                                                   static_cast<std::uint8_t>(c.b * 255 + 0.5f)});
        }
    saveScreenPng(picture, resourceRoot / "Sprites" / "frame.png");
}

// At 540 x 960 the scale factor is 0.5: screen x = 270 + canvas x / 2, y = 480 - canvas y / 2.
void buildDemoScene(World& world, Ui& ui) {
    Object* canvas = createUiObject(world, "Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<CanvasScaler>()->setMatchWidthOrHeight(0.5f);

    // Zero size with anchors at opposite corners makes the background exactly as large as the
    // canvas. It is made first, and the probes expect the other widgets on top of it.
    Image* background = box(world, canvas, "Background", kBackground, {0, 0}, {});
    RectTransform::of(background->object()).setAnchors({0, 0}, {1, 1});

    // Anchors and pivots: corners of the screen, 20 canvas units in.
    box(world, canvas, "TopLeft", Color::bytes(255, 0, 0), {100, 100}, {20, -20}, {0, 1}, {0, 1});
    box(world, canvas, "BottomRight", Color::bytes(0, 0, 255), {100, 100}, {-20, 20}, {1, 0},
        {1, 0});
    // The box's lower left corner sits at the screen's centre, so it covers x 270 to 370 and y 430
    // to 480.
    box(world, canvas, "Pivot", Color::bytes(0, 255, 0), {200, 100}, {0, 0}, {0.5f, 0.5f}, {0, 0});

    // A bar turned upright, and a box doubled.
    Image* bar = box(world, canvas, "Rotated", Color::bytes(255, 255, 0), {400, 40}, {0, 400});
    bar->object().setLocalEulerZ(90);
    Image* scaled =
        box(world, canvas, "Scaled", Color::bytes(255, 0, 255), {100, 100}, {-300, 400});
    scaled->object().setLocalScale({2, 2, 1});

    // Half-transparent white over the background, turned so that it goes through the triangle
    // path rather than the blitter.
    Image* alpha = box(world, canvas, "Alpha", Color{1, 1, 1, 0.5f}, {100, 100}, {300, 400});
    alpha->object().setLocalEulerZ(45);

    // A thick line, as the found words of the Search game are drawn.
    Object* lineObject = createUiObject(world, "Line", canvas);
    RectTransform::of(*lineObject).setSizeDelta({0, 0});
    LineWidget* line = lineObject->addComponent<LineWidget>();
    line->setColor(Color::bytes(255, 128, 192));
    line->setWidth(20);
    // The zero-sized rectangle sits at the canvas centre, so the points read as canvas
    // coordinates: the line runs from screen x 20 to 220 at y 680, 10 pixels thick.
    line->setPoints({{-500, -400}, {-100, -400}});

    // A mask that hides its own picture and clips a wide child.
    Image* mask = box(world, canvas, "Mask", Color::white(), {200, 200}, {-300, -200});
    mask->object().addComponent<Mask>()->setShowMaskGraphic(false);
    // Placed from the mask's centre, the child spans screen x -80 to 220, while the mask shows
    // only 70 to 170. The probe at x 200 is on the child but outside the mask, so it catches lost
    // clipping.
    box(world, &mask->object(), "Clipped", Color::bytes(0, 255, 255), {600, 100}, {-100, 0});

    // The frame picture sliced with a 10-pixel border, and filled halfway from the left.
    SpritePtr plain = ui.sprites().sprite("Sprites/frame");
    // Without the picture the sprite stays null, and its texture is not touched. Both sprites
    // share one texture; only this one has borders.
    SpritePtr frame = plain ? makeSprite(plain->texture, "frame", {10, 10, 10, 10}) : nullptr;
    Image* sliced = box(world, canvas, "Sliced", Color::white(), {300, 200}, {300, -200});
    sliced->setSprite(frame);
    // The border covers x 345 to 350. Stretched without slicing it would take a third of the 150
    // pixels and reach x 395, so the probe at x 365 tells the two apart.
    sliced->setType(Image::Type::Sliced);
    Image* filled = box(world, canvas, "Filled", Color::white(), {200, 100}, {300, -500});
    filled->setSprite(plain);
    filled->setType(Image::Type::Filled);
    filled->setFillMethod(Image::FillMethod::Horizontal);
    filled->setFillOrigin(0);
    filled->setFillAmount(0.5f);

    // Text: one tagged word in red on white, and the other scripts.
    Object* label = createUiObject(world, "Label", canvas);
    RectTransform::of(*label).setSizeDelta({500, 200});
    RectTransform::of(*label).setAnchoredPosition({-150, -560});
    Text* text = label->addComponent<Text>();
    text->setFontSize(120);
    text->setColor(Color::white());
    text->setAlignment(TextAnchor::MiddleLeft);
    text->setText("<color=#ff0000>RED</color> W");
    Object* scripts = createUiObject(world, "Scripts", canvas);
    RectTransform::of(*scripts).setSizeDelta({900, 120});
    RectTransform::of(*scripts).setAnchoredPosition({0, -710});
    Text* other = scripts->addComponent<Text>();
    other->setFontSize(60);
    other->setColor(Color::bytes(0, 255, 0));
    other->setText("Ёж ßø สวัสดี 日本語");
}

// Many probes come in pairs, one on a widget and one just past its edge, so a wrong size or
// position shows as well as a wrong colour.
std::vector<Probe> demoProbes() {
    const Color red = Color::bytes(255, 0, 0), blue = Color::bytes(0, 0, 255),
                green = Color::bytes(0, 255, 0), yellow = Color::bytes(255, 255, 0),
                magenta = Color::bytes(255, 0, 255), cyan = Color::bytes(0, 255, 255);
    return {
        {"background", 200, 120, kBackground},
        {"top-left anchor", 35, 35, red},
        {"outside the top-left box", 65, 35, kBackground},
        {"bottom-right anchor", 505, 925, blue},
        {"outside the bottom-right box", 505, 895, kBackground},
        {"pivot at the lower left", 320, 455, green},
        {"left of the pivot", 262, 455, kBackground},
        {"rotated bar, top", 270, 200, yellow},
        {"where the bar lay unrotated", 350, 280, kBackground},
        {"scaled box, outer corner", 78, 238, magenta},
        {"alpha 0.5 over the background", 420, 280,
         Color{0.5f + 0.5f * kBackground.r, 0.5f + 0.5f * kBackground.g,
               0.5f + 0.5f * kBackground.b, 1}},
        {"line", 120, 680, Color::bytes(255, 128, 192)},
        {"above the line", 120, 665, kBackground},
        {"masked child inside the mask", 120, 580, cyan},
        {"masked child clipped outside", 200, 580, kBackground},
        {"sliced border stays 5 pixels", 347, 580, kFrameBorder},
        {"sliced centre stretches", 365, 580, kFrameCentre},
        {"filled half", 375, 730, kFrameBorder},
        {"unfilled half", 450, 730, kBackground},
    };
}

}  // namespace rendertest
