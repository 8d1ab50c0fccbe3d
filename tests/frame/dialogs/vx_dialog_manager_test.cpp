// The Cross dialog framework: templates by type and theme, new instances under "UICanvas", the
// back-key chain over the open dialogs, the scale tweens, and the shared dim layer's count.

#include "frame/dialogs/vx_dialog_manager.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/dialogs/vx_animation_util.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame_state_reset.h"

namespace {

using engine::Object;
using quillMoor::UI::dialog::vx_Dialog;
using quillMoor::UI::dialog::vx_DialogManager;

// A Cross dialog as the games write them: it opens its body and destroys itself once closed.
class BodyDialog : public vx_Dialog {
public:
    // Show and Close dereference the result without a check, so a template for such a dialog has
    // to create a child called "Body", as dialogRecipe does.
    Object* body() const { return object().find("Body"); }
    void Show() override {
        vx_Dialog::Show();
        object().setActive(true);
        vx_AnimationUtil::GetDialogShowingAnimation(*body());
    }
    // The base Close takes the dialog off the manager's list at once, but the object lives on
    // until the tween ends. Something else may destroy it in that time, so the callback holds a
    // handle and does nothing if the object is gone.
    void Close() override {
        vx_Dialog::Close();
        engine::Handle<Object> self(&object());
        vx_AnimationUtil::GetDialogDimissingAnimation(*body()).onComplete([self] {
            if (Object* o = self.get()) o->world().destroy(o);
        });
    }
};

// The short name turns up in template paths and lookup log lines, the long one in the lines logged
// by Show and Close.
class vx_OneDialog : public BodyDialog {
    ENGINE_COMPONENT("vx_OneDialog", "quillMoor.UI.dialog.vx_OneDialog")
};
class vx_OtherDialog : public BodyDialog {
    ENGINE_COMPONENT("vx_OtherDialog", "quillMoor.UI.dialog.vx_OtherDialog")
};
// Its Close does nothing, as some Cross dialogs': the back key is used up and it stays.
class vx_StubbornDialog : public vx_Dialog {
    ENGINE_COMPONENT("vx_StubbornDialog", "vx_StubbornDialog")
public:
    void Close() override {}
};
class vx_MissingDialog : public vx_Dialog {
    ENGINE_COMPONENT("vx_MissingDialog", "vx_MissingDialog")
};

// Every recipe adds to the same counter through the pointer, so made counts the instances of all
// dialog types together.
template <typename T>
engine::TemplateRecipe dialogRecipe(int* made) {
    return [made](engine::World& w, Object* parent) {
        ++*made;
        Object* root = engine::createUiObject(w, std::string(T::kTypeName), parent);
        auto& rect = engine::RectTransform::of(*root);
        rect.setAnchors({0, 0}, {1, 1});
        rect.setOffsetMin({40, 40});  // stretched by the manager, not by the template
        root->addComponent<T>();
        engine::createUiObject(w, "Body", root);
        return root;
    };
}

class VxDialogManagerTest : public ::testing::Test {
protected:
    // Each type gets a template for both theme numbers, so the tests may switch the theme.
    // "UICanvas" must exist before the first request, since new dialogs are put under the object
    // of that name.
    VxDialogManagerTest() {
        frame::scenes::registerDialogPieces(h.world());
        for (int theme : {0, 1}) {
            std::string suffix = "_" + std::to_string(theme);
            h.world().registerTemplate("Prefabs/vx_OneDialog" + suffix,
                                       dialogRecipe<vx_OneDialog>(&made));
            h.world().registerTemplate("Prefabs/vx_OtherDialog" + suffix,
                                       dialogRecipe<vx_OtherDialog>(&made));
            h.world().registerTemplate("Prefabs/vx_StubbornDialog" + suffix,
                                       dialogRecipe<vx_StubbornDialog>(&made));
        }
        canvas = engine::createUiObject(h.world(), "UICanvas");
        manager = vx_DialogManager::Instance();
    }

    static float bodyScale(const Object* body) { return body->localScale().x; }

