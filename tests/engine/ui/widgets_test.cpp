// Widgets: image meshes (simple, sliced, filled, aspect), lines, particles, buttons, toggles,
// the input field, the animator and the tween shortcuts.

#include <cmath>

#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/line.h"
#include "engine/ui/particles.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui_fixture.h"

namespace {

using engine::Image;
using engine::Mesh;
using engine::Vec2;
using uitest::expectNear;

// Adds up half the cross product of each triangle. The absolute value makes winding irrelevant,
// and overlapping triangles count twice, so a sum equal to the rectangle's area speaks against
// both gaps and overlaps in the pieces.
float area(const Mesh& m) {
    float a = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vec2 p = m.vertices[m.indices[i]].position, q = m.vertices[m.indices[i + 1]].position,
             r = m.vertices[m.indices[i + 2]].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
}

// Only a key and a size are set, with no pixels or file: the mesh tests need the dimensions alone.
std::shared_ptr<const engine::Texture> texture(int w, int h) {
    auto t = std::make_shared<engine::Texture>();
    t->key = "test";
    t->width = w;
    t->height = h;
    return t;
}

class Widgets : public uitest::UiTest {
public:
    // The image is centred on the canvas, so mesh positions run from minus half to plus half of
    // the size.
    Image& image(Vec2 size) {
        return *make("Image", nullptr, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, size})
                    .object()
                    .addComponent<Image>();
    }
};

TEST_F(Widgets, SlicedImagesKeepTheirBorders) {
    Image& img = image({200, 100});
    img.setSprite(engine::makeSprite(texture(64, 64), "panel", {16, 16, 16, 16}));
    img.setType(Image::Type::Sliced);
    const Mesh& m = img.mesh();
    // Three columns by three rows give nine pieces, each with four vertices of its own rather than
    // shared ones.
    EXPECT_EQ(m.vertices.size(), 9u * 4);
    EXPECT_NEAR(area(m), 200 * 100, 1e-2);
    // The lower-left corner piece: 16 units square, the texture's lower-left quarter border.
    expectNear(m.vertices[0].position, {-100, -50});
    expectNear(m.vertices[2].position, {-84, -34});
    // Texture v runs downwards, so the lower-left corner is at v = 1. The border covers 16/64 =
    // 0.25 of the texture, which puts the piece's opposite corner at u 0.25 and v 0.75.
    expectNear(m.vertices[0].uv, {0, 1});
    expectNear(m.vertices[2].uv, {0.25f, 0.75f});

    img.setFillCenter(false);
    EXPECT_EQ(img.mesh().vertices.size(), 8u * 4);
    // Borders larger than the rectangle shrink to fit it.
    img.rectTransform().setSizeDelta({20, 20});
    EXPECT_NEAR(area(img.mesh()), 400, 1e-2);
    // Two borders of 16 need 32 but only 20 is there, so each shrinks to 10. The middle row and
    // column then have no size and give no pieces, leaving four corners of 10 x 10, or 400 in all.
    EXPECT_EQ(img.mesh().vertices.size(), 4u * 4);
}

