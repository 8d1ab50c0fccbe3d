// The end of a wheel trace: a judged release leaves the clearing to the judge; one that may not be
// judged clears the letters, the held-touch flag and the display, and judges nothing.

#include "frame/widgets/wheel_release.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(WheelRelease, OnlyAJudgedReleaseReachesTheJudge) {
    struct Case {
        bool judged;
        bool cancel;
        std::string expected;
    } cases[] = {{true, false, "judge"},
                 {false, false, "letters display"},
                 {false, true, "letters display"}};
    for (const Case& c : cases) {
        bool press = true;
        std::string calls;
        const auto note = [&calls](const char* what) {
            if (!calls.empty()) calls += " ";
            calls += what;
        };
        frame::WheelRelease release(
            press, [&] { note("letters"); }, [&] { note("display"); });
        if (c.cancel)
            release.cancel();
        else
            release.release(c.judged, [&] { note("judge"); });
        EXPECT_FALSE(press);
        EXPECT_EQ(calls, c.expected);
    }
}

}  // namespace
