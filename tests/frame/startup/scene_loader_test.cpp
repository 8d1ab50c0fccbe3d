// Scene changes by theme: load now, the held preload and its activation.

#include <gtest/gtest.h>

#include "frame_state_reset.h"

namespace {

class SceneLoaderTest : public ::testing::Test {
protected:
    // Six scenes are registered, each base name with _0 and _1. Each scene builds one object named
    // after itself, so finding that object proves that this scene's builder ran.
    SceneLoaderTest() {
        for (const char* base : {"Splash_Test", "Home_Cro", "Game_Con"})
            for (int theme : {0, 1}) {
                std::string name = std::string(base) + "_" + std::to_string(theme);
                h.world().registerScene(name, [name](engine::World& w) { w.createObject(name); });
            }
        // Loaded through the world and not through SceneLoader, so CurrentScene keeps its starting
        // value, which the last test checks.
        h.world().loadScene("Splash_Test_1");
        h.frame();
    }

    std::string scene() { return h.world().sceneName(); }

    // Members are destroyed in reverse order, so the guard outlives the harness.
    FrameStateGuard guard;
    enginetest::Harness h{frameFixtures()};
};

TEST_F(SceneLoaderTest, LoadSceneAddsTheThemeNumber) {
    struct Case {
        Theme theme;
        const char* scene;
    } cases[] = {{Theme::Space, "Home_Cro_0"}, {Theme::Ocean, "Home_Cro_1"}};
    for (const Case& c : cases) {
        ShareClass::theme = c.theme;
        SceneLoader::LoadScene("Home_Cro");
        h.frame();
        EXPECT_EQ(scene(), c.scene);
        EXPECT_EQ(SceneLoader::CurrentScene, c.scene);
        EXPECT_NE(h.find(c.scene), nullptr);
    }
}

TEST_F(SceneLoaderTest, PreloadedSceneWaitsForCutTo) {
    SceneLoader::Preload("Game_Con");
    EXPECT_EQ(SceneLoader::PreloadSceneStr, "Game_Con_1");
    // A whole second lets the load finish, yet the old scene stays until CutTo.
    h.step(1);
    EXPECT_EQ(scene(), "Splash_Test_1");
    ASSERT_TRUE(SceneLoader::PreLoadOper);
    EXPECT_TRUE(SceneLoader::PreLoadOper->isDone());
    SceneLoader::CutTo();
    h.frame();  // already loaded: switches at the end of this frame
    EXPECT_EQ(scene(), "Game_Con_1");
    EXPECT_EQ(SceneLoader::CurrentScene, "Game_Con_1");
}

TEST_F(SceneLoaderTest, ThemeChangeAfterPreloadKeepsTheHeldScene) {
    ShareClass::theme = Theme::Space;
    SceneLoader::Preload("Game_Con");
    // The number was added when Preload ran, under Space, so the switch goes to Game_Con_0
    // although the theme now stands for _1.
    ShareClass::theme = Theme::Ocean;
    SceneLoader::CutTo();
    h.step(0.1);
    EXPECT_EQ(scene(), "Game_Con_0");
}

TEST_F(SceneLoaderTest, CutToWithoutAHeldLoadAndUnknownScenesChangeNothing) {
    SceneLoader::CutTo();
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "no scene load is held"));
    // The theme number is added before the lookup, so the error names Page_Nowhere_1. The failed
    // load leaves both the scene and CurrentScene as they were.
    SceneLoader::LoadScene("Page_Nowhere");
    h.frame();
    EXPECT_EQ(scene(), "Splash_Test_1");
    EXPECT_EQ(SceneLoader::CurrentScene, "Splash");
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "Page_Nowhere_1"));
}

}  // namespace
