// The mode selection drawn offscreen in both themes: the four game cards lie whole on the screen,
// one under the other, each with its name lettered; the quit prompt and the test panel are not
// shown; and the two themes look clearly different. The pictures go to the temporary folder.

#include <cmath>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/render/screen_image.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_scenes.h"
#include "frame/startup/slect_game.h"
#include "frame/startup/update_panel.h"
#include "frame_state_reset.h"
#include "screen_shots.h"

namespace {

using engine::Color;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// What one run leaves behind, held as plain values because the engine that produced it is gone
// when draw returns. The two flags start as true, so a run that stops before checking them counts
// as a failure where they are tested. For the theme dialog, cards holds the dialog's own rectangle
// instead.
struct Drawn {
    engine::ScreenImage image;
    // Each card's rectangle on the screen (top-left origin, y down), Connect to Riddle.
    std::vector<std::array<float, 4>> cards;
    int letteredCards = 0;
    bool quitShown = true;
    bool testPanelShown = true;
    // Screen pixels between the theme dialog's frame and the current theme's item.
    float frameOffset = 0;
};

class SelectModeRenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { enginetest::useDummyDrivers(); }
    static enginetest::HarnessOptions appResources() {
        return {.resourceRoot = enginetest::appResourceDir(), .ui = true};
    }

    // Starts a whole engine for one theme, loads the scene, takes the picture and then measures
    // the objects in the same state. With openThemeDialog it taps the theme button first, measures
    // the dialog and returns before the card checks.
    Drawn draw(Theme theme, bool openThemeDialog = false) {
        FrameStateGuard guard;
        // A static flag, set before the scene loads so that each run starts from the same value.
        UpdatePanel::isShowed = false;
        enginetest::Harness h(appResources());
        engine::Ui& ui = h.ui();
        engine::Renderer renderer(h.engine(), ui, kWidth, kHeight);
        EXPECT_TRUE(renderer.ok());
        // The scenes must be registered before loadScene can find one by name.
        frame::scenes::registerDialogPieces(h.world());
        frame::scenes::registerStartupScenes(h.world());
        // The theme is static state too, and is set along with the matching scene name so that the
        // two agree.
        ShareClass::theme = theme;
        h.world().loadScene(frame::scenes::selectModeScene(theme));
        h.step(0.5);
        if (openThemeDialog) {
            h.tap("Canvas/ThemeButton");
            // Gives the dialog time to open before it is drawn and measured.
            h.step(0.6);
        }

        Drawn out;
        // Taken before the measuring and with no step in between, so the pixels and the rectangles
        // describe the same moment.
        out.image = renderer.capture();
        std::string file = std::string(openThemeDialog ? "theme_dialog_" : "select_") +
                           (theme == Theme::Space ? "space.png" : "ocean.png");
        EXPECT_TRUE(enginetest::saveShot(out.image, "h-start", file));
        if (openThemeDialog) {
            engine::Object* dialog = h.find("Canvas/MaskPanel/ThemeChange");
            if (!dialog) {
                // ADD_FAILURE records the failure and goes on; the ASSERT macros cannot be used
                // here because the function returns a value.
                ADD_FAILURE() << "the theme dialog did not open";
                return out;
            }
            auto corners = engine::RectTransform::of(*dialog).worldCorners();
            // Corners 0 and 2 are opposite: the lower left and the upper right.
            engine::Vec2 low = ui.camera().worldToScreen(corners[0]);
            engine::Vec2 high = ui.camera().worldToScreen(corners[2]);
            // Screen points have y upwards but the image has y downwards, so y is subtracted from
            // the height: a top edge at 900 becomes 960 - 900 = 60. The high corner therefore
            // supplies the top value.
            out.cards.push_back({low.x, kHeight - high.y, high.x, kHeight - low.y});
            engine::Object* chosen = dialog->find(theme == Theme::Space ? "Space" : "Ocean");
            // Just the vertical distance is compared, since the themes' items are told apart by
            // height.
            out.frameOffset =
                std::abs(ui.screenPointOf(*dialog->find("Frame")).y - ui.screenPointOf(*chosen).y);
            return out;
        }

        for (int i = 0; i < 4; ++i) {
            std::string name = SlectGame::ModeName(static_cast<frame::GameMode>(i));
            engine::Object* card = h.find("Canvas/Games/" + name);
            if (!card) {
                ADD_FAILURE() << "no card for " << name;
                // A missing card leaves the list shorter than four, which the size check in the
                // test then reports as well.
                continue;
            }
            auto corners = engine::RectTransform::of(*card).worldCorners();
            engine::Vec2 low = ui.camera().worldToScreen(corners[0]);
            engine::Vec2 high = ui.camera().worldToScreen(corners[2]);
            out.cards.push_back({low.x, kHeight - high.y, high.x, kHeight - low.y});
            // The name's lettering: pixels of the name colour inside its rectangle.
            engine::Object* label = card->find("Name");
            engine::Vec2 at = ui.screenPointOf(*label);
            Color ink = label->getComponent<engine::Text>()->color();
            // The grid takes a point every 2 pixels, 121 across and 19 down, 2299 in all. A point
            // counts when its red, green and blue differences from the text colour add up to less
            // than 0.15, which leaves out the blended edges of the letters.
            int inked = 0;
            for (float dx = -120; dx <= 120; dx += 2)
                for (float dy = -18; dy <= 18; dy += 2) {
                    Color c = out.image.at(static_cast<int>(at.x + dx),
                                           static_cast<int>(kHeight - at.y + dy));
                    inked += std::abs(c.r - ink.r) + std::abs(c.g - ink.g) + std::abs(c.b - ink.b) <
                             0.15f;
                }
            // More than 40 matching points are required, so a few stray pixels of a similar colour
            // do not pass as a name.
            if (inked > 40) ++out.letteredCards;
        }
        out.quitShown = h.find("Canvas/Quitpanl") != nullptr;
        out.testPanelShown = h.find("Canvas/TestPanel") != nullptr;
        return out;
    }
};

