// The level screen drawn offscreen in both themes on boards of every shape: everything the player
// reads lies whole on the screen and nothing overlaps, the two themes differ, and a held trace,
// the tutorial, the wheel and the shop are drawn too. The pictures go to the temporary folder
// for a look.

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/render/screen_image.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "riddle/choujiang.h"
#include "riddle/offsales.h"
#include "riddle/scenes/riddle_look.h"
#include "riddle/yindao.h"
#include "riddle_screen.h"
#include "screen_rects.h"
#include "screen_shots.h"
#include "theme_name.h"

namespace {

using engine::Rect;
using enginetest::inside;
using enginetest::overlap;
using enginetest::themeName;
using riddletest::RiddleScreen;

struct Shot {
    Theme theme;
    int level;
};

class RiddleRender : public ::testing::TestWithParam<Shot> {
protected:
    static void SetUpTestSuite() { enginetest::useDummyDrivers(); }
    void SetUp() override {
        renderer = enginetest::phoneRenderer(screen.h.engine(), screen.h.ui());
        ASSERT_TRUE(renderer->ok());
        screen.prefs().setInt("finishnum", GetParam().level);
    }

    Rect onScreen(const engine::Object& o) const { return enginetest::onScreen(*screen.ui, o); }
    Rect at(const std::string& path) {
        return enginetest::rectAt(screen.h.world(), *screen.ui, path);
    }
    void save(const std::string& name) {
        EXPECT_TRUE(enginetest::saveShot(renderer->capture(), "wordgames-riddle",
                                         name + "_" + themeName(GetParam().theme) + "_" +
                                             std::to_string(GetParam().level) + ".png"));
    }

    RiddleScreen screen{GetParam().theme};
    std::unique_ptr<engine::Renderer> renderer;
};

using RiddleBoardRender = RiddleRender;
using RiddleDialogRender = RiddleRender;

TEST_P(RiddleBoardRender, EverythingFitsTheScreenWithoutOverlaps) {
    screen.open(GetParam().level);
    ASSERT_TRUE(screen.settle());
    screen.h.step(0.5);
    GameControl& game = *screen.control();
    const Rect display = enginetest::kDisplay;

    enginetest::NamedRects fixed;
    for (const char* path :
         {"Canvas/UIC/Header/Back", "Canvas/UIC/Header/Help", "Canvas/UIC/Header/SpecialOffer",
          "Canvas/UIC/Header/Title", "Canvas/UIC/Header/Level", "Canvas/UIC/Header/TopicFrame",
          "Canvas/Middle/TracedPill", "Canvas/Middle/GamePanel/BoardFrame",
          "Canvas/UIC/Footer/Reset", "Canvas/UIC/Footer/ResetCaption", "Canvas/UIC/Footer/Hint"})
        fixed.emplace_back(path, at(path));
    std::vector<Rect> slots;
    for (const auto& slot : game.Valueobj) slots.push_back(onScreen(slot->object()));
    enginetest::expectApart(fixed);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_TRUE(inside(slots[i], display)) << "slot " << i;
        for (const auto& [name, rect] : fixed)
            EXPECT_FALSE(overlap(slots[i], rect)) << "slot " << i << " and " << name;
        for (std::size_t j = i + 1; j < slots.size(); ++j)
            EXPECT_FALSE(overlap(slots[i], slots[j])) << "slots " << i << " and " << j;
    }
    const Rect frame = at("Canvas/Middle/GamePanel/BoardFrame");
    for (const auto& block : game.keyobj) EXPECT_TRUE(inside(onScreen(block->object()), frame));

    // The theme shows in the sky at the top of the screen.
    const engine::Color sky = renderer->capture().at(270, 2);
    const engine::Color expected = riddle::scenes::riddleLook(GetParam().theme).skyTop;
    EXPECT_NEAR(sky.r, expected.r, 0.08f);
    EXPECT_NEAR(sky.b, expected.b, 0.08f);
    save("board");
}

