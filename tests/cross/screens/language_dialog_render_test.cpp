// The Cross language picker drawn offscreen in both themes, opened on a Latin, a Cyrillic, a
// Thai and a Japanese language: the panel shows whole over the dimmed screen, the current row is
// in view with its frame and its lettering, and the themes differ. The pictures go to the
// temporary folder for a look.

#include <cmath>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "cross/scenes/language_dialog_recipe.h"
#include "cross/screens/vx_language_dialog.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_image.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame_state_reset.h"
#include "screen_shots.h"

namespace {

using engine::Color;

struct Shot {
    Theme theme;
    vx_LanguageType language;
    const char* name;
};

class LanguageDialogRenderTest : public ::testing::TestWithParam<Shot> {
protected:
    static void SetUpTestSuite() { enginetest::useDummyDrivers(); }
    void SetUp() override {
        renderer = enginetest::phoneRenderer(h.engine(), h.ui());
        ASSERT_TRUE(renderer->ok());
    }
    void TearDown() override { renderer.reset(); }

    // The picker opened over a plain screen with a heading, settled after its opening tweens.
    vx_LanguageDialog& openPicker(const Shot& shot) {
        ShareClass::theme = shot.theme;
        Model::vx_GameDataManager::Instance()->languageType(shot.language);
        frame::scenes::registerDialogPieces(h.world());
        frame::scenes::registerLanguageDialog(h.world());
        engine::Object* canvas = engine::createUiObject(h.world(), "UICanvas");
        canvas->addComponent<engine::Canvas>();
        canvas->addComponent<engine::CanvasScaler>()->setMatchWidthOrHeight(0.5f);
        engine::Object* screen = engine::createUiObject(h.world(), "Screen", canvas);
        engine::RectTransform::of(*screen).setAnchors({0, 0}, {1, 1});
        engine::RectTransform::of(*screen).setSizeDelta({0, 0});
        screen->addComponent<engine::Image>()->setColor(Color::bytes(200, 200, 210));
        vx_ShareClass::dialogBackground(
            h.world().instantiate(frame::scenes::dialogBackgroundPath(shot.theme), canvas));
        h.world().instantiate(frame::scenes::languageDialogPath(shot.theme), canvas);
        vx_LanguageDialog& picker = *vx_LanguageDialog::single;
        picker.Show();
        h.step(0.5);
        return picker;
    }

    // The screen pixel (top-left origin) of a canvas-space point of an object's rectangle.
    engine::Vec2 pixelOf(engine::Object& o, engine::Vec2 offset = {}) {
        engine::Vec2 p = h.ui().screenPointOf(o);
        return {p.x + offset.x / 2, 960 - (p.y + offset.y / 2)};
    }
    static bool near(Color a, Color b, float tolerance = 0.06f) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    Color at(engine::Vec2 p) {
        return shot_.at(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }

    FrameStateGuard guard;
    enginetest::Harness h{{.resourceRoot = enginetest::appResourceDir(), .ui = true}};
    std::unique_ptr<engine::Renderer> renderer;
    engine::ScreenImage shot_;
};

TEST_P(LanguageDialogRenderTest, CurrentRowShowsFramedAndLetteredInsideTheWholePanel) {
    const Shot& s = GetParam();
    vx_LanguageDialog& picker = openPicker(s);
    shot_ = renderer->capture();
    ASSERT_TRUE(enginetest::saveShot(shot_, "h-fw2b",
                                     std::string("language_picker_") +
                                         (s.theme == Theme::Space ? "space_" : "ocean_") + s.name +
                                         ".png"));

    // The panel lies inside the screen, with the dimmed screen around it.
    auto corners = engine::RectTransform::of(picker.object()).worldCorners();
    engine::Vec2 low = h.ui().camera().worldToScreen(corners[0]);
    engine::Vec2 high = h.ui().camera().worldToScreen(corners[2]);
    EXPECT_GT(low.x, 0);
    EXPECT_GT(low.y, 0);
    EXPECT_LT(high.x, 540);
    EXPECT_LT(high.y, 960);

    // The current row is inside the list's view, framed, and its name is drawn.
    int index = static_cast<int>(s.language);
    engine::Object& row = *picker.kuang[static_cast<std::size_t>(index)]->parent();
    engine::Object& list = *picker.Grid->object().parent();
    float rowY = h.ui().screenPointOf(row).y, listY = h.ui().screenPointOf(list).y;
    float halfView = engine::RectTransform::of(list).size().y / 4;  // canvas units to pixels
    EXPECT_LT(std::abs(rowY - listY), halfView - 40) << "row out of view";
    Color selected = at(pixelOf(row, {-300, 0}));
    Color plain = at(pixelOf(
        *picker.kuang[static_cast<std::size_t>(index == 0 ? 1 : index - 1)]->parent(), {-300, 0}));
    EXPECT_FALSE(near(selected, plain)) << "the selected row looks like the others";
    int lettering = 0;
    for (float dx = -250; dx <= 190; dx += 2)
        for (float dy = -40; dy <= 40; dy += 2)
            lettering += near(at(pixelOf(row, {dx, dy})), Color::white(), 0.1f);
    EXPECT_GT(lettering, 30) << "no name drawn on the row";
}

INSTANTIATE_TEST_SUITE_P(ThemesAndScripts, LanguageDialogRenderTest,
                         ::testing::Values(Shot{Theme::Space, vx_LanguageType::CS, "czech"},
                                           Shot{Theme::Space, vx_LanguageType::RU, "russian"},
                                           Shot{Theme::Space, vx_LanguageType::TH, "thai"},
                                           Shot{Theme::Space, vx_LanguageType::JP, "japanese"},
                                           Shot{Theme::Ocean, vx_LanguageType::CS, "czech"},
                                           Shot{Theme::Ocean, vx_LanguageType::RU, "russian"},
                                           Shot{Theme::Ocean, vx_LanguageType::TH, "thai"},
                                           Shot{Theme::Ocean, vx_LanguageType::JP, "japanese"}),
                         [](const ::testing::TestParamInfo<Shot>& shotInfo) {
                             return std::string(shotInfo.param.theme == Theme::Space ? "Space_"
                                                                                     : "Ocean_") +
                                    shotInfo.param.name;
                         });

}  // namespace
