// The Connect coins and offers: overlapping coin flights, the shop's one-hour offer and its
// heights, the purchases of the shop and the mega deal, the free-coins panel's offers and its
// rate reward, the remove-ads offer's levels and the special-offer button's countdown.

#include "connect/offers.h"
#include "connect/space_shangc.h"
#include "connect_screen.h"
#include "engine/io/dates.h"
#include "frame/dialogs/dialog_manager.h"
#include "services/ad.h"
#include "services/new_celue.h"
#include "services/quendle_in_apps_integration.h"
#include "services/space_freepanl.h"
#include "services/spesale.h"

namespace {

using connecttest::ConnectScreen;

// Stored times have whole seconds; the clock is put on a whole second first, so "600 s ago" is
// exactly that.
std::string secondsAgo(ConnectScreen& s, int seconds) {
    engine::DateTime t = s.h().clock().nowLocal();
    t.millisecond = 0;
    s.h().clock().setLocal(t);
    return engine::culture::formatDateTime(
        engine::DateTime::fromSystem(t.toSystem() - std::chrono::seconds(seconds)),
        "yyyy-MM-dd HH:mm:ss");
}

TEST(ConnectOffers, OverlappingCoinFlightsEndOnTheBalance) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    scjinbi& counter = *scjinbi::single.get();
    engine::Object* from = s.h().find("Canvas/Hint");
    scjinbi::jinbinum = 100;
    s.prefs().setInt(scjinbi::kBalanceKey, 100);
    counter.addcoin(25, from, 0);
    EXPECT_EQ(s.balance(), 125) << "the balance is final before any coin arrives";
    s.h().step(0.3);
    counter.addcoin(7, from, 0);
    s.h().step(0.05);
    // A spend while coins fly.
    counter.addcoin(-10);
    s.h().step(2);
    EXPECT_EQ(counter.flying(), 0);
    EXPECT_EQ(counter.jinbitext->text(), std::to_string(s.balance()));
    EXPECT_EQ(s.balance(), 122);

    // A spend beyond the balance leaves none, in either form.
    counter.addcoin(-1000);
    EXPECT_EQ(s.balance(), 0);
    s.prefs().setInt(scjinbi::kBalanceKey, 30);
    counter.addcoin(-50, from, 0);
    EXPECT_EQ(s.balance(), 0);
    EXPECT_EQ(scjinbi::jinbinum, 0);
}

TEST(ConnectOffers, TheShopsOneHourOfferAndItsHeights) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    // The built-in configuration offers it for 3 or 7 days after install.
    s.prefs().setString("installDate", secondsAgo(s, 3600));
    s.prefs().setString(space_shangc::kOfferTimeKey, secondsAgo(s, 600));
    auto* shop = dynamic_cast<space_shangc*>(DialogManager::Show(space_shangc::kName));
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->special->activeSelf());
    EXPECT_EQ(shop->timeText->text(), "0:50:00");
    EXPECT_FLOAT_EQ(shop->sc->sizeDelta().y, 1680);
    EXPECT_EQ(NewCelue::specialOfferTimeLimitation(), "1");
    s.h().step(3001);
    EXPECT_FALSE(shop->special->activeSelf());
    EXPECT_EQ(shop->sc->sizeDelta(), (engine::Vec2{960, 1370}));
    shop->OnCloseBtnClick();
    s.h().step(1);
    if (DialogManager::CurrentDialog()) DialogManager::CloseCurrent();
    s.h().step(1);

    // Ineligible in the Ocean theme: no special pack, 1280 high.
    s.prefs().setString("installDate", secondsAgo(s, 30 * 86400));
    shop = dynamic_cast<space_shangc*>(DialogManager::Show(space_shangc::kName));
    s.h().frame();
    EXPECT_FALSE(shop->special->activeSelf());
    EXPECT_FLOAT_EQ(shop->sc->sizeDelta().y, 1280);
}

TEST(ConnectOffers, TheShopAndTheMegaDealBuyTheirProducts) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    s.w.device->store().setOutcome(engine::PurchaseOutcome::Success);
    struct Case {
        const char* dialog;
        int pack;
        int credit;
        bool deal;
    };
    for (const Case& c :
         {Case{space_shangc::kName, 3, 1375, false}, Case{space_shangc::kName, 0, 1000, false},
          Case{"Connect/Sales_Con", -1, 1000, true}}) {
        SCOPED_TRACE(c.dialog);
        const int before = s.balance();
        Dialog* dialog = DialogManager::Show(c.dialog);
        s.h().step(0.5);
        if (c.deal)
            dynamic_cast<Spesale&>(*dialog).buy();
        else
            dynamic_cast<space_shangc&>(*dialog).buyAction(c.pack);
        EXPECT_EQ(Spesale::speflag, c.deal);
        s.h().step(1);
        EXPECT_EQ(s.balance(), before + c.credit);
        if (DialogManager::CurrentDialog()) DialogManager::CloseCurrent();
        s.h().step(1);
    }
}

