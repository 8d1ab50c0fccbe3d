// The panels Riddle and Search share: the free-hints offer and its video request, the daily
// sign-in, the special offer and its sale dialog, the shop's remove-ads row, and the rate prompts.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/device/ad_standin.h"
#include "engine/io/dates.h"
#include "engine/ui/rect_transform.h"
#include "frame/state/app_links.h"
#include "frame/util/rate_panl.h"
#include "panel_fixture.h"
#include "services/dailyreward.h"
#include "services/freepanl.h"
#include "services/more_game.h"
#include "services/new_celue.h"
#include "services/quendle_in_apps_integration.h"
#include "services/rate.h"
#include "services/scjinbi.h"
#include "services/shangcheng.h"
#include "services/stored_dates.h"

namespace {

using paneltest::PanelFixture;

// Reads the stored balance and not a label, so a payment counts only once it is written; a missing
// key reads as 0.
int hints(PanelFixture& f) {
    return f.prefs().getInt(jinbi::kBalanceKey, 0);
}

// The panel's tag and the offer's word must stand in the same journal line; finding them in two
// different events is not enough.
bool freeHintEvent(PanelFixture& f, const std::string& offered) {
    for (const std::string& e : f.device->journal().flow("analytics", true))
        if (e.find("[Freepanl]") != std::string::npos && e.find(offered) != std::string::npos)
            return true;
    return false;
}

// Runs frames until the stand-in's video has earned its reward, then lets it report.
void watchToTheEnd(PanelFixture& f) {
    // The bound of 1000 frames ends the wait if the reward is never earned. With no advert on
    // screen at the call, the loop stops before running a frame. The advert is left open for the
    // caller to close.
    for (int i = 0; i < 1000; ++i) {
        auto advert = f.device->ads().advertOnScreen();
        if (!advert || advert->rewardEarned) break;
        f.harness.frame();
    }
    f.drain();
}

// --- free hints

TEST(FreeHints, TheVideoIsOfferedOnlyWhileOneIsLoadedAndNoRequestIsInFlight) {
    struct Case {
        bool loaded, inFlight, offered;
    };
    // These are the four combinations of the two conditions; only a loaded video with no request
    // in flight gives an offer.
    for (const Case c : {Case{true, false, true}, Case{true, true, false},
                         Case{false, false, false}, Case{false, true, false}}) {
        PanelFixture f;
        f.device->ads().setFill(engine::AdvertKind::Rewarded, c.loaded);
        f.start();
        // Set after start() and right before the call, so nothing done while starting can change
        // the case.
        AD::rewardAdIsloading = c.inFlight;
        Freepanl::freeAction();
        auto* panel = f.current<Freepanl>();
        EXPECT_EQ(panel != nullptr, c.offered) << c.loaded << c.inFlight;
        // With nothing to offer (the rate offer is not due) the shop's mask goes.
        EXPECT_EQ(f.mask->activeSelf(), c.offered) << c.loaded << c.inFlight;
        if (panel) {
            EXPECT_TRUE(panel->jiliobj->activeSelf());
            EXPECT_FALSE(panel->rateobj->activeSelf());
            EXPECT_TRUE(freeHintEvent(f, "jili"));
        }
    }
}

TEST(FreeHints, TheRateOfferShowsFourTimesToPlayersFarEnoughWhoHaveNotRated) {
    PanelFixture f;
    f.device->ads().setFill(engine::AdvertKind::Rewarded, false);
    f.start();
    // 36 is one short and 37 is enough, which pins the edge. The refusal at 36 must not count as a
    // showing, or the first pass of the loop would read 2.
    f.prefs().setInt(Freepanl::kFinishedKey, 36);
    EXPECT_FALSE(Freepanl::rateOfferDue());
    f.prefs().setInt(Freepanl::kFinishedKey, 37);
    // Asking is what counts: a true answer raises the stored number by one, so four calls use up
    // the four showings although no panel opens. Code that calls this just to look spends a
    // showing.
    for (int shown = 1; shown <= 4; ++shown) {
        EXPECT_TRUE(Freepanl::rateOfferDue()) << shown;
        EXPECT_EQ(f.prefs().getInt(Freepanl::kRateShownKey, 0), shown);
    }
    EXPECT_FALSE(Freepanl::rateOfferDue());

    // The loop has used up the showings, so the count is cleared to make the offer due again. The
    // video still has no fill, which leaves the rate offer alone on the panel.
    f.prefs().deleteKey(Freepanl::kRateShownKey);
    Freepanl::freeAction();
    auto* panel = f.current<Freepanl>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->jiliobj->activeSelf());
    EXPECT_TRUE(panel->rateobj->activeSelf());
    // Alone, the offer stands in the middle.
    EXPECT_EQ(engine::RectTransform::of(*panel->rateobj).anchoredPosition(), panel->midPos);
    EXPECT_TRUE(freeHintEvent(f, "rate"));

