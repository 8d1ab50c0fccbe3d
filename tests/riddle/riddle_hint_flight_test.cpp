// A hint as the player sees it: the letter is bought at once (paid and kept in one save), then a
// marker flies from the hint button along a curve that leaves the button vertically and reaches
// the slot sideways, in half a second; the slot then shows its letter with a flash that goes.

#include <cmath>

#include <gtest/gtest.h>

#include "riddle_screen.h"
#include "services/jinbi.h"

namespace {

using riddletest::RiddleScreen;

TEST(RiddleHintFlight, TheLetterFliesFromTheButtonIntoItsSlot) {
    for (Theme theme : {Theme::Ocean, Theme::Space}) {
        RiddleScreen screen(theme);
        screen.prefs().setInt("finishnum", 10);
        screen.prefs().setInt(jinbi::kBalanceKey, 5);
        screen.open(10);
        ASSERT_TRUE(screen.settle());
        GameControl& game = *screen.control();
        engine::Object& button = *game.hintbtn;
        game.Hint();
        // Bought at once: a kill now finds both the letter and the payment.
        EXPECT_EQ(screen.prefs().getInt(jinbi::kBalanceKey, 0), 4);
        EXPECT_EQ(screen.prefs().getString(GameControl::kSavedSlotsKey).substr(0, 1), "C");
        engine::Object* item = button.find("HintM");
        ASSERT_NE(item, nullptr);
        const engine::Handle<engine::Object> flying(item);
        const engine::Vec3 start = item->position();
        const engine::Vec3 end = game.Valueobj[0]->object().position();
        EXPECT_EQ(game.hintMp, start);
        std::vector<engine::Vec3> path{start};
        while (flying && path.size() < 60) {
            screen.h.frame();
            if (flying) path.push_back(flying->position());
        }
        EXPECT_FALSE(flying) << "gone on arrival";
        // Thirty frames of 1/60 s, and the frame after arrival.
        EXPECT_NEAR(static_cast<double>(path.size()), 31, 1);
        const engine::Vec3 first = path[1] - path[0];
        const engine::Vec3 last = path.back() - path[path.size() - 2];
        EXPECT_LT(std::abs(first.x), std::abs(first.y)) << "leaves the button vertically";
        EXPECT_LT(std::abs(last.y), std::abs(last.x)) << "reaches the slot sideways";
        EXPECT_NEAR(path.back().x, end.x, 0.01);
        EXPECT_NEAR(path.back().y, end.y, 0.01);

        ValueObj& slot = *game.Valueobj[0];
        EXPECT_EQ(slot.text->text(), "C");
        engine::Object* flash = slot.object().find("Pg");
        ASSERT_NE(flash, nullptr);
        const engine::Handle<engine::Object> arrival(flash);
        screen.h.step(0.7);
        EXPECT_FALSE(arrival) << "the flash goes after 0.6 s";
        EXPECT_FLOAT_EQ(slot.text->alpha(), 1);
        EXPECT_EQ(screen.h.errorLines(), "");
    }
}

}  // namespace