TEST(ConnectOffers, TheFreeCoinsPanelOffersAndItsRateReward) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    space_Freepanl* original = s.w.world().findObjectOfType<space_Freepanl>(true);
    ASSERT_NE(original, nullptr);
    auto open = [&] {
        ShareClass::zhepanl->setActive(true);
        original->freeAction();
        s.h().step(0.4);
    };
    auto close = [&] {
        if (space_Freepanl* shown = space_Freepanl::spce_free.get()) shown->backbtn();
        s.h().step(0.5);
    };
    // Before 60 finished levels it only lifts the mask.
    s.prefs().setInt(ShareClass::FINISHNUM(), 59);
    open();
    EXPECT_FALSE(ShareClass::zhepanl->activeSelf());
    EXPECT_EQ(space_Freepanl::spce_free.get(), nullptr);

    s.prefs().setInt(ShareClass::FINISHNUM(), 60);
    ASSERT_TRUE(AD::ad->isRewardAdLoaded());
    open();
    ASSERT_NE(space_Freepanl::spce_free.get(), nullptr);
    EXPECT_EQ(original->offered, "all");
    EXPECT_EQ(engine::RectTransform::of(space_Freepanl::spce_free->object()).sizeDelta(),
              (engine::Vec2{900, 810}));
    EXPECT_EQ(s.prefs().getInt(space_Freepanl::kRateOffersKey, 0), 1);
    close();
    EXPECT_FALSE(ShareClass::zhepanl->activeSelf());
    for (int i = 0; i < 3; ++i) {
        open();
        close();
    }
    // The fifth opening, after four rate offers, offers only the video.
    open();
    EXPECT_EQ(original->offered, "jili");
    EXPECT_EQ(engine::RectTransform::of(space_Freepanl::spce_free->object()).sizeDelta().y, 610);
    close();

    // The rate reward is paid when the rating opened, and not when it could not.
    s.prefs().deleteKey(space_Freepanl::kRateOffersKey);
    open();
    const int before = s.balance();
    space_Freepanl::spce_free->ratebtn();
    s.h().step(0.5);
    EXPECT_EQ(s.balance(), before + space_Freepanl::kRateReward);
    s.prefs().deleteKey(space_Freepanl::kRatedKey);
    s.prefs().deleteKey(space_Freepanl::kRateOffersKey);
    open();
    s.w.h.unlinkPhone();  // no phone: the rating cannot open
    space_Freepanl::spce_free->ratebtn();
    s.h().step(0.5);
    EXPECT_EQ(s.balance(), before + space_Freepanl::kRateReward);
}

TEST(ConnectOffers, TheRemoveAdsOfferShowsOncePerListedLevel) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    std::vector<int>& levels = NewCelue::single->config.Strategies.RemoveADS_Level;
    levels = {10};
    s.prefs().setInt(removeADReview::kReviewKey, 5);
    ShareClass::guan = 9;
    removeADReview::isReview();
    s.h().step(0.7);
    EXPECT_NE(dynamic_cast<removeADReview*>(DialogManager::CurrentDialog()), nullptr);
    EXPECT_EQ(s.prefs().getInt(removeADReview::kReviewKey, 0), 9);
    DialogManager::CloseCurrent();
    s.h().step(0.5);
    removeADReview::isReview();
    s.h().step(0.7);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    // An empty list from the server switches the offer off.
    levels.clear();
    s.prefs().setInt(removeADReview::kReviewKey, 0);
    removeADReview::isReview();
    s.h().step(0.7);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    ShareClass::guan = 40;
}

