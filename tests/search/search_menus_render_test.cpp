// The Search home and the pack and puzzle screen drawn offscreen in both themes, with some
// progress: what the player reads lies on the screen clear of the header, the ring shows the
// reached pack, the arc's icon sits on the arc, and the two themes differ. The pictures go to the
// temporary folder for a look.

#include <gtest/gtest.h>

#include "app_harness.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_image.h"
#include "engine/ui/image.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "screen_rects.h"
#include "screen_shots.h"
#include "sea_menus.h"
#include "search/read_puzzle_sea.h"
#include "search/scenes/sea_menu_scenes.h"
#include "search/serch_data.h"
#include "search/ui_main.h"
#include "theme_name.h"

namespace {

using engine::Rect;
using enginetest::inside;
using enginetest::overlap;

class SearchMenusRender : public ::testing::TestWithParam<Theme> {
protected:
    static void SetUpTestSuite() { enginetest::useDummyDrivers(); }
    void SetUp() override {
        renderer = enginetest::phoneRenderer(app.engine(), app.ui());
        ASSERT_TRUE(renderer->ok());
        // Pack 0 solved, pack 1 to a third.
        ReadPuzzle_Sea& store = *ReadPuzzle_Sea::Instance();
        store.Init(PuzzleLanguage::English);
        ASSERT_GE(store.PuzzlePackList().size(), 3u);
        for (int g = 0; g < 2; ++g)
            for (int c = 0; c < (g == 0 ? store.PuzzlePackList()[0].GetSize() : 10); ++c)
                store.saveBestTime(g, c, 40 + 25 * c);
    }

    void open(const std::string& scene) {
        app.world().loadScene(scene + "_" + std::to_string(static_cast<int>(GetParam())));
        app.step(2.5);
        // No daily sign-in over the screen; the ring's animation has ended.
        DialogManager::CloseCurrent();
        app.step(2);
    }
    Rect at(const std::string& path) { return enginetest::rectAt(app.world(), app.ui(), path); }
    engine::ScreenImage shot(const std::string& name) {
        engine::ScreenImage image = renderer->capture();
        EXPECT_TRUE(enginetest::saveShot(image, "wordgames-search",
                                         name + "_" + enginetest::themeName(GetParam()) + ".png"));
        return image;
    }

    // The theme set, the sprite table loaded and the menus' scenes registered.
    seatest::SeaMenus menus{GetParam()};
    enginetest::AppHarness& app = menus.app;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_P(SearchMenusRender, TheHomeShowsTheReachedPackOnItsRingAndAllPacksOnTheArc) {
    open("Home_Sea");
    shot("home");
    const Rect display = Rect::fromMinMax({0, 0}, {540, 960});
    for (const char* path :
         {"Canvas/Header/Back", "Canvas/Header/Setting", "Canvas/Header/Shop", "Canvas/Title",
          "Canvas/PackRing", "Canvas/BezierLine", "Canvas/Footer/Play"})
        EXPECT_TRUE(inside(at(path), display)) << path;
    EXPECT_FALSE(overlap(at("Canvas/Title"), at("Canvas/PackRing")));
    EXPECT_FALSE(overlap(at("Canvas/PackRing"), at("Canvas/BezierLine/ArcProgress")));
    EXPECT_FALSE(overlap(at("Canvas/BezierLine/ArcCaption"), at("Canvas/Footer/Play")));

    UIMain& home = *UIMain::Instance;
    EXPECT_EQ(home.PercentText->text(), "33%");
    EXPECT_NEAR(home.PackCircle->fillAmount(), 1.f / 3, 1e-4);
    EXPECT_EQ(home.PackIcon->sprite()->name, "ic_category_1");
    // (1 + 1/3 + 0 ...) / 12 of the way along the arc.
    const float t =
        (1 + 1.f / 3) / static_cast<float>(ReadPuzzle_Sea::Instance()->PuzzlePackList().size());
    const engine::Vec3 expected = home.bezierLine->getPoint(t);
    EXPECT_NEAR(home.ArcProgress->localPosition().x, expected.x, 0.01);
    EXPECT_NEAR(home.ArcProgress->localPosition().y, expected.y, 0.01);
}

TEST_P(SearchMenusRender, PackAndPuzzleRowsFitTheListAndKeepTheirPartsApart) {
    open("Level_Sea");
    shot("packs");
    const Rect list = at("Canvas/listview");
    const Rect header = at("Canvas/directory_tool/title");
    EXPECT_FALSE(overlap(list, header));
    EXPECT_TRUE(inside(at("Canvas/directory_tool/back"), Rect::fromMinMax({0, 0}, {540, 960})));
    engine::Object* row = app.find("Canvas/listview/Content/PackItem");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(inside(enginetest::onScreen(app.ui(), *row), list));
    const std::string base = row->path();
    EXPECT_FALSE(overlap(at(base + "/detail/info/packName"), at(base + "/detail/state/progress")));
    EXPECT_FALSE(overlap(at(base + "/mask"), at(base + "/detail/info/packName")));

    SerchData::GroupIndex = 1;
    SerchData::Gameback = true;
    open("Level_Sea");
    const engine::ScreenImage puzzles = shot("puzzles");
    engine::Object* puzzle = app.find("Canvas/listview/Content/PuzzleItem");
    ASSERT_NE(puzzle, nullptr);
    const std::string p = puzzle->path();
    EXPECT_FALSE(overlap(at(p + "/detail/info/puzzleName"), at(p + "/detail/stars")));
    EXPECT_FALSE(overlap(at(p + "/detail/info/score"), at(p + "/detail/stars")));

    // The themes are told apart at a glance: the sky behind the list's top edge.
    const engine::Color corner = puzzles.at(5, 5);
    if (GetParam() == Theme::Space)
        EXPECT_LT(corner.b + corner.g, 0.8f);
    else
        EXPECT_GT(corner.b + corner.g, 1.2f);
}

INSTANTIATE_TEST_SUITE_P(Themes, SearchMenusRender, ::testing::Values(Theme::Space, Theme::Ocean),
                         [](const auto& param) { return enginetest::themeName(param.param); });

}  // namespace
