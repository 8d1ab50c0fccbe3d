/*
 * Checks the advert service against a scripted advert library, from set-up through interstitials,
 * reward videos and the cover shown on return to the app. Library reports arrive on another thread
 * and only raise flags; the service acts on them in its next frame, which is why the tests
 * separate draining the threads from running a frame. Each case builds a fresh AdFixture, starts
 * the service, changes the shared statics or stored settings, and then reads the device journal,
 * the event tally and the balances. Settings that matter at start-up must be in place before the
 * service is created.
 */
#include <thread>

#include <gtest/gtest.h>

#include "ad_fixture.h"
#include "engine/io/dates.h"
#include "services/jinbi.h"
#include "services/new_celue.h"
#include "services/reward_ad_btn.h"
#include "services/scjinbi.h"
#include "services/space_freepanl.h"

namespace {

using adtest::AdFixture;
using adtest::heard;

// Runs frames until the countdown is done, then lets the library report the reward before the
// next frame.
void watchToTheEnd(AdFixture& f) {
    // The loop is capped at 1000 frames so that a video that never pays cannot hang the test. It
    // stops as soon as the reward is earned, before another frame runs, so the caller decides when
    // the service gets to see the report.
    for (int i = 0; i < 1000; ++i) {
        auto advert = f.device->ads().advertOnScreen();
        if (!advert || advert->rewardEarned) break;
        f.harness.frame();
    }
    f.drain();
}

TEST(AdService, StartsOnceAndSurvivesSceneChanges) {
    AdFixture f;
    // Loading this scene creates a second AD beside the one that outlived the change. The newcomer
    // has to go without setting up the library again, hence one initialize in the journal and one
    // AD left in the world.
    f.harness.world().registerScene("Next", [](engine::World& w) {
        // A scene that carries its own copy of the service.
        w.createObject("AD")->addComponent<AD>();
    });
    AD* ad = f.start();
    ASSERT_TRUE(f.ready());
    EXPECT_EQ(AD::ad.get(), ad);
    EXPECT_TRUE(f.device->ads().bannerOnScreen().shown);

    f.harness.world().loadScene("Next");
    f.settle();
    f.settle();
    EXPECT_EQ(AD::ad.get(), ad);
    EXPECT_EQ(f.device->journal().count("ads", "initialize"), 1u);
    EXPECT_EQ(f.harness.world().findObjectsOfType<AD>().size(), 1u);
}

TEST(AdService, AdvertsAreNotSetUpWhenRemovedAtStart) {
    AdFixture f;
    // The setting is stored before the component exists because it is read during set-up. The
    // frames are run directly here: start() waits for a reward video to load, which never happens
    // in this case.
    f.setRemoveAds(1);
    f.harness.world().createObject("AD")->addComponent<AD>();
    for (int i = 0; i < 6; ++i) f.settle();
    EXPECT_EQ(f.device->journal().count("ads", "onCreate"), 1u);
    EXPECT_EQ(f.device->journal().count("ads", "loadRewardAd"), 0u);
    EXPECT_FALSE(f.device->ads().bannerOnScreen().shown);
}

TEST(AdService, CrossInterstitialOnlyAfterLevelTen) {
    struct Case {
        int level, removeAds;
        bool shown;
    };
    // Level 10 is still too early and 11 is the first that shows. A remove_ads value of 1 does not
    // stop this interstitial, but 2 does.
    for (Case c : {Case{10, 0, false}, Case{11, 0, true}, Case{11, 1, true}, Case{11, 2, false}}) {
        AdFixture f;
        AD* ad = f.start();
        // Changed after the service has started, so the cases prove that the value is read when
        // the advert is asked for and not only at set-up.
        f.setRemoveAds(c.removeAds);
        vx_ShareClass::level = c.level;
        EXPECT_EQ(ad->vx_TryShowInterstitial(), c.shown) << "level " << c.level;
        EXPECT_EQ(f.device->ads().advertOnScreen().has_value(), c.shown) << "level " << c.level;
    }
    vx_ShareClass::level = -1;
}

TEST(AdService, ConnectInterstitialFollowsThePacingBands) {
    using Band = Server::Data::FullScreenADS;
    // Each band is an upper limit for guan and a pace. In the second band a try falls on multiples
    // of 3: 12 and 999 pass, 10 and 13 do not. 9 is a multiple too, but belongs to the first band,
    // whose pace of 0 means no adverts, and 1002 lies beyond the last limit.
    const std::vector<Band> bands = {{10, 0}, {1000, 3}};
    struct Case {
        std::vector<Band> bands;
        int guan;
        bool tried;
    };
    const std::vector<Case> cases = {{{}, 0, false},     {bands, 0, false},  {bands, 3, false},
                                     {bands, 9, false},  {bands, 10, false}, {bands, 12, true},
                                     {bands, 13, false}, {bands, 999, true}, {bands, 1002, false}};
    for (const Case& c : cases) {
        AdFixture f;
        AD* ad = f.start();
        // The service takes its bands from this holder's config, so it must be alive and filled
        // before TryShowInterstitial is called.
        NewCelue holder;
        holder.config.Strategies.FullScreenADS = c.bands;
        ShareClass::guan = c.guan;
        EXPECT_EQ(ad->TryShowInterstitial(), c.tried) << "guan " << c.guan;
        EXPECT_EQ(f.device->journal().count("ads", "showInterAd"), c.tried ? 1u : 0u)
            << "guan " << c.guan;
        // A tried band marks the departure as the app's own, shown or not.
        EXPECT_EQ(ShareClass::isSuccessAd, c.tried) << "guan " << c.guan;
    }
    ShareClass::guan = -1;
}

TEST(AdService, CallbacksOnlySetFlagsUntilTheNextFrame) {
    AdFixture f;
    AD* ad = f.start();
    // With is_space false a Default reward is paid in hints through jinbi; with it true, as in the
    // double-report test, it is paid in coins through scjinbi.
    ad->is_space = false;
    // Adding nothing runs the balance through addcoin before it is read, so that hints + 1 further
    // down measures the reward alone.
    jinbi::addcoin(0);
    const int hints = f.pref(jinbi::kBalanceKey);
    const int shows = f.pref(AD::kAdDisplayCountKey);
    // The start-up's cached count, read before the show, follows it.
    EXPECT_EQ(GameData::CompleteAdDisplayCount(), shows);

    ad->ShowReward(RewardType::Default);
    EXPECT_TRUE(ShareClass::isSuccessAd);
    // The show report has arrived, but only as a flag.
    f.drain();
    EXPECT_EQ(heard()["RewardShow"], 0);
    EXPECT_EQ(f.pref(AD::kAdDisplayCountKey), shows);

    // The reward report may otherwise land within the frame whose poll ended the countdown,
    // before the service's update; held, it arrives between frames.
    f.device->ads().holdCallbacks(true);
    // This is the loop of watchToTheEnd written out, because the callbacks have to stay held until
    // the loop has ended and are released only before the drain.
    for (int i = 0; i < 1000; ++i) {
        auto advert = f.device->ads().advertOnScreen();
        if (!advert || advert->rewardEarned) break;
        f.harness.frame();
    }
    f.device->ads().holdCallbacks(false);
    f.drain();
    const auto reports = f.device->journal().find("ads", "rewarded.onFinishWithReward");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].onMainThread());
    EXPECT_TRUE(AD::rewardFinish);
    EXPECT_EQ(heard()["RewardFinish"], 0);
    // The report is in and rewardFinish is set, yet neither the balance nor the free-time key may
    // have changed: stored values and events belong to the main thread's frame.
    EXPECT_EQ(f.pref(jinbi::kBalanceKey), hints);
    EXPECT_FALSE(f.harness.engine().prefs().hasKey(AD::kFreeTimeKey));

    // One frame works off both flags, the show report and the reward, so both events are heard
    // once and both counts rise by one.
    f.harness.frame();
    EXPECT_EQ(heard()["RewardShow"], 1);
    EXPECT_EQ(heard()["RewardFinish"], 1);
    EXPECT_FALSE(AD::rewardFinish);
    EXPECT_EQ(f.pref(AD::kAdDisplayCountKey), shows + 1);
    EXPECT_EQ(GameData::CompleteAdDisplayCount(), shows + 1);
    EXPECT_EQ(f.pref(jinbi::kBalanceKey), hints + 1);
    EXPECT_EQ(f.harness.engine().prefs().getString(AD::kFreeTimeKey),
              engine::culture::formatDateTime(f.harness.clock().nowLocal(), "yyyy-MM-dd HH:mm:ss"));
}

