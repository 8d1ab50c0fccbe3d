// A dialog of each framework drawn offscreen in both themes over a scene, with the themed mask
// and dim layer: the dialog body is where it belongs and whole, the mask darkens the rest, and
// the two themes differ. The pictures go to the temporary folder for a look.

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/render/screen_image.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/dialogs/vx_animation_util.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame_state_reset.h"
#include "screen_shots.h"

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

struct ThemeLook {
    Color scene;  // the screen behind
    Color tile;
    Color body;
    Color title;
    Color button;
    Color buttonText;
};

const ThemeLook& look(Theme theme) {
    static const ThemeLook space{Color::bytes(40, 52, 120),  Color::bytes(250, 200, 60),
                                 Color::bytes(30, 34, 86),   Color::bytes(255, 214, 102),
                                 Color::bytes(124, 77, 255), Color::white()};
    static const ThemeLook ocean{Color::bytes(90, 190, 230),  Color::bytes(255, 140, 90),
                                 Color::bytes(232, 248, 250), Color::bytes(0, 96, 128),
                                 Color::bytes(0, 150, 160),   Color::white()};
    return theme == Theme::Space ? space : ocean;
}

Object* box(engine::World& w, Object* parent, const char* name, Color colour, Vec2 size,
            Vec2 position) {
    Object* o = engine::createUiObject(w, name, parent);
    auto& rect = engine::RectTransform::of(*o);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(position);
    o->addComponent<engine::Image>()->setColor(colour);
    return o;
}

engine::Text* label(engine::World& w, Object* parent, const char* name, const std::string& text,
                    int size, Color colour, Vec2 rectSize, Vec2 position) {
    Object* o = engine::createUiObject(w, name, parent);
    auto& rect = engine::RectTransform::of(*o);
    rect.setSizeDelta(rectSize);
    rect.setAnchoredPosition(position);
    auto* t = o->addComponent<engine::Text>();
    t->setFontSize(size);
    t->setColor(colour);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    t->setText(text);
    return t;
}

// The body every sample dialog shows: 840 x 700 canvas units at the centre.
constexpr Vec2 kBodySize{840, 700};

// Positions count from the body's centre with y upwards. The title spans y 170 to 290 and x -380
// to 380, exactly the area expectBodyOver searches, and the message, drawn in the same colour,
// ends at y 140 and so cannot add to that count.
Object* buildBody(engine::World& w, Object* parent, Theme theme, const std::string& title) {
    const ThemeLook& l = look(theme);
    Object* body = box(w, parent, "Body", l.body, kBodySize, {0, 0});
    label(w, body, "Title", title, 72, l.title, {760, 120}, {0, 230});
    label(w, body, "Message", "Spend 60 coins for a hint?", 48, l.title, {760, 200}, {0, 40});
    Object* ok = box(w, body, "Ok", l.button, {320, 130}, {0, -220});
    ok->addComponent<engine::Button>();
    label(w, ok, "Label", "OK", 56, l.buttonText, {300, 120}, {0, 0});
    return body;
}

class SampleDialog : public Dialog {
    ENGINE_COMPONENT("SampleDialog", "SampleDialog")
};

class vx_SampleDialog : public quillMoor::UI::dialog::vx_Dialog {
    ENGINE_COMPONENT("vx_SampleDialog", "quillMoor.UI.dialog.vx_SampleDialog")
public:
    // GetDialog hands the dialog out hidden, so Show has to activate it. OnDialogShow raises the
    // count behind the shared dim layer, which turns that layer on, and the tween scales only the
    // Body child, leaving the stretched root at full size.
    void Show() override {
        vx_Dialog::Show();
        vx_ShareClass::OnDialogShow();
        object().setActive(true);
        vx_AnimationUtil::GetDialogShowingAnimation(*object().find("Body"));
    }
};

