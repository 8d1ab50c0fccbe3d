// The Search home's progress display: which pack the ring shows and how full, where the arc's
// icon stands, when the stars show, and a store with no packs at all.

#include "search/ui_main.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "frame/state/game_resources.h"
#include "sea_menus.h"

namespace {

using seatest::PackSpec;
using seatest::SeaMenus;

// Each row pairs a store's packs with what the home screen must show for them. The pack index
// counts from 0, and percent is a share from 0 to 1, not a number out of 100.
struct HomeCase {
    const char* name;
    std::vector<PackSpec> packs;
    int pack;       // the pack on the ring
    float percent;  // its fill
    float arc;      // the arc icon's place, 0 to 1
    bool stars;
};

std::vector<PackSpec> solvedUpTo(int reached, int total, float lastShare) {
    std::vector<PackSpec> packs = SeaMenus::fresh(total, 4, reached + 1);
    for (int g = 0; g < reached; ++g) packs[static_cast<std::size_t>(g)].times = {9, 9, 9, 9};
    for (int c = 0; c < static_cast<int>(lastShare * 4); ++c)
        packs[static_cast<std::size_t>(reached)].times[static_cast<std::size_t>(c)] = 9;
    return packs;
}

TEST(UIMainTest, TheRingShowsTheLastOpenPackAndTheArcTheShareOfAllPacks) {
    // The arc is (packs finished + share of the pack on the ring) / number of packs. One finished
    // pack and a quarter of the next out of 10 give 1.25 / 10 = 0.125; in the gap row half of pack
    // 0 out of 3 gives 0.5 / 3, and the solved level in pack 2 adds nothing.
    const HomeCase cases[] = {
        {"first run", SeaMenus::fresh(10, 4), 0, 0, 0, false},
        {"pack 1 at a quarter of 10 packs", solvedUpTo(1, 10, 0.25f), 1, 0.25f, 0.125f, true},
        {"pack 8 reached", solvedUpTo(8, 12, 0.5f), 8, 0.5f, 8.5f / 12, true},
        {"everything solved", solvedUpTo(4, 5, 1), 4, 1, 1, true},
        // An open pack after a locked one is not reached.
        {"a gap", {{true, {9, 0}}, {false, {0}}, {true, {9}}}, 0, 0.5f, 0.5f / 3, true},
    };
    for (const HomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SeaMenus s;
        s.packs(c.packs);
        // The packs are in the store before the scene opens, and UIMain::Instance is read only
        // afterwards, when the scene has made the component.
        s.open("Home_Sea", 4);
        UIMain& home = *UIMain::Instance;
        EXPECT_EQ(home.PercentText->text(),
                  std::to_string(static_cast<int>(std::lround(c.percent * 100))) + "%");
        EXPECT_FLOAT_EQ(home.PackCircle->fillAmount(), c.percent);
        // Icons stop at number 6, so the row with pack 8 expects ic_category_6. The colours below
        // are asked for with the unclamped index.
        EXPECT_EQ(home.PackIcon->sprite()->name,
                  "ic_category_" + std::to_string(std::min(c.pack, 6)));
        EXPECT_EQ(home.PackCircleBg->color(), GameResources::GetPackColors(c.pack));
        EXPECT_EQ(home.ArcProgressBg->color(), GameResources::GetPackColors(c.pack));
        const engine::Vec3 at = home.bezierLine->getPoint(c.arc);
        EXPECT_NEAR(home.ArcProgress->localPosition().x, at.x, 0.01);
        EXPECT_NEAR(home.ArcProgress->localPosition().y, at.y, 0.01);
        EXPECT_EQ(home.StartStar->activeSelf(), c.stars);
        EXPECT_EQ(home.EndStar->activeSelf(), c.stars);
        // The end star has run round to the fill: back at the top for a full ring.
        const engine::Vec3 star = home.getEndStarPosition(c.percent);
        EXPECT_NEAR(home.EndStar->localPosition().x, star.x, 0.01);
        EXPECT_NEAR(home.EndStar->localPosition().y, star.y, 0.01);
        EXPECT_EQ(s.app.errorLines(), "");
    }
}

TEST(UIMainTest, WithNoPacksTheHomeShowsNothingDoneAndReadsNoPack) {
    SeaMenus s;
    // With an empty list there is no last open pack to index. The display must fall back to zero,
    // and the empty error log at the end shows that no lookup complained on the way.
    s.packs({});
    s.open("Home_Sea", 4);
    UIMain& home = *UIMain::Instance;
    EXPECT_EQ(home.PercentText->text(), "0%");
    EXPECT_FALSE(home.StartStar->activeSelf());
    EXPECT_FALSE(home.EndStar->activeSelf());
    EXPECT_FLOAT_EQ(home.PackCircle->fillAmount(), 0);
    const engine::Vec3 start = home.bezierLine->StartPoint;
    EXPECT_NEAR(home.ArcProgress->localPosition().x, start.x, 0.01);
    EXPECT_NEAR(home.ArcProgress->localPosition().y, start.y, 0.01);
    EXPECT_EQ(s.app.errorLines(), "");
}

TEST(UIMainTest, TheEndStarStartsAtTheTopAndRunsClockwise) {
    SeaMenus s;
    // The component stands alone without the home scene, so the radius is set by hand. The star
    // sits at radius * (sin, cos) of the fill's share of a full turn: a fill of 0.25 is 90 degrees
    // clockwise and gives (100, 0), while 0 and 1 both give the top.
    UIMain& home = *s.app.world().createObject("Home")->addComponent<UIMain>();
    home.BigCircleRadius = 100;
    const struct {
        float p;
        engine::Vec3 at;
    } cases[] = {{0, {0, 100}}, {0.25f, {100, 0}}, {0.5f, {0, -100}}, {1, {0, 100}}};
    for (const auto& c : cases) {
        const engine::Vec3 at = home.getEndStarPosition(c.p);
        EXPECT_NEAR(at.x, c.at.x, 1e-3) << c.p;
        EXPECT_NEAR(at.y, c.at.y, 1e-3) << c.p;
    }
}

TEST(UIMainTest, TheButtonsAndTheBackKeyLeadOnward) {
    SeaMenus s;
    // The back key needs a scene to land in, so a bare one is registered under the name the test
    // checks.
    s.app.world().registerScene("SelectMode_1", [](engine::World& w) { w.createObject("Select"); });
    s.packs(SeaMenus::fresh(3, 2));
    s.open("Home_Sea", 0.2);
    // The current dialog is closed and given half a second before the tap, and again before the
    // back key, so that the input reaches the home itself.
    DialogManager::CloseCurrent();
    s.app.step(0.5);
    ASSERT_TRUE(s.app.tap("Canvas/Footer/Play"));
    s.app.frame();
    EXPECT_EQ(s.app.world().sceneName(), "Level_Sea_1");
    s.open("Home_Sea", 0.2);
    DialogManager::CloseCurrent();
    s.app.step(0.5);
    s.app.input().backKey();
    s.app.frame();
    s.app.frame();
    EXPECT_EQ(s.app.world().sceneName(), "SelectMode_1");
}

}  // namespace

namespace {

TEST(UISplashTest, TheStartScreenMovesOnToTheHomeAfterHalfASecond) {
    seatest::SeaMenus s;
    s.packs(seatest::SeaMenus::fresh(1, 1));
    s.app.world().registerScene("Splash_Sea_1", [](engine::World& w) {
        w.createObject("UISplash")->addComponent<UISplash>();
    });
    // 0.4 s is still short of the half second, so the splash must be showing; the 0.2 s step below
    // brings the total to 0.6 s, past the limit.
    s.open("Splash_Sea", 0.4);
    EXPECT_EQ(s.app.world().sceneName(), "Splash_Sea_1");
    s.app.step(0.2);
    EXPECT_EQ(s.app.world().sceneName(), "Home_Sea_1");
}

}  // namespace
