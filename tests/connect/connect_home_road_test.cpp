// Connect from the selection's card as a finger plays it, in German with one level left: the
// home with the day's slot machine and the settings, Play into the last level, a bonus word and
// every answer, the level-complete rewards credited the moment the dialog opens while Next waits
// for its fade, Next back home; the all-finished reminder, then Play opens the chapters (every one
// finished), the last chapter's level list, a replay of its last level (with a look at its pause
// and help) that moves nothing, and home again, where the settings switch the language to
// English.

#include <algorithm>

#include "connect/changelange.h"
#include "connect/epanl.h"
#include "connect/finish.h"
#include "connect/help_con.h"
#include "connect/home_con.h"
#include "connect/level_con.h"
#include "connect/offers.h"
#include "connect/page_con.h"
#include "connect/pause_con.h"
#include "connect/slot.h"
#include "connect/suye.h"
#include "connect_screen.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/startup/update_panel.h"
#include "services/new_celue.h"
#include "services/rate.h"
#include "services/scjinbi.h"

namespace {

constexpr int kGerman = 1;

class ConnectRoad : public ::testing::Test {
protected:
    void SetUp() override {
        prefs().setInt("Totalcoin", 5);
        prefs().setInt("Theme", 1);
        prefs().setInt(UpdatePanel::kRemindVersionKey, 3);
        w.start();
        ASSERT_TRUE(w.runUntilSelect());
        // The first-run help, the hint tutorial and the level-end prompts are other screens'.
        prefs().setInt(space_GameControl::kHelpKey, 1);
        prefs().setInt(space_GameControl::kHintTutorialKey, 1);
        prefs().setInt("rted", 1);
        prefs().setInt(removeADReview::kReviewKey, 1 << 20);
        prefs().setInt("space_selectLanguage", kGerman);
        const auto german = static_cast<std::size_t>(kGerman);
        last = ShareClass::language_MaxGuanArr[german] - 1;
        prefs().setInt(std::string(ShareClass::FinishnumArr[german]), last);
        prefs().setInt(std::string(ShareClass::NowlArr[german]), last);
        prefs().setInt(scjinbi::kBalanceKey, 100);
    }
    ~ConnectRoad() override {
        keyBtn::keys.clear();
        keyBtn::press = false;
    }
    engine::Preferences& prefs() { return w.prefs(); }
    enginetest::AppHarness& h() { return w.h; }
    std::string scene() { return w.world().sceneName(); }

    void tapObject(const engine::Object& o) {
        h().tapAt(w.ui->screenPointOf(o));
        h().frame();
    }
    // Waits for the level screen to place its wheel.
    space_GameControl* levelScreen() {
        if (!h().runUntilScene("Game_Con")) return nullptr;
        for (int i = 0; i < 240; ++i) {
            space_GameControl* c = space_GameControl::Instance.get();
            if (c && !c->keylist.empty() && !connect::tweens().isTweening(h().find("Canvas/Wheel")))
                return c;
            h().frame();
        }
        return nullptr;
    }
    Finish* finishDialog() {
        for (int i = 0; i < 600; ++i) {
            if (auto* d = dynamic_cast<Finish*>(DialogManager::CurrentDialog())) return d;
            h().frame();
        }
        return nullptr;
    }
    // Every answer but one, the special word first, so what it pays has landed; then the last.
    void traceAnswers(space_GameControl& game, int* balanceBeforeLast = nullptr) {
        std::vector<std::string> answers = game.vstr;
        if (game.spWnum > 0) std::swap(answers[0], answers[static_cast<std::size_t>(game.spWnum)]);
        for (std::size_t i = 0; i + 1 < answers.size(); ++i) {
            ASSERT_TRUE(connecttest::traceWord(w, game, answers[i])) << answers[i];
            h().step(0.5);
        }
        h().step(1);
        if (balanceBeforeLast) *balanceBeforeLast = prefs().getInt(scjinbi::kBalanceKey, 0);
        ASSERT_TRUE(connecttest::traceWord(w, game, answers.back())) << answers.back();
    }

