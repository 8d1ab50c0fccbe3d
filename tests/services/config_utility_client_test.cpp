/*
 * Checks how the advert client gets its library ready and how it answers before and after that.
 * Calling initialize only starts a wait that advances with the host's frames; the set-up follows
 * on the first frame, or after a pending configuration has arrived. Library threads set the
 * finished flags, and the ready callback comes from a later frame, once. The tests therefore
 * alternate between flushing threads and running frames, and count onCreate entries to prove that
 * set-up happens a single time.
 */
#include "services/config_utility_client.h"

#include <gtest/gtest.h>

#include "ad_fixture.h"
#include "engine/io/json.h"

namespace {

using ConfigUtility::ConfigUtilityClient;

// An empty component whose only use is to carry the client's wait, which needs a live object to
// run on.
class Host : public engine::Component {
    ENGINE_COMPONENT("Host", "adtest.Host")
};

// Order matters here: the base class provides the device before the library is built on its
// journal and foreground, and the client is declared after the library it refers to, so it is
// destroyed first.
struct ClientFixture : adtest::AdFixture {
    // A library of its own, so a test can hold the mediation report back.
    explicit ClientFixture(
        std::optional<std::chrono::milliseconds> mediation = std::chrono::milliseconds(0))
        : library(libraryConfig(mediation), device->journal(), device->foreground()),
          client(library, device->android()) {
        host = harness.world().createObject("Host")->addComponent<Host>();
    }
    // A delay of 0 lets the mediation report come at once, while an empty optional means that it
    // never comes.
    static engine::AdStandInConfig libraryConfig(
        std::optional<std::chrono::milliseconds> mediation) {
        auto config = engine::AdStandInConfig::scripted();
        config.mediationDelay = mediation;
        return config;
    }
    void initialize() {
        client.initialize(host, [this] { ++readyCalls; });
    }
    // Work passes between the UI thread and the library's own thread, so the UI side is drained
    // again after the library flush to finish what the library handed back.
    void settleLibrary() {
        drain();
        library.flush();
        drain();
    }
    std::size_t created() { return device->journal().count("ads", "onCreate"); }

