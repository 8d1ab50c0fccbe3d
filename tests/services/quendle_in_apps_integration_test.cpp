#include "services/quendle_in_apps_integration.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_harness.h"
#include "engine/device/device_services.h"
#include "engine/io/dates.h"
#include "frame/state/device_link.h"
#include "frame/state/share_class.h"
#include "services/ad.h"
#include "services/spesale.h"

namespace {

using engine::PurchaseOutcome;
using Iap = QuendleInAppsIntegration;

// Outside Cross, entries 0 to 9 pay into the hints and 10 to 16 into space_coin; in Cross every
// entry pays into coin.
constexpr const char* kHints = "Totalcoin";
constexpr const char* kConnectCoins = "space_coin";
constexpr const char* kCrossCoins = "coin";
constexpr const char* kRemoveAds = "remove_ads";

// A full product id is one of these prefixes followed by the entry's suffix.
const std::string kAndroid = "com.brisk.vellum.glimmerash.";
const std::string kApple = "com.ferrowick.glimmerash.";

// The catalogue as the shops know it.
struct Entry {
    std::string suffix;
    int credit;
};
// The position is the index given to BuyProductID, so the order must match the product list. Entry
// 5 credits 0: it changes the advert state without adding coins.
const Entry kCatalogue[Iap::kProductCount] = {{"tie1", 10},
                                              {"tie4", 45},
                                              {"tie10", 125},
                                              {"tie15", 200},
                                              {"tie40", 550},
                                              {"tie2", 0},
                                              {"tie4s", 45},
                                              {"tie10s", 125},
                                              {"tie15s", 200},
                                              {"tie40s", 550},
                                              {"connect.tie2s", 1000},
                                              {"connect.tie1", 250},
                                              {"connect.tie3", 750},
                                              {"connect.tie5", 1375},
                                              {"connect.tie10", 3000},
                                              {"connect.tie20", 6500},
                                              {"connect.tie50", 18750}};

// The app on the fixture resources with the store client on its scene object, in the Home scene;
// restart() is the app killed and started again on the same data folder.
struct App {
    // The settings go in while the harness is being built, because start() already makes the
    // component ask the store.
    explicit App(engine::Settings settings = {}) : harness(withSettings(std::move(settings))) {
        start();
    }

    // The kill takes the scene with it, so the store component has to be created again before
    // anything can be bought.
    void restart() {
        harness.kill();
        start();
    }

    engine::StoreStandIn& store() { return harness.device().store(); }
    engine::Preferences& prefs() { return harness.prefs(); }
    Iap& iap() { return *Iap::THIS.get(); }

    // Buys catalogue entry `index` with the store answering `outcome`, through the trip out to
    // the store and back.
    void buy(int index, PurchaseOutcome outcome = PurchaseOutcome::Success) {
        // Set before the request, since the store's answer arrives during the step that follows.
        store().setOutcome(outcome);
        iap().BuyProductID(index);
        harness.step(1);
    }

    std::vector<std::string> events() {
        // Keeps the analytics records and cuts the nine characters of the prefix, space included,
        // leaving the bare event name.
        std::vector<std::string> out;
        for (const std::string& e : harness.events())
            if (e.starts_with("logEvent ")) out.push_back(e.substr(9));
        return out;
    }
    bool sent(const std::string& event) {
        auto all = events();
        return std::find(all.begin(), all.end(), event) != all.end();
    }

    enginetest::AppHarness harness;

private:
    // Static, because it runs in the initializer list before the harness member exists.
    static enginetest::HarnessOptions withSettings(engine::Settings settings) {
        enginetest::HarnessOptions options = enginetest::fixtureResources();
        options.deviceSettings = std::move(settings);
        return options;
    }
    void start() {
        ShareClass::scen = "Home";
        harness.device().analytics().startSession({}, engine::Secret("KEY"));
        harness.world().createObject("IAP")->addComponent<Iap>();
        harness.frame();  // the component starts and asks the store
        harness.frame();  // the store answers
    }
};

// The store is asked for the Android ids, while the Apple ids are held in a second list with the
// same indices.
TEST(Purchases, RegistersTheCatalogueWithBothStores) {
    App app;
    ASSERT_TRUE(app.iap().IsInitialized());
    EXPECT_TRUE(app.harness.log().contains("OnInitialized: PASS"));
    for (int i = 0; i < Iap::kProductCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Iap::kProductIDConsumableArray[i], kAndroid + kCatalogue[i].suffix);
        // The last entry differs between the two lists: Android ends in connect.tie50 and Apple in
        // connect.tie40, so an Apple id can't be derived by swapping the prefix.
        EXPECT_EQ(app.iap().AppleIAPIDs[i],
                  kApple + (i == 16 ? std::string("connect.tie40") : kCatalogue[i].suffix));
        auto product = app.store().productWithId(kAndroid + kCatalogue[i].suffix);
        ASSERT_TRUE(product);
        EXPECT_EQ(product->type, engine::ProductType::Consumable);
    }
}

