// The Cross start-up: the singletons it brings up a frame after its object is made, the seven-day
// decision on a first run, and a second start that creates nothing.

#include "cross/core/vx_splash_controller.h"

#include <gtest/gtest.h>

#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_bonus_word_model.h"
#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_word_meaning_model.h"
#include "frame_state_reset.h"

namespace {

enginetest::HarnessOptions realResources() {
    enginetest::HarnessOptions options;
    options.resourceRoot = enginetest::appResourceDir();
    return options;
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
    // A first run settled the sign-in question and stored it.
    const int decided = Model::vx_GameDataManager::Instance()->IsUseSeventDailyDialogToSignIn();
    EXPECT_NE(decided, -1);

    h.world().createObject("Splash again")->addComponent<vx_SplashController>();
    h.frame();
    h.frame();
    for (const char* name : names) EXPECT_EQ(singletonObjects(h.world(), name), 1) << name;
    EXPECT_EQ(Model::vx_GameDataManager::Instance()->IsUseSeventDailyDialogToSignIn(), decided);
}

}  // namespace