// Registers a dialog for each framework under the name it looks for: the suffix is the enum's
// number, so theme 0 gives Dialog/Test/Sample_0 and Prefabs/vx_SampleDialog_0. theme is captured
// by value, as the loop is over when a recipe runs.
void registerSamples(engine::World& world) {
    for (Theme theme : {Theme::Space, Theme::Ocean}) {
        const std::string suffix = "_" + std::to_string(static_cast<int>(theme));
        world.registerTemplate("Dialog/Test/Sample" + suffix,
                               [theme](engine::World& w, Object* parent) {
                                   Object* root = engine::createUiObject(w, "Sample", parent);
                                   engine::RectTransform::of(*root).setSizeDelta(kBodySize);
                                   root->addComponent<SampleDialog>();
                                   buildBody(w, root, theme, "Hint");
                                   return root;
                               });
        world.registerTemplate(
            "Prefabs/vx_SampleDialog" + suffix, [theme](engine::World& w, Object* parent) {
                Object* root = engine::createUiObject(w, "vx_SampleDialog", parent);
                engine::RectTransform::of(*root).setAnchors({0, 0}, {1, 1});
                root->addComponent<vx_SampleDialog>();
                buildBody(w, root, theme, "Word meaning");
                return root;
            });
    }
}

class DialogRenderTest : public ::testing::TestWithParam<Theme> {
protected:
    static void SetUpTestSuite() { enginetest::useDummyDrivers(); }
    // A failed assertion here keeps the test body from running, so the tests can use renderer
    // without checking it.
    void SetUp() override {
        ShareClass::theme = GetParam();
        renderer = enginetest::phoneRenderer(h.engine(), h.ui());
        ASSERT_TRUE(renderer->ok());
        frame::scenes::registerDialogPieces(h.world());
        registerSamples(h.world());
        buildScene();
    }
    // The static references are cleared while the world that owns their objects still exists. The
    // renderer was made from the harness's engine and UI, so it has to go before them.
    void TearDown() override {
        DialogManager::CurrentDialog(nullptr);
        DialogManager::MaskPanel(nullptr);
        renderer.reset();
    }

    // A screen to dim: a coloured background with a row of tiles and a heading.
    void buildScene() {
        engine::World& w = h.world();
        canvas = engine::createUiObject(w, "UICanvas");
        canvas->addComponent<engine::Canvas>();
        canvas->addComponent<engine::CanvasScaler>()->setMatchWidthOrHeight(0.5f);
        Object* background = box(w, canvas, "Background", look(GetParam()).scene, {0, 0}, {});
        engine::RectTransform::of(*background).setAnchors({0, 0}, {1, 1});
        // x runs through -330, -110, 110 and 330, which leaves 40 units between tiles 180 wide.
        // They lie between y 610 and 790, above the body's top edge at 350 and away from the
        // sampled points, which therefore see the plain background.
        for (int i = 0; i < 4; ++i)
            box(w, canvas, "Tile", look(GetParam()).tile, {180, 180},
                {-330.f + 220.f * static_cast<float>(i), 700});
        label(w, canvas, "Heading", "LEVEL 12", 90, Color::white(), {900, 140}, {0, 860});
    }

    std::string themeName() const { return GetParam() == Theme::Space ? "space" : "ocean"; }

    // Runs a frame before capturing, so the picture shows the state after the last step. A failed
    // save is reported, but the colour checks still get their picture.
    engine::ScreenImage shoot(const std::string& name) {
        h.frame();
        engine::ScreenImage shot = renderer->capture();
        EXPECT_TRUE(
            enginetest::saveShot(shot, "wordgames-dialogs", name + "_" + themeName() + ".png"));
        return shot;
    }

    // Screen pixels of canvas units at 540 x 960 (scale 0.5, origin at the centre, y up).
    static int sx(float x) { return static_cast<int>(std::lround(270 + x / 2)); }
    // y is turned over: the body's top edge at 350 becomes row 480 - 175 = 305, and its bottom
    // edge at -350 becomes row 655.
    static int sy(float y) { return static_cast<int>(std::lround(480 - y / 2)); }