TEST_F(Widgets, FilledImagesCoverTheirFillAmount) {
    struct Case {
        Image::FillMethod method;
        float amount;
        int origin;
        float fraction;
    };
    // The radial amounts are chosen so that the share of the angle equals the share of the
    // square's area. An eighth of a full turn, for instance, is a triangle of 50 x 50 / 2 = 1250,
    // an eighth of 10000; for an angle in between the two shares would differ. The origin moves
    // the filled part but must not change its area, and 0 and 1 cover the empty and the full
    // image.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0.3f, 0, 0.3f},
        {Image::FillMethod::Vertical, 0.6f, 1, 0.6f},
        {Image::FillMethod::Radial90, 0.5f, 0, 0.5f},
        {Image::FillMethod::Radial180, 0.5f, 0, 0.5f},
        {Image::FillMethod::Radial360, 0.125f, 0, 0.125f},
        {Image::FillMethod::Radial360, 0.25f, 2, 0.25f},
        {Image::FillMethod::Radial360, 0.75f, 1, 0.75f},
        {Image::FillMethod::Radial360, 0, 0, 0},
        {Image::FillMethod::Radial360, 1, 0, 1},
    };
    Image& img = image({100, 100});
    img.setType(Image::Type::Filled);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.method) << " " << c.amount << " origin " << c.origin);
        img.setFillMethod(c.method);
        img.setFillOrigin(c.origin);
        img.setFillAmount(c.amount);
        EXPECT_NEAR(area(img.mesh()), c.fraction * 100 * 100, 1);
    }
    // A horizontal fill from the left ends at the fill amount, with the texture cut alike.
    img.setFillMethod(Image::FillMethod::Horizontal);
    img.setFillOrigin(0);
    img.setFillAmount(0.3f);
    // Vertex 2 is the upper-right corner of the filled part: -50 + 0.3 x 100 = -20. Its u stops at
    // 0.3 too, so the picture is cut off and not squeezed.
    expectNear(img.mesh().vertices[2].position, {-20, 50});
    expectNear(img.mesh().vertices[2].uv, {0.3f, 0});
}

TEST_F(Widgets, PreserveAspectAndNativeSize) {
    Image& img = image({100, 100});
    img.setSprite(engine::makeSprite(texture(100, 50)));
    img.setPreserveAspect(true);
    // The 2:1 texture keeps the full width of 100 and only half the height.
    EXPECT_NEAR(area(img.mesh()), 100 * 50, 1e-2);
    img.setNativeSize();
    expectNear(img.rectTransform().rect().size(), {100, 50});
    EXPECT_NEAR(img.preferredWidth(), 100, 1e-3);
}

TEST_F(Widgets, LinesAreThickWithRoundEnds) {
    auto* line = make("Line", nullptr).object().addComponent<engine::LineWidget>();
    line->setWidth(10);
    line->setPoints({{0, 0}, {100, 0}});
    // The bounds start inside out, so the first vertex sets both of them.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const auto& v : line->mesh().vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    // Half the width of 10 lies on each side of the line, and the round ends reach the same 5
    // beyond both points.
    expectNear(lo, {-5, -5});
    expectNear(hi, {105, 5});
    line->setRoundEnds(false);
    // With flat ends the line is exactly 100 x 10.
    EXPECT_NEAR(area(line->mesh()), 1000, 1e-2);
}

TEST_F(Widgets, ParticlesEmitLiveAndDie) {
    auto* ps = make("Burst", nullptr).object().addComponent<engine::ParticleSystem>();
    // Without a steady rate all particles come from the burst, whose 10 are cut to the maximum of
    // 5.
    ps->settings.rateOverTime = 0;
    ps->settings.bursts = {{0, 10}};
    ps->settings.maxParticles = 5;
    ps->settings.startLifetime = {1, 1};
    ps->settings.looping = false;
    ps->settings.duration = 0.5f;
    // The settings are changed after the component was added, so the system is stopped and cleared
    // first and play() starts a cycle under the new values.
    ps->stop(true);
    ps->play();
    ps->simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_EQ(ps->mesh().vertices.size(), 5u * 4);
    ps->pause();
    // Five seconds would outlast every particle, so the unchanged count shows that a paused system
    // ignores the time.
    ps->simulate(5);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->play();
    // The system is now at 0.6 s, past its duration of 0.5, so it has stopped emitting. Its
    // particles live for 1 s and are still there, which is the difference between stopped and
    // alive; the next half second ends them.
    ps->simulate(0.5f);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_TRUE(ps->isAlive());
    ps->simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());

    // A single particle can be emitted by hand although the system has stopped.
    ps->emitAt({1, 2, 0}, 1);
    ASSERT_EQ(ps->particleCount(), 1);
    // Playing on awake: every activation starts afresh.
    ps->object().setActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->object().setActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // Reactivation has started the system again, so it is cleared once more to leave only the
    // particle emitted next in the mesh.
    ps->stop(true);
    ps->emitAt({1, 2, 0}, 1);
    // The particle starts at the world point: (100, 200) in the canvas.
    Vec2 sum{};
    for (const auto& v : ps->mesh().vertices) sum = sum + v.position;
    // A quarter of the sum of the four corners is the quad's centre. One world unit is 100 canvas
    // units here.
    expectNear(sum * 0.25f, {100, 200});
}

