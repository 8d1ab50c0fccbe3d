/*
 * Plays the purchase code's part against the scripted store and checks what it hears, in which
 * order, and what survives a restart. A test sets the outcome, initialises the store with a
 * listener, starts a purchase and steps the engine, while the fixture records the app's pauses and
 * focus changes. Purchases not yet settled are kept in a file in the data folder, which is how a
 * later run comes to deliver them. After a restart f.device is a new object, so it is read afresh
 * each time.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "device_fixture.h"
#include "engine/assets/files.h"

namespace {

using devicetest::DeviceFixture;
using engine::PurchaseFailureReason;
using engine::PurchaseOutcome;

// Each id serves both in the app and in the GooglePlay store.
const std::string kCoins = "com.brisk.vellum.glimmerash.connect.tie1";
const std::string kHints = "com.brisk.vellum.glimmerash.tie1";

// The purchase code's side of the protocol: what it heard, and what it credited.
struct Listener : engine::StoreListener {
    std::vector<std::string> heard;
    std::vector<std::string> credited;
    // What processPurchase returns. Complete settles the purchase, while Pending leaves it with
    // the store, which delivers it again at the next start.
    engine::ProcessingResult answer = engine::ProcessingResult::Complete;

    void onInitialized() override { heard.push_back("onInitialized"); }
    void onInitializeFailed(engine::InitializationFailureReason reason,
                            const std::string&) override {
        heard.push_back(std::string("onInitializeFailed ") + engine::toString(reason));
    }
    engine::ProcessingResult processPurchase(const engine::Product& p) override {
        heard.push_back("processPurchase " + p.id);
        // Noted before the answer is given and whatever that answer is, so this counts deliveries
        // and not settled purchases.
        credited.push_back(p.id);
        return answer;
    }
    void onPurchaseFailed(const engine::Product& p, PurchaseFailureReason reason) override {
        heard.push_back("onPurchaseFailed " + p.id + " " + engine::toString(reason));
    }
};

std::vector<engine::ProductDefinition> catalogue() {
    return {{kHints, engine::ProductType::Consumable, {{"GooglePlay", kHints}}},
            {kCoins, engine::ProductType::Consumable, {{"GooglePlay", kCoins}}}};
}

// The store answers initialisation while it is polled, so the frame is needed before the listener
// has heard anything.
void startStore(DeviceFixture& f, Listener& listener) {
    f.device->store().initialize(&listener, catalogue());
    f.harness.frame();
}

TEST(DeviceStore, EveryAnswerComesAfterTheTripToTheStore) {
    struct Case {
        PurchaseOutcome outcome;
        // Empty for the outcomes that settle themselves without asking the player.
        std::optional<bool> buyOnScreen;  // the player's answer to the test-store confirmation
        std::string heard;
    };
    const Case cases[] = {
        {PurchaseOutcome::Success, std::nullopt, "processPurchase " + kCoins},
        {PurchaseOutcome::Cancel, std::nullopt, "onPurchaseFailed " + kCoins + " UserCancelled"},
        {PurchaseOutcome::Failure, std::nullopt, "onPurchaseFailed " + kCoins + " PaymentDeclined"},
        {PurchaseOutcome::Confirm, true, "processPurchase " + kCoins},
        {PurchaseOutcome::Confirm, false, "onPurchaseFailed " + kCoins + " UserCancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heard);
        DeviceFixture f;
        Listener listener;
        auto& store = f.device->store();
        store.setOutcome(c.outcome);
        startStore(f, listener);
        ASSERT_TRUE(store.initialized());
        ASSERT_TRUE(store.productWithId(kCoins)->availableToPurchase);

        store.initiatePurchase(kCoins);
        // Long enough for a whole trip to the store and back, or, with Confirm, for the question
        // to be waiting on screen.
        f.harness.step(1);
        if (c.buyOnScreen) {
            // Nothing is credited while the confirmation waits for the player.
            ASSERT_TRUE(f.device->screen().purchase);
            EXPECT_EQ(f.device->screen().purchase->productId, kCoins);
            // Only the first half of the round trip: the app stays paused and out of focus until
            // the question is answered.
            EXPECT_EQ(f.focusCalls, (std::vector<std::string>{"pause(true)", "focus(false)"}));
            EXPECT_EQ(listener.heard, std::vector<std::string>{"onInitialized"});
            store.answerConfirmation(*c.buyOnScreen);
            f.harness.step(0.1);
        }
        EXPECT_FALSE(f.device->screen().purchase);
        EXPECT_EQ(listener.heard, (std::vector<std::string>{"onInitialized", c.heard}));
        EXPECT_EQ(f.focusCalls, devicetest::kRoundTrip);
        // The listener hears the answer only once the app is back in front.
        auto app = f.journal().entries();
        // Finds the latest entry of that name. Going backwards matters for focus, which is
        // recorded on leaving and again on returning, and the return is the one wanted. An entry
        // that is not found gives the size, which is below no index, so a missing focus fails the
        // check.
        auto at = [&](std::string_view service, std::string_view name) {
            for (std::size_t i = app.size(); i-- > 0;)
                if (app[i].service == service && app[i].name == name) return i;
            return app.size();
        };
        // Keeps the callback's name, the part before the first space: "processPurchase" or
        // "onPurchaseFailed".
        const std::string answer = c.heard.substr(0, c.heard.find(' '));
        EXPECT_LT(at("app", "focus"), at("store", answer));
    }
}

TEST(DeviceStore, RefusedPurchasesNeverLeaveTheApp) {
    DeviceFixture f;
    Listener listener;
    auto& store = f.device->store();
    // The store has no listener yet, so this refusal is held back and heard after onInitialized,
    // with PurchasingUnavailable as its reason.
    store.initiatePurchase(kCoins);  // before initialisation
    startStore(f, listener);
    // A product in the catalogue that is switched off and an id the catalogue lacks are refused
    // with the same reason, ProductUnavailable.
    store.setAvailable(kHints, false);
    store.initiatePurchase(kHints);
    store.initiatePurchase("com.elsewhere.product");
    f.harness.step(0.5);
    EXPECT_FALSE(store.productWithId("com.elsewhere.product"));
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{
                  "onInitialized", "onPurchaseFailed " + kCoins + " PurchasingUnavailable",
                  "onPurchaseFailed " + kHints + " ProductUnavailable",
                  "onPurchaseFailed com.elsewhere.product ProductUnavailable"}));
    // No pause or focus call means that the app was never sent to the background for a refused
    // purchase.
    EXPECT_TRUE(f.focusCalls.empty());
    EXPECT_TRUE(listener.credited.empty());
}

TEST(DeviceStore, InitialisationFailsWithItsReason) {
    DeviceFixture f;
    Listener listener;
    // Set before initialize, which then reports this reason in place of onInitialized.
    f.device->store().setInitFailure("AppNotKnown");
    startStore(f, listener);
    EXPECT_FALSE(f.device->store().initialized());
    EXPECT_EQ(listener.heard, std::vector<std::string>{"onInitializeFailed AppNotKnown"});
}

// Covers three runs: the first leaves the purchase pending, the second delivers it after
// initialisation, and the third must hear nothing of it.
TEST(DeviceStore, PendingPurchaseIsDeliveredOnceAtTheNextStart) {
    DeviceFixture f;
    {
        Listener listener;
        f.device->store().setOutcome(PurchaseOutcome::Pending);
        startStore(f, listener);
        f.device->store().initiatePurchase(kCoins);
        f.harness.step(0.5);
        EXPECT_TRUE(listener.credited.empty());
        // The trip ends as usual although the purchase is undecided; neither a success nor a
        // failure is reported.
        EXPECT_EQ(f.focusCalls, devicetest::kRoundTrip);
        EXPECT_EQ(f.device->store().pendingPurchases(), std::vector<std::string>{kCoins});
        // The listener dies with this block while the services live on, so the store has to let go
        // of it first.
        f.device->store().detach(&listener);
    }
    EXPECT_TRUE(std::filesystem::exists(f.harness.dataDir() / engine::StoreStandIn::kPendingFile));

    f.restart();
    Listener next;
    startStore(f, next);
    EXPECT_EQ(next.heard, (std::vector<std::string>{"onInitialized", "processPurchase " + kCoins}));
    // The listener answered Complete, which takes the purchase off the list.
    EXPECT_TRUE(f.device->store().pendingPurchases().empty());
    f.device->store().detach(&next);

    f.restart();
    Listener third;
    startStore(f, third);
    EXPECT_EQ(third.heard, std::vector<std::string>{"onInitialized"});
}

TEST(DeviceStore, PaidPurchaseSurvivesAKillBeforeTheAppIsBack) {
    DeviceFixture f;
    {
        Listener listener;
        f.device->store().setOutcome(PurchaseOutcome::Success);
        startStore(f, listener);
        f.device->store().initiatePurchase(kCoins);
        // Runs single frames and stops at the first one in which the payment is on record. A
        // longer step could run on past the app's return and deliver the purchase. The limit of 60
        // frames ends the loop if no payment appears, and the assertion then fails.
        for (int i = 0; i < 60 && f.device->store().pendingPurchases().empty(); ++i)
            f.harness.frame();
        ASSERT_EQ(f.device->store().pendingPurchases(), std::vector<std::string>{kCoins});
        EXPECT_TRUE(listener.credited.empty()) << "paid, but the app is not back yet";
        f.device->store().detach(&listener);
    }
    f.restart();  // the app was killed while away
    Listener next;
    startStore(f, next);
    // The purchase was recorded before it was delivered, so the new run credits it exactly once.
    EXPECT_EQ(next.credited, std::vector<std::string>{kCoins});
    EXPECT_TRUE(f.device->store().pendingPurchases().empty());
}

TEST(DeviceStore, PurchaseTheListenerLeavesPendingComesAgain) {
    DeviceFixture f;
    Listener listener;
    listener.answer = engine::ProcessingResult::Pending;
    startStore(f, listener);
    // Delivers a purchase that was not started here. An id outside the catalogue still reaches the
    // listener, so paid goods are not lost when the catalogue changes.
    f.device->store().deliverPurchase("com.unknown.id");  // in no catalogue
    f.harness.frame();
    EXPECT_EQ(listener.credited, std::vector<std::string>{"com.unknown.id"});
    f.device->store().detach(&listener);

    f.restart();
    Listener next;
    startStore(f, next);
    // The same purchase is credited once in each run, because the first listener answered Pending.
    EXPECT_EQ(next.credited, std::vector<std::string>{"com.unknown.id"});
}

TEST(DeviceStore, DamagedPendingFileIsLoggedAndIgnored) {
    DeviceFixture f;
    // The JSON breaks off in the middle of an entry, so it cannot be parsed. The store still
    // initialises and delivers nothing from it.
    ASSERT_TRUE(engine::writeFileAtomic(f.harness.dataDir() / engine::StoreStandIn::kPendingFile,
                                        std::string_view("[{\"productId\": 3")));
    f.restart();
    Listener listener;
    startStore(f, listener);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"onInitialized"});
    EXPECT_TRUE(f.harness.log().contains(engine::LogLevel::Error, "pending purchases file"));
}

}  // namespace
