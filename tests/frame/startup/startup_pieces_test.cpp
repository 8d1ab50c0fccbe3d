// The small pieces of the start-up and the mode selection: the canvas matcher, the scene-change
// stopwatch, the attribution counters, the jump button's shake and icons, the dialog pre-loader
// and the test panels.

#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/scenes/startup_scenes.h"
#include "frame/startup/game_data.h"
#include "frame/startup/jump_to_connect.h"
#include "frame/state/share_class.h"
#include "frame/util/time_check.h"
#include "frame/widgets/canvas_match.h"
#include "frame/widgets/test_hooks.h"
#include "frame_state_reset.h"

namespace {

struct Match {
    engine::Vec2 screen;
    float match;
};

// The choice depends on width divided by height: up to 0.5625 the answer is 0, above it 1. So 1080
// / 1920 gives 0, while 1080 / 1800 = 0.6 gives 1.
TEST(CanvasMatchTest, NineBySixteenOrNarrowerMatchesTheWidth) {
    const Match cases[] = {
        {{1080, 1920}, 0},  // exactly 0.5625
        {{1080, 1800}, 1},  // 0.6
        {{720, 1600}, 0},   // 0.45
        {{1536, 2048}, 1},  // a tablet
    };
    for (const Match& c : cases) EXPECT_EQ(CanvasMatch::MatchFor(c.screen), c.match) << c.screen.x;

    FrameStateGuard guard;
    enginetest::Harness h;
    // The size has to be set before CanvasMatch is added: no frame runs before the check, so the
    // scaler must get its value as the component is added.
    h.input().setScreenSize({1080, 1800});
    engine::Object* canvas = engine::createUiObject(h.world(), "Canvas");
    auto* scaler = canvas->addComponent<engine::CanvasScaler>();
    canvas->addComponent<CanvasMatch>();
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1);
}

// The logged line joins the name given to TimeStart with the one given to TimeStop. The first stop
// uses up the start, so the second finds nothing running and only warns.
TEST(TimeCheckTest, StopLogsTheTimeSinceStartOnceAndWarnsWithoutAStart) {
    engine::LogCapture log;
    TimeCheck::TimeStart("Select");
    TimeCheck::TimeStop("Home");
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0].text, std::regex("Select To Home Takes [0-9]+ ms")))
        << lines[0].text;
    TimeCheck::TimeStop("Game");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "never started"));
}

TEST(GameDataCountersTest, TheShownAdvertCountIsCachedAndAnEqualWriteStoresNothing) {
    FrameStateGuard guard;
    enginetest::Harness h;
    // -1 stands for nothing cached yet, so the next read goes to the preferences. The field is
    // static and outlives the harness, which is why the test empties it again after its last use.
    GameData::_CompleteAdDisplayCount = -1;
    engine::Preferences& prefs = h.engine().prefs();
    prefs.setInt(GameData::kCompleteAdDisplayCountKey, 3);
    EXPECT_EQ(GameData::CompleteAdDisplayCount(), 3);
    // Changed behind the cache's back: an equal write leaves it, a new value replaces it.
    prefs.setInt(GameData::kCompleteAdDisplayCountKey, 5);
    // The value is compared with the cached 3, not with the stored 5, so nothing is written and 5
    // stays. The 0 below differs from the cache and does reach the preferences.
    GameData::CompleteAdDisplayCount(3);
    EXPECT_EQ(prefs.getInt(GameData::kCompleteAdDisplayCountKey), 5);
    GameData::CompleteAdDisplayCount(0);
    EXPECT_EQ(prefs.getInt(GameData::kCompleteAdDisplayCountKey), 0);
    GameData::_CompleteAdDisplayCount = -1;

    // This counter has a getter and a setter under one name; nothing is stored yet, so the read
    // gives 0 and 1 is written.
    GameData::CompleteLevelCount(GameData::CompleteLevelCount() + 1);
    EXPECT_EQ(prefs.getInt(GameData::kCompleteLevelCountKey), 1);
}