TEST_F(Widgets, ButtonsCallTheirListeners) {
    Image& img = image({200, 200});
    auto* button = img.object().addComponent<engine::Button>();
    engine::ColorBlock colors;
    // Without a fade the tint reaches its target in the frame of the press, so it can be compared
    // exactly.
    colors.fadeDuration = 0;
    button->setColors(colors);
    std::vector<std::string> calls;
    button->onClick.addPersistentListener([&] { calls.push_back("scene"); });
    int id = button->onClick.addListener([&] { calls.push_back("code"); });
    button->onClick.addListener([&] { calls.push_back("more"); });

    // The point lies inside the centred image. Input is only queued here and takes effect in the
    // next frame.
    h.input().pointerDown({540, 960});
    h.frame();
    EXPECT_EQ(img.tint(), colors.pressed);
    h.input().pointerUp({540, 960});
    h.frame();
    EXPECT_EQ(img.tint(), colors.normal);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "code", "more"}));

    calls.clear();
    button->onClick.removeListener(id);
    h.tapAt({540, 960});
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "more"}));

    calls.clear();
    // Persistent listeners survive this call. The tap that follows therefore still reaches
    // "scene", while the one after disabling the button reaches nobody, which leaves a single
    // entry.
    button->onClick.removeAllListeners();
    h.tapAt({540, 960});
    button->setInteractable(false);
    h.tapAt({540, 960});
    EXPECT_EQ(calls, (std::vector<std::string>{"scene"}));
    EXPECT_EQ(img.tint(), colors.disabled);
}

TEST_F(Widgets, SpriteSwapShowsThePressedSprite) {
    Image& img = image({200, 200});
    auto normal = engine::makeSprite(texture(8, 8), "normal");
    auto pressed = engine::makeSprite(texture(8, 8), "pressed");
    img.setSprite(normal);
    auto* button = img.object().addComponent<engine::Button>();
    button->setTransition(engine::Selectable::Transition::SpriteSwap);
    button->setSpriteState({pressed, nullptr});
    h.input().pointerDown({540, 960});
    h.frame();
    EXPECT_EQ(img.sprite(), pressed);
    // In this mode the press shows in the sprite alone and the tint stays white.
    EXPECT_EQ(img.tint(), engine::Color::white());
    h.input().pointerUp({540, 960});
    h.frame();
    EXPECT_EQ(img.sprite(), normal);
}

