// The dialog framework of Connect, Search and Riddle: pooling by name and theme, switching
// without a stack, the open and close tweens and mask fades, and the scene change.

#include "frame/dialogs/dialog_manager.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame_state_reset.h"

namespace {

using engine::Object;

// Records the virtual slots as the framework calls them.
class RecordingDialog : public Dialog {
    ENGINE_COMPONENT("RecordingDialog", "RecordingDialog")
public:
    // Points at the fixture's vector, which the template recipe sets; while it is null, record
    // does nothing. The dialogs of a test share one vector, so the order of calls across two
    // dialogs can be checked too.
    std::vector<std::string>* calls = nullptr;
    // Each override records first and calls the base afterwards, so a slot that the base runs from
    // within another one lands behind it in the list. With the two lines swapped, an AfterClose
    // that runs inside Close would be listed before it.
    void Close() override {
        record("Close");
        Dialog::Close();
    }
    void BeforClose() override {
        record("BeforClose");
        Dialog::BeforClose();
    }
    void AfterClose() override {
        record("AfterClose");
        Dialog::AfterClose();
    }

private:
    // The entry carries the object's name, the last part of the template path, so closing the
    // dialog made from Dialog/Test/A_1 gives "A_1.Close".
    void record(const char* slot) {
        if (calls) calls->push_back(object().name() + "." + slot);
    }
};

class DialogManagerTest : public ::testing::Test {
protected:
    // Templates and scenes have to be registered before Home_Con_1 is loaded, because its builder
    // instantiates the mask panel from one of them.
    DialogManagerTest() {
        frame::scenes::registerDialogPieces(h.world());
        // The number at the end is the theme's. Tests that leave the theme alone find Test/A as
        // A_1, so they run in the theme with the number 1, while Shop_Con exists just for theme 0.
        for (const char* path : {"Dialog/Test/A_1", "Dialog/Test/B_1", "Dialog/Connect/Shop_Con_0"})
            registerDialog(path);
        h.world().registerTemplate("Dialog/Plain_1", [](engine::World& w, Object* parent) {
            return engine::createUiObject(w, "Plain", parent);
        });
        for (const char* scene : {"Home_Con_1", "Game_Con_1"})
            h.world().registerScene(scene, [this](engine::World&) { buildScene(); });
        DialogManager::Init();
        h.world().loadScene("Home_Con_1");
        h.frame();
    }
    // The current dialog and the mask panel are static, while their objects belong to the
    // harness's world. This body runs before the members are destroyed, so both are cleared while
    // that world still exists.
    ~DialogManagerTest() override {
        DialogManager::CurrentDialog(nullptr);
        DialogManager::MaskPanel(nullptr);
    }

    // path is captured by value because the recipe runs after the argument has gone. The root
    // takes the text behind the last slash: in Dialog/Test/A_1 that slash is at index 11, so the
    // name starts at 12 and is "A_1".
    void registerDialog(const std::string& path) {
        h.world().registerTemplate(path, [this, path](engine::World& w, Object* parent) {
            ++made[path];
            Object* root = engine::createUiObject(w, path.substr(path.rfind('/') + 1), parent);
            root->addComponent<RecordingDialog>()->calls = &calls;
            return root;
        });
    }
    // Runs again for every scene load and overwrites mask, so a test that changes the scene
    // compares against the new panel from then on.
    void buildScene() {
        Object* canvas = engine::createUiObject(h.world(), "Canvas");
        mask = h.world().instantiate(frame::scenes::maskPanelPath(ShareClass::theme), canvas);
        DialogManager::MaskPanel(mask);
    }
    static float scale(const Dialog* d) { return d->object().localScale().x; }
    float maskAlpha() const { return mask->getComponent<engine::Image>()->alpha(); }
    float configuredAlpha() const {
        return frame::scenes::dialogPieceStyle(ShareClass::theme).mask.a;
    }

