// Handing one dialog over to another keeps the mask up.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cross/model/vx_share_class.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame_state_reset.h"

namespace {
using engine::Object;

// Adds nothing to Dialog except a component name, so the test sees the base class's own showing
// and closing.
class ProbeDialog : public Dialog {
    ENGINE_COMPONENT("ProbeDialog", "ProbeDialog")
};

class DialogHandOver : public ::testing::Test {
protected:
    // Templates and the scene are registered before anything is shown or loaded. Loading the scene
    // creates the mask and hands it to the manager, so it must happen before the first Show().
    DialogHandOver() {
        frame::scenes::registerDialogPieces(h.world());
        for (const char* path : {"Dialog/P/A_1", "Dialog/P/B_1"})
            h.world().registerTemplate(path, [path = std::string(path)](engine::World& w,
                                                                        Object* parent) {
                // The object is named after the last part of the path, such as A_1.
                Object* root = engine::createUiObject(w, path.substr(path.rfind('/') + 1), parent);
                root->addComponent<ProbeDialog>();
                return root;
            });
        h.world().registerScene("Home_Con_1", [this](engine::World& w) {
            Object* canvas = engine::createUiObject(w, "Canvas");
            mask = w.instantiate(frame::scenes::maskPanelPath(ShareClass::theme), canvas);
            DialogManager::MaskPanel(mask);
        });
        DialogManager::Init();
        h.world().loadScene("Home_Con_1");
        h.frame();
    }
    // The manager's state is static and outlives the test, so its pointers are cleared while the
    // objects they refer to still exist.
    ~DialogHandOver() override {
        DialogManager::CurrentDialog(nullptr);
        DialogManager::MaskPanel(nullptr);
    }
    // Declared before h, so it is destroyed after the engine.
    FrameStateGuard guard;
    enginetest::Harness h{frameFixtures()};
    Object* mask = nullptr;
};

// A no-tween dialog handed over to another: the new one is current, so the mask must stay up.
TEST_F(DialogHandOver, SwitchingFromANoTweenDialogKeepsTheMask) {
    Dialog* a = DialogManager::Show("P/A", true);
    ASSERT_NE(a, nullptr);
    // Gives the first dialog time to settle before it is replaced.
    h.step(0.4);
    Dialog* b = DialogManager::Show("P/B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(DialogManager::CurrentDialog(), b);
    EXPECT_FALSE(a->object().activeSelf());
    EXPECT_TRUE(mask->activeSelf()) << "B is current but the mask was hidden by A's AfterClose";
    // Time passes once more so that anything the hand-over left for later frames has its chance to
    // hide the mask.
    h.step(0.4);
    EXPECT_TRUE(mask->activeSelf());
}

}  // namespace