TEST(ConnectOffers, TheSpecialOfferButtonCountsDownItsHour) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    Special* button = s.w.world().findObjectOfType<Special>(true);
    ASSERT_NE(button, nullptr);
    s.prefs().setString("installDate", secondsAgo(s, 3600));
    s.prefs().setString(space_shangc::kOfferTimeKey, secondsAgo(s, 0));
    button->isSpecial();
    ASSERT_TRUE(button->object().activeSelf());
    EXPECT_EQ(button->timeText->text(), "00:00");
    s.h().step(1.01);
    EXPECT_EQ(button->timeText->text(), "59:59");
    // A low balance makes it check again.
    s.prefs().setString("installDate", secondsAgo(s, 30 * 86400));
    scjinbi::single->addcoin(-(s.balance() - 119));
    EXPECT_FALSE(button->object().activeSelf());
}

}  // namespace

namespace {

void tapOn(ConnectScreen& s, const engine::Object& o) {
    s.h().tapAt(s.w.ui->screenPointOf(o));
    s.h().frame();
}

bool sent(ConnectScreen& s, const std::string& event) {
    for (const std::string& e : s.w.h.events())
        if (e.rfind("logEvent " + event, 0) == 0) return true;
    return false;
}

// The shop's and the mega deal's second way in: each shows over the mask at 0.8 without
// becoming the current dialog, and its close button leaves no mask behind.
TEST(ConnectOffers, TheShopAndTheMegaDealOpenOutsideThePoolAndCloseAsAnyDialog) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    struct Case {
        const char* name;
        std::function<void(Dialog&)> open;
        const char* event;
    };
    const Case cases[] = {
        {space_shangc::kName, [](Dialog& d) { dynamic_cast<space_shangc&>(d).shangcbtn(); },
         nullptr},
        {"Connect/Sales_Con", [](Dialog& d) { dynamic_cast<Spesale&>(d).open(); },
         "[special]spaceGame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made and closed once, as the pool keeps it; the shop may offer the free coins then.
        ASSERT_NE(DialogManager::Show(c.name), nullptr);
        s.h().step(0.5);
        while (DialogManager::CloseCurrent()) s.h().step(0.5);
        Dialog* dialog = DialogManager::GetDialog(c.name);
        ASSERT_FALSE(dialog->object().activeSelf());
        ASSERT_FALSE(DialogManager::MaskGo()->activeSelf());

        c.open(*dialog);
        s.h().step(0.4);
        EXPECT_TRUE(dialog->object().activeInHierarchy());
        EXPECT_TRUE(DialogManager::MaskGo()->activeSelf());
        EXPECT_NEAR(dialog->object().localScale().x, space_shangc::kPopScale, 1e-4);
        EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
        if (c.event) {
            EXPECT_TRUE(sent(s, c.event));
        }

        engine::Object* close = dialog->object().findDescendant("Close");
        ASSERT_NE(close, nullptr);
        tapOn(s, *close);
        s.h().step(0.6);
        EXPECT_FALSE(dialog->object().activeSelf());
        // The shop offers the free-coins video after it when one is loaded; nothing else stays.
        const Dialog* current = DialogManager::CurrentDialog();
        EXPECT_TRUE(current == nullptr || dynamic_cast<const EncourageBtnControl*>(current));
        EXPECT_EQ(DialogManager::MaskGo()->activeSelf(), current != nullptr);
        while (DialogManager::CloseCurrent()) s.h().step(0.5);
    }
}

// The free-coins dialog's panel is the dialog itself: hiding it closes the dialog, and showing it
// again makes it current with its mask.
TEST(ConnectOffers, TheFreeCoinsPanelOpensAndClosesAsItsDialog) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    tapOn(s, *s.h().find("Canvas/FreeCoins"));
    s.h().step(0.5);
    auto* dialog = dynamic_cast<EncourageBtnControl*>(DialogManager::CurrentDialog());
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->freeCoinsPl.get(), &dialog->object());

    tapOn(s, *dialog->object().findDescendant("Close"));
    s.h().step(0.6);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_FALSE(dialog->object().activeSelf());
    EXPECT_FALSE(DialogManager::MaskGo()->activeSelf());
    dialog->closeEncouragePl();  // already hidden: nothing happens
    EXPECT_FALSE(DialogManager::MaskGo()->activeSelf());

    dialog->showEncouragePl();
    s.h().step(0.5);
    EXPECT_EQ(DialogManager::CurrentDialog(), dialog);
    EXPECT_TRUE(DialogManager::MaskGo()->activeSelf());
    EXPECT_NEAR(dialog->object().localScale().x, DialogManager::ratio, 1e-4);
    // The back key now closes what the player sees.
    s.h().input().backKey();
    s.h().step(0.6);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_FALSE(dialog->object().activeSelf());
}

}  // namespace