    // The player is still far enough and the showings were just started afresh, so the refusal
    // comes from this flag.
    f.prefs().setInt("rted", 1);
    EXPECT_FALSE(Freepanl::rateOfferDue());
}

TEST(FreeHints, WatchingTheVideoPaysOneHintOnceAndClearsTheRequest) {
    PanelFixture f;
    f.start();
    EXPECT_FALSE(AD::rewardAdIsloading) << "a finished load is no request of ours";
    // Starting above zero tells adding from setting: 3 plus one hint must read 4.
    f.prefs().setInt(jinbi::kBalanceKey, 3);
    Freepanl::freeAction();
    Freepanl* panel = f.current<Freepanl>();
    ASSERT_NE(panel, nullptr);
    // The press raises the request flag and fades the button at once, before anything has been
    // watched.
    panel->jili();
    EXPECT_TRUE(AD::rewardAdIsloading);
    EXPECT_EQ(panel->Freebtn->color().a, 0.392f);
    // No second offer of the video while the first is asked for.
    EXPECT_FALSE(Freepanl::videoOfferDue());
    // The reward is earned first and the advert closed after it. The balance is read once the
    // frames have settled and again a second later, so a late second payment would show as 5.
    watchToTheEnd(f);
    f.device->ads().closeAdvert();
    for (int i = 0; i < 4; ++i) f.settle();
    EXPECT_FALSE(AD::rewardAdIsloading);
    EXPECT_EQ(hints(f), 4);
    f.harness.step(1);
    EXPECT_EQ(hints(f), 4);
    // The closed panel is gone: the next offer starts from a fresh one.
    EXPECT_EQ(DialogManager::PoolDic().count(Freepanl::Name()), 0u);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
}

TEST(FreeHints, AVideoClosedEarlyOrNeverShownEndsTheRequest) {
    {
        PanelFixture f;
        AD* ad = f.start();
        // ShowReward is called directly here, without the panel's button, so the test raises the
        // request flag itself.
        AD::rewardAdIsloading = true;
        ad->ShowReward(RewardType::Default);
        // One second is too short to earn the reward, so closing the advert now must clear the
        // flag and leave the balance at 0.
        f.harness.step(1);
        f.device->ads().closeAdvert();
        for (int i = 0; i < 4; ++i) f.settle();
        EXPECT_FALSE(AD::rewardAdIsloading);
        EXPECT_EQ(hints(f), 0);
    }
    {
        PanelFixture f;
        // With no fill there is no advert to close, so the flag has to fall without a closing.
        f.device->ads().setFill(engine::AdvertKind::Rewarded, false);
        AD* ad = f.start();
        AD::rewardAdIsloading = true;
        ad->ShowReward(RewardType::Default);
        for (int i = 0; i < 4; ++i) f.settle();
        EXPECT_FALSE(AD::rewardAdIsloading);
    }
}

// --- daily sign-in

TEST(DailySignIn, TheDayAdvancesOnConsecutiveDaysAndStartsAgainOtherwise) {
    struct Case {
        const char* what;
        std::optional<int> daysAgo;  // none: nothing stored
        int stored;
        bool shown;
        int day;
    };
    // Days are stored from 0, so 3 becomes 4 on the next day, and 6, the seventh day, wraps to 0.
    // A gap of two days or of minus one starts again at 0. On the same day the number stays and no
    // panel opens.
    const Case cases[] = {
        {"first run", std::nullopt, 0, true, 0},
        {"same day", 0, 3, false, 3},
        {"next day", 1, 3, true, 4},
        {"after day 7", 1, 6, true, 0},
        {"a missed day", 2, 3, true, 0},
        {"clock set back", -1, 3, true, 0},
    };
    for (const Case& c : cases) {
        PanelFixture f;
        // The sign is turned to go back in time: 2 days ago adds -2 days, while -1, the clock set
        // back, stores tomorrow's date.
        if (c.daysAgo)
            f.prefs().setString(Dailyreward::kDateKey,
                                engine::culture::shortDate(f.now().addDays(-*c.daysAgo)));
        f.prefs().setInt(Dailyreward::kDayKey, c.stored);
        Dailyreward::rewardf();
        EXPECT_EQ(f.current<Dailyreward>() != nullptr, c.shown) << c.what;
        EXPECT_EQ(f.prefs().getInt(Dailyreward::kDayKey, -1), c.day) << c.what;
        // A date from the future is replaced by today's as well, so the sequence goes on from
        // today.
        EXPECT_EQ(f.prefs().getString(Dailyreward::kDateKey), engine::culture::shortDate(f.now()))
            << c.what;
    }
}

