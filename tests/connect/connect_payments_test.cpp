// What a Connect hint costs in each state, and the dialogs of the level screen closing through
// the framework, so none is left current behind the screen.

#include <algorithm>
#include <functional>

#include "connect/finish.h"
#include "connect/hintyd.h"
#include "connect/offers.h"
#include "connect/space_shangc.h"
#include "connect_screen.h"
#include "frame/dialogs/dialog_manager.h"
#include "services/new_celue.h"
#include "services/spesale.h"

namespace {

using connecttest::ConnectScreen;

void setBalance(ConnectScreen& s, int coins) {
    s.prefs().setInt(scjinbi::kBalanceKey, coins);
    scjinbi::jinbinum = coins;
}

TEST(ConnectPayments, HintPaymentTable) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(30));
    const int price = NewCelue::HintPrice();
    struct Case {
        int balance;
        bool tutorial;
        bool tileLeft;
        int after;
        bool shopOpens;
    };
    const Case cases[] = {
        {500, false, true, 500 - price, false},    {500, true, true, 500, false},
        {price - 1, false, true, price - 1, true}, {price - 1, true, true, price - 1, false},
        {500, false, false, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " " << c.tutorial << " " << c.tileLeft);
        space_GameControl& game = s.game();
        game.hintPosition = {0, 0};
        for (auto& row : game.valuearr)
            for (auto& tile : row) tile->setValue("", c.tileLeft ? 0 : 1);
        setBalance(s, c.balance);
        if (c.tutorial) hintyd::startYd();
        s.h().step(0.4);
        game.hintbtn();
        s.h().step(0.8);
        EXPECT_EQ(s.balance(), c.after);
        EXPECT_EQ(dynamic_cast<space_shangc*>(DialogManager::CurrentDialog()) != nullptr,
                  c.shopOpens);
        if (c.tutorial) {
            EXPECT_EQ(dynamic_cast<hintyd*>(DialogManager::CurrentDialog()), nullptr);
        }
        // A paid letter is saved with its payment.
        if (c.tileLeft && !c.shopOpens) {
            EXPECT_NE(s.prefs().getString(ShareClass::FinishWord()).find(';'), std::string::npos);
        }
        DialogManager::CloseCurrent();
        s.h().step(0.5);
    }
}

// The letter also survives the screen going, whose tiles may be destroyed before its controller.
TEST(ConnectPayments, AHintsPaymentAndItsLetterAreOnDiskTogether) {
    ConnectScreen s;
    const int level = 30;
    ASSERT_TRUE(s.open(level));
    setBalance(s, 500);
    s.game().hintbtn();
    // No frame passes: what the process leaves on disk at this moment is what a kill leaves.
    s.w.restart();
    EXPECT_EQ(s.prefs().getInt(scjinbi::kBalanceKey, 0), 500 - NewCelue::HintPrice());
    const std::string record = s.prefs().getString(ShareClass::FinishWord());
    EXPECT_NE(record.find_first_not_of(";,"), std::string::npos) << record;
}

// The special word's reward is on disk as soon as the word is judged, with the level that stops a
// second payment: the found word is saved too and cannot be traced again.
TEST(ConnectPayments, TheSpecialWordsRewardIsOnDiskWhenTheWordIsJudged) {
    ConnectScreen s;
    const int level = connecttest::levelWithSpecialAndBonus(20);
    ASSERT_GE(level, 0);
    ASSERT_TRUE(s.open(level));
    space_GameControl& game = s.game();
    ASSERT_GE(game.spWnum, 0);
    setBalance(s, 100);
    const std::string special = game.vstr[static_cast<std::size_t>(game.spWnum)];
    const std::string offered = *ReadPuzzle_Con::sW;
    ASSERT_TRUE(s.trace(special));
    // The tiles are still filling: what the process leaves on disk now is what a kill leaves.
    ASSERT_LT(game.vfnum, static_cast<int>(game.vstrF.size()));
    s.w.restart();
    const bool latin =
        std::any_of(offered.begin(), offered.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    const int letters = static_cast<int>(engine::culture::toCodePoints(special).size());
    EXPECT_EQ(s.prefs().getInt(scjinbi::kBalanceKey, 0),
              100 + NewCelue::SpecialWordReward() * (latin ? 1 : letters));
    EXPECT_EQ(s.prefs().getInt(space_GameControl::kSpecialLevelKey, -1), level);
}

TEST(ConnectPayments, EveryOwnCloseLeavesNoCurrentDialog) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(30));
    struct Case {
        const char* name;
        std::function<void(Dialog&)> close;
    };
    const Case cases[] = {
        {space_shangc::kName, [](Dialog& d) { dynamic_cast<space_shangc&>(d).OnCloseBtnClick(); }},
        {space_shangc::kName, [](Dialog& d) { dynamic_cast<space_shangc&>(d).buyAction(2); }},
        {"Connect/Sales_Con", [](Dialog& d) { dynamic_cast<Spesale&>(d).OnCloseBtnClick(); }},
        {"Connect/Sales_Con", [](Dialog& d) { dynamic_cast<Spesale&>(d).buy(); }},
        {removeADReview::kName, [](Dialog& d) { dynamic_cast<removeADReview&>(d).guanbtn(); }},
        {"Connect/FreeCoins_Con",
         [](Dialog& d) { dynamic_cast<EncourageBtnControl&>(d).closeEncouragePl(); }},
    };
    // The shop offers the video when it closes; no video is loaded here, so nothing follows.
    s.w.device->ads().setFill(engine::AdvertKind::Rewarded, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog* dialog = DialogManager::Show(c.name);
        ASSERT_NE(dialog, nullptr);
        s.h().step(0.5);
        c.close(*dialog);
        s.h().step(0.8);
        const Dialog* current = DialogManager::CurrentDialog();
        EXPECT_TRUE(current == nullptr || dynamic_cast<const EncourageBtnControl*>(current))
            << current->object().name();
        if (current) DialogManager::CloseCurrent();
        s.h().step(0.5);
        EXPECT_FALSE(DialogManager::MaskGo()->activeSelf());
    }
}

TEST(ConnectPayments, TheClockGoingBackEndsTheShopsOfferThroughTheFramework) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(30));
    s.prefs().setString(space_shangc::kOfferTimeKey, connect::nowText());
    s.h().step(2);
    ASSERT_NE(DialogManager::Show(space_shangc::kName), nullptr);
    s.h().step(1.5);
    // An hour into the future from the clock's point of view: the clock went back.
    s.prefs().setString(space_shangc::kOfferTimeKey, "2030-01-01 00:00:00");
    s.h().step(2);
    EXPECT_EQ(dynamic_cast<space_shangc*>(DialogManager::CurrentDialog()), nullptr);
    // No dimmed, blocked screen: the mask is up only for the free-coins offer that may follow.
    EXPECT_EQ(DialogManager::MaskGo()->activeSelf(), DialogManager::CurrentDialog() != nullptr);
}

}  // namespace