// The second component is made while the first still holds the store. Once the first is destroyed,
// THIS has to point to the second and purchases have to work through it.
TEST(Purchases, TheStoreMovesToTheInstanceOfTheNextSceneWhenTheFirstGoes) {
    App app;
    engine::Object* first = &app.iap().object();
    app.harness.world().createObject("IAP2")->addComponent<Iap>();
    app.harness.frame();
    app.harness.world().destroy(first);
    app.harness.frame();
    app.harness.frame();
    ASSERT_TRUE(Iap::THIS);
    EXPECT_TRUE(app.iap().IsInitialized());
    app.prefs().setInt(kConnectCoins, 0);
    // A real purchase shows that the new instance also receives the store's answers: entry 11 adds
    // 250 to 0.
    app.buy(11);
    EXPECT_EQ(app.prefs().getInt(kConnectCoins), 250);
}

// Each of the 17 entries is bought in four situations, in or outside Cross and with adverts on or
// already off, with a new app each time so no balance carries over.
TEST(Purchases, EveryEntryCreditsTheFamilyThatBoughtItAndSwitchesAdvertsOff) {
    struct Case {
        bool cross;
        int adsBefore;
    };
    const Case cases[] = {{false, 0}, {false, 1}, {true, 0}, {true, 1}};
    for (const Case& c : cases) {
        for (int index = 0; index < Iap::kProductCount; ++index) {
            SCOPED_TRACE(std::to_string(index) + (c.cross ? " cross" : " other") + " ads " +
                         std::to_string(c.adsBefore));
            App app;
            // The three balances start at different values, and all are checked after the
            // purchase, so a payout to the wrong one or to two at once shows up.
            app.prefs().setInt(kHints, 5);
            app.prefs().setInt(kConnectCoins, 100);
            app.prefs().setInt(kCrossCoins, 300);
            app.prefs().setInt(kRemoveAds, c.adsBefore);
            AD::currentGameNotCross = !c.cross;

            app.buy(index);

            const int credit = kCatalogue[index].credit;
            // The static holds the amount of the latest purchase, also for entry 5, where it is 0.
            EXPECT_EQ(Iap::Appcoin, credit);
            const bool hints = !c.cross && index <= 9;
            const bool connect = !c.cross && index >= 10;
            EXPECT_EQ(app.prefs().getInt(kHints), 5 + (hints ? credit : 0));
            EXPECT_EQ(app.prefs().getInt(kConnectCoins), 100 + (connect ? credit : 0));
            EXPECT_EQ(app.prefs().getInt(kCrossCoins), 300 + (c.cross ? credit : 0));
            EXPECT_EQ(app.prefs().getInt("GameCross"), c.cross ? 1 : 0);
            // Outside Cross the cheapest packs leave a player who bought before as they were.
            const bool cheap = index == 0 || index == 10 || index == 11;
            // For example, entry 0 outside Cross leaves a stored 1 as it is but turns a 0 into 2,
            // while entry 12 turns both into 2.
            const bool keepsState = !c.cross && cheap && c.adsBefore != 0;
            EXPECT_EQ(app.prefs().getInt(kRemoveAds), keepsState ? c.adsBefore : 2);
            if (c.cross) {
                EXPECT_TRUE(app.events().empty());
            }

            // Everything credited is in the file: the next start sees it.
            app.restart();
            EXPECT_EQ(app.prefs().getInt(kHints), 5 + (hints ? credit : 0));
            EXPECT_EQ(app.prefs().getInt(kConnectCoins), 100 + (connect ? credit : 0));
            EXPECT_EQ(app.prefs().getInt(kCrossCoins), 300 + (c.cross ? credit : 0));
        }
    }
}