// Builds the jump button under a canvas in the Ocean theme. The startup scenes must be registered
// before instantiate can find the button by its path, and one frame runs before a test touches it.
struct JumpWorld {
    JumpWorld() {
        ShareClass::theme = Theme::Ocean;
        frame::scenes::registerStartupScenes(h.world());
        canvas = engine::createUiObject(h.world(), "Canvas");
        canvas->addComponent<engine::Canvas>();
        canvas->addComponent<engine::CanvasScaler>();
        root = h.world().instantiate(frame::scenes::jumpToConnectPath(Theme::Ocean), canvas);
        jump = root->getComponent<JumpToConnect>();
        engine::RectTransform::of(*root).setAnchoredPosition({200, 300});
        h.frame();
    }
    FrameStateGuard guard;
    enginetest::Harness h{withUi(frameFixtures())};
    engine::Object* canvas = nullptr;
    engine::Object* root = nullptr;
    JumpToConnect* jump = nullptr;
};

TEST(JumpToConnectTest, ItShakesWhenItsCountRunsOutUnlessTheMaskIsShown) {
    JumpWorld w;
    // Taken before any shake, as the place the button must be back at afterwards.
    const float restX = w.root->localPosition().x;
    engine::Object* mask = w.h.world().createObject("zhepanl");
    ShareClass::zhepanl = mask;
    // timenum is static, so a test sets it directly to choose how soon the shake comes, without
    // waiting out a random count.
    JumpToConnect::timenum = 2;
    // With the mask active the count stands still: 3.1 seconds would be enough to use up 2, yet it
    // is still 2.
    w.h.step(3.1);
    EXPECT_EQ(JumpToConnect::timenum, 2);
    mask->setActive(false);
    // Just over two seconds uses up the count of 2 and stops shortly after the shake begins, while
    // the button is still away from its rest position. The next wait has already been drawn by
    // then.
    w.h.step(2.05);
    // Shaking now; the next shake is 5 to 14 seconds off.
    EXPECT_NE(w.root->localPosition().x, restX);
    EXPECT_GE(JumpToConnect::timenum, JumpToConnect::kMinWait);
    EXPECT_LE(JumpToConnect::timenum, JumpToConnect::kMaxWait);
    // The shake is over within this time and leaves the button exactly at its old x, so repeated
    // shakes do not make it drift.
    w.h.step(0.7);
    EXPECT_EQ(w.root->localPosition().x, restX);
}

TEST(JumpToConnectTest, ATouchPutsTheShakeOffAndTheIconsTakeTurns) {
    JumpWorld w;
    // 1 lies below the shortest wait, so finding the count inside the range after the tap shows
    // that the touch drew a new one.
    JumpToConnect::timenum = 1;
    w.h.tapAt({10, 10});
    EXPECT_GE(JumpToConnect::timenum, JumpToConnect::kMinWait);
    EXPECT_LE(JumpToConnect::timenum, JumpToConnect::kMaxWait);

    ASSERT_EQ(w.jump->Icons.size(), 2u);
    engine::Object* first = w.jump->Icons[0].get();
    engine::Object* second = w.jump->Icons[1].get();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    // Covers the time the first icon is shown, the change to the second, which takes cutSpeed, and
    // a small margin. By then the second icon has reached full scale and iconIndex points to it.
    w.h.step(JumpToConnect::kIconSeconds + w.jump->cutSpeed + 0.1);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FLOAT_EQ(second->localScale().x, 1);
    EXPECT_EQ(w.jump->iconIndex, 1);
}

