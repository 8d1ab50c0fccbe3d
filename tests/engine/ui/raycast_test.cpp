// The two hit-test paths: UI raycasts (blocked by any raycast target whatever its alpha, canvas
// groups and masks respected) with their pointer events, and colliders, which UI never blocks.

#include <functional>

#include "engine/ui/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"
#include "recorder.h"
#include "ui_fixture.h"
#include "ui_input.h"

namespace {

using engine::Image;
using engine::Object;
using engine::Vec2;
using uitest::Calls;
using uitest::Placement;

// The middle of the 1080 x 1920 screen, where the button stands.
constexpr Vec2 kCentre{540, 960};

// A canvas with one button in its middle that counts its clicks. Tests lay things over it with
// cover() and then tap or raycast at kCentre.
class ButtonScene : public uitest::UiWorld {
public:
    ButtonScene() {
        buttonObject = &make("Play", nullptr).object();
        // The image is the graphic that raycasts hit; the button only handles what reaches it.
        buttonObject->addComponent<Image>();
        button = buttonObject->addComponent<engine::Button>();
        // The listener captures this, so the scene must stay at one address for as long as the
        // button can be clicked.
        button->onClick.addListener([this] { ++clicks; });
    }

    // Anchors from 0, 0 to 1, 1 with no extra size stretch the image over its whole parent, the
    // canvas if none is given. Made after the button, it lies above it.
    Image& cover(Object* parent = nullptr) {
        Object& o = make("Cover", parent, {{0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0}}).object();
        Image* img = o.addComponent<Image>();
        img->setColor(engine::Color::clear());
        return *img;
    }

