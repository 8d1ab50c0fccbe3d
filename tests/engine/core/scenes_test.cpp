/*
 * Registers three small scenes and checks when the world switches between them, what survives and
 * what listeners are told. A load or preload only makes a request; the switch happens at the end
 * of a frame, so the tests run frame(world) before they look at the result. Lifecycle calls of the
 * scene objects go to one list and scene changes, written as "old>new", to another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "recorder.h"

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

struct ScenesTest : ::testing::Test {
    World world;
    Journal journal;
    std::vector<std::string> changes;
    // Holds the listener registration, which ends when this object does. It is declared last and
    // so destroyed first, before the list its callback writes to.
    Connection conn;

    void SetUp() override {
        for (std::string name : {"Home_Cro_1", "Game_Cro_1", "Page_Cro_1"}) {
            // The name is captured by copy because the builder runs long after this loop variable
            // is gone.
            world.registerScene(name, [this, name](World& w) {
                w.createObject(name + "Root")->addComponent<Recorder>(&journal, name);
            });
        }
        conn = world.onSceneChanged(
            [this](const std::string& a, const std::string& b) { changes.push_back(a + ">" + b); });
    }
};

TEST_F(ScenesTest, LoadSwitchesAtTheEndOfTheFrameAndKeepsSurvivors) {
    ASSERT_TRUE(world.loadScene("Home_Cro_1"));
    EXPECT_EQ(world.sceneName(), "");
    frame(world);
    EXPECT_EQ(world.sceneName(), "Home_Cro_1");
    Object* keeper = world.createObject("Sound");
    world.dontDestroyOnLoad(keeper);
    Handle<Object> home(world.find("Home_Cro_1Root"));
    ASSERT_TRUE(home);

    world.loadScene("Game_Cro_1");
    frame(world);
    EXPECT_FALSE(home);
    EXPECT_NE(world.find("Sound"), nullptr);
    EXPECT_NE(world.find("Game_Cro_1Root"), nullptr);
    // No scene was current before the first load, so the first entry has nothing in front of the
    // arrow.
    EXPECT_THAT(changes, ElementsAre(">Home_Cro_1", "Home_Cro_1>Game_Cro_1"));
    // Home is built at the end of frame 1 and gets start and one update in frame 2, which ends
    // with the switch. Game is built at that same point, so it has awake and onEnable but no start
    // yet.
    EXPECT_THAT(journal,
                ElementsAre("Home_Cro_1.awake", "Home_Cro_1.onEnable", "Home_Cro_1.start",
                            "Home_Cro_1.update", "Home_Cro_1.onDisable", "Home_Cro_1.onDestroy",
                            "Game_Cro_1.awake", "Game_Cro_1.onEnable"));
}

TEST_F(ScenesTest, UnknownSceneIsAnErrorAndNothingChanges) {
    LogCapture log;
    world.loadScene("Home_Cro_1");
    frame(world);
    EXPECT_FALSE(world.loadScene("Home_Con_1"));
    frame(world);
    EXPECT_EQ(world.sceneName(), "Home_Cro_1");
    EXPECT_TRUE(log.contains(LogLevel::Error, "Home_Con_1"));
}

TEST_F(ScenesTest, HeldPreloadActivatesOnlyWhenAskedAndANewLoadDropsIt) {
    world.loadScene("Home_Cro_1");
    frame(world);
    auto held = world.preloadScene("Game_Cro_1");
    for (int i = 0; i < 5; ++i) frame(world);
    EXPECT_TRUE(held->isDone());
    // A held preload is done but stops at 0.9 until it is activated, so code that waits for
    // progress 1 would wait forever.
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_EQ(world.sceneName(), "Home_Cro_1") << "the current scene keeps running";
    held->activate();
    frame(world);
    EXPECT_EQ(world.sceneName(), "Game_Cro_1");

    auto dropped = world.preloadScene("Home_Cro_1");
    world.loadScene("Page_Cro_1");
    // The load of another scene has already dropped this preload, so activating it now must do
    // nothing. Two frames give a late switch the chance to show.
    dropped->activate();
    frame(world);
    frame(world);
    EXPECT_TRUE(dropped->dropped());
    EXPECT_EQ(world.sceneName(), "Page_Cro_1");
}

TEST_F(ScenesTest, ActivatingBeforeTheLoadFinishedSwitchesAsSoonAsItHas) {
    world.loadScene("Home_Cro_1");
    frame(world);
    auto held = world.preloadScene("Game_Cro_1");
    // Activation is asked for before any frame has run; it is remembered, and no second call is
    // needed.
    held->activate();
    frame(world);
    EXPECT_EQ(world.sceneName(), "Game_Cro_1");
}

TEST_F(ScenesTest, ListenerConnectionEndsWithItsScope) {
    {
        Connection local = world.onSceneChanged([&](auto&, auto&) { journal.push_back("local"); });
    }
    world.loadScene("Home_Cro_1");
    frame(world);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "local"), 0);
    // The fixture's own listener did hear the change, so the silence of the local one comes from
    // its ended connection.
    EXPECT_EQ(changes.size(), 1u);
}

}  // namespace