TEST_P(RiddleDialogRender, ATraceAndTheDialogsAreDrawn) {
    screen.open(GetParam().level);
    ASSERT_TRUE(screen.settle());
    GameControl& game = *screen.control();
    screen.h.input().pointerMove(screen.screenPoint(*screen.block(0, 0)));
    screen.h.input().pointerDown(screen.screenPoint(*screen.block(0, 0)));
    screen.h.frame();
    screen.h.input().pointerMove(screen.screenPoint(*screen.block(1, 1)));
    screen.h.step(0.3);
    EXPECT_EQ(game.Textstr.size(), 2u);
    save("trace");
    screen.h.input().pointerUp(screen.screenPoint(*screen.block(1, 1)));
    screen.h.step(0.5);

    // The stuck board's tip shows beside the reset button, clear of the board and the hint.
    const Rect reset = at("Canvas/UIC/Footer/Reset");
    game.cz->StartAct();
    screen.h.step(1);
    const Rect tip = at("Canvas/UIC/Footer/Tip");
    EXPECT_FALSE(overlap(tip, at("Canvas/Middle/GamePanel/BoardFrame")));
    EXPECT_FALSE(overlap(tip, reset));
    EXPECT_FALSE(overlap(tip, at("Canvas/UIC/Footer/Hint")));
    save("stuck");
    game.cz->stopAct();

    for (const char* dialog :
         {"Riddle/Help_Rid", "Riddle/Wheel_Rid", "Riddle/Shop_Rid", "Riddle/Sales_Rid",
          "Riddle/Reward_Rid", "Riddle/Daily_Rid", "Riddle/Rate_Rid", "Riddle/MoreGame_Rid",
          // The same panels of Search, and the Connect rate dialog, drawn over this screen.
          "Search/Shop_Sea", "Search/Sales_Sea", "Search/Reward_Sea", "Search/Daily_Sea",
          "Search/Rate_Sea", "Connect/Rate_Con"}) {
        ASSERT_TRUE(DialogManager::Show(dialog)) << dialog;
        screen.h.step(0.4);
        const Rect body = onScreen(*DialogManager::CurrentDialog()->object().find("Body"));
        EXPECT_TRUE(inside(body, Rect::fromMinMax({0, 0}, {540, 960}))) << dialog;
        save(std::string(dialog).substr(std::string(dialog).find('/') + 1));
        DialogManager::CloseCurrent();
        screen.h.step(0.4);
    }
}

// The wheel's face is drawn so that the turn the spin gives for a prize brings that prize's
// sector under the pointer.
TEST_P(RiddleDialogRender, ATurnOfSixtyDegreesAPrizeBringsItsSectorUnderThePointer) {
    screen.open(GetParam().level);
    ASSERT_TRUE(screen.settle());
    auto* wheel = dynamic_cast<choujiang*>(DialogManager::Show(choujiang::kName));
    ASSERT_NE(wheel, nullptr);
    screen.h.step(0.4);
    engine::Object* disc = wheel->lunpan.get();
    ASSERT_NE(disc, nullptr);
    const Rect face = onScreen(*disc);
    // Below the pointer, between the hub and the prize's label.
    const int x = static_cast<int>(face.center().x);
    const int y = static_cast<int>(960 - (face.center().y + 0.4f * face.height / 2));
    const auto& colours = riddle::scenes::riddleLook(GetParam().theme).wheel;
    for (int k = 0; k < 6; ++k) {
        disc->setLocalEulerZ(60.f * static_cast<float>(k));
        screen.h.frame();
        const engine::ScreenImage shot = renderer->capture();
        const std::size_t at =
            (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) * 3;
        const engine::Color expected = colours[static_cast<std::size_t>(k)];
        const float want[] = {expected.r, expected.g, expected.b};
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_NEAR(shot.rgb[at + c], want[c] * 255, 6) << "prize " << k << ", channel " << c;
    }
}

// While the wheel spins, each frame, drawn over the last one where the wheel turned, looks as the
// same frame drawn whole over the wheel's panel.
TEST_P(RiddleDialogRender, EveryFrameOfASpinLooksAsDrawnWhole) {
    screen.open(GetParam().level);
    ASSERT_TRUE(screen.settle());
    auto* wheel = dynamic_cast<choujiang*>(DialogManager::Show(choujiang::kName));
    ASSERT_NE(wheel, nullptr);
    screen.h.step(0.4);
    const Rect body = onScreen(*wheel->object().find("Body"));
    std::unique_ptr<engine::Renderer> whole =
        enginetest::phoneRenderer(screen.h.engine(), screen.h.ui());
    whole->setStaticLayer(false);
    screen.h.frame();
    wheel->Click();
    for (int frame = 1; frame <= 40; ++frame) {
        screen.h.frame();
        if (frame % 8 != 1) continue;
        const engine::ScreenImage layered = renderer->capture();
        const engine::ScreenImage drawn = whole->capture();
        ASSERT_EQ(layered.rgb.size(), drawn.rgb.size());
        std::size_t differ = 0;
        for (std::size_t i = 0; i < drawn.rgb.size(); ++i)
            if (body.contains({static_cast<float>(i / 3 % 540) + 0.5f,
                               960 - (static_cast<float>(i / 3 / 540) + 0.5f)}))
                differ += std::abs(int{layered.rgb[i]} - int{drawn.rgb[i]}) > 2;
        EXPECT_EQ(differ, 0u) << "frame " << frame << " of the spin";
    }
}

