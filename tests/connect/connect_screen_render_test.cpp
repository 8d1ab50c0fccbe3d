// The Connect level screen drawn offscreen in both themes, on the first level and on the level
// with the most answers: everything the player reads lies whole on the screen, clear of the
// banner and of each other, a held trace and the dialogs are drawn, and the two themes differ.
// The pictures go to the temporary folder for a look.

#include <gtest/gtest.h>

#include "connect_screen.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_image.h"
#include "engine/ui/camera.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/scenes/startup_art.h"
#include "screen_rects.h"
#include "screen_shots.h"
#include "theme_name.h"

namespace {

using connecttest::ConnectScreen;
using engine::Rect;
using enginetest::inside;
using enginetest::overlap;
using enginetest::themeName;

// The English level with the most answers.
int busiestLevel() {
    int best = 0;
    std::size_t most = 0;
    // Reads the shared level list, which has to be filled already; SetUp can call this because the
    // screen member has started the app by then. An empty list gives level 0.
    for (std::size_t level = 0; level < ReadPuzzle_Con::levelword.size(); ++level) {
        const std::string& line = ReadPuzzle_Con::levelword[level];
        // Separators stand in for answers, as only the ranking matters: AND;DAN;SAND counts 2 for
        // its three words.
        const auto answers = static_cast<std::size_t>(std::count(line.begin(), line.end(), ';'));
        // The strict comparison keeps the earliest level on a tie, so the choice is stable for
        // given data.
        if (answers > most) {
            most = answers;
            best = static_cast<int>(level);
        }
    }
    return best;
}

// The parameter pairs a theme with a choice of level: false plays the first level, true the one
// with the most answers.
class ConnectRender : public ::testing::TestWithParam<std::tuple<Theme, bool>> {
protected:
    // Runs before any fixture object exists, so the dummy drivers are chosen before the screen
    // member starts the app.
    static void SetUpTestSuite() { enginetest::useDummyDrivers(); }
    void SetUp() override {
        renderer = enginetest::phoneRenderer(screen.w.h.engine(), *screen.w.ui);
        // A fatal failure in SetUp skips the test body, which would otherwise draw through a
        // renderer that did not come up.
        ASSERT_TRUE(renderer->ok());
        level = std::get<1>(GetParam()) ? busiestLevel() : 0;
        // Saved before the test calls open(), so the level opens as the one the player has
        // reached.
        screen.prefs().setInt(ShareClass::FINISHNUM(), level);
    }
    Rect onScreen(const engine::Object& o) const { return enginetest::onScreen(*screen.w.ui, o); }
    Rect at(const std::string& path) {
        return enginetest::rectAt(screen.w.world(), *screen.w.ui, path);
    }
    void save(const std::string& name) {
        // Theme and level number go into the file name so that the parameter runs don't overwrite
        // each other's pictures, as in level_<theme>_0.png.
        EXPECT_TRUE(enginetest::saveShot(renderer->capture(), "wordgames-connect",
                                         name + "_" + themeName(std::get<0>(GetParam())) + "_" +
                                             std::to_string(level) + ".png"));
    }