TEST_F(Widgets, ToggleGroupsKeepOneOn) {
    auto* group = make("Group", nullptr).object().addComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    std::vector<std::string> calls;
    for (const char* n : {"A", "B", "C"}) {
        auto* t = make(n, &group->object()).object().addComponent<engine::Toggle>();
        // The starting state is set silently and before joining the group, so nothing is reported
        // and the group finds exactly one toggle on.
        t->setIsOnWithoutNotify(std::string(n) == "A");
        t->setGroup(group);
        t->onValueChanged.addListener(
            [&, n](bool on) { calls.push_back(std::string(n) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    toggles[1]->setIsOn(true);
    // The toggle that was on reports first, then the new one.
    EXPECT_EQ(calls, (std::vector<std::string>{"A-", "B+"}));
    // Switching off the last active toggle is refused until the group allows it.
    toggles[1]->setIsOn(false);
    EXPECT_TRUE(toggles[1]->isOn());
    group->setAllowSwitchOff(true);
    toggles[1]->setIsOn(false);
    EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(Widgets, InputFieldTakesTypedTextWhileFocused) {
    auto& rt = make("Name", nullptr, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 80}});
    rt.object().addComponent<Image>();
    auto* field = rt.object().addComponent<engine::InputField>();
    auto* text = make("Text", &rt.object()).object().addComponent<engine::Text>();
    auto* hint = make("Hint", &rt.object()).object().addComponent<engine::Text>();
    field->setTextComponent(text);
    field->setPlaceholder(hint);
    field->setCharacterLimit(4);
    std::string ended;
    field->onEndEdit.addListener([&](const std::string& s) { ended = s; });

    // The field has no focus yet, so the text goes nowhere and the placeholder stays visible.
    ui.textInput("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());
    h.tapAt({540, 960});
    EXPECT_TRUE(field->isFocused());
    ui.textInput("añ");
    ui.textInput("bcd");
    // The limit of 4 counts letters, not bytes: ñ takes two bytes but one place, so b and c still
    // fit and only d is dropped.
    EXPECT_EQ(field->text(), "añbc");
    ui.backspace();
    EXPECT_EQ(text->text(), "añb");
    EXPECT_FALSE(hint->enabled());
    // Submitting reports the final text to onEndEdit and gives up the focus.
    ui.submit();
    EXPECT_EQ(ended, "añb");
    EXPECT_FALSE(field->isFocused());

    // Typed bytes that are not UTF-8 are kept as U+FFFD, one letter of the limit.
    h.tapAt({540, 960});
    // The first byte can never occur in UTF-8 and the second begins a sequence that does not
    // continue. The field still holds three letters, so the limit leaves room for just one
    // replacement character.
    ui.textInput("\xff\xC3");
    EXPECT_EQ(field->text(), "añb\uFFFD");
}

TEST_F(Widgets, AnimatorPlaysTheClipOfATrigger) {
    engine::Object& o = make("Panel", nullptr).object();
    auto* anim = o.addComponent<engine::Animator>();
    // A clip is a function that builds its sequence from the tweens and the object it is given.
    anim->addClip("Show", [](engine::Tweens& tw, engine::Object& obj) {
        auto seq = tw.sequence();
        seq.append(engine::tweenScale(tw, obj, 2.f, 0.5f));
        return seq;
    });
    anim->setTrigger("Show");
    EXPECT_EQ(anim->playing(), "Show");
    // Runs past the clip's 0.5 s, so the scale has arrived and no clip is reported as playing any
    // more.
    h.step(0.6);
    EXPECT_NEAR(o.localScale().x, 2, 1e-4);
    EXPECT_EQ(anim->playing(), "");
    // A trigger without a clip only logs a warning.
    anim->setTrigger("Hide");
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "no clip 'Hide'"));
}

TEST_F(Widgets, TweenShortcutsMoveWidgetProperties) {
    Image& img = image({100, 100});
    img.setType(Image::Type::Filled);
    img.setFillAmount(0);
    auto* group = img.object().addComponent<engine::CanvasGroup>();
    auto& tw = h.engine().tweens();
    engine::tweenFillAmount(tw, img, 1, 1);
    engine::tweenAlpha(tw, *group, 0, 1);
    engine::tweenAnchoredPosition(tw, img.rectTransform(), {100, 50}, 1);
    engine::tweenColor(tw, img, engine::Color{1, 0, 0, 1}, 1);
    h.step(0.5);
    // The bounds are wide because the value halfway depends on the easing; the tween must merely
    // be under way.
    EXPECT_GT(img.fillAmount(), 0.1f);
    EXPECT_LT(img.fillAmount(), 0.99f);
    // With 1.1 s in total, all four tweens are past their duration of 1 s and must sit exactly on
    // their targets.
    h.step(0.6);
    EXPECT_EQ(img.fillAmount(), 1);
    EXPECT_EQ(group->alpha(), 0);
    expectNear(img.rectTransform().anchoredPosition(), {100, 50});
    EXPECT_EQ(img.color(), (engine::Color{1, 0, 0, 1}));

    engine::tweenAlpha(tw, img, 0, 1);
    engine::tweenAnchoredPositionX(tw, img.rectTransform(), 0, 1);
    // Tweens are killed by target, and the two calls cover the widget and its object. Both new
    // tweens end before any time passes, so alpha and x keep the values the first round left.
    tw.kill(&img);
    tw.kill(&img.object());
    h.step(0.5);
    EXPECT_EQ(img.alpha(), 1);
    EXPECT_EQ(img.rectTransform().anchoredPosition().x, 100);
}

}  // namespace