    FrameStateGuard guard;
    enginetest::Harness h{frameFixtures()};
    Object* canvas = nullptr;
    vx_DialogManager* manager = nullptr;
    int made = 0;
};

TEST_F(VxDialogManagerTest, BackKeyClosesTheNewestDialogFirst) {
    vx_OneDialog* one = manager->GetDialog<vx_OneDialog>();
    vx_OtherDialog* other = manager->GetDialog<vx_OtherDialog>();
    ASSERT_TRUE(one && other);
    one->Show();
    other->Show();
    h.step(0.3);
    ASSERT_EQ(manager->Dialogs.size(), 2u);

    // one and other dangle once the close tweens have destroyed their objects, so the later checks
    // go through handles.
    engine::Handle<vx_OneDialog> first(one);
    engine::Handle<vx_OtherDialog> second(other);
    EXPECT_TRUE(manager->HandlerBackBtnClick());
    // One flag serves all dialogs: it drops at the first close although vx_OneDialog is still on
    // the list.
    EXPECT_FALSE(vx_DialogManager::dialogIsShow);
    ASSERT_EQ(manager->Dialogs.size(), 1u);
    EXPECT_EQ(manager->Dialogs.front(), one);
    h.step(0.3);
    EXPECT_FALSE(second);  // destroyed after its close tween
    EXPECT_TRUE(first);

    EXPECT_TRUE(manager->HandlerBackBtnClick());
    // The list is empty from the call on, while the object stays until its tween has run. The
    // third key press therefore finds nothing and returns false even before the last dialog is
    // gone.
    EXPECT_TRUE(manager->Dialogs.empty());
    EXPECT_FALSE(manager->HandlerBackBtnClick());
    h.step(0.3);
    EXPECT_FALSE(first);
    EXPECT_TRUE(h.log().contains("quillMoor.UI.dialog.vx_OtherDialogclose"));
    EXPECT_TRUE(h.log().contains("quillMoor.UI.dialog.vx_OneDialogShow"));
}

TEST_F(VxDialogManagerTest, ADialogWhoseCloseDoesNothingKeepsTheBackKey) {
    // GetDialog alone puts the dialog on the list, without Show. The key press returns true
    // because there was a dialog to ask, not because one has closed.
    ASSERT_NE(manager->GetDialog<vx_StubbornDialog>(), nullptr);
    EXPECT_TRUE(manager->HandlerBackBtnClick());
    EXPECT_TRUE(manager->HandlerBackBtnClick());
    EXPECT_EQ(manager->Dialogs.size(), 1u);
    manager->ClearAll();
    EXPECT_FALSE(manager->HandlerBackBtnClick());
}

TEST_F(VxDialogManagerTest, EveryRequestMakesAHiddenStretchedInstanceOfOneTemplate) {
    // Space has the number 0, hence the _0 in the key that the log is searched for below.
    ShareClass::theme = Theme::Space;
    vx_OneDialog* a = manager->GetDialog<vx_OneDialog>();
    vx_OneDialog* b = manager->GetDialog<vx_OneDialog>();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(vx_DialogManager::dialogIsShow);
    for (vx_OneDialog* d : {a, b}) {
        EXPECT_EQ(d->object().parent(), canvas);
        EXPECT_FALSE(d->object().activeSelf());
        auto& rect = engine::RectTransform::of(d->object());
        EXPECT_EQ(rect.offsetMin(), (engine::Vec2{0, 0}));
        EXPECT_EQ(rect.offsetMax(), (engine::Vec2{0, 0}));
    }
    EXPECT_TRUE(h.log().contains("keyvx_OneDialog_0"));
    auto lines = h.log().lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogLine& l) { return l.text == "svx_OneDialog"; }),
              1);  // looked up once, then cached
}

TEST_F(VxDialogManagerTest, AMissingTemplateIsLoggedAndStaysMissing) {
    EXPECT_EQ(manager->GetDialog<vx_MissingDialog>(), nullptr);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "Prefabs/vx_MissingDialog_1"));
    EXPECT_FALSE(vx_DialogManager::dialogIsShow);
    EXPECT_TRUE(manager->Dialogs.empty());
    // The miss is remembered for the run, as a found template is.
    h.world().registerTemplate("Prefabs/vx_MissingDialog_1", dialogRecipe<vx_MissingDialog>(&made));
    // Although the template now exists, the manager still returns null, and made at 0 shows that
    // the recipe was not run.
    EXPECT_EQ(manager->GetDialog<vx_MissingDialog>(), nullptr);
    EXPECT_EQ(made, 0);
    // No "UICanvas" in the scene: logged, no dialog.
    h.world().destroy(canvas);
    h.frame();
    EXPECT_EQ(manager->GetDialog<vx_OneDialog>(), nullptr);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "UICanvas"));
}

TEST_F(VxDialogManagerTest, ShowingAndDismissingTweens) {
    Object* body = engine::createUiObject(h.world(), "Body", canvas);
    // A position other than zero, so that the checks for 0 at the end of the test can tell that it
    // was reset.
    engine::RectTransform::of(*body).setAnchoredPosition({30, 40});
    bool opened = false;
    vx_AnimationUtil::GetDialogShowingAnimation(*body, [&] { opened = true; });
    EXPECT_TRUE(vx_DialogManager::dialogIsShow);
    EXPECT_EQ(bodyScale(body), 0);
    // At 0.18 s the scale has overshot 1; at 0.28 s it has settled on ratio, and the callback has
    // run by then, not before the overshoot is over.
    h.step(0.18);
    EXPECT_GT(bodyScale(body), 1.f);  // OutBack
    EXPECT_FALSE(opened);
    h.step(0.1);
    EXPECT_FLOAT_EQ(bodyScale(body), DialogManager::ratio);
    EXPECT_TRUE(opened);

    // After 0.2 s the body is still active, after 0.28 s it is scaled to 0 and hidden:
    // deactivating it earlier would cut the tween off on screen.
    vx_AnimationUtil::GetDialogDimissingAnimation(*body);
    h.step(0.2);
    EXPECT_TRUE(body->activeSelf());
    h.step(0.08);
    EXPECT_EQ(bodyScale(body), 0);
    EXPECT_FALSE(body->activeSelf());
    EXPECT_EQ(body->localPosition().x, 0);
    EXPECT_EQ(body->localPosition().y, 0);
}

TEST_F(VxDialogManagerTest, TheDimLayerCountDropsByTwoOnEveryClose) {
    for (Theme theme : {Theme::Space, Theme::Ocean}) {
        Object* dim = h.world().instantiate(frame::scenes::dialogBackgroundPath(theme), canvas);
        EXPECT_FALSE(dim->activeSelf());
        vx_ShareClass::dialogBackground(dim);
        // Three shows bring the count to 3. The first close leaves 3 - 2 = 1 and the layer on; the
        // second would give -1, but the count stops at 0 and the layer goes off. Ending at 0 also
        // lets the second theme start from the same state.
        for (int i = 0; i < 3; ++i) vx_ShareClass::OnDialogShow();
        vx_ShareClass::OnDialogDimiss();
        EXPECT_EQ(vx_ShareClass::dialogCount(), 1);
        EXPECT_TRUE(dim->activeSelf());
        vx_ShareClass::OnDialogDimiss();
        EXPECT_EQ(vx_ShareClass::dialogCount(), 0);
        EXPECT_FALSE(dim->activeSelf());
    }
}

}  // namespace