    FrameStateGuard guard;
    enginetest::Harness h{frameFixtures()};
    Object* mask = nullptr;
    std::vector<std::string> calls;
    std::map<std::string, int> made;
};

TEST_F(DialogManagerTest, OpeningScalesUpWithOutBackAndFadesTheMaskIn) {
    Dialog* a = DialogManager::Show("Test/A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(DialogManager::CurrentDialog(), a);
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_EQ(a->object().parent(), mask);
    EXPECT_EQ(scale(a), 0);
    EXPECT_EQ(maskAlpha(), 0);
    h.step(0.2);
    EXPECT_GT(scale(a), 1.f);  // OutBack overshoots before it settles
    EXPECT_LT(maskAlpha(), configuredAlpha());
    h.step(0.12);
    EXPECT_FLOAT_EQ(scale(a), DialogManager::ratio);
    EXPECT_FLOAT_EQ(maskAlpha(), configuredAlpha());
}

TEST_F(DialogManagerTest, ShowingAnotherDialogClosesTheCurrentOneAndKeepsTheMask) {
    Dialog* a = DialogManager::Show("Test/A");
    h.step(0.4);
    Dialog* b = DialogManager::Show("Test/B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(DialogManager::CurrentDialog(), b);
    // Close and BeforClose run inside the Show call, before any time passes; AfterClose is missing
    // because it waits for the tween.
    EXPECT_EQ(calls, (std::vector<std::string>{"A_1.Close", "A_1.BeforClose"}));
    h.step(0.15);
    EXPECT_GT(scale(a), 0.f);  // A on its way down, B on its way up
    EXPECT_LT(scale(a), 0.5f);
    EXPECT_GT(scale(b), 0.5f);
    EXPECT_LT(maskAlpha(), configuredAlpha() * 0.5f);  // A's close fades the mask out
    h.step(0.12);
    EXPECT_FALSE(a->object().activeSelf());
    EXPECT_EQ(calls.back(), "A_1.AfterClose");
    EXPECT_TRUE(mask->activeSelf());  // B is current
    h.step(0.05);
    EXPECT_FLOAT_EQ(maskAlpha(), configuredAlpha());  // the remembered colour comes back
    EXPECT_FLOAT_EQ(scale(b), 1.f);
    EXPECT_TRUE(b->object().activeSelf());
}

TEST_F(DialogManagerTest, ClosingScalesDownThenHidesDialogAndMask) {
    Dialog* a = DialogManager::Show("Test/A");
    h.step(0.4);
    EXPECT_TRUE(DialogManager::CloseCurrent());
    // The current dialog is cleared by the call itself, not at the end of the tween.
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    h.step(0.2);
    EXPECT_TRUE(a->object().activeSelf());
    EXPECT_LT(scale(a), 0.2f);
    h.step(0.07);
    EXPECT_FALSE(a->object().activeSelf());
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"A_1.Close", "A_1.BeforClose", "A_1.AfterClose"}));
    h.step(0.05);
    EXPECT_FLOAT_EQ(maskAlpha(), configuredAlpha());
    // Shown again from the pool, the same instance opens as before.
    EXPECT_EQ(DialogManager::Show("Test/A"), a);
    EXPECT_TRUE(a->object().activeSelf());
    EXPECT_TRUE(mask->activeSelf());
}

TEST_F(DialogManagerTest, NoTweenShowKeepsTheScaleAndClosesAtOnce) {
    Dialog* a = DialogManager::GetDialog("Test/A");
    // GetDialog makes the instance without showing it, so a scale unlike 0 or 1 can be set first.
    // If Show or Close tweened or reset the scale, 0.7 would not survive.
    a->object().setLocalScale({0.7f, 0.7f, 1});
    EXPECT_EQ(DialogManager::Show("Test/A", true), a);
    EXPECT_TRUE(a->noDoTween);
    h.step(0.4);
    EXPECT_FLOAT_EQ(scale(a), 0.7f);
    EXPECT_TRUE(DialogManager::CloseCurrent());
    // No frame has passed: AfterClose ran inside Close.
    EXPECT_FALSE(a->object().activeSelf());
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_FLOAT_EQ(scale(a), 0.7f);
    // The other forms leave the flag set.
    DialogManager::Show("Test/A");
    EXPECT_TRUE(a->noDoTween);
}

TEST_F(DialogManagerTest, DelayedShowWaitsAtScaleZero) {
    // The mask is up at once, but the tween starts after 0.5 s: at 0.45 s the scale is still 0,
    // and at 0.85 s the opening has had 0.35 s and is complete.
    Dialog* a = DialogManager::Show("Test/A", 0.5f);
    h.step(0.45);
    EXPECT_EQ(scale(a), 0);
    EXPECT_TRUE(mask->activeSelf());
    h.step(0.4);
    EXPECT_FLOAT_EQ(scale(a), 1.f);
}

TEST_F(DialogManagerTest, BackKeyWithNoDialogDoesNothing) {
    EXPECT_FALSE(DialogManager::CloseCurrent());
    Dialog* a = DialogManager::Show("Test/A");
    h.step(0.4);
    DialogManager::CloseCurrent();
    // Called while the close tween is still running: no dialog is current any longer, so the call
    // returns false and Close is recorded once, not twice.
    EXPECT_FALSE(DialogManager::CloseCurrent());
    h.step(0.4);
    EXPECT_FALSE(a->object().activeSelf());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "A_1.Close"), 1);
}