TEST_F(SelectModeRenderTest, BothThemesShowTheFourGamesWholeAndLookDifferent) {
    Drawn space = draw(Theme::Space);
    Drawn ocean = draw(Theme::Ocean);
    for (const Drawn* d : {&space, &ocean}) {
        // Asserted, because the loop reads four entries by index.
        ASSERT_EQ(d->cards.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& r = d->cards[i];
            EXPECT_GE(r[0], 0);
            EXPECT_LE(r[2], kWidth);
            EXPECT_GE(r[1], 0);
            // Clear of the banner advert's strip at the bottom.
            EXPECT_LE(r[3], kHeight - 80);
            // Cards come in game order from top to bottom, so each top must be at or below the
            // bottom of the card before; touching edges are allowed.
            if (i > 0) {
                EXPECT_GE(r[1], d->cards[i - 1][3]) << "cards overlap";
            }
        }
        EXPECT_EQ(d->letteredCards, 4) << "a card's name is not drawn";
        EXPECT_FALSE(d->quitShown);
        EXPECT_FALSE(d->testPanelShown);
    }
    // The backgrounds differ: Space is a dark night, the Ocean a bright sea (top of the screen).
    auto brightness = [](const engine::ScreenImage& image) {
        // One pixel, at column 270 and row 20, stands for the background, so nothing else may be
        // drawn at that point. The gap between the limits 0.25 and 0.5 keeps small changes of
        // shade from failing the test.
        Color c = image.at(kWidth / 2, 20);
        return (c.r + c.g + c.b) / 3;
    };
    EXPECT_LT(brightness(space.image), 0.25f);
    EXPECT_GT(brightness(ocean.image), 0.5f);
}

TEST_F(SelectModeRenderTest, ThemeDialogShowsWholeWithTheCurrentThemeFramed) {
    for (Theme theme : {Theme::Space, Theme::Ocean}) {
        Drawn d = draw(theme, true);
        // In dialog mode the one entry is the dialog's rectangle.
        ASSERT_EQ(d.cards.size(), 1u);
        const auto& r = d.cards[0];
        EXPECT_GE(r[0], 0);
        EXPECT_LE(r[2], kWidth);
        EXPECT_GE(r[1], 0);
        EXPECT_LE(r[3], kHeight);
        // Less than two pixels allows for rounding, but not for a frame around the other theme's
        // item.
        EXPECT_LT(d.frameOffset, 2);
    }
}

TEST_F(SelectModeRenderTest, TheStartUpShowsTheStoredThemesBackgroundUnderItsBar) {
    for (Theme theme : {Theme::Space, Theme::Ocean}) {
        FrameStateGuard guard;
        enginetest::Harness h(appResources());
        engine::Ui& ui = h.ui();
        engine::Renderer renderer(h.engine(), ui, kWidth, kHeight);
        h.engine().prefs().setInt("Totalcoin", 8);
        // The theme goes into the preferences and not into ShareClass::theme, so the scene has to
        // read it from there. It must be stored before the scene loads.
        h.engine().prefs().setInt("Theme", static_cast<int>(theme));
        frame::scenes::registerDialogPieces(h.world());
        frame::scenes::registerStartupScenes(h.world());
        h.world().loadScene("Splash");
        // Short enough that the start-up scene is still showing, yet long enough for the bar to
        // have begun.
        h.step(0.1);
        engine::ScreenImage image = renderer.capture();
        EXPECT_TRUE(enginetest::saveShot(
            image, "h-start", theme == Theme::Space ? "splash_space.png" : "splash_ocean.png"));
        // Each background must exist exactly when its theme is stored, so neither a missing one
        // nor both together would pass.
        EXPECT_EQ(h.find("Canvas/BG_Space") != nullptr, theme == Theme::Space);
        EXPECT_EQ(h.find("Canvas/BG_Ocean") != nullptr, theme == Theme::Ocean);
        // The bar has begun to fill from its left end.
        engine::Object* bar = h.find("Canvas/ProgressTrack/Progress");
        ASSERT_TRUE(bar);
        EXPECT_GT(bar->getComponent<engine::Image>()->fillAmount(), 0);
        auto corners = engine::RectTransform::of(*bar).worldCorners();
        engine::Vec2 left = ui.camera().worldToScreen(corners[0]);
        // The sample lies 6 pixels right of the bar's lower left corner and 8 above it, inside the
        // part that fills first. The limits describe a yellow: strong red and green with little
        // blue.
        Color start =
            image.at(static_cast<int>(left.x) + 6, kHeight - static_cast<int>(left.y) - 8);
        EXPECT_GT(start.r, 0.9f);
        EXPECT_GT(start.g, 0.7f);
        EXPECT_LT(start.b, 0.5f);
    }
}

}  // namespace
