// A Connect level played by a finger to its last answer: wrong words and the hint button's shake,
// a paid hint, the special word and a bonus word, a shop purchase through the store stand-in and
// the free-coins video; then the next level builds on the same screen.

#include <algorithm>

#include "connect/epanl.h"
#include "connect/finish.h"
#include "connect/hint_button.h"
#include "connect/offers.h"
#include "connect/space_shangc.h"
#include "connect/tishi.h"
#include "connect/xs_text.h"
#include "connect_screen.h"
#include "engine/ui/rect_transform.h"
#include "frame/dialogs/dialog_manager.h"
#include "services/ad.h"
#include "services/new_celue.h"

namespace {

using connecttest::ConnectScreen;

void tap(ConnectScreen& s, const char* path) {
    engine::Object* o = s.h().find(path);
    ASSERT_NE(o, nullptr) << path;
    s.h().tapAt(s.w.ui->screenPointOf(*o));
    s.h().frame();
}

std::string toast() {
    const tishi* t = tishi::single.get();
    return t && t->object().activeSelf() && t->tex ? t->tex->text() : std::string();
}

bool hasLatin(const std::string& word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Taps the free-coins dialog's Watch and lets the stand-in's video play to its payout.
void watchVideo(ConnectScreen& s) {
    ASSERT_NE(dynamic_cast<EncourageBtnControl*>(DialogManager::CurrentDialog()), nullptr);
    tap(s, "Canvas/MaskPanel/FreeCoins_Con/Body/Watch");
    EXPECT_TRUE(AD::rewardAdIsloading) << "the video asked for is ours";
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    s.h().step(40);
    EXPECT_FALSE(AD::rewardAdIsloading);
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
    s.prefs().setInt(scjinbi::kBalanceKey, 500);
    scjinbi::jinbinum = 500;

    // Wrong words: two letters make no answer here. Each shows the toast and shakes the word
    // display; the fifth in a row shakes the hint button.
    ASSERT_EQ(std::count(game.wordLength.begin(), game.wordLength.end(), 2), 0);
    const std::string wrong = answers.front().substr(0, 2);
    engine::RectTransform& hint = engine::RectTransform::of(*s.h().find("Canvas/Hint"));
    const float rest = hint.anchoredPosition().x;
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(s.trace(wrong));
        EXPECT_EQ(toast(), "Wrong Word Length!");
        if (i < 5) {
            EXPECT_EQ(hintBtnshake::cuowunum, i);
            EXPECT_FLOAT_EQ(hint.anchoredPosition().x, rest);
            s.h().step(0.5);
        }
    }
    s.h().step(0.1);
    EXPECT_EQ(hintBtnshake::cuowunum, 0) << "the shake resets the count";
    EXPECT_LT(hint.anchoredPosition().x, rest - 5) << "the hint button shakes";
    s.h().step(1);
    EXPECT_FLOAT_EQ(hint.anchoredPosition().x, rest);

    // A paid hint reveals the first letter of the first answer and costs its price.
    tap(s, "Canvas/Hint");
    EXPECT_EQ(s.balance(), 500 - NewCelue::HintPrice());
    s.h().step(0.6);
    EXPECT_EQ(game.valuearr[0][0]->Vtype, 1);
    EXPECT_EQ(game.valuearr[0][0]->text->text(), answers[0].substr(0, 1));

    // A bonus word: recorded and saved; a second time it is a duplicate.
    ASSERT_TRUE(s.trace(bonus));
    EXPECT_EQ(toast(), "Bonus Word!");
    EXPECT_EQ(Epanl::Ewnum, 1);
    EXPECT_NE(s.prefs().getString(ShareClass::EWKEY()).find(bonus), std::string::npos);
    s.h().step(2);
    ASSERT_TRUE(s.trace(bonus));
    EXPECT_EQ(toast(), "Duplicate Bonus  Word!");
    EXPECT_EQ(Epanl::Ewnum, 1);
    s.h().step(2);

    // The special word pays its reward once, and the coins land on the balance.
    const int before = s.balance();
    ASSERT_TRUE(s.trace(special));
    s.h().step(3);
    const std::string offered = *ReadPuzzle_Con::sW;
    const int length = static_cast<int>(engine::culture::toCodePoints(special).size());
    const int reward = NewCelue::SpecialWordReward() * (hasLatin(offered) ? 1 : length);
    EXPECT_EQ(s.balance(), before + reward);
    EXPECT_EQ(scjinbi::single->jinbitext->text(), std::to_string(s.balance()));
    EXPECT_EQ(s.prefs().getInt(space_GameControl::kSpecialLevelKey, -1), level);

    // A shop purchase through the store stand-in, from the header's shop button.
    s.w.device->store().setOutcome(engine::PurchaseOutcome::Success);
    tap(s, "Canvas/Header/Shop");
    s.h().step(0.5);
    ASSERT_NE(dynamic_cast<space_shangc*>(DialogManager::CurrentDialog()), nullptr);
    const int beforeShop = s.balance();
    tap(s, "Canvas/MaskPanel/Shop_Con/Body/Packs/Pack1/Buy");
    s.h().step(1.5);
    EXPECT_EQ(s.balance(), beforeShop + 250);
    EXPECT_EQ(scjinbi::single->jinbitext->text(), std::to_string(s.balance()));
    // With a video loaded, the shop's close offers the free coins; Later turns it down.
    ASSERT_TRUE(AD::ad->isRewardAdLoaded());
    ASSERT_NE(dynamic_cast<EncourageBtnControl*>(DialogManager::CurrentDialog()), nullptr);
    tap(s, "Canvas/MaskPanel/FreeCoins_Con/Body/Close");
    s.h().step(0.5);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_FALSE(DialogManager::MaskGo()->activeSelf());

    // The free-coins video from its button pays the video reward.
    const int beforeVideo = s.balance();
    const int watched = s.prefs().getInt(EncourageBtnControl::kWatchedKey, 0);
    tap(s, "Canvas/FreeCoins");
    s.h().step(0.5);
    watchVideo(s);
    EXPECT_EQ(s.balance(), beforeVideo + ShareClass::EncourageVedioReward);
    EXPECT_EQ(s.prefs().getInt(EncourageBtnControl::kWatchedKey, 0), watched + 1);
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
    tap(s, "Canvas/MaskPanel/Finish_Con/Body/Next");
    s.h().step(1.5);
    EXPECT_EQ(space_GameControl::Instance.get(), same);
    EXPECT_EQ(ShareClass::guan, level + 1);
    EXPECT_TRUE(game.vstrF.empty());
    EXPECT_FALSE(game.keylist.empty());
    EXPECT_EQ(s.prefs().getInt(ShareClass::FINISHNUM(), 0), level + 1);
    EXPECT_EQ(game.title->text(), "Level " + std::to_string(level + 2));
}

}  // namespace
