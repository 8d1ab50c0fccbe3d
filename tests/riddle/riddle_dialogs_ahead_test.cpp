// The level screen's dialogs made ahead of use, drawn offscreen: made asleep once the screen has
// settled, each behaves as one made on use, reading its state when it is shown, and one shown
// before it was made ahead is the one kept.

#include <gtest/gtest.h>

#include "engine/io/dates.h"
#include "engine/render/renderer.h"
#include "frame/state/shared_keys.h"
#include "riddle/choujiang.h"
#include "riddle/yindao.h"
#include "riddle_screen.h"
#include "screen_shots.h"
#include "services/shangcheng.h"
#include "services/special_panl.h"
#include "services/stored_dates.h"

namespace {

using riddletest::RiddleScreen;

class RiddleDialogsAhead : public ::testing::Test {
protected:
    static void SetUpTestSuite() { enginetest::useDummyDrivers(); }
    void SetUp() override {
        renderer = enginetest::phoneRenderer(screen.h.engine(), screen.h.ui());
        ASSERT_TRUE(renderer->ok());
        // Yesterday's offer is over, so the header shows the shop button.
        const engine::DateTime yesterday = screen.h.world().clock().nowLocal().addDays(-1);
        screen.prefs().setString(SpecialPanl::kDateKey, engine::culture::shortDate(yesterday));
        screen.prefs().setString(SpecialPanl::kTimeKey, services::momentText(yesterday));
        screen.prefs().setInt("finishnum", 10);
    }

    static Dialog* pooled(const std::string& name) {
        auto it = DialogManager::PoolDic().find(name);
        return it == DialogManager::PoolDic().end() ? nullptr : it->second.get();
    }
    void tap(const char* path) {
        engine::Object* o = screen.h.find(path);
        ASSERT_TRUE(o && o->activeInHierarchy()) << path;
        screen.h.tapAt(screen.ui->screenPointOf(*o));
    }

    RiddleScreen screen;
    std::unique_ptr<engine::Renderer> renderer;
};

const std::string kNames[] = {Yindao::kName, choujiang::kName, "Riddle/Shop_Rid"};

TEST_F(RiddleDialogsAhead, AreMadeAsleepAndReadTheirStateWhenShown) {
    screen.open(10);
    ASSERT_TRUE(screen.settle());
    screen.h.step(1.5);
    for (const std::string& name : kNames) {
        const Dialog* dialog = pooled(name);
        ASSERT_NE(dialog, nullptr) << name;
        EXPECT_FALSE(dialog->object().activeSelf()) << name;
    }
    // Nothing of the shop woke: no opening is counted or logged.
    EXPECT_EQ(screen.prefs().getInt(Shangcheng::kOpenCountKey, 0), 0);
    EXPECT_FALSE(screen.sent("[Shangc]Total"));

    // Bought after the shop was made: the shop shown reads it and leaves the row out.
    screen.prefs().setInt(frame::keys::RemoveAds, 2);
    Dialog* made = pooled("Riddle/Shop_Rid");
    tap("Canvas/UIC/Header/Shop");
    screen.h.step(0.5);
    auto* shop = dynamic_cast<Shangcheng*>(DialogManager::CurrentDialog());
    ASSERT_EQ(shop, made);
    EXPECT_TRUE(shop->object().activeInHierarchy());
    EXPECT_FALSE(shop->Adobject->activeSelf());
    EXPECT_EQ(screen.prefs().getInt(Shangcheng::kOpenCountKey, 0), 1);
    EXPECT_TRUE(screen.sent("[Shangc]+Game"));
    DialogManager::CloseCurrent();
    screen.h.step(0.5);

    // The tutorial made ahead pages by itself and is destroyed when it closes, as always.
    Dialog* tutorial = pooled(Yindao::kName);
    tap("Canvas/UIC/Header/Help");
    screen.h.step(1.2);
    ASSERT_EQ(DialogManager::CurrentDialog(), tutorial);
    EXPECT_TRUE(static_cast<Yindao*>(tutorial)->Ftran->activeSelf());  // its finger traces
    DialogManager::CloseCurrent();
    screen.h.step(0.5);
    EXPECT_EQ(pooled(Yindao::kName), nullptr);
    EXPECT_EQ(screen.h.errorLines(), "");
}

TEST_F(RiddleDialogsAhead, OneShownBeforeItWasMadeIsKeptAndNoneIsMadeUnderIt) {
    screen.open(10);
    // At once, before any quiet frame.
    Dialog* shop = DialogManager::Show("Riddle/Shop_Rid");
    ASSERT_NE(shop, nullptr);
    screen.h.step(1.5);
    EXPECT_EQ(pooled("Riddle/Shop_Rid"), shop);
    EXPECT_EQ(DialogManager::CurrentDialog(), shop);
    EXPECT_TRUE(shop->object().activeInHierarchy());
    // Made under the shop, the others would wake at once: they wait for it to close.
    EXPECT_EQ(pooled(choujiang::kName), nullptr);
    DialogManager::CloseCurrent();
    screen.h.step(1.5);
    for (const std::string& name : kNames) {
        const Dialog* dialog = pooled(name);
        ASSERT_NE(dialog, nullptr) << name;
        EXPECT_FALSE(dialog->object().activeSelf()) << name;
    }
    EXPECT_EQ(screen.h.errorLines(), "");
}

}  // namespace
