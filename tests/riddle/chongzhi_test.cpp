// The reset button's attention loop: what lights up and moves, the loop's rhythm, and a stop that
// leaves the button as it was so a later stuck board starts it afresh.

#include "riddle/chongzhi.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "harness.h"

namespace {

struct ResetButton : ::testing::Test {
    ResetButton() {
        engine::World& w = h.world();
        engine::Object* panel = engine::createUiObject(w, "Panel");
        button = engine::createUiObject(w, "Reset", panel);
        engine::RectTransform::of(*button).setAnchoredPosition({400, -800});
        engine::Object* halo = engine::createUiObject(w, "Halo", button);
        tip = engine::createUiObject(w, "Tip", panel);
        engine::RectTransform::of(*tip).setAnchoredPosition({100, -700});
        halo->setActive(false);
        tip->setActive(false);
        cz = button->addComponent<Chongzhi>();
        cz->restbtn = button->addComponent<engine::Image>();
        cz->guanyun = halo->addComponent<engine::Image>();
        cz->guanyun->setAlpha(0);
        cz->tishi = tip;
        cz->sp = {engine::makeSprite(nullptr, "normal"), engine::makeSprite(nullptr, "lit")};
        cz->restbtn->setSprite(cz->sp[0]);
    }

    const std::string& sprite() const { return cz->restbtn->sprite()->name; }

    enginetest::Harness h;
    engine::Object* button = nullptr;
    engine::Object* tip = nullptr;
    Chongzhi* cz = nullptr;
};

TEST_F(ResetButton, StuckLoopLightsTurnsAndPulses) {
    const engine::Vec3 tipHome = tip->localPosition();
    cz->StartAct();
    EXPECT_TRUE(cz->acting());
    EXPECT_EQ(sprite(), "lit");
    EXPECT_TRUE(cz->guanyun->object().activeSelf());
    EXPECT_TRUE(tip->activeSelf());
    // The tip leaves from the button.
    EXPECT_NEAR(tip->position().x, button->position().x, 1e-3f);
    EXPECT_NEAR(tip->localScale().x, 0, 1e-6f);

    h.step(0.55);
    EXPECT_NEAR(tip->localPosition().x, tipHome.x, 1e-3f);
    EXPECT_NEAR(tip->localPosition().y, tipHome.y, 1e-3f);
    EXPECT_FLOAT_EQ(tip->localScale().x, 1);
    h.step(0.5);
    EXPECT_LT(button->localEulerZ(), -30);  // half way through a turn to the right
    h.step(1);
    EXPECT_GT(cz->guanyun->alpha(), 0.5f);  // fading in
    h.step(0.4);
    EXPECT_GT(cz->guanyun->alpha(), 0.95f);  // nearly in, just before it fades out
    h.step(1.1);
    EXPECT_FLOAT_EQ(cz->guanyun->alpha(), 0);
    h.step(0.5);
    EXPECT_LT(button->localEulerZ(), -30);  // the next round turns again
    EXPECT_TRUE(cz->acting());
}

TEST_F(ResetButton, StopRestoresTheButtonAndAStartBeginsAgain) {
    const engine::Vec3 tipHome = tip->localPosition();
    cz->StartAct();
    cz->StartAct();  // a second start while running changes nothing
    h.step(2.3);     // mid-fade
    cz->stopAct();
    EXPECT_FALSE(cz->acting());
    EXPECT_EQ(sprite(), "normal");
    EXPECT_FALSE(cz->guanyun->object().activeSelf());
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_FLOAT_EQ(button->localEulerZ(), 0);
    EXPECT_FLOAT_EQ(cz->guanyun->alpha(), 0);
    h.step(3);
    EXPECT_FLOAT_EQ(button->localEulerZ(), 0);
    EXPECT_EQ(sprite(), "normal");

    cz->StartAct();
    EXPECT_EQ(sprite(), "lit");
    EXPECT_TRUE(tip->activeSelf());
    h.step(0.55);
    EXPECT_NEAR(tip->localPosition().x, tipHome.x, 1e-3f);
    EXPECT_FLOAT_EQ(tip->localScale().x, 1);
}

}  // namespace
