/*
 * Tests how a World owns its objects: deferred destruction, component and object lookup, sibling
 * order, and placement under a parent. Destroy calls queue work that processDestroys carries out,
 * directly or at the end of frame(), after which handles read as none. Raw pointers returned by
 * the world serve as expected values in the lookups, so they must not be dereferenced once their
 * object has been destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recorder.h"

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

struct ObjectsTest : ::testing::Test {
    World world;
    Journal journal;
};

TEST_F(ObjectsTest, DestroyIsDeferredToTheEndOfTheFrameThenHandlesReadNone) {
    Object* parent = world.createObject("P");
    Object* child = world.createObject("C", parent);
    auto* r = child->addComponent<Recorder>(&journal, "c");
    Handle<Object> hp(parent), hc(child);
    Handle<Recorder> hr(r);
    // Destroying the parent takes the child and its component along, though neither is named here.
    world.destroy(parent);
    EXPECT_TRUE(hp && hc && hr) << "still there until the end of the frame";
    world.processDestroys();
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_EQ(hr.get(), nullptr);
    EXPECT_THAT(journal, ElementsAre("c.awake", "c.onEnable", "c.onDisable", "c.onDestroy"));
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(ObjectsTest, DestroyAfterDelayUsesGameTime) {
    Object* o = world.createObject("Toast");
    Handle<Object> h(o);
    world.destroy(o, 0.6f);
    // 35 frames of 1/60 s stay below the 0.6 s delay and 37 frames (0.617 s) pass it. The test
    // does not check at frame 36, where rounding would decide.
    for (int i = 0; i < 35; ++i) frame(world);  // 0.583 s
    EXPECT_TRUE(h);
    for (int i = 0; i < 2; ++i) frame(world);
    EXPECT_FALSE(h);
}

TEST_F(ObjectsTest, DestroyFromAnotherDestroyCallbackIsHarmless) {
    Object* a = world.createObject("A");
    Object* b = world.createObject("B");
    auto* ra = a->addComponent<Recorder>(&journal, "a");
    b->addComponent<Recorder>(&journal, "b");
    // Runs while destruction is already under way: it queues another object and asks again for the
    // one being destroyed.
    ra->onDisabled = [&] {
        world.destroy(b);
        world.destroy(a);
    };
    world.destroy(a);
    // A single call must also take care of b, which is queued during the call itself.
    world.processDestroys();
    EXPECT_EQ(world.objectCount(), 0u);
    // The repeated request must not bring a second onDestroy.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.onDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.onDestroy"), 1);
}

TEST_F(ObjectsTest, DestroyedComponentLeavesItsObject) {
    Object* o = world.createObject("A");
    auto* r = o->addComponent<Recorder>(&journal, "a");
    o->addComponent<Plain>();
    world.destroy(r);
    world.processDestroys();
    EXPECT_EQ(o->getComponent<Recorder>(), nullptr);
    EXPECT_NE(o->getComponent<Plain>(), nullptr);
    EXPECT_EQ(o->componentCount(), 1u);
}

// Lookups remember per class whether it converts; a wrong memory shows up as an answer that
// differs between classes, repeats or a component swapped on the same object.
struct Side {
    // Not a component itself, so a lookup by Side has to convert from a component to an unrelated
    // base.
    virtual ~Side() = default;
};
class Base : public Component {
    ENGINE_COMPONENT("Base", "enginetest.Base")
};
// Can be found as Component, Base, Derived and Side, which makes it the class with the most
// answers to remember.
class Derived final : public Base, public Side {
    ENGINE_COMPONENT("Derived", "enginetest.Derived")
};
// Shares Side with Derived but not Base, so an answer remembered for one class must not be reused
// for the other.
class Beside final : public Component, public Side {
    ENGINE_COMPONENT("Beside", "enginetest.Beside")
};

TEST_F(ObjectsTest, LookupsByBaseAndInterfaceAnswerPerClassAndFollowSwaps) {
    Object* o = world.createObject("A");
    auto* plain = o->addComponent<Plain>();
    auto* derived = o->addComponent<Derived>();
    auto* beside = o->addComponent<Beside>();
    // The second round repeats the questions, when remembered answers may be used, and must give
    // the same results.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(o->getComponent<Base>(), derived);
        EXPECT_EQ(o->getComponent<Derived>(), derived);
        // The cast matters because the Side part of a Derived can lie at another address than the
        // component.
        EXPECT_EQ(o->getComponent<Side>(), static_cast<Side*>(derived));
        EXPECT_THAT(o->getComponents<Side>(),
                    ElementsAre(static_cast<Side*>(derived), static_cast<Side*>(beside)));
        // Matches come in the order in which the components were added.
        EXPECT_THAT(o->getComponents<Component>(), ElementsAre(plain, derived, beside));
        EXPECT_EQ(o->getComponent<Recorder>(), nullptr);
    }
    world.destroy(derived);
    world.processDestroys();
    EXPECT_EQ(o->getComponent<Base>(), nullptr);
    EXPECT_EQ(o->getComponent<Side>(), static_cast<Side*>(beside));
    // A plain Base takes the place of the Derived: it answers for Base but must not be taken for a
    // Derived.
    auto* base = o->addComponent<Base>();
    EXPECT_EQ(o->getComponent<Base>(), base);
    EXPECT_EQ(o->getComponent<Derived>(), nullptr);
}

TEST_F(ObjectsTest, LookupByNamePathTagAndType) {
    Object* canvas = world.createObject("UICanvas");
    Object* panel = world.createObject("Panel", canvas);
    Object* text = world.createObject("Text", panel);
    Object* hidden = world.createObject("Hidden", canvas);
    // Gives the lookups an inactive object that carries a Plain, so that active-only and full
    // searches differ.
    hidden->setActive(false);
    text->setTag("gameBoard");
    text->addComponent<Plain>();
    hidden->addComponent<Plain>();

    EXPECT_EQ(world.find("Text"), text);
    EXPECT_EQ(world.find("UICanvas/Panel/Text"), text);
    EXPECT_EQ(world.find("/UICanvas/Panel"), panel);
    EXPECT_EQ(world.find("Hidden"), nullptr) << "scene lookups see active objects only";
    EXPECT_EQ(canvas->find("Hidden"), hidden) << "child paths include inactive children";
    EXPECT_EQ(canvas->find("Panel/Missing"), nullptr);
    EXPECT_EQ(canvas->findDescendant("Text"), text);
    EXPECT_EQ(world.findWithTag("gameBoard"), text);
    EXPECT_EQ(world.findObjectsOfType<Plain>().size(), 1u);
    // The flag includes inactive objects, which adds the Plain on Hidden to the count.
    EXPECT_EQ(world.findObjectsOfType<Plain>(true).size(), 2u);
    EXPECT_EQ(canvas->getComponentInChildren<Plain>(), text->getComponent<Plain>());
    // The search upwards begins at the object itself, so it finds its own component.
    EXPECT_EQ(text->getComponentInParent<Plain>(), text->getComponent<Plain>());
    EXPECT_EQ(text->path(), "UICanvas/Panel/Text");
}

TEST_F(ObjectsTest, SiblingOperations) {
    Object* p = world.createObject("P");
    Object* a = world.createObject("a", p);
    Object* b = world.createObject("b", p);
    Object* c = world.createObject("c", p);
    auto names = [&] {
        std::string s;
        for (Object* o : p->children()) s += o->name();
        return s;
    };
    a->setAsLastSibling();
    EXPECT_EQ(names(), "bca");
    a->setAsFirstSibling();
    EXPECT_EQ(names(), "abc");
    // Moving c from index 2 to 1 pushes b to the end, so "abc" becomes "acb".
    c->setSiblingIndex(1);
    EXPECT_EQ(names(), "acb");
    // An index past the end is accepted and means the last place, where b already is.
    b->setSiblingIndex(99);
    EXPECT_EQ(names(), "acb");
    EXPECT_EQ(c->siblingIndex(), 1);
}

TEST_F(ObjectsTest, ReparentKeepsWorldOrLocalPlacement) {
    Object* a = world.createObject("A");
    a->setLocalPosition({100, 50, 0});
    a->setLocalScale({2, 2, 1});
    a->setLocalEulerZ(90);
    Object* b = world.createObject("B");
    b->setLocalPosition({10, 0, 0});

    Object* kept = world.createObject("kept");
    kept->setLocalPosition({10, 20, 0});
    // With true the world placement is kept, so the local values must change: the parent's scale
    // of 2 is undone by a local scale of 0.5.
    kept->setParent(a, true);
    Vec3 p = kept->position();
    EXPECT_NEAR(p.x, 10, 1e-3);
    EXPECT_NEAR(p.y, 20, 1e-3);
    EXPECT_NEAR(kept->localScale().x, 0.5f, 1e-5);

    // With false the local values are kept and the object moves in the world. (10, 0) scaled by 2
    // is (20, 0), turned by 90 degrees is (0, 20), and added to A's (100, 50) gives (100, 70).
    b->setParent(a, false);
    EXPECT_EQ(b->localPosition(), (Vec3{10, 0, 0}));
    Vec3 w = b->position();  // rotated 90 and scaled 2 about A
    EXPECT_NEAR(w.x, 100, 1e-3);
    EXPECT_NEAR(w.y, 70, 1e-3);
    EXPECT_EQ(a->transformPoint({10, 0, 0}).y, w.y);
    // The inverse must lead back from the world point to the local x of 10.
    Vec3 back = a->inverseTransformPoint(w);
    EXPECT_NEAR(back.x, 10, 1e-3);
}

TEST_F(ObjectsTest, WorldPositionIsRightWhenReadJustAfterAParentMoves) {
    Object* a = world.createObject("A");
    Object* b = world.createObject("B", a);
    b->setLocalPosition({1, 1, 0});
    // Reading before the move matters: a world position kept from this read would still give (1,
    // 1, 0) after it.
    EXPECT_EQ(b->position(), (Vec3{1, 1, 0}));
    a->setLocalPosition({5, 0, 0});
    EXPECT_EQ(b->position(), (Vec3{6, 1, 0}));
}

TEST_F(ObjectsTest, ReparentUnderInactiveParentDisables) {
    Object* off = world.createObject("Off");
    off->setActive(false);
    Object* o = world.createObject("O");
    o->addComponent<Recorder>(&journal, "o");
    // Takes effect at once, so onDisable is in the journal although no frame has run.
    o->setParent(off);
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_THAT(journal, ElementsAre("o.awake", "o.onEnable", "o.onDisable"));
}

}  // namespace
