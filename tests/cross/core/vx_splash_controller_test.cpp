// The Cross start-up: the singletons it brings up a frame after its object is made, the seven-day
// decision on a first run, and a second start that creates nothing.

#include "cross/core/vx_splash_controller.h"

#include <gtest/gtest.h>

#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_bonus_word_model.h"
#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_play_pref_constant.h"
#include "cross/model/vx_word_meaning_model.h"
#include "frame/startup/game_data.h"
#include "frame_state_reset.h"

namespace {

enginetest::HarnessOptions realResources() {
    enginetest::HarnessOptions options;
    options.resourceRoot = enginetest::appResourceDir();
    return options;
}

// What the start-up's strategy step does with the shipped Cross configuration.
void giveShippedStrategy() {
    auto config = Model::Data::vx_UpdateConfig::LoadLocalUpdateConfig(GameData::kCrossConfigPath);
    ASSERT_TRUE(config);
    Model::vx_GameStrady::Instance()->_strategy(std::move(config->strategy));
}

int singletonObjects(engine::World& world, const std::string& fullName) {
    int count = 0;
    for (engine::Object* o : world.roots())
        if (o->name() == "(singleton) " + fullName) ++count;
    return count;
}

TEST(SplashControllerTest, BringsUpTheCrossSingletonsOnceAFrameLater) {
    FrameStateGuard guard;
    enginetest::Harness h{realResources()};
    const char* names[] = {"ReadPuzzle_Cro", "quillMoor.UI.dialog.vx_DialogManager",
                           "vx_WordMeaningModel", "Model.vx_BonusWordModel",
                           "Model.vx_GameDataManager"};

    h.world().createObject("Splash")->addComponent<vx_SplashController>();
    EXPECT_EQ(singletonObjects(h.world(), "ReadPuzzle_Cro"), 0);  // it waits a frame
    h.frame();
    h.frame();
    for (const char* name : names) EXPECT_EQ(singletonObjects(h.world(), name), 1) << name;
    ASSERT_NE(ReadPuzzle_Cro::Instance(), nullptr);
    EXPECT_NE(ReadPuzzle_Cro::Instance()->ReadLevel(1), nullptr);  // the level data loaded
    // A first run waits for the start-up's strategy before it settles the sign-in question.
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    h.step(0.5);
    EXPECT_EQ(data->IsUseSeventDailyDialogToSignIn(), -1);
    giveShippedStrategy();
    h.step(0.1);
    // The shipped strategy runs the test in every country, so a first run joins it for good.
    const int decided = data->IsUseSeventDailyDialogToSignIn();
    EXPECT_NE(decided, -1);
    EXPECT_EQ(
        h.engine().prefs().getInt(vx_PlayPrefConstant::KEY_IS_SEVENT_DAILY_DIALOG_TEST_USER, -1),
        1);

    h.world().createObject("Splash again")->addComponent<vx_SplashController>();
    h.frame();
    h.frame();
    for (const char* name : names) EXPECT_EQ(singletonObjects(h.world(), name), 1) << name;
    EXPECT_EQ(Model::vx_GameDataManager::Instance()->IsUseSeventDailyDialogToSignIn(), decided);
}

TEST(SplashControllerTest, WithoutALoadedStrategyNothingIsDecided) {
    FrameStateGuard guard;
    enginetest::Harness h{realResources()};
    h.world().createObject("Splash")->addComponent<vx_SplashController>();
    h.step(11);
    EXPECT_EQ(Model::vx_GameDataManager::Instance()->IsUseSeventDailyDialogToSignIn(), -1);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "no Cross strategy was loaded"));
}

}  // namespace