TEST(DailySignIn, AnUnreadableDateCountsAsNoneAndASecondCheckThatDayShowsNothing) {
    PanelFixture f;
    // The stored day 4 would survive a same-day check and become 5 on the next day; ending at 0
    // shows that the bad date was treated like a first run.
    f.prefs().setString(Dailyreward::kDateKey, "someday");
    f.prefs().setInt(Dailyreward::kDayKey, 4);
    Dailyreward::rewardf();
    EXPECT_NE(f.current<Dailyreward>(), nullptr);
    EXPECT_EQ(f.prefs().getInt(Dailyreward::kDayKey, -1), 0);
    DialogManager::CloseCurrent();
    // Gives the closed dialog time to go, so that one found after the second check would be a new
    // one.
    f.harness.step(0.5);
    Dailyreward::rewardf();
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
}

TEST(DailySignIn, SigningOnTheSeventhDayPaysSevenHintsAndClosesASecondLater) {
    PanelFixture f;
    f.prefs().setString(Dailyreward::kDateKey, engine::culture::shortDate(f.now().addDays(-1)));
    // Day 5 with yesterday's date advances to 6, the index of the seventh day. The marks 0 to 5
    // are then on already, and mark 6 comes on only with sign(). The payment is the index plus
    // one: 2 + 7 = 9.
    f.prefs().setInt(Dailyreward::kDayKey, 5);
    f.prefs().setInt(jinbi::kBalanceKey, 2);
    Dailyreward::rewardf();
    auto* daily = f.current<Dailyreward>();
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(Dailyreward::n, 6);
    for (int j = 0; j < 6; ++j) EXPECT_TRUE(daily->ze[static_cast<std::size_t>(j)]->activeSelf());
    EXPECT_FALSE(daily->ze[6]->activeSelf());
    EXPECT_EQ(daily->ctext[6]->text(), "x 7");
    daily->sign();
    EXPECT_EQ(hints(f), 9);
    EXPECT_FALSE(daily->signbtn->interactable());
    EXPECT_TRUE(daily->ze[6]->activeSelf());
    // The two steps fall on either side of the one-second delay, at 0.9 and 1.4 seconds. The
    // balance is read again at the end because closing must not pay a second time.
    f.harness.step(0.9);
    EXPECT_EQ(DialogManager::CurrentDialog(), daily);
    f.harness.step(0.5);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_EQ(hints(f), 9);
}

// --- special offer and sale

TEST(SpecialOffer, AnOfferRunsTenMinutesAndTheNextStartsTwoCalendarDaysLater) {
    struct Case {
        const char* what;
        engine::DateTime start, now;
        bool runs, newDeal;
    };
    // Two minutes before midnight, so the ten minutes cross a date change. At 00:05 seven minutes
    // have passed and 03:00 is left; at 00:09 eleven have passed and the offer is over. The next
    // offer goes by calendar date and not by 48 hours: 00:01 on the 3rd is only 24 hours and 3
    // minutes after the start.
    const engine::DateTime late{2026, 1, 1, 23, 58, 0};
    const Case cases[] = {
        {"next day, 7 minutes in", late, {2026, 1, 2, 0, 5, 0}, true, false},
        {"next day, 11 minutes in", late, {2026, 1, 2, 0, 9, 0}, false, false},
        {"two days later", late, {2026, 1, 3, 0, 1, 0}, true, true},
    };
    for (const Case& c : cases) {
        PanelFixture f;
        f.prefs().setString(SpecialPanl::kDateKey, engine::culture::shortDate(c.start));
        f.prefs().setString(SpecialPanl::kTimeKey, services::momentText(c.start));
        f.prefs().setInt(Sales::kDealKey, 9);  // no deal: a new offer overwrites it
        // The clock is moved before the button is made, so the button's first frame already sees
        // the case's time.
        f.harness.clock().setLocal(c.now);
        engine::Object* button = f.harness.world().instantiate(
            services::scenes::specialPanlPath(false, Theme::Ocean), f.canvas);
        f.harness.frame();
        EXPECT_EQ(button->activeSelf(), c.runs) << c.what;
        const int deal = f.prefs().getInt(Sales::kDealKey, 0);
        EXPECT_EQ(deal >= 1 && deal <= 4, c.newDeal) << c.what;
        if (c.runs && !c.newDeal) {
            EXPECT_EQ(button->getComponent<SpecialPanl>()->timeText->text(), "03:00") << c.what;
        }
    }
}

