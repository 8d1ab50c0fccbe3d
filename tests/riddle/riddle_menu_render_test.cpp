// The Riddle home, pack screen, level list and settings dialog drawn offscreen in both themes:
// what the player reads and taps lies whole on the screen, clear of the banner strip and of each
// other, the lists stay inside their viewport, and the themes differ. The pictures go to the
// temporary folder for a look.

#include <gtest/gtest.h>

#include "engine/io/dates.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_image.h"
#include "engine/ui/rect.h"
#include "riddle/guan_control.h"
#include "riddle/level_page_control.h"
#include "riddle/scenes/riddle_look.h"
#include "riddle_screen.h"
#include "screen_rects.h"
#include "screen_shots.h"
#include "services/dailyreward.h"
#include "services/stored_dates.h"
#include "theme_name.h"

namespace {

using engine::Rect;
using enginetest::inside;
using enginetest::overlap;
using riddletest::RiddleScreen;

using enginetest::kDisplay;

// One RiddleScreen per test, built in the theme of the parameter. A test loads a scene with open,
// reads its layout through at, and ends with a sky check, a picture or both.
class RiddleMenuRender : public ::testing::TestWithParam<Theme> {
protected:
    // Runs once, before the first fixture object and so before its RiddleScreen member is
    // constructed.
    static void SetUpTestSuite() { enginetest::useDummyDrivers(); }
    void SetUp() override {
        renderer = enginetest::phoneRenderer(screen.h.engine(), screen.h.ui());
        ASSERT_TRUE(renderer->ok());
        // Signed in today: the sign-in dialog stays away.
        screen.prefs().setString(Dailyreward::kDateKey,
                                 engine::culture::shortDate(services::now()));
    }

    // The default 1.5 s lets the rows finish arriving before anything is measured. The unlock test
    // passes 0.6 instead, because the effect it looks for goes away again.
    void open(const std::string& scene, double seconds = 1.5) {
        SceneLoader::LoadScene(scene);
        screen.h.step(seconds);
    }
    Rect at(const std::string& path) {
        return enginetest::rectAt(screen.h.world(), *screen.ui, path);
    }
    // Each on the screen, clear of the banner and of one another.
    void expectApart(const std::vector<std::string>& paths) {
        // Each rect is paired with its path as its name. The qualified call below is needed: a
        // plain expectApart would find this member first and not the shared helper.
        enginetest::NamedRects rects;
        for (const std::string& p : paths) rects.emplace_back(p, at(p));
        enginetest::expectApart(rects);
    }
    void expectSky() {
        // One pixel near row 0 stands for the sky and is compared with the top colour of the
        // theme's look. The tolerance of 0.08 is about 20 steps of 255, and only red and blue are
        // compared.
        const engine::Color sky = renderer->capture().at(270, 2);
        const engine::Color expected = riddle::scenes::riddleLook(GetParam()).skyTop;
        EXPECT_NEAR(sky.r, expected.r, 0.08f);
        EXPECT_NEAR(sky.b, expected.b, 0.08f);
    }
    void save(const std::string& name) {
        // The theme name is part of the file name, so the second theme's run does not overwrite
        // the picture of the first.
        EXPECT_TRUE(enginetest::saveShot(renderer->capture(), "wordgames-riddle",
                                         name + "_" + enginetest::themeName(GetParam()) + ".png"));
    }