    // Declared before the renderer, which is built on this screen's engine and UI: members are
    // destroyed in reverse order, so the renderer goes first.
    ConnectScreen screen{std::get<0>(GetParam())};
    std::unique_ptr<engine::Renderer> renderer;
    int level = 0;
};

TEST_P(ConnectRender, TheScreenFitsWithoutOverlapsAndItsDialogsAreDrawn) {
    ASSERT_TRUE(screen.open(level));
    // open() returns as soon as the wheel has stopped moving; the extra half second lets the rest
    // of the screen settle before it is measured.
    screen.w.h.step(0.5);
    renderer->drawFrame();
    const Rect display = enginetest::kDisplay;
    enginetest::NamedRects fixed;
    for (const char* path :
         {"Canvas/Header/Pause", "Canvas/Header/Title", "Canvas/Header/Coins", "Canvas/Header/Shop",
          "Canvas/Header/Leaves", "Canvas/Header/Special", "Canvas/Shuffle", "Canvas/Hint",
          "Canvas/Bonus", "Canvas/FreeCoins", "Canvas/Wheel/Disc"})
        fixed.emplace_back(path, at(path));
    enginetest::expectClearOfBanner(fixed);
    // The Space sky's planet and moon lie behind no button.
    if (std::get<0>(GetParam()) == Theme::Space) {
        // These objects are looked up only in the Space theme, so the Ocean runs never ask for
        // their paths.
        for (const char* sky :
             {"Canvas/Background/Planet", "Canvas/Background/PlanetRing", "Canvas/Background/Moon"})
            for (const auto& [name, rect] : fixed)
                EXPECT_FALSE(overlap(at(sky), rect)) << sky << " and " << name;
    }
    space_GameControl& game = screen.game();
    for (std::size_t i = 0; i < game.valuearr.size(); ++i)
        for (const auto& tile : game.valuearr[i]) {
            const Rect r = onScreen(tile->object());
            EXPECT_TRUE(inside(r, display)) << "answer " << i;
            // The wheel's disc is among the fixed rectangles, so together with the check below
            // that keys lie inside it, this also keeps answers clear of the keys.
            for (const auto& [name, rect] : fixed)
                EXPECT_FALSE(overlap(r, rect)) << "answer " << i << " and " << name;
        }
    for (const auto& key : game.keylist)
        EXPECT_TRUE(inside(onScreen(key->object()), at("Canvas/Wheel/Disc")));

    // The theme shows in the sky at the top of the screen.
    const engine::Color sky = renderer->capture().at(270, 2);
    const engine::Color expected = frame::scenes::startupStyle(std::get<0>(GetParam())).skyTop;
    // Read from the frame drawn above, two rows below the top edge; the tolerance of 0.1 allows
    // for the gradient and rounding.
    EXPECT_NEAR(sky.r, expected.r, 0.1f);
    EXPECT_NEAR(sky.b, expected.b, 0.1f);
    save("level");

    // A held trace across two keys.
    const engine::Vec2 a = screen.w.ui->screenPointOf(game.keylist[0]->object());
    const engine::Vec2 b = screen.w.ui->screenPointOf(game.keylist[1]->object());
    screen.w.h.input().pointerMove(a);
    screen.w.h.input().pointerDown(a);
    // The press gets a frame of its own, so the first key takes it before the finger moves on to
    // the second.
    screen.w.h.frame();
    screen.w.h.input().pointerMove(b);
    screen.w.h.step(0.3);
    // The pointer is still down here; the list holds the keys of the trace in progress, so it has
    // to be checked before the release.
    EXPECT_EQ(keyBtn::keys.size(), 2u);
    // The word display clears the wheel's keys and the answers.
    const Rect word = at("Canvas/xsText/Box");
    // Measured while the trace is held, when the display shows its letters; after the release the
    // box could have another size.
    for (const auto& key : game.keylist) EXPECT_FALSE(overlap(word, onScreen(key->object())));
    for (const auto& row : game.valuearr)
        for (const auto& tile : row) EXPECT_FALSE(overlap(word, onScreen(tile->object())));
    // A new frame is needed before saving, as the last one drawn predates the trace.
    renderer->drawFrame();
    save("trace");
    screen.w.h.input().pointerUp(b);
    // Lets the reaction to the released trace play out, so it doesn't run into the first dialog's
    // picture.
    screen.w.h.step(0.8);

    for (const char* dialog : {"Connect/Shop_Con", "Connect/FreeCoins_Con", "Connect/Sales_Con",
                               "Connect/RemoveAD_Con", "Connect/HintGuide_Con"}) {
        ASSERT_TRUE(DialogManager::Show(dialog)) << dialog;
        // The dialog's opening has to finish first, or the body would be measured and drawn
        // part-way.
        screen.w.h.step(0.5);
        const Rect body = onScreen(*DialogManager::CurrentDialog()->object().find("Body"));
        EXPECT_TRUE(inside(body, display)) << dialog;
        EXPECT_FALSE(overlap(body, enginetest::kBanner)) << dialog << " lies under the banner";
        renderer->drawFrame();
        std::string name = dialog;
        // Only the part after the slash is used, Shop_Con for Connect/Shop_Con, since a slash in a
        // file name would point into a subfolder.
        save(name.substr(name.find('/') + 1));
        // Each dialog is closed and given time to go, so the next one is current and drawn alone.
        DialogManager::CloseCurrent();
        screen.w.h.step(0.5);
    }
}

// Two themes times two level choices make four runs.
INSTANTIATE_TEST_SUITE_P(BothThemes, ConnectRender,
                         ::testing::Combine(::testing::Values(Theme::Space, Theme::Ocean),
                                            ::testing::Bool()));

}  // namespace
