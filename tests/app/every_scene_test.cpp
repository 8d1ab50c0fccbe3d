// Every scene and template the app registers, built in both themes on the app's own resources
// after the start-up: each builds, and runs a moment, without an error line.

#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app_harness.h"
#include "connect/space_game_control.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "frame/startup/update_panel.h"
#include "frame/state/share_class.h"

namespace {

// The game whose scene it is, prepared first as the mode selection prepares it.
std::optional<frame::GameMode> gameOf(const std::string& scene) {
    const std::pair<const char*, frame::GameMode> games[] = {{"_Con", frame::GameMode::Connect},
                                                             {"_Cro", frame::GameMode::Cross},
                                                             {"_Sea", frame::GameMode::Search},
                                                             {"_Rid", frame::GameMode::Riddle}};
    for (const auto& [part, mode] : games)
        if (scene.find(part) != std::string::npos) return mode;
    return std::nullopt;
}

class EveryScene : public ::testing::TestWithParam<Theme> {
protected:
    void SetUp() override {
        // A returning player's stored theme; a first start would choose Ocean.
        app.prefs().setInt("Totalcoin", 5);
        app.prefs().setInt("Theme", static_cast<int>(GetParam()));
        app.prefs().setInt(UpdatePanel::kRemindVersionKey, 3);
        // The Connect help it has seen has no template yet.
        app.prefs().setInt(space_GameControl::kHelpKey, 1);
        app.start();
        ASSERT_TRUE(app.runUntilScene("SelectMode"));
        ASSERT_EQ(ShareClass::theme, GetParam());
        ASSERT_EQ(app.errorLines(), "");
    }

    enginetest::AppHarness app;
};

TEST_P(EveryScene, EachRegisteredSceneLoadsWithoutAnErrorLine) {
    const std::vector<std::string> scenes = app.world().sceneNames();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& name : scenes) {
        app.log().clear();
        if (std::optional<frame::GameMode> game = gameOf(name)) app.services().prepareGame(*game);
        ASSERT_TRUE(app.world().loadScene(name)) << name;
        app.frame();
        EXPECT_EQ(app.world().sceneName(), name);
        // The splash moves on by itself within this time.
        app.step(0.5);
        EXPECT_EQ(app.errorLines(), "") << name;
    }
}

TEST_P(EveryScene, EachRegisteredTemplateBuildsWithoutAnErrorLine) {
    const std::vector<std::string> paths = app.world().templatePaths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        app.log().clear();
        engine::Object* canvas = engine::createUiObject(app.world(), "Canvas");
        canvas->addComponent<engine::Canvas>();
        engine::Object* made = nullptr;
        EXPECT_NO_THROW(made = app.world().instantiate(path, canvas)) << path;
        EXPECT_NE(made, nullptr) << path;
        app.step(0.2);
        EXPECT_EQ(app.errorLines(), "") << path;
        app.world().destroy(canvas);
        app.frame();
    }
}

std::string themeName(const ::testing::TestParamInfo<Theme>& theme) {
    return theme.param == Theme::Space ? "Space" : "Ocean";
}

INSTANTIATE_TEST_SUITE_P(BothThemes, EveryScene, ::testing::Values(Theme::Space, Theme::Ocean),
                         themeName);

}  // namespace