TEST_F(DialogManagerTest, ShowingTheCurrentDialogAgainKeepsItOpen) {
    Dialog* a = DialogManager::Show("Test/A");
    h.step(0.4);
    EXPECT_EQ(DialogManager::Show("Test/A"), a);
    h.step(0.4);
    EXPECT_TRUE(a->object().activeSelf());
    EXPECT_FLOAT_EQ(scale(a), 1.f);
    EXPECT_EQ(DialogManager::CurrentDialog(), a);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DialogManagerTest, SceneChangeEmptiesThePool) {
    DialogManager::Show("Test/A");
    h.step(0.4);
    EXPECT_EQ(DialogManager::PoolDic().size(), 1u);
    h.world().loadScene("Game_Con_1");
    h.frame();
    EXPECT_TRUE(DialogManager::PoolDic().empty());
    // The old dialog went with its scene: nothing is current any more.
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_FALSE(DialogManager::CloseCurrent());
    Dialog* again = DialogManager::Show("Test/A");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(made["Dialog/Test/A_1"], 2);
    EXPECT_EQ(again->object().parent(), mask);  // the new scene's mask panel
}

TEST_F(DialogManagerTest, TemplatesAreFoundByNameAndTheme) {
    struct Case {
        Theme theme;
        const char* name;
        bool found;
    } cases[] = {
        {Theme::Space, "Connect/Shop_Con", true},   // Dialog/Connect/Shop_Con_0
        {Theme::Ocean, "Connect/Shop_Con", false},  // no Dialog/Connect/Shop_Con_1
        {Theme::Ocean, "Missing", false},
        {Theme::Ocean, "Plain", false},  // a template without a Dialog
    };
    for (const Case& c : cases) {
        h.log().clear();
        ShareClass::theme = c.theme;
        Dialog* d = DialogManager::Show(c.name);
        EXPECT_EQ(d != nullptr, c.found) << c.name;
        EXPECT_EQ(h.log().contains(engine::LogLevel::Error, std::string("GetDialog/") + c.name),
                  !c.found)
            << c.name;
        EXPECT_EQ(DialogManager::PoolDic().count(c.name), c.found ? 1u : 0u) << c.name;
        // The pool's key is the name without the theme. Shop_Con must leave the pool here, since
        // the next case asks for the same name in the other theme and expects a count of 0.
        if (d) DialogManager::Destroy(c.name);
    }
    h.frame();
    EXPECT_EQ(h.world().find("Plain"), nullptr);  // the instance without a Dialog is gone
    // Nothing is remembered of a failure: the next call loads again.
    registerDialog("Dialog/Missing_1");
    // The loop has left the theme at Ocean, so the name resolves to the Missing_1 template
    // registered just above.
    EXPECT_NE(DialogManager::Show("Missing"), nullptr);
}

TEST_F(DialogManagerTest, PreInstantiateHidesAllButTheCurrentDialog) {
    Dialog* a = DialogManager::Show("Test/A");
    h.step(0.4);
    // The list mixes a dialog that is open, a name without a template and one not made yet. The
    // missing name in the middle must neither add an entry nor keep Test/B from being made.
    DialogManager::PreInstantiate({"Test/A", "Missing", "Test/B"});
    EXPECT_FLOAT_EQ(scale(a), 1.f);
    ASSERT_EQ(DialogManager::PoolDic().count("Test/B"), 1u);
    EXPECT_EQ(scale(DialogManager::PoolDic().at("Test/B").get()), 0);
    EXPECT_EQ(DialogManager::PoolDic().count("Missing"), 0u);
}

TEST_F(DialogManagerTest, MaskResetAndDestroy) {
    DialogManager::MaskReset();
    engine::Color c = mask->getComponent<engine::Image>()->color();
    EXPECT_EQ(c, (engine::Color{0, 0, 0, 0.68f}));
    // A handle is kept instead of a plain pointer because it can still be asked after the object
    // is gone; it turns false once the frame has carried out the destruction.
    engine::Handle<Dialog> a = DialogManager::GetDialog("Test/A");
    DialogManager::Destroy("Missing");
    DialogManager::Destroy("Test/A");
    EXPECT_TRUE(DialogManager::PoolDic().empty());
    h.frame();
    EXPECT_FALSE(a);
}

}  // namespace