TEST(SpecialOffer, AnUnreadableStartCountsAsNoOfferAndANewOneStarts) {
    PanelFixture f;
    f.prefs().setString(SpecialPanl::kDateKey, engine::culture::shortDate(f.now()));
    // The date is today's and readable, so the broken time alone must void the offer. The new one
    // starts from now and has its full ten minutes.
    f.prefs().setString(SpecialPanl::kTimeKey, "soon");
    engine::Object* button = f.harness.world().instantiate(
        services::scenes::specialPanlPath(false, Theme::Ocean), f.canvas);
    f.harness.frame();
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(f.prefs().getString(SpecialPanl::kTimeKey), services::momentText(f.now()));
    EXPECT_EQ(button->getComponent<SpecialPanl>()->timeText->text(), "10:00");
}

TEST(SpecialOffer, TheCountdownShowsWhatIsLeftAndTheButtonGoesAtTheEnd) {
    PanelFixture f;
    engine::Object* button = f.harness.world().instantiate(
        services::scenes::specialPanlPath(true, Theme::Space), f.canvas);
    f.harness.frame();
    auto* offer = button->getComponent<SpecialPanl>();
    EXPECT_EQ(offer->timeText->text(), "10:00");
    // 600 - 55 leaves 545 seconds, which is 9 minutes and 5 seconds, with both parts padded to two
    // digits.
    f.harness.step(55);
    EXPECT_EQ(offer->timeText->text(), "09:05");
    // Shows only that the image is being scaled; the exact size depends on the moment of the
    // frame.
    EXPECT_NE(engine::RectTransform::of(*offer->Imagetran).object().localScale().x, 1.f);
    // Besides opening the sale, the press sets a process-wide flag and the event text that goes
    // with this offer.
    offer->Salesbtn();
    EXPECT_TRUE(SpecialPanl::Spflag);
    EXPECT_EQ(QuendleInAppsIntegration::specialstr, "[SpecialOff]specialbuysuccess");
    EXPECT_NE(f.current<Sales>(), nullptr);
    // That makes 655 seconds in all, past the 600 of the offer, although the sale was opened in
    // between.
    f.harness.step(600);
    EXPECT_FALSE(button->activeSelf());
}

TEST(SaleDialog, WithNoStoredDealItDrawsOneAndShowsItsPrices) {
    for (Theme theme : {Theme::Ocean, Theme::Space}) {
        PanelFixture f(false, theme);
        auto* sale = dynamic_cast<Sales*>(DialogManager::Show(Sales::Name()));
        ASSERT_NE(sale, nullptr);
        f.harness.frame();
        // The test does not choose the deal drawn, so it checks the range and that the same number
        // was stored.
        ASSERT_GE(Sales::num, 1);
        ASSERT_LE(Sales::num, 4);
        EXPECT_EQ(f.prefs().getInt(Sales::kDealKey, 0), Sales::num);
        // Deal 2 is now forced in both the static and the stored number. The dialog is destroyed
        // so that the next Show makes a new one with the texts of deal 2, instead of bringing back
        // the one filled for the draw.
        Sales::num = 2;
        f.prefs().setInt(Sales::kDealKey, 2);
        DialogManager::Destroy(Sales::Name());
        sale = dynamic_cast<Sales*>(DialogManager::Show(Sales::Name()));
        f.harness.frame();
        EXPECT_EQ(sale->more->text(), "20%");
        EXPECT_EQ(sale->hints->text(), "x 125");
        EXPECT_EQ(sale->Moneylast->text(), "$9.99");
        // The Space text carries its own colour tag and currency sign, the Ocean text only the
        // number, so the themes need separate strings.
        EXPECT_EQ(sale->Moneynow->text(),
                  theme == Theme::Ocean ? "7.99 !!" : "Now Only  $<color=#FFFF33>7.99</color> !!");
        // Buying leaves the deal's 125 hints in Appcoin, the same number the label shows.
        sale->buy();
        EXPECT_EQ(QuendleInAppsIntegration::Appcoin, 125);
        EXPECT_TRUE(ShareClass::isSuccessAd);
    }
}

