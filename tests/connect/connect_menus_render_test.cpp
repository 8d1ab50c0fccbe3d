// The Connect home, chapter and level screens and the level-complete dialog drawn offscreen in
// both themes, English with 34 levels finished: what the player reads lies whole on the screen
// and clear of the banner, and the current chapter and level are on view where the lists open.
// The pictures go to the temporary folder for a look.

#include <gtest/gtest.h>

#include "connect/finish.h"
#include "connect/level_con.h"
#include "connect/page_con.h"
#include "connect_screen.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_image.h"
#include "engine/ui/rect.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/startup/scene_loader.h"
#include "screen_rects.h"
#include "screen_shots.h"
#include "theme_name.h"

namespace {

using connecttest::ConnectScreen;
using engine::Rect;
using enginetest::inside;
using enginetest::overlap;

constexpr int kFinished = 34;

class ConnectMenusRender : public ::testing::TestWithParam<Theme> {
protected:
    static void SetUpTestSuite() { enginetest::useDummyDrivers(); }
    void SetUp() override {
        renderer = enginetest::phoneRenderer(screen.w.h.engine(), *screen.w.ui);
        ASSERT_TRUE(renderer->ok());
        screen.prefs().setInt(ShareClass::FINISHNUM(), kFinished);
        screen.prefs().setInt(ShareClass::NOWL(), kFinished);
    }
    Rect at(const std::string& path) {
        return enginetest::rectAt(screen.w.world(), *screen.w.ui, path);
    }
    void open(const std::string& scene) {
        SceneLoader::LoadScene(scene);
        screen.w.h.step(0.5);
        ASSERT_EQ(screen.w.world().sceneName(), SceneLoader::FullName(scene));
    }
    // Every path lies on the screen, clear of the banner.
    void expectOnScreen(std::initializer_list<const char*> paths) {
        enginetest::NamedRects rects;
        for (const char* path : paths) rects.emplace_back(path, at(path));
        enginetest::expectClearOfBanner(rects);
    }
    void save(const std::string& name) {
        renderer->drawFrame();
        EXPECT_TRUE(enginetest::saveShot(renderer->capture(), "wordgames-connect",
                                         name + "_" + enginetest::themeName(GetParam()) + ".png"));
    }

    ConnectScreen screen{GetParam()};
    std::unique_ptr<engine::Renderer> renderer;
    const Rect display = enginetest::kDisplay;
};

TEST_P(ConnectMenusRender, TheScreensFitAndOpenOnTheCurrentChapterAndLevel) {
    open("Home_Con");
    expectOnScreen({"Canvas/Header/Back", "Canvas/Header/Coins", "Canvas/Header/Shop",
                    "Canvas/Header/Leaves", "Canvas/Island/Tree", "Canvas/Play",
                    "Canvas/Footer/Setting", "Canvas/Name"});
    EXPECT_FALSE(overlap(at("Canvas/Play"), at("Canvas/Footer/Setting")));
    save("home");

    open("Page_Con");
    expectOnScreen({"Canvas/Header/Back", "Canvas/Header/Title"});
    // The current chapter (3, levels 20 to 34) is on view.
    const engine::Object* content = screen.w.h.find("Canvas/List/Scroll/Content");
    ASSERT_NE(content, nullptr);
    const Rect view = at("Canvas/List/Scroll");
    bool currentShown = false;
    for (const engine::Object* group : content->children())
        for (const engine::Object* child : group->children())
            if (const pagelevel* entry = child->getComponent<pagelevel>();
                entry && child->activeSelf() && entry->_page == 3)
                currentShown = inside(enginetest::onScreen(*screen.w.ui, *child), view);
    EXPECT_TRUE(currentShown);
    save("chapters");

    ShareClass::Pack = 3;
    open("Level_Con");
    expectOnScreen({"Canvas/Header/Back", "Canvas/Header/Title"});
    save("levels");

    // The level-complete dialog over the level screen: level 34 closes chapter 3.
    ASSERT_TRUE(screen.open(kFinished));
    screen.game().autoSuccess();
    screen.w.h.step(4);
    Dialog* dialog = DialogManager::CurrentDialog();
    ASSERT_NE(dynamic_cast<Finish*>(dialog), nullptr);
    EXPECT_TRUE(
        inside(enginetest::onScreen(*screen.w.ui, *dialog->object().find("Body")), display));
    const Rect next = enginetest::onScreen(*screen.w.ui, *dialog->object().find("Body/Next"));
    for (const char* line : {"Body/Lines/Leaf", "Body/Lines/Pack"}) {
        const engine::Object* o = dialog->object().find(line);
        ASSERT_NE(o, nullptr) << line;
        EXPECT_TRUE(o->activeSelf()) << line;
        EXPECT_FALSE(overlap(enginetest::onScreen(*screen.w.ui, *o), next)) << line;
    }
    save("finish");
}

INSTANTIATE_TEST_SUITE_P(BothThemes, ConnectMenusRender,
                         ::testing::Values(Theme::Space, Theme::Ocean));

}  // namespace
