/*
 * Takes the device's ad library through setup, load, show, countdown and close, and checks the
 * flags its callbacks set, the journal and the effect on the app. Callbacks come on the library's
 * own thread, so a test calls ads.flush() after a request and before it reads the flags. The
 * countdown and the app's leaving and returning advance only with the harness's frames and steps.
 * Calls that need an answer from the UI thread go through a helper that blocks the test thread for
 * a limited time.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "device_fixture.h"

namespace {

using devicetest::DeviceFixture;
using engine::AdvertKind;

// What the ad bridge client keeps: flags its listeners set from the library's threads, and the
// thread each callback came on.
struct ClientFlags {
    // Atomic because the library thread writes them while the test thread reads them.
    std::atomic<bool> configUpdated{false}, mediationReady{false};
    std::atomic<bool> rewardLoaded{false}, rewardShown{false}, rewardFinish{false};
    std::atomic<bool> rewardDismissed{false}, interLoaded{false}, interShown{false};
    std::atomic<int> callbacks{0}, callbacksOnMain{0};
    // Taken when the object is built, so it must be created on the thread that is to count as
    // main.
    std::thread::id main = std::this_thread::get_id();

    // The returned function keeps this object and a reference to the flag, so both must outlive
    // each listener made from it. The count goes up before the flag is set, so a reader that sees
    // the flag also sees the callback counted.
    std::function<void()> flag(std::atomic<bool>& f) {
        return [this, &f] {
            note();
            f = true;
        };
    }
    void note() {
        ++callbacks;
        if (std::this_thread::get_id() == main) ++callbacksOnMain;
    }
    engine::RewardedAdListener rewarded() {
        engine::RewardedAdListener l;
        l.onSuccess = flag(rewardLoaded);
        // This callback carries an argument that flag() does not take, so the lambda drops it,
        // then builds the function and calls it at once.
        l.onShow = [this](const engine::AdShowInfo&) { flag(rewardShown)(); };
        l.onFinishWithReward = flag(rewardFinish);
        l.onDismiss = flag(rewardDismissed);
        return l;
    }
    engine::InterstitialAdListener interstitial() {
        engine::InterstitialAdListener l;
        l.onSuccess = flag(interLoaded);
        l.onShow = [this](const engine::AdShowInfo&) { flag(interShown)(); };
        return l;
    }
};

// The client's answer-needing calls run on the UI thread while the main thread waits.
template <typename F>
auto onUi(DeviceFixture& f, F fn) {
    using R = decltype(fn());
    // Blocks the calling thread for at most two seconds. The lambdas passed in capture locals by
    // reference, which works because the caller waits here for the answer.
    std::optional<R> r = engine::callOnUiThread<R>(f.device->android(), std::function<R()>(fn),
                                                   std::chrono::seconds(2));
    EXPECT_TRUE(r.has_value());
    // After a timeout the failure is already recorded, and a default value such as false lets the
    // caller go on. R must therefore be default-constructible.
    return r.value_or(R{});
}

TEST(DeviceAdLibrary, RewardedVideoFlowReadsBackFromTheJournal) {
    DeviceFixture f;
    auto& ads = f.device->ads();
    ClientFlags client;

    // A pending update makes the first checkConfigUpdate return true. Once it has been delivered,
    // the second check below returns false.
    ads.setConfigUpdatePending(true);
    ads.initialize("MainActivity", "example.com",
                   R"({"ad":{"banner":{},"inter":{},"_rewarded":{}}})");
    ads.setConfigCenterUpdateListener(client.flag(client.configUpdated));
    EXPECT_TRUE(ads.checkConfigUpdate("MainActivity"));
    ads.deliverRemoteConfig();
    ads.flush();
    ads.setMediationInitListener(client.flag(client.mediationReady));
    f.device->android().runOnUiThread([&] { ads.onCreate("MainActivity"); });
    // The two flushes follow the path of the work: the UI thread first runs onCreate, then the
    // library thread delivers the callback that it caused. In the other order the library could be
    // flushed before it had anything to do.
    f.device->android().uiThread().flush();
    ads.flush();
    ads.loadRewardAd(client.rewarded());
    ads.flush();
    EXPECT_TRUE(client.configUpdated && client.mediationReady && client.rewardLoaded);
    EXPECT_FALSE(ads.checkConfigUpdate("MainActivity"));

    ASSERT_TRUE(onUi(f, [&] { return ads.showReward(); }));
    ads.flush();
    f.harness.frame();  // the app goes out to the video
    ASSERT_TRUE(ads.advertOnScreen());
    EXPECT_EQ(ads.advertOnScreen()->kind, AdvertKind::Rewarded);
    // Two of the five seconds have passed here; the next step brings the total to about 5.1 and
    // the reward is due.
    f.harness.step(2);
    ads.flush();
    EXPECT_FALSE(client.rewardFinish) << "no reward before the countdown has run out";
    f.harness.step(3.1);
    ads.flush();
    EXPECT_TRUE(client.rewardFinish);
    EXPECT_TRUE(ads.advertOnScreen()->rewardEarned);
    const auto shown = f.journal().find("ads", "advertShown").at(0);
    const auto done = f.journal().find("ads", "countdownDone").at(0);
    EXPECT_NEAR(done.time - shown.time, 5.0, 0.02) << "the countdown runs in game time";
    EXPECT_GT(done.frame, shown.frame);

    // Cleared so that a true value after the close can only come from the load the library starts
    // by itself.
    client.rewardLoaded = false;
    ads.closeAdvert();
    f.harness.frame();
    ads.flush();
    EXPECT_FALSE(ads.advertOnScreen());
    EXPECT_TRUE(client.rewardDismissed);
    EXPECT_TRUE(client.rewardLoaded) << "the library loads the next video by itself";
    EXPECT_EQ(f.focusCalls, devicetest::kRoundTrip);

    // Calls and callbacks share one list. The second checkConfigUD is the check made after
    // delivery, and the last onSuccess belongs to the automatic load of the next video.
    const std::vector<std::string> expected = {"initialize",
                                               "setOnConfigCenterUpdateListener",
                                               "checkConfigUD",
                                               "onConfigCenterUpdated",
                                               "setMediationInitListener",
                                               "onCreate",
                                               "onMediationInitialized",
                                               "loadRewardAd",
                                               "rewarded.onSuccess",
                                               "checkConfigUD",
                                               "showReward",
                                               "advertShown",
                                               "rewarded.onShow",
                                               "countdownDone",
                                               "rewarded.onFinishWithReward",
                                               "advertClosed",
                                               "rewarded.onDismiss",
                                               "rewarded.onSuccess"};
    EXPECT_EQ(f.journal().flow("ads"), expected);
    // The slots are listed in byte order and not in the order of the JSON, and the underscore
    // sorts before lowercase letters.
    EXPECT_EQ(f.journal().find("ads", "initialize").at(0).detail,
              "MainActivity example.com slots=_rewarded,banner,inter");
    EXPECT_EQ(f.journal().flow("app"),
              (std::vector<std::string>{"leave", "pause", "focus", "comeBack", "pause", "focus"}));
}

TEST(DeviceAdLibrary, CallbacksComeOnTheLibraryThreadOnly) {
    DeviceFixture f;
    auto& ads = f.device->ads();
    ClientFlags client;
    // A config that cannot be parsed is logged as an error but does not stop the library: the
    // loads and the show below still work.
    ads.initialize("MainActivity", "example.com", "not json");
    EXPECT_TRUE(f.harness.log().contains(engine::LogLevel::Error, "not valid JSON"));
    ads.setMediationInitListener(client.flag(client.mediationReady));
    ads.onCreate("MainActivity");
    auto inter = ads.getInterstitialAd("inter");
    inter->load(client.interstitial());
    ads.loadRewardAd(client.rewarded());
    ads.flush();
    ASSERT_TRUE(onUi(f, [&] { return ads.showInterAd("inter", 0); }));
    ads.flush();
    EXPECT_TRUE(client.interShown);

    // Guards the next check, which would also pass if no callback had come at all.
    EXPECT_GT(client.callbacks.load(), 0);
    EXPECT_EQ(client.callbacksOnMain.load(), 0);
    std::size_t callbacks = 0;
    for (const engine::JournalEntry& e : f.journal().find("ads")) {
        // The journal also holds the calls made by the test, which run on other threads, so only
        // callback entries are compared.
        if (e.kind != engine::JournalKind::Callback) continue;
        ++callbacks;
        EXPECT_EQ(e.thread, "ad-library") << e.name;
        EXPECT_EQ(e.threadId, ads.libraryThreadId()) << e.name;
        EXPECT_NE(e.threadId, std::this_thread::get_id()) << e.name;
    }
    EXPECT_EQ(callbacks, 4u);  // mediation, two loads, one show
    // A call is journaled under the thread that made it, here the UI thread used by the helper.
    EXPECT_EQ(f.journal().find("ads", "showInterAd").at(0).thread, "ui");
}

TEST(DeviceAdLibrary, ClosingEarlyOrNoFillPaysNothing) {
    DeviceFixture f;
    auto& ads = f.device->ads();
    ClientFlags client;
    ads.loadRewardAd(client.rewarded());
    ads.flush();
    ASSERT_TRUE(ads.showReward());
    f.harness.step(1);
    // Closed after one second. The next step brings the total to seven, past the five-second
    // countdown, and still no reward comes, so closing ends the countdown for good.
    ads.closeAdvert();
    f.harness.step(6);
    ads.flush();
    EXPECT_FALSE(client.rewardFinish);
    EXPECT_TRUE(client.rewardDismissed);
    EXPECT_EQ(f.focusCalls, devicetest::kRoundTrip);

    // Without fill a load fails, nothing shows and the app never leaves.
    ads.setFill(AdvertKind::Rewarded, false);
    ads.setFill(AdvertKind::Interstitial, false);
    client.rewardLoaded = false;
    ads.loadRewardAd(client.rewarded());
    auto inter = ads.getInterstitialAd("inter");
    inter->load(client.interstitial());
    ads.flush();
    // The library had loaded a next video when the first one closed; after the failed load nothing
    // counts as loaded any more.
    EXPECT_FALSE(ads.isRewardAdLoaded());
    EXPECT_FALSE(ads.showReward());
    EXPECT_FALSE(ads.showInterAd("inter", 0));
    f.harness.step(0.5);
    // One trip out and back makes four focus calls. The count is still four, so the failed shows
    // did not send the app away.
    EXPECT_EQ(f.focusCalls.size(), 4u);
    EXPECT_EQ(f.journal().count("ads", "rewarded.onFailure"), 1u);
    EXPECT_EQ(f.journal().count("ads", "interstitial.onFailure"), 1u);
}

TEST(DeviceAdLibrary, BannerShowsOnceLoadedAndVisible) {
    DeviceFixture f;
    auto& ads = f.device->ads();
    auto banner = ads.newBannerView("banner", "MainActivity", 2);
    banner->setPosition(static_cast<int>(engine::BannerPosition::Top));
    EXPECT_FALSE(ads.bannerOnScreen().shown);
    banner->load({});
    // Loading finishes on the library thread, so the banner can be checked only after this flush.
    // The visibility changes below take effect at once and need none.
    ads.flush();
    EXPECT_TRUE(ads.bannerOnScreen().shown);
    EXPECT_EQ(ads.bannerOnScreen().position, engine::BannerPosition::Top);
    banner->setVisibility(false);
    EXPECT_FALSE(f.device->screen().banner.shown);
    // Made visible again first, so that it is destroy() that removes the banner from the screen.
    banner->setVisibility(true);
    banner->destroy();
    EXPECT_FALSE(f.device->screen().banner.shown);
}

}  // namespace