    engine::AdLibraryStandIn library;
    ConfigUtilityClient client;
    Host* host = nullptr;
    int readyCalls = 0;
};

TEST(ConfigUtilityClient, WithoutPendingConfigurationSetsUpOnTheFirstFrame) {
    ClientFixture f;
    f.initialize();
    EXPECT_EQ(f.created(), 0u);
    // Held, the mediation report cannot land inside this frame before the client's step.
    f.library.holdCallbacks(true);
    f.harness.frame();
    f.library.holdCallbacks(false);
    f.settleLibrary();
    EXPECT_EQ(f.created(), 1u);
    EXPECT_TRUE(f.client.adCreatingFinished());
    EXPECT_TRUE(f.client.maxFinished());
    // Both flags are already true, but they were set outside a frame; the callback has to wait for
    // the host's next one.
    EXPECT_EQ(f.readyCalls, 0);
    f.harness.frame();
    EXPECT_EQ(f.readyCalls, 1);
    f.harness.step(7);
    EXPECT_EQ(f.readyCalls, 1);
    EXPECT_EQ(f.created(), 1u);
}

TEST(ConfigUtilityClient, ConfigurationArrivingLateSetsUpOnceFromItsCallback) {
    ClientFixture f;
    f.library.setConfigUpdatePending(true);
    f.initialize();
    // A whole second of frames must not trigger the set-up while the configuration is still
    // pending.
    f.harness.step(1);
    f.settleLibrary();
    EXPECT_EQ(f.created(), 0u);

    f.library.deliverRemoteConfig();
    f.settleLibrary();
    EXPECT_EQ(f.created(), 0u);  // the library's thread only left word
    f.harness.frame();
    f.settleLibrary();
    EXPECT_EQ(f.created(), 1u);
    EXPECT_TRUE(f.harness.log().contains("call initial Admanager in callback"));

    // The wait is still running on the host when the callback path does the set-up, so more frames
    // follow to show that it does not set up a second time.
    f.harness.step(3);
    f.settleLibrary();
    EXPECT_EQ(f.created(), 1u);
    EXPECT_EQ(f.readyCalls, 1);
}

TEST(ConfigUtilityClient, SilentMediationIsGivenUpAfterTheFinalTimeOut) {
    ClientFixture f(std::nullopt);
    f.initialize();
    // Stops 0.1 s short of the limit, where set-up is done but the callback is still held back.
    // The 0.2 s step below crosses the limit, and ready is then reported although mediation never
    // answered.
    f.harness.step(ConfigUtilityClient::kFinalWait - 0.1);
    f.settleLibrary();
    EXPECT_EQ(f.created(), 1u);
    EXPECT_EQ(f.readyCalls, 0);
    f.harness.step(0.2);
    f.harness.frame();
    EXPECT_EQ(f.readyCalls, 1);
    EXPECT_TRUE(f.harness.log().contains("final timeout for wait initialAdManager"));
}

// The wait runs on its host, which may live on after the client: it must end with the client.
TEST(ConfigUtilityClient, AClientGoneBeforeItsWaitEndsStopsWaiting) {
    ClientFixture f;
    f.library.setConfigUpdatePending(true);
    int ready = 0;
    {
        // This client shares the fixture's host but lives only in this block, so its wait is still
        // open when it is destroyed.
        ConfigUtilityClient early(f.library, f.device->android());
        early.initialize(f.host, [&ready] { ++ready; });
        f.harness.frame();
    }
    // Runs past both time-outs added together, so a wait that had survived would have logged its
    // time-out or called ready by now.
    f.harness.step(ConfigUtilityClient::kConfigWait + ConfigUtilityClient::kFinalWait + 1);
    f.settleLibrary();
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(f.harness.log().contains("timeout for wait config update"));
}

TEST(ConfigUtilityClient, QueriesBeforeSetUpAnswerFalseWithoutTheLibrary) {
    ClientFixture f;
    // Before initialize each query must give false by itself, without waiting for a UI thread
    // answer; the journal counts below confirm that none of them reached the library.
    EXPECT_FALSE(f.client.IsRewardLoaded());
    EXPECT_FALSE(f.client.ShowRewardAd());
    EXPECT_FALSE(f.client.IsInterstitialLoaded(0));
    EXPECT_FALSE(f.client.ShowInterstitial(0));
    EXPECT_TRUE(f.harness.log().contains("initial error"));
    EXPECT_EQ(f.device->journal().count("ads", "isRewardAdLoaded"), 0u);
    EXPECT_EQ(f.device->journal().count("ads", "showReward"), 0u);
    EXPECT_EQ(f.device->journal().count("ads", "showInterAd"), 0u);
}

TEST(ConfigUtilityClient, QueriesAreAnsweredOnTheUiThread) {
    ClientFixture f;
    f.initialize();
    f.harness.frame();
    f.settleLibrary();
    f.client.LoadRewardVideo();
    f.settleLibrary();
    // The caller gets its answer straight away although the question is put to the library on the
    // UI thread, as the journal entry's thread name shows.
    EXPECT_TRUE(f.client.IsRewardLoaded());
    const auto asked = f.device->journal().find("ads", "isRewardAdLoaded");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].thread, "ui");
}

TEST(ConfigUtilityClient, LocalConfigurationListsTheSourcesByPriority) {
    ConfigUtility::AdAccount account;
    auto parsed = engine::json::parse(ConfigUtilityClient::getLocalConfig(account));
    ASSERT_TRUE(parsed);
    const auto& ad = (*parsed)["ad"];
    for (const char* slot : {"banner", "inter", "_rewarded"})
        EXPECT_EQ(ad[slot]["type"], "priority") << slot;
    ASSERT_EQ(ad["banner"]["ad"].size(), 3u);
    EXPECT_EQ(ad["banner"]["ad"][0]["type"], "maxwrap");
    // The field must be a JSON number, not a quoted string or a boolean. Order in the list matters
    // too: the sources are checked by their position.
    EXPECT_TRUE(ad["banner"]["ad"][0]["valid"].is_number_integer());
    EXPECT_DOUBLE_EQ(ad["banner"]["ad"][1]["bid"].get<double>(), 0.6);
    EXPECT_EQ(ad["inter"]["ad"].size(), 1u);
    EXPECT_EQ(ad["_rewarded"]["ad"][1]["id"], account.admobreward);
}

}  // namespace