    // Compares red, green and blue on the 0 to 1 scale and ignores alpha; 0.04 allows for about 10
    // steps of 255.
    static bool near(Color a, Color b, float tolerance = 0.04f) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    // The blend expected from one translucent layer on an opaque one: a channel of 0.5 under black
    // with alpha 0.68 becomes 0.16.
    static Color over(Color top, Color below) { return lerp(below, top.withAlpha(1), top.a); }
    // The body shows whole: its colour inside each corner, and the dimmed scene just outside.
    void expectBodyOver(const engine::ScreenImage& shot, Color dimmedScene) {
        const Color body = look(GetParam()).body;
        const float hx = kBodySize.x / 2, hy = kBodySize.y / 2;
        for (float cx : {-1.f, 1.f})
            for (float cy : {-1.f, 1.f}) {
                // 12 units are 6 pixels, which keeps the samples clear of the edge itself. For the
                // top right corner the inner point (408, 338) is pixel (474, 311) and the outer
                // one (432, 362) is pixel (486, 299). A body that is off centre or not at full
                // scale by more than that fails at one of them.
                EXPECT_TRUE(near(shot.at(sx(cx * (hx - 12)), sy(cy * (hy - 12))), body))
                    << "inside corner " << cx << "," << cy;
                EXPECT_TRUE(near(shot.at(sx(cx * (hx + 12)), sy(cy * (hy + 12))), dimmedScene))
                    << "outside corner " << cx << "," << cy;
            }
        // The title's lettering is drawn inside the body.
        int titlePixels = 0;
        // sy falls as y grows, so the higher value comes first: rows 335 to 394 and columns 80 to
        // 459, 22,800 pixels in all. The wider tolerance also takes in pixels that only come close
        // to the title's colour.
        for (int y = sy(290); y < sy(170); ++y)
            for (int x = sx(-380); x < sx(380); ++x)
                titlePixels += near(shot.at(x, y), look(GetParam()).title, 0.12f);
        EXPECT_GT(titlePixels, 150);
    }

    FrameStateGuard guard;
    enginetest::Harness h{withUi(frameFixtures())};
    std::unique_ptr<engine::Renderer> renderer;
    Object* canvas = nullptr;
};

TEST_P(DialogRenderTest, PooledDialogOverTheMask) {
    // The dialog becomes a child of the mask panel and is drawn over it, so the body keeps its own
    // colour while the scene behind the panel is darkened.
    Object* mask = h.world().instantiate(frame::scenes::maskPanelPath(GetParam()), canvas);
    DialogManager::MaskPanel(mask);
    ASSERT_NE(DialogManager::Show("Test/Sample"), nullptr);
    h.step(0.4);
    engine::ScreenImage shot = shoot("dialog");
    const Color dimmed =
        over(frame::scenes::dialogPieceStyle(GetParam()).mask, look(GetParam()).scene);
    // Pixel (20, 940) is canvas point (-500, -920), near the bottom left corner, where there is
    // neither a tile nor a dialog.
    EXPECT_TRUE(near(shot.at(20, 940), dimmed)) << "the mask over the scene";
    expectBodyOver(shot, dimmed);
}

TEST_P(DialogRenderTest, CrossDialogOverTheDimLayer) {
    Object* dim = h.world().instantiate(frame::scenes::dialogBackgroundPath(GetParam()), canvas);
    // The layer must be handed over before Show, which switches it on by way of OnDialogShow.
    vx_ShareClass::dialogBackground(dim);
    auto* dialog =
        quillMoor::UI::dialog::vx_DialogManager::Instance()->GetDialog<vx_SampleDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    h.step(0.4);
    engine::ScreenImage shot = shoot("vx_dialog");
    const Color dimmed =
        over(frame::scenes::dialogPieceStyle(GetParam()).dim, look(GetParam()).scene);
    EXPECT_TRUE(near(shot.at(20, 940), dimmed)) << "the dim layer over the scene";
    expectBodyOver(shot, dimmed);
}

// The render tests compare each picture with its own theme's style, so they would still pass if
// both themes had the same one; this test would not.
TEST(DialogPieces, ThemesLookDifferent) {
    const auto& space = frame::scenes::dialogPieceStyle(Theme::Space);
    const auto& ocean = frame::scenes::dialogPieceStyle(Theme::Ocean);
    EXPECT_NE(space.mask, ocean.mask);
    EXPECT_NE(space.dim, ocean.dim);
}

// The test names end in the theme, as in
// BothThemes/DialogRenderTest.PooledDialogOverTheMask/Space; without the function gtest would
// number them.
INSTANTIATE_TEST_SUITE_P(BothThemes, DialogRenderTest,
                         ::testing::Values(Theme::Space, Theme::Ocean), [](const auto& param) {
                             return param.param == Theme::Space ? "Space" : "Ocean";
                         });

}  // namespace
