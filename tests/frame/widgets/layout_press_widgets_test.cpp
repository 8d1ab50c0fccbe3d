// The layout, press and show-hide widgets: the canvas match, the percent fitter, the underline,
// the triangle shape, the pressed looks and the show, stay and hide cycle.

#include <gtest/gtest.h>

#include "cross/model/vx_share_class.h"
#include "cross/screens/vx_buttonclick.h"
#include "engine/ui/text.h"
#include "frame/fx/show_hide_view.h"
#include "frame/state/share_class.h"
#include "frame/widgets/buttonclick.h"
#include "frame/widgets/circle.h"
#include "frame/widgets/game_match.h"
#include "frame/widgets/under_line.h"
#include "frame/widgets/vx_auto_percent_size_fitter.h"
#include "widget_world.h"

namespace {

struct LayoutWidgets : ::testing::Test, widgettest::WidgetWorld {};

TEST_F(LayoutWidgets, GameMatchFollowsTheScreenRatio) {
    struct Case {
        engine::Vec2 screen;
        float match;
    };
    for (const Case& c : {Case{{1080, 2400}, 0.25f}, Case{{1080, 2160}, 0.25f},
                          Case{{1080, 1920}, 1}, Case{{1920, 1080}, 1}}) {
        h.input().setScreenSize(c.screen);
        engine::Object* root = nullptr;
        {
            engine::World::BuildScope scene(world());
            root = world().createObject("UICanvas");
            root->addComponent<engine::Canvas>();
            root->addComponent<engine::CanvasScaler>();
            auto* bg = make("bj", root, {1080, 1920})->addComponent<engine::Image>();
            root->addComponent<GameMatch>()->bj = bg;
        }
        SCOPED_TRACE(c.screen.y);
        EXPECT_EQ(root->getComponent<engine::CanvasScaler>()->matchWidthOrHeight(), c.match);
        EXPECT_EQ(GameMatch::canvasSize.x, 1080);
        world().destroy(root);
        h.frame();
    }
    EXPECT_TRUE(h.log().contains("canvasSize.x:1080"));
}

TEST_F(LayoutWidgets, FitterRunsEveryIntervalFramesOnItsParentsSize) {
    engine::Object* parent = make("Board", nullptr, {1000, 400});
    engine::Object* child = make("Cell", parent, {10, 10});
    auto* fitter = child->addComponent<quillMoor::UI::common::vx_AutoPercentSizeFitter>();
    fitter->PercentWidth = 0.5f;
    fitter->PercentBoardWidth = 0.1f;
    fitter->fitHeight = false;
    auto& rt = engine::RectTransform::of(*child);

    std::vector<std::int64_t> fitFrames;
    float last = rt.sizeDelta().x;
    for (int i = 0; i < 10; ++i) {
        h.frame();
        if (rt.sizeDelta().x != last) fitFrames.push_back(world().time().frameCount);
        last = rt.sizeDelta().x;
        fitter->PercentWidth = fitter->PercentWidth == 0.5f ? 0.3f : 0.5f;
    }
    for (std::int64_t f : fitFrames) EXPECT_EQ(f % 3, 0) << f;
    EXPECT_EQ(fitFrames.size(), 3u);

    fitter->PercentWidth = 0.5f;
    fitter->interval = 1;
    h.frame();
    EXPECT_FLOAT_EQ(rt.sizeDelta().x, 500);
    EXPECT_FLOAT_EQ(rt.anchoredPosition().x, -100);
    EXPECT_FLOAT_EQ(rt.sizeDelta().y, 10);  // height not fitted

    // A new parent is picked up at the next fit.
    engine::Object* wider = make("Wide", nullptr, {2000, 400});
    child->setParent(wider, false);
    h.frame();
    EXPECT_FLOAT_EQ(rt.sizeDelta().x, 1000);

    fitter->interval = 0;  // read as 1, not a division by zero
    h.frame();
}

TEST_F(LayoutWidgets, UnderLineCountsUnderscoresRoundingHalvesToEven) {
    struct Case {
        int linkFontSize;  // "P" against "_" at size 10: ratio size / 10
        std::string expected;
    };
    for (const Case& c :
         {Case{25, "__"}, Case{35, "____"}, Case{14, "_"}, Case{45, "____"}, Case{30, "___"}}) {
        engine::Object* root = make("Links");
        engine::Object* url = make("URL", root);
        engine::Object* line = make("URL_UderLine", root);
        url->addComponent<engine::Text>()->setFontSize(c.linkFontSize);
        auto* underscores = line->addComponent<engine::Text>();
        underscores->setFontSize(10);
        root->setActive(false);
        auto* u = root->addComponent<UnderLine>();
        u->URL = url;
        u->URL_UderLine = line;
        root->setActive(true);
        SCOPED_TRACE(c.linkFontSize);
        EXPECT_EQ(url->getComponent<engine::Text>()->text(), "P");
        EXPECT_EQ(underscores->text(), c.expected);
        world().destroy(root);
        h.frame();
    }
}

TEST_F(LayoutWidgets, CircleDrawsTheUpperLeftTriangleFromThePivot) {
    engine::Object* o = make("Shape", nullptr, {100, 50});
    engine::RectTransform::of(*o).setPivot({0, 0});
    auto* shape = o->addComponent<Circle>();
    shape->setColor(engine::Color::bytes(255, 0, 0));
    const engine::Mesh& mesh = shape->mesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    const engine::Vec2 corners[] = {{0, 0}, {0, 50}, {100, 50}, {100, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.vertices[i].position, corners[i]);
        EXPECT_EQ(mesh.vertices[i].color, engine::Color::bytes(255, 0, 0));
    }
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2}));

    engine::RectTransform::of(*o).setPivot({0.5f, 0.5f});
    EXPECT_EQ(shape->mesh().vertices[0].position, (engine::Vec2{-50, -25}));
}

