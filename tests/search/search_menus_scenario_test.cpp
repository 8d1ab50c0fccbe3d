// The Search menus as a player walks them: from the selection's Search card to the home, into a
// pack and onto a puzzle, which opens the game scene with that pack and puzzle chosen; back from
// the game to the same pack's puzzles, and back out step by step to the selection. Progress saved
// by a game shows on the home and in the lists.

#include <string>

#include <gtest/gtest.h>

#include "app_harness.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"
#include "search/read_puzzle_sea.h"
#include "search/serch_data.h"
#include "search/ui_directory.h"
#include "search/ui_main.h"

namespace {

using enginetest::AppHarness;

class SearchMenus : public ::testing::Test {
protected:
    void SetUp() override {
        app.prefs().setInt("Theme", 1);
        app.registerScenes();
        // Until the game screen is built in this tree: a stand-in that says it was reached.
        for (const char* name : {"Game_Sea_0", "Game_Sea_1"})
            if (!app.world().hasScene(name))
                app.world().registerScene(name, [](engine::World& w) { w.createObject("Game"); });
        app.world().loadScene("Splash");
        ASSERT_TRUE(app.runUntilScene("SelectMode"));
    }

    void toHome() {
        ASSERT_TRUE(app.tap("Canvas/Games/Search"));
        ASSERT_TRUE(app.runUntilScene("Home_Sea"));
        // The first visit of the day signs in first.
        DialogManager::CloseCurrent();
        app.step(2.5);
    }
    void back() {
        app.input().backKey();
        app.frame();
    }
    int rows(const std::string& name) {
        engine::Object* content = app.find("Canvas/listview/Content");
        int n = 0;
        if (content)
            for (engine::Object* row : content->children())
                if (row->name() == name && !row->destroying()) ++n;
        return n;
    }
    std::string text(const std::string& path) {
        engine::Object* o = app.find(path);
        engine::Text* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none at " + path + ">";
    }
    ReadPuzzle_Sea& store() { return *ReadPuzzle_Sea::Instance(); }

    AppHarness app;
};

TEST_F(SearchMenus, FromTheSearchCardThroughAPackToAPuzzleAndBack) {
    toHome();
    EXPECT_EQ(text("Canvas/PackRing/PercentText"), "0%");
    EXPECT_EQ(app.find("Canvas/PackRing/EndStar"), nullptr) << "no progress, no stars";

    ASSERT_TRUE(app.tap("Canvas/Footer/Play"));
    ASSERT_TRUE(app.runUntilScene("Level_Sea"));
    app.frame();
    EXPECT_EQ(rows("PackItem"), static_cast<int>(store().PuzzlePackList().size()));
    EXPECT_EQ(text("Canvas/directory_tool/title"), "Select Pack");

    ASSERT_TRUE(app.tap("Canvas/listview/Content/PackItem"));
    app.frame();
    EXPECT_EQ(rows("PuzzleItem"), store().PuzzlePackList()[0].GetSize());
    EXPECT_EQ(text("Canvas/directory_tool/title"), store().PuzzlePackList()[0].Name);
    EXPECT_EQ(SerchData::GroupIndex, 0);

    ASSERT_TRUE(app.tap("Canvas/listview/Content/PuzzleItem"));
    EXPECT_EQ(SerchData::ChildIndex, 0);
    ASSERT_TRUE(app.runUntilScene("Game_Sea"));
    EXPECT_EQ(app.world().sceneName(), "Game_Sea_1");

    // The game is won, its time saved, and its home button leads back to the pack.
    store().saveBestTime(0, 0, 75);
    SerchData::Gameback = true;
    SceneLoader::LoadScene("Level_Sea");
    ASSERT_TRUE(app.runUntilScene("Level_Sea"));
    EXPECT_FALSE(SerchData::Gameback);
    EXPECT_EQ(rows("PuzzleItem"), store().PuzzlePackList()[0].GetSize());
    EXPECT_EQ(text("Canvas/listview/Content/PuzzleItem/detail/info/score"), "BEST RECORD: 1:15");

    back();
    app.frame();
    EXPECT_EQ(rows("PackItem"), static_cast<int>(store().PuzzlePackList().size()));
    EXPECT_EQ(text("Canvas/directory_tool/title"), "Select Pack");
    back();
    ASSERT_TRUE(app.runUntilScene("Home_Sea"));
    DialogManager::CloseCurrent();
    app.step(2.5);
    // One puzzle of thirty solved: 3 %, and the star shows it.
    EXPECT_EQ(text("Canvas/PackRing/PercentText"), "3%");
    EXPECT_NE(app.find("Canvas/PackRing/EndStar"), nullptr);
    back();
    ASSERT_TRUE(app.runUntilScene("SelectMode"));
    EXPECT_EQ(app.errorLines(), "");
}

TEST_F(SearchMenus, AReturnToAPackThatIsNoLongerThereShowsThePackList) {
    toHome();
    SerchData::GroupIndex = 40;
    SerchData::Gameback = true;
    SceneLoader::LoadScene("Level_Sea");
    ASSERT_TRUE(app.runUntilScene("Level_Sea"));
    app.frame();
    EXPECT_EQ(rows("PackItem"), static_cast<int>(store().PuzzlePackList().size()));
    EXPECT_EQ(rows("PuzzleItem"), 0);
    EXPECT_FALSE(app.world().findObjectOfType<UIDirectory>()->hasBack);
    EXPECT_FALSE(SerchData::Gameback);
}

}  // namespace