    apptest::StartupWorld w;
    int last = 0;
};

TEST_F(ConnectRoad, FromTheCardThroughTheLastLevelHomeAndThroughTheChaptersBack) {
    h().tap("Canvas/Games/Connect");
    ASSERT_TRUE(h().runUntilScene("Home_Con"));
    EXPECT_EQ(scene(), "Home_Con_1");
    EXPECT_EQ(ShareClass::languenow, kGerman);
    EXPECT_EQ(ShareClass::guan, -1);
    EXPECT_EQ(prefs().getInt(space_Startcontrol::kIsSpaceKey, 0), 1);
    EXPECT_EQ(prefs().getInt(space_Startcontrol::kOpenSpaceKey, 0), 1);
    const int leavesBefore = suye::num;
    ASSERT_GE(leavesBefore, 0);

    // The day's first visit: the slot machine pays its spin and closes itself.
    h().step(0.5);
    auto* slot = dynamic_cast<Daily*>(DialogManager::CurrentDialog());
    ASSERT_NE(slot, nullptr);
    const int beforeSpin = prefs().getInt(scjinbi::kBalanceKey, 0);
    h().tap("Canvas/MaskPanel/SlotMachine_Con/Body/Spin");
    EXPECT_EQ(prefs().getInt(scjinbi::kBalanceKey, 0), beforeSpin + slot->payout());
    h().step(6);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);

    // The settings open over the home, and the back key closes them there.
    h().tap("Canvas/Footer/Setting");
    h().step(0.5);
    EXPECT_NE(dynamic_cast<PauseAnds*>(DialogManager::CurrentDialog()), nullptr);
    h().input().backKey();
    h().step(0.5);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_EQ(scene(), "Home_Con_1");

    // Play enters the level scene the home loaded meanwhile: the stored current level.
    h().tap("Canvas/Play");
    space_GameControl* game = levelScreen();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(ShareClass::guan, last);
    std::string bonus;
    for (const std::string& word : game->ep->Ew)
        if (bonus.empty() &&
            std::find(game->vstr.begin(), game->vstr.end(), word) == game->vstr.end())
            bonus = word;
    if (!bonus.empty()) {
        ASSERT_TRUE(connecttest::traceWord(w, *game, bonus));
        h().step(0.5);
    }
    const int bonusWords = bonus.empty() ? 0 : 1;
    EXPECT_EQ(Epanl::Ewnum, bonusWords);
    int balanceBefore = 0;
    traceAnswers(*game, &balanceBefore);