struct PressLook : LayoutWidgets {
    template <class B>
    B* button() {
        engine::Object* o = make("Button");
        ying = make("ying", o);
        normal = make("normal", o);
        ying->setActive(false);
        auto* b = o->addComponent<B>();
        b->ying = ying;
        b->normal = normal;
        return b;
    }
    engine::Object* ying = nullptr;
    engine::Object* normal = nullptr;
};

TEST_F(PressLook, ConnectButtonHonoursTheMaskAndTheTutorial) {
    engine::Object* mask = make("zhepanl");
    ShareClass::zhepanl = mask;
    struct Case {
        bool maskUp, z, tutorial, e, pressedLook;
    };
    for (const Case& c :
         {Case{false, true, false, false, true}, Case{true, true, false, false, false},
          Case{true, false, false, false, true}, Case{false, true, true, false, false},
          Case{false, true, true, true, true}}) {
        auto* b = button<Buttonclick>();
        b->z = c.z;
        b->e = c.e;
        mask->setActive(c.maskUp);
        ShareClass::Epanlf = c.tutorial;
        b->onMouseDown();
        SCOPED_TRACE(testing::Message() << c.maskUp << c.z << c.tutorial << c.e);
        EXPECT_EQ(ying->activeSelf(), c.pressedLook);
        EXPECT_EQ(normal->activeSelf(), !c.pressedLook);
        b->onMouseUp();
        EXPECT_FALSE(ying->activeSelf());
        EXPECT_TRUE(normal->activeSelf());
    }
    ShareClass::zhepanl.reset();
    ShareClass::Epanlf = false;
}

TEST_F(PressLook, CrossButtonHonoursTheDimLayerAndCanKeepTheNormalLook) {
    engine::Object* dim = make("DialogBackground");
    vx_ShareClass::dialogBackground(dim);
    auto* b = button<vx_Buttonclick>();
    b->onMouseDown();
    EXPECT_FALSE(ying->activeSelf());  // the dim layer is up and z is set
    dim->setActive(false);
    b->showNormalButtonWhenClick = true;
    b->onMouseDown();
    EXPECT_TRUE(ying->activeSelf());
    EXPECT_TRUE(normal->activeSelf());
    b->onMouseUp();
    vx_ShareClass::Epanlf = true;
    b->onMouseDown();
    EXPECT_FALSE(ying->activeSelf());
    vx_ShareClass::Epanlf = false;
}

TEST_F(PressLook, PressesArriveThroughTheCollider) {
    auto* b = button<Buttonclick>();
    b->object().addComponent<engine::BoxCollider>()->setSize({100, 100});
    h.input().pointerDown({540, 960});
    h.frame();
    EXPECT_TRUE(ying->activeSelf());
    h.input().pointerUp({540, 960});
    h.frame();
    EXPECT_FALSE(ying->activeSelf());
    EXPECT_TRUE(normal->activeSelf());
}

struct ShowHide : LayoutWidgets {
    ShowHideView* panel(bool autoHide, float stay) {
        engine::Object* o = make("Toast");
        o->setActive(false);
        auto* v = o->addComponent<ShowHideDirectView>();
        v->autoHide = autoHide;
        v->stayDuration = stay;
        v->onHide = [this] { ++hides; };
        return v;
    }
    int hides = 0;
};

TEST_F(ShowHide, AutoHideHidesAfterTheStayOnEveryShow) {
    ShowHideView* v = panel(true, 2);
    v->Show();
    h.step(1.9);
    EXPECT_TRUE(v->object().activeSelf());
    h.step(0.2);
    EXPECT_FALSE(v->object().activeSelf());
    EXPECT_EQ(hides, 1);
    v->Show();
    h.step(2.1);
    EXPECT_EQ(hides, 2);
}

TEST_F(ShowHide, HideNowCancelsThePendingHide) {
    ShowHideView* v = panel(true, 2);
    v->Show();
    h.step(1);
    v->HideNow();
    EXPECT_FALSE(v->object().activeSelf());
    EXPECT_EQ(hides, 1);
    v->Show();  // a stale hide would end this showing at 2 s
    h.step(1.5);
    EXPECT_TRUE(v->object().activeSelf());
    EXPECT_EQ(hides, 1);
    h.step(0.6);
    EXPECT_EQ(hides, 2);
}

TEST_F(ShowHide, HideDelayReplacesThePendingHideAndDestroyOnHideRemoves) {
    ShowHideView* v = panel(false, 0);
    v->destroyOnHide = true;
    engine::Handle<engine::Object> alive = &v->object();
    v->Show();
    h.step(3);
    EXPECT_TRUE(alive->activeSelf());  // no autoHide: it stays
    v->HideDelay(1);
    v->HideDelay(0.5f);
    EXPECT_TRUE(v->autoHide);
    h.step(0.6);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(alive);
}

}  // namespace
