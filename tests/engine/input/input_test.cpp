/*
 * Checks how pointer calls turn into per-frame touch state, and how a text script of timed events
 * drives the same Input. Calls such as pointerDown are held until beginFrame, which works out the
 * phase, delta and edge flags that the queries then report. The script tests parse text into
 * events, feed them to an Input up to a given time, and check the message for each kind of bad
 * line.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/input/input_script.h"

using namespace engine;

namespace {

TEST(InputTest, TouchPhasesFollowThePointer) {
    Input in;
    in.pointerDown({10, 20});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in.pointerWentDown());
    EXPECT_TRUE(in.pointerHeld());

    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(in.pointerWentDown());

    // Both moves fall in one frame, so the delta spans from the last frame's position: (30,25)
    // minus (10,20) is (20,5).
    in.pointerMove({15, 20});
    in.pointerMove({30, 25});
    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{20, 5}));
    EXPECT_EQ(in.pointerPosition(), (Vec2{30, 25}));

    in.pointerUp({30, 25});
    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.pointerWentUp());
    EXPECT_FALSE(in.pointerHeld());
    EXPECT_EQ(in.pointerDownPosition(), (Vec2{10, 20}));

    // An ended touch is reported for one frame, then dropped from the list.
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTest, StrayReleaseAndRepeatedPressChangeNothing) {
    Input in;
    in.pointerUp({1, 1});
    in.beginFrame();
    EXPECT_FALSE(in.pointerWentUp());
    in.pointerDown({1, 1});
    in.pointerDown({2, 2});
    // The second frame shows that the repeated press was not kept back as a new press.
    in.beginFrame();
    in.beginFrame();
    EXPECT_FALSE(in.pending());
    EXPECT_FALSE(in.pointerWentDown());
    EXPECT_TRUE(in.pointerHeld());
}

TEST(InputScriptTest, ParsesTimedEventsInTimeOrder) {
    std::string error;
    auto s =
        InputScript::parse("# a tap\n0.5 down 540 960\n\n0.4 move 1 2  # first\n1 back\n", error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->events().size(), 3u);
    EXPECT_EQ(s->events()[0].event.type, InputEvent::PointerMove);
    EXPECT_EQ(s->events()[2].event.type, InputEvent::BackKey);

    Input in;
    // 0.45 lies between the two earliest events, so the move at 0.4 is fed although the text lists
    // it after the press at 0.5.
    s->feed(0.45, in);
    EXPECT_TRUE(in.pending());
    in.beginFrame();
    EXPECT_EQ(in.pointerPosition(), (Vec2{1, 2}));
    s->feed(2, in);
    EXPECT_TRUE(s->finished());
}

TEST(InputScriptTest, BadLinesNameTheLineAndTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"0.1 down 1 1\nsoon down 1 1\n", "line 2: expected a time in seconds"},
        {"0.1\n", "line 1: expected an event after the time"},
        {"0.1 jump 1 1\n", "line 1: unknown event 'jump'"},
        {"0.1 down 1\n", "line 1: 'down' needs x and y"},
        {"-1 back\n", "line 1: negative time"},
    };
    for (auto [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::parse(text, error)) << text;
        EXPECT_EQ(error, message);
    }
}

}  // namespace