// The numbered event counts from the start of its shop's group: entry 7 reports 7 - 6 = 1 and
// entry 12 reports 12 - 10 = 2, while entry 5 keeps its own number. With the mega deal flag set,
// entry 10 sends one event and no totals.
TEST(Purchases, ShopEventsNameTheShopAndTheEntry) {
    struct Case {
        int index;
        bool megaDeal;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {5, false, {"[Riddle]shop5", "[Shangc]Totalbuysuccess-5", "[Shangc]Totalbuysuccess"}},
        {7,
         false,
         {"[SpecialOff]buy2", "[SpecialSale]Totalbuysuccess-1", "[SpecialSale]Totalbuysuccess"}},
        {12,
         false,
         {"[Space_shangc]Homesuccess", "[Space_Shangc]Totalbuysuccess-2",
          "[Space_Shangc]Totalbuysuccess"}},
        {10, true, {"[Space_special]Homesuccess"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        App app;
        app.prefs().setInt(kRemoveAds, 2);  // not a first purchase
        // Both strings are set in every case, so the expected lists also show which one is picked:
        // entry 5 sends the first and entry 7 the second.
        Iap::scstr = "[Riddle]shop5";
        Iap::specialstr = "[SpecialOff]buy2";
        Spesale::speflag = c.megaDeal;
        app.buy(c.index);
        // Compares the whole list, so an extra event or a changed order fails too.
        EXPECT_EQ(app.events(), c.expected);
    }
}

// Large counts are cut before they are reported: 40 days go out as 31 and 15 as 11, while 7 is
// below the cap and stays 7.
TEST(Purchases, FirstPurchaseReportsCappedCounts) {
    App app;
    const engine::DateTime today = app.harness.clock().nowLocal().date();
    // The install date is stored as short date text, so it is written here with the same culture
    // helper, counted back from the harness clock.
    app.prefs().setString("anzhuandate", engine::culture::shortDate(today.addDays(-40)));
    app.prefs().setInt("Nohins", 15);
    app.prefs().setInt("Tosc", 7);
    app.buy(1);
    const auto events = app.events();
    ASSERT_GE(events.size(), 3u);
    // Compares the first three events, because the usual shop events follow them.
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 3),
              (std::vector<std::string>{"[firstbuy]anzhuang day=31", "[finstbuy]Nohints cishu=11",
                                        "[finstbuy]Tosc cishu=7"}));

    // Adverts are off now: the next purchase is no first one.
    app.buy(2);
    const auto later = app.events();
    // The prefix covers both spellings, firstbuy and finstbuy; a total still at 3 means the second
    // purchase added none.
    EXPECT_EQ(std::count_if(later.begin(), later.end(),
                            [](const std::string& e) { return e.starts_with("[f"); }),
              3);
}