TEST(AdService, RewardReportedTwiceBeforeAFramePaysOnce) {
    AdFixture f;
    AD* ad = f.start();
    f.harness.world().createObject("Coins")->addComponent<scjinbi>();
    space_Freepanl* panel =
        f.harness.world().createObject("FreeCoins")->addComponent<space_Freepanl>();
    // The service finds the open panel through this static, so it has to be set before the reward
    // is paid.
    space_Freepanl::spce_free = panel;
    ad->is_space = true;
    const int coins = scjinbi::jinbinum;
    ad->ShowReward(RewardType::Default);
    // The reports are raised from a separate thread, as the library would do it, and the join
    // makes sure that both are in before any frame runs. They meet in one flag, so the two count
    // as one reward.
    std::thread library([&] {
        ad->configclient->rewardListener->OnFinishWithReward.raise();
        ad->configclient->rewardListener->OnFinishWithReward.raise();
    });
    library.join();
    // The stand-in's own video would report its reward when its countdown ends: it is closed
    // first, so only the two reports above reach the service.
    f.device->ads().closeAdvert();
    // The second frame is there to expose a payout left over from the second report.
    f.harness.frame();
    f.harness.frame();
    EXPECT_EQ(heard()["RewardFinish"], 1);
    EXPECT_EQ(f.pref(scjinbi::kBalanceKey), coins + ShareClass::EncourageVedioReward);
    EXPECT_FALSE(ad->jiliflag);
    // The open free-coins panel starts its hour of waiting from the payout.
    EXPECT_FALSE(panel->videoTouchable);
    EXPECT_EQ(panel->countdown, "00:59:59");
    // The wait is 3600 s: after 3590 s the button must still be locked, and after 15 more, 3605 in
    // total, it must be open.
    f.harness.step(3590);
    EXPECT_FALSE(panel->videoTouchable);
    f.harness.step(15);  // the hour, not an hour and a frame a second
    EXPECT_TRUE(panel->videoTouchable);
}

