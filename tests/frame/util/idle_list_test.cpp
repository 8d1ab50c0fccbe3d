// Idle lists hand back the pieces a screen kept, in the order they went idle, passing over the
// ones whose objects were destroyed meanwhile.

#include "frame/util/idle_list.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "widget_world.h"

namespace {

struct IdleList : ::testing::Test, widgettest::WidgetWorld {};

TEST_F(IdleList, TakesTheFirstLivePieceAndDropsTheDeadOnesBeforeIt) {
    engine::Image* gone = make("Gone")->addComponent<engine::Image>();
    engine::Image* first = make("First")->addComponent<engine::Image>();
    engine::Image* second = make("Second")->addComponent<engine::Image>();
    std::vector<engine::Handle<engine::Image>> idle{gone, first, second};
    world().destroy(&gone->object());
    stepFrames(1);

    EXPECT_EQ(frame::takeIdle(idle), first);
    ASSERT_EQ(idle.size(), 1u) << "the dead piece before it is dropped too";
    EXPECT_EQ(frame::takeIdle(idle), second);
    EXPECT_EQ(frame::takeIdle(idle), nullptr);

    std::vector<engine::Handle<engine::Image>> onlyDead{second};
    world().destroy(&second->object());
    stepFrames(1);
    EXPECT_EQ(frame::takeIdle(onlyDead), nullptr);
    EXPECT_TRUE(onlyDead.empty());
}

}  // namespace