    // Must stay declared above the renderer: members are destroyed in reverse order, so the
    // renderer goes before the engine and ui it was made from.
    RiddleScreen screen{GetParam()};
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_P(RiddleMenuRender, TheHomeShowsItsTreeScoreAndButtons) {
    screen.prefs().setInt("fen", 420);
    open("Home_Rid");
    expectApart({"Canvas/Header/Back", "Canvas/Header/Setting", "Canvas/Header/Shop",
                 "Canvas/Header/Name", "Canvas/Middle/Tree", "Canvas/Middle/ScorePlate",
                 "Canvas/Footer/Play"});
    expectSky();
    save("home");

    // The dialog opens over the home that was just checked; the half second lets it finish opening
    // before its body is measured.
    ASSERT_TRUE(DialogManager::Show("Riddle/Setting_Rid"));
    screen.h.step(0.5);
    const engine::Object* body = DialogManager::CurrentDialog()->object().find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(inside(enginetest::onScreen(*screen.ui, *body), kDisplay));
    save("settings");
}

TEST_P(RiddleMenuRender, ThePackRowsStayInsideTheirViewport) {
    // Pack 3 is current: the rows above it are done, those below locked.
    screen.prefs().setInt("finishnum", 57);
    open("Page_Rid");
    auto* control = screen.h.world().findObjectOfType<LevelPageControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->built());
    expectApart({"Canvas/Header/Back", "Canvas/Header/Title", "Canvas/Header/SpecialOffer",
                 "Canvas/Viewport"});
    const Rect viewport = at("Canvas/Viewport");
    int shown = 0;
    // Rows scrolled out of the viewport are skipped. A row cut by the viewport's edge still
    // overlaps it, so it is checked too and must lie whole on the display.
    for (engine::Object* row : control->grid->object().children()) {
        const Rect r = enginetest::onScreen(*screen.ui, *row);
        if (!overlap(r, viewport)) continue;
        ++shown;
        EXPECT_TRUE(inside(r, kDisplay)) << row->path();
        for (const char* part : {"Picture", "Name", "Grid", "Mark"}) {
            const Rect p = enginetest::onScreen(*screen.ui, *row->find(part));
            EXPECT_TRUE(inside(p, r)) << part;
        }
    }
    // Keeps the loop from passing with nothing checked, for example if the list were scrolled
    // away.
    EXPECT_GE(shown, 5);
    expectSky();
    save("packs");
}

TEST_P(RiddleMenuRender, ANewlyOpenedPackGlowsOnItsRow) {
    // A static flag that asks the pack screen for the unlock effect, so it has to be set before
    // the scene loads.
    GameControl::jiepage = true;
    screen.prefs().setInt("finishnum", 10);
    open("Page_Rid", 0.6);
    auto* control = screen.h.world().findObjectOfType<LevelPageControl>();
    ASSERT_NE(control, nullptr);
    // Progress 10 is the first level of pack 1, since pack 0 holds levels 0 to 9; the glowing row
    // is therefore child 1.
    engine::Object* row = control->grid->object().children().at(1);
    const engine::Object* effect = row->find("PageUnlock");
    ASSERT_NE(effect, nullptr);
    const Rect r = enginetest::onScreen(*screen.ui, *row);
    const Rect glow = enginetest::onScreen(*screen.ui, *effect);
    // The arguments are inner, then outer: the glow must surround the whole row and still fit on
    // the display.
    EXPECT_TRUE(inside(r, glow));
    EXPECT_TRUE(inside(glow, kDisplay));
    save("packs_unlock");
}

TEST_P(RiddleMenuRender, TheOpenTopicShowsItsLevelsInsideTheScreen) {
    // A tap on a pack row would write this static. The level list is opened directly here, so the
    // test sets it before loading.
    Pagebtn::pnum = 3;
    // Topic 11 (the pack's second) is current on its third level.
    screen.prefs().setInt("finishnum", 57);
    open("Level_Rid");
    auto* control = screen.h.world().findObjectOfType<GuanControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->guanarr.size(), 4u);
    Guanbtn& open = *control->guanarr[1];
    ASSERT_TRUE(open.iszk);
    expectApart({"Canvas/Header/Back", "Canvas/Header/Title", "Canvas/Header/SpecialOffer",
                 "Canvas/Viewport"});
    const Rect viewport = at("Canvas/Viewport");
    // Collects the headers of all four topics and the level buttons of the open one. Only the
    // buttons must lie in the viewport, as the open topic can push lower headers out of it.
    std::vector<Rect> pieces;
    for (const auto& row : control->guanarr)
        pieces.push_back(
            enginetest::onScreen(*screen.ui, *row->zhankgb->object().parent()->find("Header")));
    for (const auto& level : open.guanbtn) {
        const Rect r = enginetest::onScreen(*screen.ui, level->object());
        EXPECT_TRUE(inside(r, viewport));
        pieces.push_back(r);
    }
    // Starting j at i + 1 compares each pair once and no piece with itself.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_FALSE(overlap(pieces[i], pieces[j])) << i << " and " << j;
    expectSky();
    save("levels");
}

INSTANTIATE_TEST_SUITE_P(BothThemes, RiddleMenuRender,
                         ::testing::Values(Theme::Space, Theme::Ocean),
                         [](const ::testing::TestParamInfo<Theme>& p) {
                             return std::string(p.param == Theme::Space ? "Space" : "Ocean");
                         });

}  // namespace