TEST(AdService, OnlyDefaultVideosArePaidByTheService) {
    AdFixture f;
    AD* ad = f.start();
    ad->is_space = false;
    const int hints = f.pref(jinbi::kBalanceKey);
    // For a type other than Default the event is still raised and rewardType keeps the type, so a
    // listener can pay for it; the service itself adds no hint.
    ad->ShowReward(RewardType::Hint_Sea);
    watchToTheEnd(f);
    f.harness.frame();
    EXPECT_EQ(heard()["RewardFinish"], 1);
    EXPECT_EQ(AD::rewardType, RewardType::Hint_Sea);
    EXPECT_EQ(f.pref(jinbi::kBalanceKey), hints);
}

TEST(AdService, VideoClosedEarlyPaysNothing) {
    AdFixture f;
    AD* ad = f.start();
    ad->ShowReward(RewardType::Default);
    f.harness.step(1);
    f.device->ads().closeAdvert();
    // Several rounds give a late reward report time to arrive before the test concludes that there
    // was none.
    for (int i = 0; i < 5; ++i) f.settle();
    EXPECT_EQ(heard()["RewardFinish"], 0);
    EXPECT_FALSE(f.harness.engine().prefs().hasKey(AD::kFreeTimeKey));
}

// --- the resume cover

bool coverUp(AdFixture& f) {
    return f.harness.world().find("ADCover") != nullptr;
}