TEST(SaleDialog, TheFirstDealReadsLowerInIndia) {
    PanelFixture f(true);
    // Region and deal are set before Show, so the dialog's texts are filled from them.
    f.games.india = true;
    Sales::num = 1;
    auto* sale = dynamic_cast<Sales*>(DialogManager::Show(Sales::Name()));
    ASSERT_NE(sale, nullptr);
    f.harness.frame();
    EXPECT_EQ(Sales::Name(), "Search/Sales_Sea");
    EXPECT_EQ(sale->Moneynow->text(), "1.99 !!");
    EXPECT_EQ(sale->Moneylast->text(), "$2.99");
}

// --- shop

TEST(Shop, TheRemoveAdsRowGoesOnceAdvertsAreOff) {
    for (int state : {1, 2}) {
        PanelFixture f;
        // State 2 must hide the row and shrink the body to the size without it; state 1 must keep
        // the row and have some other size.
        f.setRemoveAds(state);
        auto* shop = dynamic_cast<Shangcheng*>(DialogManager::Show(Shangcheng::Name()));
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->Adobject->activeSelf(), state != 2);
        EXPECT_EQ(shop->body->sizeDelta() == Shangcheng::kSizeWithoutAdRow, state == 2);
    }
}

// --- rate prompts

TEST(RatePrompts, RiddleAsksAtLevels15And25AndOffersHintsAt35) {
    struct Case {
        int level;
        bool shown, plain;
    };
    // 14 and 36 lie right beside prompting levels and show nothing, so the level has to match
    // exactly and not just pass a bound. Level 35 gives the reward text without the suggestions
    // button.
    for (const Case c : {Case{14, false, false}, Case{15, true, true}, Case{25, true, true},
                         Case{35, true, false}, Case{36, false, false}}) {
        PanelFixture f;
        RtUtil::level = c.level;
        RtUtil::popupDialog();
        auto* panel = f.current<RatePanl>();
        ASSERT_EQ(panel != nullptr, c.shown) << c.level;
        if (!panel) continue;
        EXPECT_EQ(panel->normalflag, c.plain);
        EXPECT_EQ(panel->suggestions->activeSelf(), c.plain);
        EXPECT_EQ(panel->Content->text(),
                  c.plain ? RtUtil::kRiddleRate : RtUtil::kRiddleRateReward);
        EXPECT_TRUE(ShareClass::Pause);
    }
}

TEST(RatePrompts, SearchAsksOncePerWinCountAndTheRewardPromptPaysFiveHintsOnce) {
    PanelFixture f(true);
    // Five wins bring the plain prompt and 15 the one with the reward, told apart by normalflag.
    f.games.searchWins = 5;
    RtUtil::popupDialog();
    auto* panel = f.current<RatePanl>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->normalflag);
    DialogManager::CloseCurrent();
    f.harness.step(0.5);
    RtUtil::popupDialog();  // the same win count again
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);

    f.games.searchWins = 15;
    RtUtil::popupDialog();
    panel = f.current<RatePanl>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->normalflag);
    // One press pays the hints, marks the player as rated and opens a single store page.
    panel->nice();
    EXPECT_EQ(hints(f), RtUtil::kRateReward);
    EXPECT_EQ(f.prefs().getInt("rted", 0), 1);
    ASSERT_EQ(f.opened().size(), 1u);
    EXPECT_NE(f.opened()[0].find("details?id="), std::string::npos);
    f.harness.step(0.5);

    // Rated: no prompt and no rate offer any more.
    f.games.searchWins = 10;
    // 10 wins have not been used in this test, so the once-per-count rule cannot be what keeps the
    // prompt away.
    RtUtil::popupDialog();
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_EQ(hints(f), RtUtil::kRateReward);
}

TEST(RatePrompts, RatingFromThePlainPromptPaysNothing) {
    PanelFixture f;
    // Opens the plain prompt directly, without a level or win count. Rating from it still sets the
    // rated flag and is reported, but the balance stays 0.
    RtUtil::showRtDialog(true);
    f.current<RatePanl>()->nice();
    EXPECT_EQ(f.prefs().getInt("rted", 0), 1);
    EXPECT_EQ(hints(f), 0);
    EXPECT_NE(std::find(f.games.events.begin(), f.games.events.end(), "[RT-2]RatePanl-Normal0"),
              f.games.events.end());
}