std::string shotName(const ::testing::TestParamInfo<Shot>& p) {
    return themeName(p.param.theme) + std::to_string(p.param.level);
}

// One level of each grid class, both themes among them.
INSTANTIATE_TEST_SUITE_P(EveryGridClass, RiddleBoardRender,
                         ::testing::Values(Shot{Theme::Ocean, 3}, Shot{Theme::Space, 12},
                                           Shot{Theme::Ocean, 100}, Shot{Theme::Space, 150},
                                           Shot{Theme::Ocean, 230}, Shot{Theme::Space, 300},
                                           Shot{Theme::Ocean, 380}, Shot{Theme::Space, 480},
                                           Shot{Theme::Space, 3}, Shot{Theme::Ocean, 480}),
                         shotName);
INSTANTIATE_TEST_SUITE_P(BothThemes, RiddleDialogRender,
                         ::testing::Values(Shot{Theme::Ocean, 12}, Shot{Theme::Space, 300}),
                         shotName);

using RiddleWinRender = RiddleRender;

// The win's tree with its leaves and growth, a hint in flight, the tutorial's three pages and the
// wheel's sale choice, on level 10 (COD and NEEDLE) with a score about to pass 100.
TEST_P(RiddleWinRender, TheWinTheHintTheTutorialAndTheSaleAreDrawn) {
    const Rect display = Rect::fromMinMax({0, 0}, {540, 960});
    screen.prefs().setInt("fen", 98);
    screen.prefs().setInt("Totalcoin", 3);
    screen.open(GetParam().level);
    ASSERT_TRUE(screen.settle());
    GameControl& game = *screen.control();

    game.Hint();
    screen.h.step(0.25);
    ASSERT_TRUE(game.hintbtn->find("HintM"));
    save("hint_flight");
    screen.h.step(0.3);
    save("hint_arrived");
    screen.h.step(1);

    // Each page of the tutorial, part-way through its animation.
    game.ydbtn();
    screen.h.step(1.6);
    auto* help = dynamic_cast<Yindao*>(DialogManager::CurrentDialog());
    ASSERT_NE(help, nullptr);
    save("help_trace");
    for (const char* page : {"help_reset", "help_hint"}) {
        help->indexchange(1);
        screen.h.step(page == std::string("help_hint") ? 1.1 : 0.3);
        EXPECT_TRUE(inside(onScreen(*help->object().find("Body")), display)) << page;
        save(page);
    }
    DialogManager::CloseCurrent();
    screen.h.step(0.5);

    screen.trace(riddletest::cod(screen));
    ASSERT_TRUE(screen.settle());
    screen.trace(riddletest::needle(screen));
    screen.h.step(1.6 + 1.35);
    ASSERT_TRUE(game.shupanl->activeSelf());
    ASSERT_TRUE(game.finishPanl->find("Shuye"));
    const Rect tree = onScreen(*game.shupanl);
    EXPECT_TRUE(inside(tree, display));
    EXPECT_TRUE(inside(onScreen(game.con->object()), display));
    EXPECT_FALSE(overlap(tree, onScreen(game.con->object())));
    save("win_leaves");
    for (int i = 0; i < 200 && !game.SuccessLizi->activeSelf(); ++i) screen.h.frame();
    screen.h.step(2.4);
    save("win_grown");
    ASSERT_TRUE(screen.settle());

    // The wheel's sale choice, and its offer on the shared sale template.
    auto* wheel = dynamic_cast<choujiang*>(DialogManager::Show(choujiang::kName));
    ASSERT_NE(wheel, nullptr);
    screen.h.step(0.4);
    wheel->Doaction(false, 0);
    wheel->Doaction(true, 1);
    screen.h.step(0.4);
    EXPECT_TRUE(inside(onScreen(*wheel->Getbtn->object().parent()), display));
    save("wheel_sale");
    ASSERT_TRUE(Offsales::Show());
    screen.h.step(0.4);
    save("wheel_offer");
}

INSTANTIATE_TEST_SUITE_P(BothThemes, RiddleWinRender,
                         ::testing::Values(Shot{Theme::Ocean, 10}, Shot{Theme::Space, 10}),
                         shotName);

}  // namespace
