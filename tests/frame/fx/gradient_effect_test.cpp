// The gradient mesh effect, its pools and the star and meteor particles.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "frame/fx/ui_effect_object_pool.h"
#include "frame/fx/vx_flicker_star_particle.h"
#include "frame/fx/vx_gradient_color.h"
#include "frame/fx/vx_meteor_particle.h"
#include "frame/fx/vx_ui_effect_list_pool.h"
#include "widget_world.h"

namespace {

using engine::Color;
using engine::UiVertex;
using UiEffect::vx_GradientColor;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// The tolerance is one 8-bit colour step, so a value such as 0.5 still matches 128/255 after
// rounding to bytes.
void expectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1.f / 255);
    EXPECT_NEAR(actual.g, expected.g, 1.f / 255);
    EXPECT_NEAR(actual.b, expected.b, 1.f / 255);
    EXPECT_NEAR(actual.a, expected.a, 1.f / 255);
}

// Two character quads side by side in triangle-stream order (6 vertices each), 10 x 20 each.
std::vector<UiVertex> twoQuads(Color c = Color::white()) {
    std::vector<UiVertex> out;
    // The left edges 0 and 10 make the quads touch: indices 0 to 5 cover x 0 to 10, indices 6 to
    // 11 cover x 10 to 20. Both quads own vertices at x = 10, which is what tells a split gradient
    // from an unsplit one.
    for (float left : {0.f, 10.f}) {
        const UiVertex ll{{left, 0}, {}, c}, ul{{left, 20}, {}, c}, ur{{left + 10, 20}, {}, c},
            lr{{left + 10, 0}, {}, c};
        for (const UiVertex& v : {ll, ul, ur, ur, lr, ll}) out.push_back(v);
    }
    return out;
}

// Counts the graphic's mesh rebuilds.
class RebuildCounter final : public engine::MeshEffect {
    ENGINE_COMPONENT("RebuildCounter", "test.RebuildCounter")
public:
    // Runs up from 0 and is not reset between mesh builds, so a test has to compare it with a
    // count taken beforehand.
    int rebuilds = 0;
    void modifyMesh(engine::Mesh&) override { ++rebuilds; }
};

struct GradientTest : ::testing::Test, widgettest::WidgetWorld {
    // Builds a label with the two-glyph text "ab", keeps its Text in label for tests that need the
    // real mesh, and returns the effect added to the same object. The tests that pass their own
    // vertex list to ModifyVertices do not read the label's mesh.
    vx_GradientColor& gradient() {
        engine::Object* o = make("Label");
        label = o->addComponent<engine::Text>();
        label->setText("ab");
        return *o->addComponent<vx_GradientColor>();
    }
    engine::Text* label = nullptr;
};

TEST_F(GradientTest, WhiteKeepsColoursAndTheVerticalRunsOverTheWholeGraphic) {
    vx_GradientColor& g = gradient();
    // The input is deliberately not white. Were the gradient to replace vertex colours instead of
    // tinting them, the untouched default colours would turn this list white and the check would
    // fail.
    auto list = twoQuads(Color::bytes(128, 64, 255));
    g.ModifyVertices(&list);
    for (const UiVertex& v : list) expectColor(v.color, Color::bytes(128, 64, 255));

    // The fields are written directly because ModifyVertices is called by hand here, so the test
    // does not depend on a mesh rebuild.
    g.m_colorTop = kRed;
    g.m_colorBottom = kBlue;
    list = twoQuads();
    g.ModifyVertices(&list);
    // The quads have vertices at y = 0 and y = 20 only, so y > 0 picks out the top edge, which
    // must be fully red, and the rest must be fully blue.
    for (const UiVertex& v : list) expectColor(v.color, v.position.y > 0 ? kRed : kBlue);
}

TEST_F(GradientTest, HorizontalSpansAllCharactersUnlessSplit) {
    vx_GradientColor& g = gradient();
    g.m_colorLeft = kRed;
    g.m_colorRight = kBlue;
    struct Case {
        bool split;
        float x;
        Color expected;
    };
    const Color mid{0.5f, 0, 0.5f, 1};
    // Unsplit, the gradient runs over x 0 to 20, so x = 10 lies at 0.5 and mixes red and blue to
    // (0.5, 0, 0.5). Split, each quad runs over its own 10 units, so x = 10 is the blue end of the
    // first and the red start of the second.
    for (const Case& c : {Case{false, 0, kRed}, Case{false, 10, mid}, Case{false, 20, kBlue},
                          Case{true, 0, kRed}, Case{true, 10, kRed}, Case{true, 20, kBlue}}) {
        g.m_splitTextGradient = c.split;
        // Each case needs a new white list, since ModifyVertices writes its colours in place and
        // the incoming colour carries into the result.
        auto list = twoQuads();
        g.ModifyVertices(&list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            // x = 10 is the right edge of the first quad and the left edge of the second.
            if (list[i].position.x != c.x) continue;
            const bool secondQuad = i >= 6;
            Color expected = c.expected;
            // The table row for split at x = 10 holds the second quad's red; the first quad ends
            // its own gradient there and so expects blue.
            if (c.split && c.x == 10 && !secondQuad) expected = kBlue;
            SCOPED_TRACE(testing::Message() << "split " << c.split << " x " << c.x << " i " << i);
            expectColor(list[i].color, expected);
        }
    }
}