TEST(RatePrompts, TheLaunchIsReportedOncePerProcess) {
    PanelFixture f;
    // Lowered by hand so that the test begins like a new process, whatever ran before it.
    RtUtil::launchflag = false;
    f.prefs().setInt("Sound", 1);
    // Two components start in one process, yet the launch and the sound setting must each be
    // reported by one of them only.
    for (int i = 0; i < 2; ++i) f.harness.world().createObject("RtUtil")->addComponent<RtUtil>();
    f.harness.frame();
    EXPECT_EQ(std::count(f.games.events.begin(), f.games.events.end(), "LAUNCH"), 1);
    EXPECT_EQ(std::count(f.games.events.begin(), f.games.events.end(), "[Sound]Have"), 1);
}

TEST(ConnectRate, TheFiveStarPromptPaysItsCoinsOnlyWhenTheStorePageOpened) {
    PanelFixture f;
    // Both statics are set before Show because the dialog works from them as it opens: 2 brings up
    // the star, and level 4 is stored. They are put back at the end so later tests do not inherit
    // them.
    ShareClass::guan = 4;
    Rate::n = 2;
    auto* dialog = dynamic_cast<Rate*>(DialogManager::Show(Rate::kName));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->star->activeSelf());
    EXPECT_EQ(f.prefs().getInt(Rate::kLevelKey, 0), 4);
    // The payment is measured against whatever the balance is after opening, so the test does not
    // depend on a starting amount.
    const int coins = f.prefs().getInt(scjinbi::kBalanceKey, 0);
    dialog->ratebtn();
    EXPECT_EQ(f.prefs().getInt(scjinbi::kBalanceKey, 0), coins + Rate::kFiveStarCoins);
    EXPECT_EQ(f.prefs().getInt("rted", 0), 1);
    // Without a phone to open the page on, nothing is paid.
    f.harness.unlinkPhone();
    f.harness.step(0.5);
    DialogManager::Show(Rate::kName)->object().getComponent<Rate>()->ratebtn();
    EXPECT_EQ(f.prefs().getInt(scjinbi::kBalanceKey, 0), coins + Rate::kFiveStarCoins);
    ShareClass::guan = -1;
    Rate::n = 0;
}

TEST(MoreGames, EachButtonOpensTheStorePageOfItsSettingsApp) {
    PanelFixture f;
    auto* list = dynamic_cast<MoreGame*>(DialogManager::Show(MoreGame::kName));
    ASSERT_NE(list, nullptr);
    list->gamebtn(2);
    ASSERT_EQ(f.opened().size(), 1u);
    // A default AppLinks supplies the expected address, so the test follows the settings if they
    // change. Index 4 opens nothing, which keeps the number of opened pages at 1.
    EXPECT_EQ(f.opened()[0], AppLinks{}.storePage(AppLinks{}.moreGames[2], false));
    list->gamebtn(4);
    EXPECT_EQ(f.opened().size(), 1u);
}

TEST(ConnectRate, ARegionInBothListsTakesTheSecondEntrysModeWhereItNamesTheLevel) {
    // modeFor is static and is handed no configuration; it finds these entries through this
    // object, which must therefore live until the loop ends.
    NewCelue celue;
    auto& entries = celue.config.Strategies.Review.TypeArr;
    // An entry holds regions, the levels it names, and modes indexed by level: in the first,
    // positions 5 and 9 are 1. Regions are stored with their quotation marks, while modeFor is
    // given them without. The entry with no regions serves those that no other entry lists.
    entries = {{{"\"US\"", "\"DE\""}, {5, 9}, {0, 0, 0, 0, 0, 1, 0, 0, 0, 1}},
               {{"\"US\""}, {5}, {0, 0, 0, 0, 0, 2}},
               {{}, {9}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2}}};
    struct Case {
        int g;
        const char* region;
        int mode;
    };
    // The level looked up is g + 1. For US, 4 means level 5: both entries name it and the later
    // one gives 2. 8 means level 9, which the second US entry does not name, so the first one's 1
    // stays. FR falls to the entry without regions, which gives 2 at level 9 and 0 at level 5.
    // Level 21 is named nowhere and gives 0.
    for (const Case c : {Case{4, "US", 2}, Case{8, "US", 1}, Case{4, "DE", 1}, Case{8, "FR", 2},
                         Case{4, "FR", 0}, Case{20, "US", 0}})
        EXPECT_EQ(Rate::modeFor(c.g, c.region), c.mode) << c.g << c.region;
}

}  // namespace
