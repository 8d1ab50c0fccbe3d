// Coming back to the app from the phone's home screen, wired as the program wires it: the resume
// cover shows over the selection for its moment, taking every touch, then the interstitial.

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "services/ad.h"
#include "startup_world.h"

namespace {

using apptest::StartupWorld;

struct Returning : StartupWorld {
    Returning() {
        start();
        EXPECT_TRUE(runUntilSelect());
        // The advert library answers on its own threads; the interstitial is loaded once it has.
        for (int i = 0; i < 30; ++i) settle();
    }
    void settle() {
        for (int i = 0; i < 3; ++i) {
            h.device().android().uiThread().flush();
            h.device().ads().flush();
        }
        h.frame();
    }
};

TEST(ResumeCover, AFocusRoundTripShowsTheCoverThenTheInterstitial) {
    Returning w;
    w.h.device().foreground().roundTrip("home");
    for (int i = 0; i < 4; ++i) w.settle();

    engine::Object* cover = w.h.find("ADCover");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(AD::isADcovering);
    EXPECT_FALSE(w.h.log().contains("no resume cover"));
    // Its own canvas over the scene's, and a shade that takes the taps meant for the selection.
    ASSERT_NE(cover->getComponent<engine::Canvas>(), nullptr);
    EXPECT_GT(cover->getComponent<engine::Canvas>()->sortingOrder(), 0);
    engine::Object* shade = w.h.find("ADCover/Shade");
    ASSERT_NE(shade, nullptr);
    EXPECT_TRUE(shade->getComponent<engine::Image>()->raycastTarget());

    w.h.step(AD::kCoverSeconds);
    for (int i = 0; i < 4; ++i) w.settle();
    EXPECT_EQ(w.h.find("ADCover"), nullptr);
    EXPECT_FALSE(AD::isADcovering);
    EXPECT_EQ(w.h.device().journal().count("ads", "showInterAd"), 1u);
    EXPECT_TRUE(w.h.device().ads().advertOnScreen());
}

}  // namespace