TEST(PreloadTest, TheSelectionMakesItsThemeDialogAheadOfUseAtScaleZero) {
    FrameStateGuard guard;
    enginetest::Harness h{{.resourceRoot = enginetest::appResourceDir(), .ui = true}};
    // The dialog's pieces and the selection scene must both be registered before the scene loads,
    // since the dialog is made while that scene runs.
    frame::scenes::registerDialogPieces(h.world());
    frame::scenes::registerStartupScenes(h.world());
    DialogManager::Init();
    h.world().loadScene(frame::scenes::selectModeScene(Theme::Ocean));
    // The two steps enclose the moment of creation: nothing is in the pool after 1.4 seconds, and
    // the dialog is there after 1.6.
    h.step(1.4);
    EXPECT_FALSE(DialogManager::PoolDic().contains("ThemeChange"));
    h.step(0.2);
    ASSERT_TRUE(DialogManager::PoolDic().contains("ThemeChange"));
    Dialog* dialog = DialogManager::PoolDic().at("ThemeChange").get();
    ASSERT_TRUE(dialog);
    // Scale zero and no current dialog together mean that the dialog exists in the pool but has
    // not been opened.
    EXPECT_EQ(dialog->object().localScale().x, 0);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
}

// One typed text with the state expected after it. A purchaseType of 0 means that the preference
// was not written, and a level of -1 that no level was set.
struct Typed {
    const char* text;
    bool asLevel;  // setFinishGuan, else changeSimArea
    const char* region;
    int purchaseType;
    int reward;
    int level;
};

// Both actions read the same field. setFinishGuan takes 37 as a level and stores it under both
// keys, but treats pl as a region. A region also sets the purchase type: BR gives type 2 and
// raises the reward from 20 to 40, while gb and pl give type 1 and keep 20.
TEST(TestPanelTest, TheFieldSetsTheRegionOrTheConnectLevel) {
    const Typed cases[] = {
        {"gb", false, "gb", 1, 20, -1},  // kept as typed, compared in upper case
        {"BR", false, "BR", 2, 40, -1}, {"37", true, "CN", 0, 20, 37},
        {"pl", true, "pl", 1, 20, -1},  // not a number: a region
        {"", false, "CN", 0, 20, -1},   // nothing typed: nothing happens
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.text);
        FrameStateGuard guard;
        // Every case starts from the same values, so a field that an action leaves alone can be
        // told from one it sets.
        ShareClass::SimRegionStr = "CN";
        ShareClass::EncourageVedioReward = 20;
        ShareClass::guan = -1;
        enginetest::Harness h;
        engine::Object* panel = engine::createUiObject(h.world(), "TestPanel");
        auto* field =
            engine::createUiObject(h.world(), "Area", panel)->addComponent<engine::InputField>();
        field->setText(c.text);
        auto* sim = panel->addComponent<SimareaTest>();
        // The panel is put together by hand here, so the field has to be linked before an action
        // reads it.
        sim->areaText = field;
        c.asLevel ? sim->setFinishGuan() : sim->changeSimArea();
        EXPECT_EQ(ShareClass::SimRegionStr, c.region);
        EXPECT_EQ(h.engine().prefs().getInt("PurchaseType", 0), c.purchaseType);
        EXPECT_EQ(ShareClass::EncourageVedioReward, c.reward);
        EXPECT_EQ(ShareClass::guan, c.level);
        if (c.level >= 0) {
            EXPECT_EQ(h.engine().prefs().getInt("Englishfinishnum"), c.level);
            EXPECT_EQ(h.engine().prefs().getInt("EnglishnowL"), c.level);
        }
    }
    ShareClass::guan = -1;
}

TEST(TestPanelTest, TheTestPanelShowsOnlyInTestBuilds) {
    for (bool testMode : {false, true}) {
        FrameStateGuard guard;
        // Must be set before TestObjs is added: the panel's active state is checked without
        // running a frame.
        ShareClass::isTestMode = testMode;
        enginetest::Harness h;
        engine::Object* panel = h.world().createObject("TestPanel");
        panel->addComponent<TestObjs>();
        EXPECT_EQ(panel->activeSelf(), testMode);
    }
    // The loop ends with the flag on, and being static it would carry over into later tests.
    ShareClass::isTestMode = false;
}

}  // namespace