TEST_F(GradientTest, ZeroHeightTakesTheBottomColourShiftedByTheOffset) {
    vx_GradientColor& g = gradient();
    g.m_colorTop = kRed;
    g.m_colorBottom = kBlue;
    // Six identical points give a height of zero, where a position relative to the height would be
    // 0 / 0. The expected result is that of ratio 0, the bottom colour.
    std::vector<UiVertex> flat(6, UiVertex{{5, 3}, {}, Color::white()});
    g.ModifyVertices(&flat);
    for (const UiVertex& v : flat) expectColor(v.color, kBlue);
    // An offset of 0.5 moves the ratio from 0 to 0.5, halfway from blue to red, which is the (0.5,
    // 0, 0.5) expected below.
    g.gradientOffsetVertical(0.5f);
    // Refilled with white, because the first pass has already coloured these vertices blue.
    flat.assign(6, UiVertex{{5, 3}, {}, Color::white()});
    g.ModifyVertices(&flat);
    for (const UiVertex& v : flat) expectColor(v.color, {0.5f, 0, 0.5f, 1});
}

TEST_F(GradientTest, OffsetsAreClampedAndOnlyChangesRebuild) {
    vx_GradientColor& g = gradient();
    auto* counter = label->object().addComponent<RebuildCounter>();
    // Builds the mesh once so that changes pending from the set-up are used up before the baseline
    // count is taken.
    label->mesh();
    const int before = counter->rebuilds;
    // 2 is beyond the upper limit and is stored as 1. That differs from the previous offset, so
    // the next mesh() call must rebuild exactly once.
    g.gradientOffsetVertical(2);
    EXPECT_EQ(g.gradientOffsetVertical(), 1);
    label->mesh();
    EXPECT_EQ(counter->rebuilds, before + 1);
    g.gradientOffsetVertical(5);  // clamps to the stored 1: no change
    // White is the colour the top already has, so this setter must not cause a rebuild either. The
    // count after the next mesh() call covers both setters.
    g.colorTop(Color::white());
    label->mesh();
    EXPECT_EQ(counter->rebuilds, before + 1);
    // The horizontal offset has the same limits; -3 tests the lower one.
    g.gradientOffsetHorizontal(-3);
    EXPECT_EQ(g.gradientOffsetHorizontal(), -1);
}

TEST_F(GradientTest, TextMeshBecomesATriangleStreamOfSixVerticesPerGlyph) {
    vx_GradientColor& g = gradient();
    g.colorTop(kRed);
    g.colorBottom(kBlue);
    const engine::Mesh& mesh = label->mesh();
    // Two glyphs at six vertices each make 12. The size is asserted before vertices[0] is read
    // below.
    ASSERT_EQ(mesh.vertices.size(), 2u * vx_GradientColor::ONE_TEXT_VERTEX);
    // In a triangle stream no vertex is shared between triangles, so there is one index per
    // vertex.
    ASSERT_EQ(mesh.indices.size(), mesh.vertices.size());
    // Both extremes start from a real vertex, so no assumption about the label's position is
    // needed. The later comparison with top can be exact because top is a copy of one of these
    // same values.
    float top = mesh.vertices[0].position.y, bottom = top;
    for (const UiVertex& v : mesh.vertices) {
        top = std::max(top, v.position.y);
        bottom = std::min(bottom, v.position.y);
    }
    for (const UiVertex& v : mesh.vertices)
        expectColor(v.color, v.position.y == top ? kRed : kBlue);

    // Switching the effect off must show at the next mesh() call, although no colour or text has
    // changed.
    g.setEnabled(false);
    EXPECT_EQ(label->mesh().vertices.size(), 0u);  // a plain label draws glyph runs only
}

