// The Search screens' static helpers: the support mail link and the Unix time.

#include "search/common_util.h"

#include <gtest/gtest.h>

#include "app_harness.h"

namespace {

// Checks the two helpers through the harness: the mail link is read back from the URLs the fake
// device recorded, and the time is read from a clock the test moves by hand.
TEST(CommonUtilTest, MailLinkEscapesBlanksAsPercent20) {
    // A literal plus must become %2B, since a bare one can be read as a blank.
    EXPECT_EQ(CommonUtil::EscapeURL("Game Support a+b"), "Game%20Support%20a%2Bb");
    enginetest::AppHarness h;
    CommonUtil::EmailTo("help@example.com", "Game Support", "Edit Your Suggestion");
    const std::vector<std::string>& opened = h.device().android().openedUrls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              "mailto:help@example.com?subject=Game%20Support&body=Edit%20Your%20Suggestion");
}

TEST(CommonUtilTest, CurrentTimeSecondsFollowsTheWallClock) {
    enginetest::Harness h;  // 2026-01-01 12:00:00 UTC
    EXPECT_EQ(CommonUtil::CurrentTimeSeconds(), 1767268800);
    // 1.999 s on gives 801, not 802: the fraction is cut off, not rounded.
    h.clock().advance(1.999);
    EXPECT_EQ(CommonUtil::CurrentTimeSeconds(), 1767268801);
}

}  // namespace
