// The shared rate, mail and privacy actions against the scripted Android runtime.

#include "frame/util/rt_util.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/device/device_services.h"
#include "frame/state/device_link.h"
#include "frame_state_reset.h"

namespace {

class RtUtilTest : public ::testing::Test {
protected:
    // The restart makes the engine read the new file. Call this before connect, which builds the
    // device services from the engine's settings.
    void useSettings(const std::string& json) {
        std::ofstream(h.dataDir() / "settings.json") << json;
        h.restart();
    }
    // Usable only after connect, since device is null until then.
    engine::AndroidStandIn& android() { return device->android(); }
    // The link takes the services by reference. It is declared after them, so it is destroyed
    // first.
    void connect() {
        device = engine::DeviceServices::scripted(h.engine(), h.engine().settings());
        link = std::make_unique<frame::DeviceLink>(*device);
    }

    FrameStateGuard guard;
    enginetest::Harness h{frameFixtures()};
    std::unique_ptr<engine::DeviceServices> device;
    std::unique_ptr<frame::DeviceLink> link;
};

// Without the store app installed the web page is opened; once its package is listed, the same
// call opens the market address. Both calls succeed, and rted is set to 1.
TEST_F(RtUtilTest, RateOpensTheStoreAppOrItsWebPageAndMarksTheRating) {
    connect();
    EXPECT_TRUE(RtUtil::doRate());
    android().profile().installedPackages.push_back("com.android.vending");
    EXPECT_TRUE(RtUtil::doRate());
    EXPECT_EQ(
        android().openedUrls(),
        (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.wordgames.app",
                                  "market://details?id=com.wordgames.app"}));
    EXPECT_EQ(h.engine().prefs().getInt("rted"), 1);
}

// Two ways of having no phone: no device services at all, and services whose platform is the
// editor. Neither may open an address or mark the rating, or the player would count as having
// rated.
TEST_F(RtUtilTest, RateDoesNothingOffAPhone) {
    EXPECT_FALSE(RtUtil::doRate());  // no device services
    useSettings(R"({"platform": "editor"})");
    connect();
    EXPECT_FALSE(RtUtil::doRate());
    EXPECT_TRUE(android().openedUrls().empty());
    EXPECT_FALSE(h.engine().prefs().hasKey("rted"));
}

// The address comes from the settings, while the subject, text and chooser title are fixed.
// Exactly one intent may be started.
TEST_F(RtUtilTest, MailUsOpensTheComposerToTheSupportAddress) {
    useSettings(R"({"links": {"supportMail": "help@example.org"}})");
    connect();
    ShareClass::Email();
    EXPECT_TRUE(ShareClass::isSuccessAd);
    ASSERT_EQ(android().startedIntents().size(), 1u);
    const engine::Intent& mail = android().startedIntents()[0];
    EXPECT_EQ(mail.arrayExtras.at(engine::Intent::kExtraEmail),
              std::vector<std::string>{"help@example.org"});
    EXPECT_EQ(mail.extras.at(engine::Intent::kExtraSubject), "Game Support");
    EXPECT_EQ(mail.extras.at(engine::Intent::kExtraText), "Edit Your Suggestion");
    EXPECT_EQ(mail.chooserTitle, "Send mail...");
}

TEST_F(RtUtilTest, ShareClassActionsSetTheLeaveFlagFirst) {
    useSettings(R"({"links": {"privacyPolicy": "https://example.org/privacy"}})");
    connect();
    ShareClass::Policy();
    EXPECT_TRUE(ShareClass::isSuccessAd);
    // Cleared between the two calls, so the second check shows that rate sets the flag itself and
    // does not find it left over from Policy.
    ShareClass::isSuccessAd = false;
    ShareClass::rate();
    EXPECT_TRUE(ShareClass::isSuccessAd);
    EXPECT_EQ(android().openedUrls(),
              (std::vector<std::string>{
                  "https://example.org/privacy",
                  "https://play.google.com/store/apps/details?id=com.wordgames.app"}));
}

}  // namespace