    // Everything is credited as the dialog opens: the frontier, the leaves of chapter 63, the
    // bonus word and the chapter bonus.
    Finish* finish = finishDialog();
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->levelCflag);
    EXPECT_TRUE(finish->pageFflag);
    EXPECT_EQ(finish->leafAdd, 10);
    EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM(), 0), last + 1);
    EXPECT_FALSE(prefs().hasKey(ShareClass::EWKEY()));
    EXPECT_EQ(suye::num, leavesBefore + 10);
    EXPECT_EQ(prefs().getInt(scjinbi::kBalanceKey, 0),
              balanceBefore + bonusWords * NewCelue::BounsWordREward() + finish->Packb);
    EXPECT_GT(finish->Packb, 0);

    // Next waits for its fade-in: a tap before it does nothing.
    engine::Object* next = h().find("Canvas/MaskPanel/Finish_Con/Body/Next");
    ASSERT_NE(next, nullptr);
    tapObject(*next);
    h().step(0.3);
    EXPECT_EQ(DialogManager::CurrentDialog(), finish);
    h().step(4);
    EXPECT_FALSE(Finish::isWaitForAnim);
    EXPECT_TRUE(finish->NextText->text() != "");
    // The last level of the language: Next goes home.
    tapObject(*next);
    ASSERT_TRUE(h().runUntilScene("Home_Con"));
    EXPECT_EQ(prefs().getInt(ShareClass::NOWL(), 0), last + 1);

    // Every level is finished: the home says so once, and Play opens the chapters.
    h().step(0.5);
    ASSERT_NE(dynamic_cast<Finishtishi*>(DialogManager::CurrentDialog()), nullptr);
    h().tap("Canvas/MaskPanel/FinishRemind_Con/Body/OK");
    h().step(0.5);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    h().tap("Canvas/Play");
    ASSERT_TRUE(h().runUntilScene("Page_Con"));
    EXPECT_EQ(ShareClass::Pack, ShareClass::Packnum());
    const pagelevel* lastChapter = nullptr;
    for (const pagelevel* entry : w.world().findObjectsOfType<pagelevel>())
        if (entry->_page == ShareClass::Packnum() - 1) lastChapter = entry;
    ASSERT_NE(lastChapter, nullptr);
    tapObject(lastChapter->object());
    ASSERT_TRUE(h().runUntilScene("Level_Con"));
    EXPECT_EQ(ShareClass::Pack, ShareClass::Packnum() - 1);

    // Its last level, solved, is played again: nothing moves.
    const Guanlevel* lastLevel = nullptr;
    for (const Guanlevel* entry : w.world().findObjectsOfType<Guanlevel>())
        if (entry->guan == last) lastLevel = entry;
    ASSERT_NE(lastLevel, nullptr);
    const engine::Object* card = lastLevel->object().find("Card");
    ASSERT_NE(card, nullptr);
    tapObject(*card);
    game = levelScreen();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(ShareClass::guan, last);
    // The pause, and the help from it; the back key closes each.
    h().tap("Canvas/Header/Pause");
    h().step(0.5);
    EXPECT_NE(dynamic_cast<PauseAnds*>(DialogManager::CurrentDialog()), nullptr);
    h().tap("Canvas/MaskPanel/Pause_Con/Body/Help");
    h().step(0.5);
    EXPECT_NE(dynamic_cast<space_Help*>(DialogManager::CurrentDialog()), nullptr);
    for (int i = 0; i < 4 && DialogManager::CurrentDialog(); ++i) {
        h().input().backKey();
        h().step(0.5);
    }
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_EQ(scene(), "Game_Con_1");
    const int leaves = suye::num;
    int balance = 0;
    traceAnswers(*game, &balance);
    finish = finishDialog();
    ASSERT_NE(finish, nullptr);
    EXPECT_FALSE(finish->levelCflag);
    h().step(4);
    EXPECT_TRUE(finish->AgainText->object().parent()->activeSelf());
    EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM(), 0), last + 1);
    EXPECT_EQ(prefs().getInt(scjinbi::kBalanceKey, 0), balance);
    EXPECT_EQ(suye::num, leaves);
    tapObject(*h().find("Canvas/MaskPanel/Finish_Con/Body/Next"));
    ASSERT_TRUE(h().runUntilScene("Home_Con"));

    // The settings' language picker: English, taken with OK, and the home counts its leaves.
    h().step(0.5);
    h().tap("Canvas/Footer/Setting");
    h().step(0.5);
    h().tap("Canvas/MaskPanel/Setting_Con/Body/Language");
    h().step(0.5);
    auto* picker = dynamic_cast<Changelange*>(DialogManager::CurrentDialog());
    ASSERT_NE(picker, nullptr);
    const engine::Object* english = nullptr;
    const std::function<void(const engine::Object&)> look = [&](const engine::Object& o) {
        if (o.name() == "Row0") english = &o;
        for (const engine::Object* child : o.children()) look(*child);
    };
    look(picker->object());
    ASSERT_NE(english, nullptr);
    tapObject(*english);
    h().step(1.1);
    h().tap(picker->object().path() + "/Body/Close");
    h().step(0.5);
    EXPECT_EQ(ShareClass::languenow, 0);
    EXPECT_EQ(prefs().getInt(Changelange::kLanguageKey, -1), 0);
    EXPECT_EQ(suye::num, suye::leavesFor(prefs().getInt(ShareClass::FinishnumArr[0], 0)));
    EXPECT_EQ(h().errorLines(), "");
}

}  // namespace
