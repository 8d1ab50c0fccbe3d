// The self-running scene decorations: play-button rings, stars, the pop-in, rotation sequences,
// the arc flight, the loading indicators and the finger trail.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "frame/fx/arc_move.h"
#include "frame/fx/bj.h"
#include "frame/fx/bjxing.h"
#include "frame/fx/gui_rotate_seqence_animation.h"
#include "frame/state/share_class.h"
#include "frame/widgets/playbtn.h"
#include "frame/widgets/scale_transfer_helper.h"
#include "frame/widgets/shoudong.h"
#include "frame/widgets/vx_fingermove.h"
#include "frame/widgets/vx_loaing_progress_text.h"
#include "frame/widgets/vx_my_progress_bar.h"
#include "widget_world.h"

namespace {

// Runs scene decorations in a test world, moves time on by frames or seconds, and reads back what
// they left on their objects: scale, rotation, position, alpha, text or child count. The fixture
// joins a gtest case with WidgetWorld, which supplies the world, the harness h and the object
// builder. Times within a test add up, so a step put in early shifts the expectations after it.
// References and settings go in before the first frame runs, in some tests by building the object
// inactive or inside a BuildScope.
struct SceneWidgets : ::testing::Test, widgettest::WidgetWorld {};

TEST(Bjxing, SpeedFloorKeepsTheSign) {
    struct Case {
        engine::Vec2 drawn, expected;
    };
    // The floor is 2 across and 5 down, applied to each axis by itself: 0.5 becomes 2 and -3
    // becomes -5. Zero counts as positive, and a speed already past the floor, such as -7 and 15,
    // is left alone.
    for (const Case& c : {Case{{0.5f, -3}, {2, -5}}, Case{{-1, 4.9f}, {-2, 5}},
                          Case{{0, 0}, {2, 5}}, Case{{-7, 15}, {-7, 15}}}) {
        engine::Vec2 s = Bjxing::SpeedFloor(c.drawn);
        EXPECT_EQ(s.x, c.expected.x);
        EXPECT_EQ(s.y, c.expected.y);
    }
}

TEST_F(SceneWidgets, StarsSpawnOneASecondAndEachDriftsTwentyTimesItsSpeed) {
    // The name must match the string given to bjxing below, and the parent passed in makes each
    // star a child of the background, which is what childCount() counts.
    world().registerTemplate("Test/Star", [](engine::World& w, engine::Object* parent) {
        engine::Object* o = engine::createUiObject(w, "Star", parent);
        o->addComponent<engine::Image>();
        o->addComponent<Bjxing>();
        return o;
    });
    engine::Object* back = make("Background");
    back->addComponent<vx_bj>()->bjxing = "Test/Star";
    h.frame();
    ASSERT_EQ(back->childCount(), 1u);
    auto* star = back->child(0)->getComponent<Bjxing>();
    h.frame();  // the star's first cycle has begun
    const engine::Vec2 from = engine::RectTransform::of(star->object()).anchoredPosition();
    // Read from the star itself, so the expected end point follows whatever speed it holds.
    const engine::Vec2 speed = star->speed;
    h.step(19.9);
    const engine::Vec2 to = engine::RectTransform::of(star->object()).anchoredPosition();
    EXPECT_NEAR(to.x - from.x, 20 * speed.x, 0.5f);
    EXPECT_NEAR(to.y - from.y, 20 * speed.y, 0.5f);
    // The first star comes in the first frame and one more each second, so those of seconds 0 to
    // 19 make 20. Five seconds later the count has not grown.
    EXPECT_EQ(back->childCount(), 20u);
    h.step(5);
    EXPECT_EQ(back->childCount(), 20u);
}

TEST_F(SceneWidgets, ScaleTransferSkipsEmptyEntriesAndStaggersTheRest) {
    engine::Object* a = make("A");
    engine::Object* b = make("B");
    // The scales set here are the targets. The helper starts both objects from zero and must bring
    // each back to its own scale, 2 and 0.5, not to a common 1.
    a->setLocalScale({2, 2, 1});
    b->setLocalScale({0.5f, 0.5f, 1});
    auto* helper = make("Helper")->addComponent<ScaleTransferHelper>();
    helper->objectToScale = {a, nullptr, b};
    h.frame();
    h.step(0.23);
    EXPECT_EQ(a->localScale().x, 0);
    h.step(0.05);  // 0.28 s
    EXPECT_GT(a->localScale().x, 0);
    EXPECT_EQ(b->localScale().x, 0);
    h.step(0.2);  // 0.48 s
    EXPECT_GT(b->localScale().x, 0);
    h.step(1);
    EXPECT_FLOAT_EQ(a->localScale().x, 2);
    EXPECT_FLOAT_EQ(b->localScale().y, 0.5f);
}

TEST_F(SceneWidgets, RotationPlaysOncePerEnableWhenBothPlayFlagsAreSet) {
    engine::Object* o = make("Wheel");
    // Inactive before the component is added, so the first enable happens only after the sequence
    // and both flags are set.
    o->setActive(false);
    auto* anim = o->addComponent<GUIRotateSeqenceAnimation>();
    GUIRotate step;
    step.rotateValue = {30, 60, 90};
    step.duration = 0.5f;
    // This mode adds to the present angles, so the angles count the plays: a second play on the
    // first enable would show as 60, 120, 180 instead of 30, 60, 90.
    step.rotateMode = engine::RotateMode::LocalAxisAdd;
    step.useEase = true;
    step.ease = engine::Ease::Linear;
    anim->allSequence = {step};
    anim->PlayOnEnable = true;
    anim->PlayOnStart = true;
    o->setActive(true);
    h.step(1);
    auto near = [](engine::Vec3 a, engine::Vec3 b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f &&
               std::abs(a.z - b.z) < 1e-3f;
    };
    EXPECT_TRUE(near(o->localEulerAngles(), {30, 60, 90}));
    o->setActive(false);
    o->setActive(true);
    h.step(1);
    EXPECT_TRUE(near(o->localEulerAngles(), {60, 120, 180}));

    // Disabling with startFromZero kills the turn and resets the rotation on every axis.
    anim->startFromZero = true;
    anim->Play();
    // Half of the 0.5 s turn, so the disabling catches it under way.
    h.step(0.25);
    o->setActive(false);
    EXPECT_TRUE(near(o->localEulerAngles(), {0, 0, 0}));
}

// A turn out of the screen's plane is seen foreshortened: half its width at 60 degrees about y,
// half its height at 60 degrees about x.
TEST_F(SceneWidgets, TurningAboutXOrYForeshortensTheObject) {
    engine::Object* o = make("Card");
    // Dividing by the unturned matrix cancels any scale from the parents and leaves cos 60° = 0.5
    // on the shortened axis and 1 on the other.
    const engine::Affine flat = o->localToWorld();
    o->setLocalEulerAngles({0, 60, 0});
    EXPECT_NEAR(o->localToWorld().a / flat.a, 0.5f, 1e-4);
    EXPECT_NEAR(o->localToWorld().d / flat.d, 1.f, 1e-4);
    o->setLocalEulerAngles({60, 0, 0});
    EXPECT_NEAR(o->localToWorld().a / flat.a, 1.f, 1e-4);
    EXPECT_NEAR(o->localToWorld().d / flat.d, 0.5f, 1e-4);
}

TEST_F(SceneWidgets, RotationStopJumpsToTheEndAndTellsTheCaller) {
    engine::Object* o = make("Wheel");
    auto* anim = o->addComponent<GUIRotateSeqenceAnimation>();
    GUIRotate step;
    step.rotateValue = {0, 0, -360};
    step.duration = 2;
    step.rotateMode = engine::RotateMode::FastBeyond360;
    // Two keys with slope 1 make a straight line, so the turn has an even speed.
    step.curve = engine::AnimationCurve{{0, 0, 1, 1}, {1, 1, 1, 1}};
    anim->allSequence = {step};
    anim->isLoop = true;
    anim->loops = 3;
    h.step(0.5);
    bool stopped = false;
    // The callback has to run inside Stop, since no frame passes before the check. The end is that
    // of one turn, -360, not of three loops, and the angle is not wrapped to 0.
    anim->Stop([&] { stopped = true; });
    EXPECT_TRUE(stopped);
    EXPECT_NEAR(o->localEulerZ(), -360, 1e-3);
}

TEST_F(SceneWidgets, ArcMoveFollowsTheCurveAndEndsItsCopy) {
    engine::Object* coin = world().createObject("Coin");
    auto* arc = coin->addComponent<ArcMove>();
    arc->end = {100, 200, 0};
    // The handle turns false once the object is destroyed, which the raw pointer could not tell.
    engine::Handle<engine::Object> alive = coin;
    stepFrames(15);  // 15 frames of 1/60 s: half the flight
    EXPECT_NEAR(arc->time, 0.5f, 1e-4);
    // These values fit a quadratic curve from (0, 0) to (100, 200) with its control point at (0,
    // 200): at time 0.5, x is 0.25 * 100 = 25 and y is 0.5 * 200 + 0.25 * 200 = 150.
    EXPECT_NEAR(coin->position().x, 25, 1e-3);
    EXPECT_NEAR(coin->position().y, 150, 1e-3);
    stepFrames(15);
    EXPECT_FALSE(alive);

    engine::Object* other = world().createObject("Coin2");
    other->addComponent<ArcMove>()->end = {1, 1, 0};
    alive = other;
    h.frame();
    // Switching the coin off in mid-flight must also destroy it, or unfinished copies would stay
    // in the scene.
    other->setActive(false);
    h.frame();
    EXPECT_FALSE(alive);
}

TEST_F(SceneWidgets, ArcMoveGrowsToTheTargetHeight) {
    engine::Object* coin = make("Coin", nullptr, {50, 40});
    auto* arc = coin->addComponent<ArcMove>();
    arc->isbig = true;
    // The factor comes from the height: 80 / 40 = 2. The width of 50 would give 1.6.
    arc->size = 80;
    h.frame();
    EXPECT_FLOAT_EQ(arc->scal, 2);
}

TEST_F(SceneWidgets, PointerHandBreathesFromItsStartEvenWhileDisabled) {
    engine::Object* hand = make("Hand");
    auto* pulse = hand->addComponent<shoudong>();
    h.frame();
    // With shou left unset, the component takes its own object.
    EXPECT_EQ(pulse->shou.get(), hand);
    EXPECT_NEAR(hand->localScale().x, 1.05f, 0.01f);
    // The pulse has to go on without the component being enabled. It swings between 1.05 and 0.95,
    // half a second each way.
    pulse->setEnabled(false);
    h.step(0.5);
    EXPECT_NEAR(hand->localScale().x, 0.95f, 0.01f);
    h.step(0.5);
    EXPECT_NEAR(hand->localScale().x, 1.05f, 0.01f);
    h.step(0.5);
    EXPECT_NEAR(hand->localScale().x, 0.95f, 0.01f);
}

TEST_F(SceneWidgets, LoadingDotsCycle) {
    engine::Object* o = make("Loading");
    auto* label = o->addComponent<engine::Text>();
    o->addComponent<quillMoor::UI::common::vx_LoaingProgressText>();
    // Read before any frame has run, so the first dot must already be there when the component is
    // added. After three dots the text goes back to one.
    std::vector<std::string> seen{label->text()};
    for (int i = 0; i < 3; ++i) {
        h.step(0.1);
        seen.push_back(label->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{".", "..", "...", "."}));
}

TEST_F(SceneWidgets, ProgressBarTurnsClockwiseWhileShown) {
    engine::Object* o = make("Spinner");
    auto* bar = o->addComponent<quillMoor::UI::common::vx_MyProgressBar>();
    bar->SetProgressState(true);
    h.step(1.5);
    // A full turn takes 3 s, so 1.5 s gives half of one, and negative z is clockwise. The
    // tolerance of 2 degrees is one frame's turn at 60 frames a second.
    EXPECT_NEAR(o->localEulerZ(), -180, 2);
    bar->SetProgressState(false);
    EXPECT_FALSE(o->activeSelf());
    // Hiding must also end the tween, or it would go on turning an object nobody sees.
    EXPECT_FALSE(h.engine().tweens().isTweening(o));
}

// Adds a button with two rings and a label, kept as pointers that are null until make() has run.
// This make() hides the inherited one, so the calls inside it name WidgetWorld.
struct PlayButton : SceneWidgets {
    playbtn* make() {
        // Open for the whole build, so both rings and the label are assigned before it closes.
        engine::World::BuildScope scene(world());
        engine::Object* o = WidgetWorld::make("Play");
        ring1 = WidgetWorld::make("Ring1", o)->addComponent<engine::Image>();
        ring2 = WidgetWorld::make("Ring2", o)->addComponent<engine::Image>();
        // A scale other than 1 lets the last check of the ring test tell a return to the scene
        // scale from a reset to 1.
        ring1->object().setLocalScale({2, 2, 1});
        label = WidgetWorld::make("Label", o)->addComponent<engine::Text>();
        auto* b = o->addComponent<playbtn>();
        b->img1 = ring1;
        b->img2 = ring2;
        b->playText = label;
        return b;
    }
    engine::Image* ring1 = nullptr;
    engine::Image* ring2 = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(PlayButton, ShowsTheConnectWordForPlayOfEachLanguage) {
    make();
    h.frame();
    EXPECT_EQ(label->text(), "Play");
    // The label changes inside this call, with no frame in between.
    ShareClass::languageNow(2);  // French
    EXPECT_EQ(label->text(), "JOUER");
    ShareClass::languageNow(1);  // German has no word for it
    EXPECT_EQ(label->text(), "PLAY");
}

TEST_F(PlayButton, StopsHearingLanguageChangesOnceDisabled) {
    playbtn* b = make();
    h.frame();
    b->object().setActive(false);
    ShareClass::languageNow(2);
    EXPECT_EQ(label->text(), "Play");
    // The change made while the button was off was missed, so enabling has to read the current
    // language again.
    b->object().setActive(true);
    EXPECT_EQ(label->text(), "JOUER");
}

TEST_F(PlayButton, RingsPopAndFadeInTurn) {
    make();
    h.frame();
    EXPECT_NEAR(ring1->alpha(), 73 / 255.f, 1e-4);
    EXPECT_LT(ring1->object().localScale().x, 2);
    struct Moment {
        double at;
        float alpha1, alpha2;
    };
    // Alphas at moments away from the steps at 0, 0.3, 1.3, 1.5 and 2.2 s.
    double now = 0;
    // Ring 1 lights at 0 s and ring 2 at 0.3 s, and both are dark by 2.1 s. The next round starts
    // at 2.2 s, so at 2.35 s ring 1 is lit again while ring 2 waits until 2.5 s.
    for (const Moment& m :
         {Moment{0.5, 73 / 255.f, 104 / 255.f}, Moment{1.2, 73 / 255.f, 104 / 255.f},
          Moment{2.1, 0, 0}, Moment{2.35, 73 / 255.f, 0}}) {
        // step() takes a length, not a moment, so the time already run is taken off: 0.5, 0.7, 0.9
        // and 0.25 s.
        h.step(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        EXPECT_NEAR(ring1->alpha(), m.alpha1, 1e-4);
        EXPECT_NEAR(ring2->alpha(), m.alpha2, 1e-4);
    }
    h.step(1.5);
    EXPECT_FLOAT_EQ(ring1->object().localScale().x, 2);  // back to its scene scale
}

TEST(PlayButton2, TitleInSevenLanguagesOnly) {
    // TitleFor is called without an object and takes the English name of the language, so this
    // test needs no world.
    EXPECT_EQ(playbtn2::TitleFor("German"), "Wörter Verbinden");
    EXPECT_EQ(playbtn2::TitleFor("Spanish"), "Palabras Conectadas");
    EXPECT_EQ(playbtn2::TitleFor("English"), "");
    EXPECT_EQ(playbtn2::TitleFor("Japanese"), "");
}

TEST_F(SceneWidgets, FingerTrailFollowsOneTouchUnlessTheOverlayIsUp) {
    engine::Object* finger = make("Finger");
    engine::Object* overlay = make("Overlay");
    engine::ParticleSystem* trail = nullptr;
    vx_fingermove* move = nullptr;
    {
        engine::World::BuildScope scene(world());
        overlay->setActive(false);
        trail = make("Trail")->addComponent<engine::ParticleSystem>();
        // Otherwise the trail could be playing from the start, and the check after the move would
        // prove nothing.
        trail->settings.playOnAwake = false;
        move = finger->addComponent<vx_fingermove>();
        move->lizi = trail;
        move->zhepanl = overlay;
    }

    // A press alone brings the finger to the touch, here x = 0 in the world, but does not start
    // the trail; that takes a move.
    h.input().pointerDown({540, 960});
    h.frame();
    EXPECT_NEAR(finger->position().x, 0, 1e-3);
    EXPECT_FALSE(move->isplay);
    h.input().pointerMove({648, 960});
    h.frame();
    EXPECT_TRUE(move->isplay);
    EXPECT_TRUE(trail->isPlaying());
    EXPECT_GT(finger->position().x, 0.5f);
    h.input().pointerUp({648, 960});
    h.frame();
    EXPECT_FALSE(move->isplay);
    EXPECT_FALSE(trail->isPlaying());

    overlay->setActive(true);
    // The finger still stands right of the middle, where the first touch left it. The next touch
    // is far to the left, so following it would change x.
    const engine::Vec3 before = finger->position();
    h.input().pointerDown({100, 100});
    h.frame();
    h.input().pointerMove({120, 100});
    h.frame();
    EXPECT_FALSE(move->isplay);
    EXPECT_EQ(finger->position().x, before.x);
}

}  // namespace
