// The Connect dialogs around play drawn offscreen in both themes: pause, settings, the daily slot
// mid-roll and stopped, both help pages, the language picker and the hint tutorial with the grid
// and hint button lifted above the mask. Each lies whole on the screen with its controls inside
// it; the pictures go to the temporary folder for a look.

#include <gtest/gtest.h>

#include "connect/changelange.h"
#include "connect/help_con.h"
#include "connect/hintyd.h"
#include "connect/pause_con.h"
#include "connect/slot.h"
#include "connect_screen.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_image.h"
#include "frame/dialogs/dialog_manager.h"
#include "screen_rects.h"
#include "screen_shots.h"
#include "theme_name.h"

namespace {

using connecttest::ConnectScreen;
using engine::Rect;
using enginetest::inside;

class ConnectDialogRender : public ::testing::TestWithParam<Theme> {
protected:
    static void SetUpTestSuite() { enginetest::useDummyDrivers(); }
    void SetUp() override {
        renderer = enginetest::phoneRenderer(screen.w.h.engine(), *screen.w.ui);
        ASSERT_TRUE(renderer->ok());
        ASSERT_TRUE(screen.open(0));
    }
    Rect onScreen(const engine::Object& o) const { return enginetest::onScreen(*screen.w.ui, o); }
    // The current dialog's panel lies on the screen and holds each of `parts` (paths below it).
    void checkInside(const std::vector<std::string>& parts) {
        Dialog* dialog = DialogManager::CurrentDialog();
        ASSERT_NE(dialog, nullptr);
        engine::Object* body = dialog->object().find("Body");
        ASSERT_NE(body, nullptr);
        const Rect panel = onScreen(*body);
        EXPECT_TRUE(inside(panel, Rect::fromMinMax({0, 0}, {540, 960})));
        for (const std::string& part : parts) {
            engine::Object* o = body->find(part);
            ASSERT_NE(o, nullptr) << part;
            EXPECT_TRUE(inside(onScreen(*o), panel)) << part;
        }
    }
    void save(const std::string& name) {
        renderer->drawFrame();
        EXPECT_TRUE(enginetest::saveShot(renderer->capture(), "wordgames-connect",
                                         name + "_" + enginetest::themeName(GetParam()) + ".png"));
    }
    void closeAll() {
        DialogManager::CloseCurrent();
        screen.w.h.step(0.5);
    }

    ConnectScreen screen{GetParam()};
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_P(ConnectDialogRender, EachDialogLiesOnTheScreenWithItsControls) {
    enginetest::Harness& h = screen.h();
    DialogManager::Show(PauseAnds::kPauseName);
    h.step(0.5);
    checkInside({"Sound", "Help", "Rate", "Contact", "Policy", "Quit", "Continue"});
    save("Pause_Con");
    closeAll();

    screen.prefs().setInt(ShareClass::space4_6NewUser, 1);
    DialogManager::Show(PauseAnds::kSettingName);
    h.step(0.5);
    checkInside(
        {"Sound", "Help", "Language", "Language/Dian", "Rate", "Contact", "Policy", "Close"});
    save("Setting_Con");
    closeAll();

    auto* slot = dynamic_cast<Daily*>(DialogManager::Show(Daily::kName));
    h.step(0.5);
    checkInside({"Reels", "Spin", "Close", "Coins/Coin"});
    save("SlotMachine_Con");
    slot->spin();
    h.step(1.05);
    save("SlotMachine_Con_rolling");
    h.step(3);
    save("SlotMachine_Con_stopped");
    h.step(2.5);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);

    auto* help = dynamic_cast<space_Help*>(DialogManager::Show(space_Help::kName));
    h.step(3);
    checkInside({"Pages", "Next", "Dian0", "Dian1", "Pages/Strip/Page0/Wheel"});
    save("Help_Con");
    help->indexchange(1);
    h.step(0.5);
    checkInside({"OK"});
    save("Help_Con_page2");
    closeAll();

    DialogManager::Show(Changelange::kName);
    h.step(0.5);
    checkInside({"List", "Close"});
    save("Language_Con");
    closeAll();
    // Opened on the last language, the list shows the end with its scripts.
    DialogManager::Destroy(Changelange::kName);
    ShareClass::languenow = 16;
    DialogManager::Show(Changelange::kName);
    h.step(0.5);
    save("Language_Con_end");
    ShareClass::languenow = 0;
    closeAll();

    hintyd::startYd();
    h.step(0.5);
    checkInside({"Title", "Text", "Close"});
    save("HintGuide_Con");
    closeAll();
}

INSTANTIATE_TEST_SUITE_P(BothThemes, ConnectDialogRender,
                         ::testing::Values(Theme::Space, Theme::Ocean));

}  // namespace