// The cases stop at different points: the store reports a cancel or a failure, BuyProductID itself
// turns down an unavailable product or a store that is not ready, and a pending purchase has no
// result yet. In all of them the coins, the advert state and the events have to stay untouched.
TEST(Purchases, CancelledFailedAndRefusedPurchasesCreditNothing) {
    struct Case {
        PurchaseOutcome outcome;
        std::string initFailure;
        bool available;
        std::string logged;
    };
    // The id of entry 12, the one bought below, so the availability switch and the expected log
    // lines refer to the same product.
    const std::string coins = kAndroid + "connect.tie3";
    const Case cases[] = {
        {PurchaseOutcome::Cancel, "", true,
         "OnPurchaseFailed: FAIL. Product: '" + coins + "', PurchaseFailureReason: UserCancelled"},
        {PurchaseOutcome::Failure, "", true,
         "OnPurchaseFailed: FAIL. Product: '" + coins +
             "', PurchaseFailureReason: PaymentDeclined"},
        {PurchaseOutcome::Success, "", false,
         "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
         "for purchase"},
        {PurchaseOutcome::Success, "AppNotKnown", true, "BuyProductID FAIL. Not initialized."},
        // Paid later outside the app: nothing until the store reports success.
        {PurchaseOutcome::Pending, "", true, "Purchasing product asychronously: '" + coins + "'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        engine::Settings settings;
        // Has to be in the settings before the app is made, since the component asks the store
        // during start.
        settings.store.initFailure = c.initFailure;
        App app(settings);
        app.store().setAvailable(coins, c.available);
        app.prefs().setInt(kConnectCoins, 100);
        app.buy(12, c.outcome);
        EXPECT_TRUE(app.harness.log().contains(c.logged));
        EXPECT_EQ(app.prefs().getInt(kConnectCoins), 100);
        EXPECT_EQ(app.prefs().getInt(kRemoveAds), 0);
        EXPECT_TRUE(app.events().empty());
    }
}

// Calls the handler directly with a chosen transaction id. The repeat is also answered with
// Complete, so the store can close it, but the balance moves once: 100 + 250 = 350.
TEST(Purchases, ARepeatedTransactionIsCreditedOnce) {
    App app;
    app.prefs().setInt(kConnectCoins, 100);
    engine::Product product = *app.store().productWithId(kAndroid + "connect.tie1");
    product.transactionId = "T-1";
    EXPECT_EQ(app.iap().processPurchase(product), engine::ProcessingResult::Complete);
    EXPECT_EQ(app.iap().processPurchase(product), engine::ProcessingResult::Complete);
    EXPECT_EQ(app.prefs().getInt(kConnectCoins), 350);
    // The same product under a new transaction id is a new purchase, so another 250 brings the
    // balance to 600.
    product.transactionId = "T-2";
    app.iap().processPurchase(product);
    EXPECT_EQ(app.prefs().getInt(kConnectCoins), 600);
}

// The family has to be remembered with the purchase: by the time the store delivers it, the
// current game is a different one.
TEST(Purchases, PendingPurchaseIsCreditedAfterARestartToTheFamilyThatBoughtIt) {
    App app;
    app.prefs().setInt(kConnectCoins, 100);
    app.prefs().setInt(kCrossCoins, 300);
    AD::currentGameNotCross = false;  // bought in Cross
    app.buy(13, PurchaseOutcome::Pending);
    EXPECT_EQ(app.prefs().getInt(kCrossCoins), 300);
    // A copy of the store's pending file is kept from before the delivery, so the same transaction
    // can be played back later.
    const auto keptFile = app.harness.dataDir() / engine::StoreStandIn::kPendingFile;
    const auto keptCopy = app.harness.dataDir() / "pending.copy";
    std::filesystem::copy_file(keptFile, keptCopy);

    // The player comes back in Connect; the store delivers the purchase at start.
    AD::currentGameNotCross = true;
    app.restart();
    EXPECT_EQ(app.prefs().getInt(kCrossCoins), 300 + 1375);
    EXPECT_EQ(app.prefs().getInt(kConnectCoins), 100);
    EXPECT_EQ(app.prefs().getInt(kRemoveAds), 2);
    EXPECT_TRUE(app.store().pendingPurchases().empty());

    // Killed after the credit but before the store heard it was done: the same transaction
    // comes again and is not credited again.
    std::filesystem::copy_file(keptCopy, keptFile,
                               std::filesystem::copy_options::overwrite_existing);
    app.restart();
    // Shows that the transaction really was delivered again in this run; without that, the
    // unchanged balance below would prove nothing.
    EXPECT_EQ(app.harness.device().journal().count("store", "processPurchase"), 1u);
    EXPECT_EQ(app.prefs().getInt(kCrossCoins), 300 + 1375);
    EXPECT_TRUE(app.store().pendingPurchases().empty());
}

// An id is looked up in the Android list and in the Apple list, and one found in neither counts as
// the product last asked for.
TEST(Purchases, IdsOutsideTheAndroidListAreMatchedOrTakenAsTheLastRequest) {
    App app;
    app.prefs().setInt(kConnectCoins, 0);
    // Apple's own id of the last coin pack.
    app.store().deliverPurchase(kApple + "connect.tie40");
    app.harness.frame();
    EXPECT_EQ(app.prefs().getInt(kConnectCoins), 18750);

    // An id in no list is the product last asked for, here a cancelled pack 2.
    app.buy(12, PurchaseOutcome::Cancel);
    // The cancelled request credited nothing itself, but it is still the last one asked for, so
    // this delivery pays entry 12's 750.
    app.store().deliverPurchase("com.elsewhere.coins");
    app.harness.frame();
    EXPECT_EQ(app.prefs().getInt(kConnectCoins), 18750 + 750);

    // After a restart nothing was asked for: nothing to credit.
    app.restart();
    // The last request does not survive the restart, so the same unknown id now leaves the balance
    // alone and is logged.
    app.store().deliverPurchase("com.elsewhere.coins");
    app.harness.frame();
    EXPECT_EQ(app.prefs().getInt(kConnectCoins), 18750 + 750);
    EXPECT_TRUE(app.harness.log().contains("nothing credited"));
}

}  // namespace