TEST(AdResumeCover, ReturningFromThePhoneHomeShowsOneCoverThenTheInterstitial) {
    AdFixture f;
    f.start();
    f.device->foreground().roundTrip("home");
    f.settle();  // away
    f.settle();  // back: the cover waits one frame
    f.settle();
    EXPECT_TRUE(AD::isADcovering);
    EXPECT_TRUE(coverUp(f));

    // A second return while the cover is up starts no second cover.
    f.device->foreground().roundTrip("home");
    f.settle();
    f.settle();
    f.settle();
    // The count comes from the template's factory, so it would also catch a second cover that
    // coverUp alone could not tell from the first.
    EXPECT_EQ(f.coversMade, 1);

    f.harness.step(AD::kCoverSeconds);
    // The interstitial is requested when the cover's time runs out, and the request passes through
    // the UI thread, so it has to be drained before the advert can be seen on screen.
    f.drain();
    f.settle();
    EXPECT_FALSE(AD::isADcovering);
    EXPECT_FALSE(coverUp(f));
    EXPECT_EQ(f.device->journal().count("ads", "showInterAd"), 1u);
    ASSERT_TRUE(f.device->ads().advertOnScreen());

    // Closing the interstitial brings the app back without a second cover.
    f.device->ads().closeAdvert();
    for (int i = 0; i < 4; ++i) f.settle();
    EXPECT_FALSE(AD::isADcovering);
    // The interstitial takes the app away as well. isSuccessAd marks that departure as the app's
    // own, and the return clears it, so the next real departure can bring a cover again.
    EXPECT_FALSE(ShareClass::isSuccessAd);
    // Waits longer than a cover lasts, so a cover started late, or a second interstitial following
    // it, would show up in the counts.
    f.harness.step(AD::kCoverSeconds + 0.5);
    EXPECT_EQ(f.coversMade, 1);
    EXPECT_EQ(f.device->journal().count("ads", "showInterAd"), 1u);
}

TEST(AdResumeCover, OwnDeparturesAndRemovedAdvertsShowNoCover) {
    struct Case {
        const char* name;
        bool successAd, pause;
        int removeAds;
    };
    // Each case has exactly one reason for no cover: the isSuccessAd mark, the Pause mark, or
    // adverts removed with 2.
    for (Case c : {Case{"own action", true, false, 0}, Case{"paused dialog", false, true, 0},
                   Case{"adverts removed", false, false, 2}}) {
        AdFixture f;
        f.start();
        ShareClass::isSuccessAd = c.successAd;
        ShareClass::Pause = c.pause;
        f.setRemoveAds(c.removeAds);
        f.device->foreground().roundTrip("purchase");
        for (int i = 0; i < 4; ++i) f.settle();
        f.harness.step(AD::kCoverSeconds + 0.5);
        EXPECT_FALSE(AD::isADcovering) << c.name;
        EXPECT_EQ(f.device->journal().count("ads", "showInterAd"), 0u) << c.name;
        // Both marks are good for one return only. If either stayed set, it would suppress the
        // cover after a later departure too.
        EXPECT_FALSE(ShareClass::isSuccessAd) << c.name;
        EXPECT_FALSE(ShareClass::Pause) << c.name;
    }
}

}  // namespace

namespace {

TEST(RewardAdButton, ShowsOnlyWhileAVideoIsReady) {
    AdFixture f;
    AD* ad = f.start();
    engine::Object* button = f.harness.world().createObject("VideoButton");
    button->addComponent<RewardAdBtn>();
    f.settle();
    EXPECT_TRUE(button->activeSelf());

    // Showing the video uses up the loaded one, so the button hides. Once the video is closed and
    // the next has loaded, the button must switch itself back on although its object was inactive
    // meanwhile.
    ad->ShowReward(RewardType::Default);
    f.settle();
    EXPECT_FALSE(button->activeSelf());

    watchToTheEnd(f);
    f.device->ads().closeAdvert();
    for (int i = 0; i < 4; ++i) f.settle();
    EXPECT_TRUE(button->activeSelf());
}

}  // namespace
