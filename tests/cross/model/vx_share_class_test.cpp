// The dim background the Cross scene panels share, and the Cross rate action.

#include <gtest/gtest.h>

#include "engine/device/device_services.h"
#include "frame/state/device_link.h"
#include "frame_state_reset.h"

namespace {

using quillMoor::UI::dialog::vx_DialogManager;

class VxShareClassTest : public ::testing::Test {
protected:
    VxShareClassTest() {
        // The background starts hidden, so a test that finds it active knows that a dialog showed
        // it.
        background = h.world().createObject("zhepanl");
        background->setActive(false);
        vx_ShareClass::dialogBackground(background);
    }

    FrameStateGuard guard;
    enginetest::Harness h{frameFixtures()};
    engine::Object* background = nullptr;
};

// Each close takes two off the count and stops at zero: 1 and 2 both end at 0, and 3 ends at 1.
// The background stays while the count is above zero.
TEST_F(VxShareClassTest, ClosingLowersTheCountByTwo) {
    struct Case {
        int opened;
        int countAfterClose;
        bool backgroundShown;
    } cases[] = {{1, 0, false}, {2, 0, false}, {3, 1, true}};
    for (const Case& c : cases) {
        // Setting the background again puts the count back to zero, so each case counts from its
        // own start.
        vx_ShareClass::dialogBackground(background);
        for (int i = 0; i < c.opened; ++i) vx_ShareClass::OnDialogShow();
        EXPECT_TRUE(background->activeSelf());
        EXPECT_TRUE(vx_DialogManager::dialogIsShow);
        vx_ShareClass::OnDialogDimiss();
        EXPECT_EQ(vx_ShareClass::dialogCount(), c.countAfterClose) << c.opened;
        EXPECT_EQ(background->activeSelf(), c.backgroundShown) << c.opened;
        // The manager's flag drops on every close here, even with the count still at 1 and the
        // background showing.
        EXPECT_FALSE(vx_DialogManager::dialogIsShow);
    }
    // Both messages carry the count at its highest: showing logs it after raising it, closing
    // before lowering it.
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Info, "OnDialogShow3"));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Info, "dimiss3"));
}

TEST_F(VxShareClassTest, NewBackgroundResetsTheCountAndKeepsItsVisibility) {
    vx_ShareClass::OnDialogShow();
    vx_ShareClass::OnDialogShow();
    engine::Object* next = h.world().createObject("next");
    // Only the count is reset. The new object is active when handed over and stays so, although no
    // dialog is counted any more.
    vx_ShareClass::dialogBackground(next);
    EXPECT_EQ(vx_ShareClass::dialogCount(), 0);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(vx_ShareClass::dialogBackground(), next);
}

TEST_F(VxShareClassTest, RateMarksTheRatingAndOpensTheStorePageOnAPhone) {
    vx_ShareClass::vx_rate();  // no phone: only the mark
    EXPECT_EQ(h.engine().prefs().getInt("rted"), 1);
    auto device = engine::DeviceServices::scripted(h.engine());
    // The link refers to the device, so it is declared after it and goes first.
    frame::DeviceLink link{*device};
    // With the store app listed as installed, the market link has something to open it. The mark
    // set by the first call doesn't stop the second from opening the page.
    device->android().profile().installedPackages.push_back("com.android.vending");
    vx_ShareClass::vx_rate();
    EXPECT_EQ(device->android().openedUrls(),
              std::vector<std::string>{"market://details?id=com.wordgames.app"});
}

}  // namespace
