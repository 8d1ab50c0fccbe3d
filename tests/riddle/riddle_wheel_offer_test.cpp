// The lottery wheel's sale as a player meets it on level 12 (MUM first, then the lottery word
// ACUMEN empties the board): the wheel gives a sale, Get shows the wheel's own offer on the shared
// sale template, and giving it up or buying resumes the level once, which is then won once.

#include <gtest/gtest.h>

#include "riddle/choujiang.h"
#include "riddle/offsales.h"
#include "riddle_screen.h"
#include "services/jinbi.h"
#include "services/quendle_in_apps_integration.h"
#include "services/sales.h"

namespace {

using riddletest::RiddleScreen;

class RiddleWheelOffer : public ::testing::Test {
protected:
    RiddleWheelOffer() {
        engine::World& w = screen.h.world();
        engine::Object* store = w.createObject("IAP");
        w.dontDestroyOnLoad(store);
        store->addComponent<QuendleInAppsIntegration>();
        for (int i = 0; i < 3; ++i) {
            screen.device->android().uiThread().flush();
            screen.h.frame();
        }
        // The special offer's own deal, which the wheel's offer leaves alone.
        screen.prefs().setInt(Sales::kDealKey, 3);
        screen.prefs().setInt("finishnum", 12);
        screen.prefs().setInt(jinbi::kBalanceKey, 2);
        // After a hint prize the next draw is a sale, whatever is drawn.
        screen.prefs().setInt(choujiang::kStreakKey, 0);
        screen.open(12);
    }
    void tap(engine::Object& o) { screen.h.tapAt(screen.ui->screenPointOf(o)); }

    // Spins the wheel after the last answer and takes the sale.
    Offsales* takeTheSale() {
        screen.traceMumThenAcumen();
        screen.h.step(1.4);
        auto* wheel = dynamic_cast<choujiang*>(DialogManager::CurrentDialog());
        if (!wheel) return nullptr;
        tap(*wheel->clickbtn);
        screen.h.step(5);
        EXPECT_EQ(wheel->num, 0) << "a sale";
        EXPECT_TRUE(wheel->Getbtn->interactable());
        tap(wheel->Getbtn->object());
        screen.h.step(0.5);
        EXPECT_FALSE(wheel->object().activeSelf()) << "the offer closed the wheel";
        EXPECT_TRUE(GameControl::chouflag) << "not resumed yet";
        return dynamic_cast<Offsales*>(DialogManager::CurrentDialog());
    }
    void expectOneWin() {
        screen.h.step(8);
        EXPECT_EQ(screen.prefs().getInt("finishnum", 0), 13);
        EXPECT_EQ(screen.prefs().getInt("fen", 0), 4);
        EXPECT_EQ(screen.control()->guan, 13);
    }

    RiddleScreen screen;
};

TEST_F(RiddleWheelOffer, TheWheelsOwnOfferShowsOnTheSharedTemplateAndGivingUpResumesOnce) {
    Offsales* offer = takeTheSale();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->enabled());
    const Sales* sale = offer->object().getComponent<Sales>();
    ASSERT_NE(sale, nullptr) << "one template carries both";
    EXPECT_FALSE(sale->enabled());
    EXPECT_EQ(QuendleInAppsIntegration::specialstr, "[SpecialOff]choujbuysuccess");
    EXPECT_TRUE(screen.sent("[SpecialOff]chouj"));
    const auto d = static_cast<std::size_t>(offer->num - 1);
    EXPECT_EQ(offer->hint->text(), "x " + std::to_string(Sales::hstr[d]));
    EXPECT_EQ(offer->more->text(), Sales::off[d]);
    EXPECT_EQ(offer->MoneyLast->text().substr(0, 1), "$");
    EXPECT_NE(offer->MoneyNow->text().find("Now Only  $<color=#FFFF33>"), std::string::npos);
    EXPECT_EQ(screen.prefs().getInt(Sales::kDealKey, 0), 3) << "the special offer's deal stays";

    // Give it up with the close button, twice in a row.
    engine::Object* close = offer->object().find("Body/Close");
    tap(*close);
    tap(*close);
    expectOneWin();
    EXPECT_FALSE(offer->enabled()) << "the template is the special offer's again";
    EXPECT_TRUE(sale->enabled());
}

TEST_F(RiddleWheelOffer, BuyingTheOfferCreditsItsHintsAndResumesOnce) {
    Offsales* offer = takeTheSale();
    ASSERT_NE(offer, nullptr);
    const int hints = Sales::hstr[static_cast<std::size_t>(offer->num - 1)];
    tap(*offer->object().find("Body/Buy"));
    EXPECT_TRUE(ShareClass::isSuccessAd);
    EXPECT_EQ(QuendleInAppsIntegration::Appcoin, hints);
    screen.h.step(0.2);
    ASSERT_TRUE(screen.device->store().confirmationOnScreen());
    screen.device->store().answerConfirmation(true);
    screen.h.step(1);
    EXPECT_EQ(screen.prefs().getInt(jinbi::kBalanceKey, 0), 2 + hints);
    expectOneWin();
}

TEST_F(RiddleWheelOffer, TheBackKeyOnTheOfferResumesOnce) {
    Offsales* offer = takeTheSale();
    ASSERT_NE(offer, nullptr);
    screen.h.input().backKey();
    screen.h.frame();
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    expectOneWin();
}

}  // namespace
