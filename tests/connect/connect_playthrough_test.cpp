// A Connect level played by a finger to its last answer: a wrong word and the hint button's
// shake, a paid hint, the special word and a bonus word, a shop purchase through the store
// stand-in and the free-coins video; then the next level builds on the same screen.

#include <algorithm>

#include "connect/epanl.h"
#include "connect/finish.h"
#include "connect/hint_button.h"
#include "connect/offers.h"
#include "connect/xs_text.h"
#include "connect_screen.h"
#include "frame/dialogs/dialog_manager.h"
#include "services/new_celue.h"
#include "services/space_freepanl.h"

namespace {

using connecttest::ConnectScreen;

void tap(ConnectScreen& s, const char* path) {
    engine::Object* o = s.h().find(path);
    ASSERT_NE(o, nullptr) << path;
    s.h().tapAt(s.w.ui->screenPointOf(*o));
    s.h().frame();
}

TEST(ConnectPlaythrough, ALevelIsPlayedToItsLastAnswerAndTheNextBuildsInPlace) {
    ConnectScreen s;
    const int level = connecttest::levelWithSpecialAndBonus(20);
    ASSERT_GE(level, 0);
    s.prefs().setInt(ShareClass::FINISHNUM(), level);
    s.prefs().setInt(space_GameControl::kHintTutorialKey, 1);
    ASSERT_TRUE(s.open(level));
    space_GameControl& game = s.game();
    const std::vector<std::string> answers = game.vstr;
    ASSERT_GE(game.spWnum, 0);
    const std::string special = answers[static_cast<std::size_t>(game.spWnum)];
    std::string bonus;
    for (const std::string& word : game.ep->Ew)
        if (bonus.empty() && std::find(answers.begin(), answers.end(), word) == answers.end())
            bonus = word;
    ASSERT_FALSE(bonus.empty());

    // Five wrong words: each shakes the display; the fifth shakes the hint button.
    const std::string wrong = answers.front().substr(0, 1) + answers.front().substr(0, 1);
    hintBtnshake::cuowunum = 0;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(s.trace(answers.front().substr(0, 2)));
        s.h().step(0.5);
    }
    EXPECT_EQ(hintBtnshake::cuowunum, 4);
    ASSERT_TRUE(s.trace(answers.front().substr(0, 2)));
    s.h().frame();
    EXPECT_EQ(hintBtnshake::cuowunum, 0) << "the fifth error shakes the button, which resets it";
    (void)wrong;

    // A paid hint reveals the first letter of the first answer and costs its price.
    s.prefs().setInt(scjinbi::kBalanceKey, 500);
    scjinbi::jinbinum = 500;
    tap(s, "Canvas/Hint");
    EXPECT_EQ(s.balance(), 500 - NewCelue::HintPrice());
    s.h().step(0.6);
    EXPECT_EQ(game.valuearr[0][0]->Vtype, 1);

    // A bonus word: recorded and saved.
    ASSERT_TRUE(s.trace(bonus));
    EXPECT_EQ(Epanl::Ewnum, 1);
    EXPECT_NE(s.prefs().getString(ShareClass::EWKEY()).find(bonus), std::string::npos);

    // The special word pays its reward.
    const int before = s.balance();
    ASSERT_TRUE(s.trace(special));
    s.h().step(2);
    const int reward = NewCelue::SpecialWordReward();
    EXPECT_GE(s.balance() - before, reward);
    EXPECT_EQ(s.prefs().getInt(space_GameControl::kSpecialLevelKey, -1), level);

    // A shop purchase through the store stand-in.
    s.w.device->store().setOutcome(engine::PurchaseOutcome::Success);
    ComponentInterface::Instance()->OnShopBtnClick();
    s.h().step(0.5);
    const int beforeShop = s.balance();
    tap(s, "Canvas/MaskPanel/Shop_Con/Body/Packs/Pack1/Buy");
    s.h().step(1);
    EXPECT_EQ(s.balance(), beforeShop + 250);
    s.h().step(0.5);
    if (DialogManager::CurrentDialog()) DialogManager::CloseCurrent();
    s.h().step(0.5);

    // The free-coins video pays the video reward.
    const int beforeVideo = s.balance();
    ComponentInterface::Instance()->OnRewardBtnClick();
    s.h().step(0.5);
    ASSERT_NE(dynamic_cast<EncourageBtnControl*>(DialogManager::CurrentDialog()), nullptr);
    dynamic_cast<EncourageBtnControl*>(DialogManager::CurrentDialog())->WatchEncourageVedio();
    s.h().step(40);
    EXPECT_EQ(s.balance(), beforeVideo + ShareClass::EncourageVedioReward);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);

    // The rest of the answers, to the win.
    for (const std::string& answer : answers) {
        if (std::find(game.vstrF.begin(), game.vstrF.end(), answer) != game.vstrF.end()) continue;
        ASSERT_TRUE(s.trace(answer)) << answer;
        s.h().step(0.2);
    }
    s.h().step(4);
    ASSERT_NE(dynamic_cast<Finish*>(DialogManager::CurrentDialog()), nullptr);
    EXPECT_EQ(s.prefs().getInt(ShareClass::NOWL(), 0), level + 1);
    EXPECT_FALSE(s.prefs().hasKey(ShareClass::FinishWord()));

    // Next: the same screen builds the next level.
    const space_GameControl* same = &game;
    dynamic_cast<Finish*>(DialogManager::CurrentDialog())->Next();
    s.h().step(1.5);
    EXPECT_EQ(space_GameControl::Instance.get(), same);
    EXPECT_EQ(ShareClass::guan, level + 1);
    EXPECT_TRUE(game.vstrF.empty());
    EXPECT_FALSE(game.keylist.empty());
    EXPECT_EQ(s.prefs().getInt(ShareClass::FINISHNUM(), 0), level + 1);
    EXPECT_EQ(game.title->text(), "Level " + std::to_string(level + 2));
}

}  // namespace