    Object* buttonObject = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

class Raycasts : public ::testing::Test, public ButtonScene {};

// Each case changes a fresh scene and taps the middle once. A click is lost either because
// something above takes the hit or because the button itself refuses it.
TEST(RaycastBlocking, WhatLetsATapThroughToTheButton) {
    struct Case {
        const char* what;
        std::function<void(ButtonScene&)> setup;
        bool clicked;
    };
    const Case cases[] = {
        {"nothing above", [](ButtonScene&) {}, true},
        {"a transparent image above", [](ButtonScene& t) { t.cover(); }, false},
        {"an image above that is no raycast target",
         [](ButtonScene& t) { t.cover().setRaycastTarget(false); }, true},
        {"an image above under a group that does not block",
         [](ButtonScene& t) {
             Object& group =
                 t.make("Group", nullptr, {{0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0}}).object();
             // The setting reaches graphics below the group, so the cover stays a raycast target
             // and still lets the tap through.
             group.addComponent<engine::CanvasGroup>()->setBlocksRaycasts(false);
             t.cover(&group);
         },
         true},
        {"an image above on an inactive object",
         [](ButtonScene& t) { t.cover().object().setActive(false); }, true},
        {"a group around the button that is not interactable",
         [](ButtonScene& t) {
             t.buttonObject->addComponent<engine::CanvasGroup>()->setInteractable(false);
         },
         false},
        {"a button that is not interactable",
         [](ButtonScene& t) { t.button->setInteractable(false); }, false},
        {"an image above, outside the mask that holds it",
         [](ButtonScene& t) {
             // The mask covers only the lower left 100 x 100 units, far from the tap.
             Object& m = t.make("Mask", nullptr, {{0, 0}, {0, 0}, {0, 0}, {}, {100, 100}}).object();
             m.addComponent<engine::Mask>();
             // The size is added to the stretched 100 x 100, giving 2100 x 3100 around 50, 50.
             // That reaches past the tap point, so only the mask keeps the image from being hit.
             t.cover(&m).object().getComponent<engine::RectTransform>()->setSizeDelta({2000, 3000});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ButtonScene t;
        c.setup(t);
        t.h.tapAt(kCentre);
        EXPECT_EQ(t.clicks, c.clicked ? 1 : 0);
    }
}

TEST_F(Raycasts, ReturnEveryHitTopmostFirst) {
    Image& top = cover();
    auto hits = ui.raycastAll(kCentre);
    ASSERT_EQ(hits.size(), 2u);  // the cover, then the button's image
    EXPECT_EQ(hits[0].graphic, &top);
    EXPECT_EQ(hits[1].object, buttonObject);
    EXPECT_GT(hits[0].depth, hits[1].depth);
    // Near the screen's corner only the cover is left, as the button does not extend that far.
    EXPECT_EQ(ui.raycastAll({5, 5}).size(), 1u);
}

// Both objects record into one list, so the order between them is checked too. The release is sent
// to the object that took the press, wherever the pointer is by then, while enter and exit follow
// the pointer.
TEST_F(Raycasts, ReleaseGoesToThePressedObjectAndClicksOnlyOverIt) {
    Calls calls;
    make("Other", nullptr, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 300}, {100, 100}})
        .object()
        .addComponent<Image>();
    ui.world().find("Canvas/Other")->addComponent<uitest::PointerRecorder>(calls);
    buttonObject->addComponent<uitest::PointerRecorder>(calls);

    // Other stands 300 above the middle, so the drag ends on its centre at 960 + 300 = 1260.
    h.drag({kCentre, {540, 1260}});
    EXPECT_EQ(calls, (Calls{"Play:enter", "Play:down", "Play:exit", "Other:enter", "Play:up",
                            "Other:exit"}));
    EXPECT_EQ(clicks, 0);

    calls.clear();
    EXPECT_TRUE(enginetest::tap(h, ui, "Canvas/Play"));
    // Up comes before click, and exit comes last, when the touch ends.
    EXPECT_EQ(calls, (Calls{"Play:enter", "Play:down", "Play:up", "Play:click", "Play:exit"}));
    EXPECT_EQ(clicks, 1);
}

// The label covers the button and takes the hit but handles no press, so the press passes up to
// its parent. After the release no object is left as pressed.
TEST_F(Raycasts, PressBubblesUpToTheFirstHandler) {
    Object& label = make("Label", buttonObject, {{0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0}}).object();
    label.addComponent<Image>();
    h.tapAt(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.pressedObject(), nullptr);
}

TEST_F(Raycasts, BoundCallbacksFollowAPressAndItsDrag) {
    Calls calls;
    auto* board = make("Board", nullptr, {{0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0}})
                      .object()
                      .addComponent<engine::PointerEvents>();
    board->object().addComponent<Image>();
    board->down.addPersistentListener([&](engine::PointerEvent&) { calls.push_back("down"); });
    board->drag.addPersistentListener([&](engine::PointerEvent& e) {
        // Measured from where the press began, not from the previous move.
        calls.push_back("drag " + std::to_string(int(e.position.x - e.pressPosition.x)));
    });
    board->up.addPersistentListener([&](engine::PointerEvent&) { calls.push_back("up"); });
    board->click.addPersistentListener([&](engine::PointerEvent&) { calls.push_back("click"); });
    h.drag({{100, 100}, {105, 100}, {130, 100}, {160, 100}});
    // The move by 5 is too short to begin a drag and reports nothing. The next two report 30 and
    // 60 from the press at x = 100. Having dragged does not cancel the click, as the release is
    // still over the board.
    EXPECT_EQ(calls, (Calls{"down", "drag 30", "drag 60", "up", "click"}));
}

// A is centred at x = 540 - 200 = 340 and B at 740, both at the height of the screen's middle. The
// full-screen cover would stop a UI raycast at either place.
TEST_F(Raycasts, CollidersAreHitThroughAnyUi) {
    Calls calls;
    Object& a =
        make("A", nullptr, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {-200, 0}, {100, 100}}).object();
    Object& b =
        make("B", nullptr, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 0}, {100, 100}}).object();
    a.addComponent<engine::BoxCollider>()->setSize({100, 100});
    b.addComponent<engine::CircleCollider>()->setRadius(50);
    a.addComponent<uitest::ColliderRecorder>(calls);
    b.addComponent<uitest::ColliderRecorder>(calls);
    cover();  // a full-screen raycast target above both

    h.drag({{340, 960}, {740, 960}});
    // A gets the release because it took the press, but no upAsButton, as the pointer is over B by
    // then.
    EXPECT_EQ(calls, (Calls{"A:down", "A:enter", "A:exit", "B:enter", "A:up"}));
    calls.clear();
    h.tapAt({740, 960});
    // No B:enter here: the drag ended over B, so the pointer never left it. upAsButton comes
    // before up.
    EXPECT_EQ(calls, (Calls{"B:down", "B:upAsButton", "B:up"}));
    // The circle's corners are outside it.
    EXPECT_TRUE(ui.collidersAt({740 + 45, 960 + 45}).empty());
    // An offset of 45, 45 is about 63.6 from the centre, outside the radius of 50 though inside
    // the surrounding square; 30, 30 is about 42.4 and hits.
    EXPECT_EQ(ui.collidersAt({740 + 30, 960 + 30}).size(), 1u);
}

}  // namespace