TEST(UiEffectPools, ReleasingTheSameElementTwiceIsRefusedOnce) {
    engine::LogCapture log;
    int handedOut = 0, returned = 0;
    UiEffect::UiEffectObjectPool<std::vector<int>> pool([&](std::vector<int>&) { ++handedOut; },
                                                        [&](std::vector<int>&) { ++returned; });
    std::vector<int>* a = pool.Get();
    pool.Release(a);
    // The repeated release must log one error, skip the return callback and leave the pool holding
    // a single entry for this element.
    pool.Release(a);
    int refusals = 0;
    for (const engine::LogLine& line : log.lines())
        if (line.text ==
            "Internal error. Trying to destroy object that is already released to pool.")
            ++refusals;
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(returned, 1);
    // The one pooled element comes back first. Had the second release stored it again, the
    // following Get would return a once more and two owners would share one vector; b differing
    // from a rules that out.
    EXPECT_EQ(pool.Get(), a);
    std::vector<int>* b = pool.Get();
    EXPECT_NE(b, a);
    // countAll counts the elements created, a and b, while handedOut counts the Get calls,
    // including the reuse of a, and so reaches 3.
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(handedOut, 3);

    // This pool is reached through static calls, so its state outlives the test; the list is
    // released again at the end for that reason.
    std::vector<float>* list = UiEffect::vx_UiEffectListPool<float>::Get();
    list->assign({1, 2, 3});
    UiEffect::vx_UiEffectListPool<float>::Release(list);
    EXPECT_EQ(UiEffect::vx_UiEffectListPool<float>::Get(), list);
    // The three values put in before the release must be gone: a caller of Get may rely on an
    // empty list.
    EXPECT_TRUE(list->empty());
    UiEffect::vx_UiEffectListPool<float>::Release(list);
}

struct ParticleTest : ::testing::Test, widgettest::WidgetWorld {};

TEST_F(ParticleTest, StarsDrawInTheirRangeAndARepeatedRestartLeavesOneSet) {
    using quillMoor::UI::addtiveParticle::vx_FlickerStarParticle;
    engine::ParticleSystem* system = nullptr;
    vx_FlickerStarParticle* stars = nullptr;
    {
        engine::World::BuildScope scene(world());
        engine::Object* o = make("Stars");
        system = o->addComponent<engine::ParticleSystem>();
        // The slot count, which is also the number of routines expected once the stars have
        // started.
        system->settings.maxParticles = 400;
        system->settings.playOnAwake = false;
        stars = o->addComponent<vx_FlickerStarParticle>();
    }

    stars->Restart();
    h.step(0.2);
    // Called while the first restart is still waiting. At 0.4 s neither half-second wait has
    // ended; at 1.0 s both would have, at 0.5 s and 0.7 s. A count of 400 rather than 800 shows
    // that the two calls leave one set of routines.
    stars->Restart();
    h.step(0.2);
    EXPECT_EQ(world().scheduler().routineCount(), 0u);  // both wait out their half second
    h.step(0.6);
    EXPECT_EQ(world().scheduler().routineCount(), 400u);

    // Start values far outside the star range, so the first position replaces both.
    float minX = 100, maxX = -100;
    for (const engine::Vec3& p : stars->positions()) {
        EXPECT_GE(p.x, vx_FlickerStarParticle::kMinX);
        EXPECT_LE(p.x, vx_FlickerStarParticle::kMaxX);
        EXPECT_GE(p.y, vx_FlickerStarParticle::kMinY);
        EXPECT_LE(p.y, vx_FlickerStarParticle::kMaxY);
        EXPECT_EQ(p.z, 0);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_GT(maxX, 5.2f);  // the range reaches past the mirror of its left end

    // Each slot waits 0 to 4 s, then the system's duration plus 0.2 s, before its first star.
    system->settings.duration = 0.3f;
    // A lifetime of 100 s keeps early stars alive until the count is taken, even though the slots
    // begin up to 4 s apart.
    system->settings.startLifetime = {100, 100};
    stars->StartFlikerStarAnimtion();
    // With no random wait the earliest star is due after 0.3 + 0.2 = 0.5 s, so at 0.45 s there
    // must be none.
    h.step(0.45);
    EXPECT_EQ(system->particleCount(), 0);
    // The time is now 5.05 s, past the latest first star at 4 + 0.5 = 4.5 s, so each of the 400
    // slots has had its turn.
    h.step(4.6);
    EXPECT_GE(system->particleCount(), 400);
}

TEST_F(ParticleTest, MeteorShowsForThreeSecondsAfterTwentyToEightyNineSeconds) {
    engine::Object* o = make("Meteor");
    engine::Object* meteor = make("MeteorParticleSystem", o);
    // Hidden before the component is added, so that the first active state seen in the loop is the
    // meteor's own appearance.
    meteor->setActive(false);
    o->addComponent<quillMoor::UI::addtiveParticle::vx_MeteorParticle>();
    // Negative means not seen yet. If the meteor has not appeared when the loop gives up at 95 s,
    // the value stays -1 and the assertion below fails.
    double shownAt = -1;
    while (world().time().time < 95 && shownAt < 0) {
        // Advances one frame at a time, so shownAt is at most a frame late and the three seconds
        // can be measured from it.
        h.frame();
        if (meteor->activeSelf()) shownAt = world().time().time;
    }
    ASSERT_GE(shownAt, 20);
    EXPECT_LT(shownAt, 90);
    // The checks at 2.9 s and 3.1 s after the appearance enclose the three-second display without
    // depending on the exact frame.
    h.step(2.9);
    EXPECT_TRUE(meteor->activeSelf());
    h.step(0.2);
    EXPECT_FALSE(meteor->activeSelf());
}

}  // namespace
