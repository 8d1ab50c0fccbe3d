/*
 * Carries a purchase from its start in a shop to its credit, through callbacks of the platform
 * store. An instance registers the catalogue in start(), and onInitialized then publishes the
 * store pointer that BuyProductID needs. BuyProductID saves which game family is buying before it
 * hands over to the store; processPurchase, possibly in a later run, reads that record, turns the
 * product id into an index and passes the credit to one of two family methods. The preferences
 * hold what must outlive the run: the family records, the credited transactions and the advert
 * state. onPurchaseFailed puts a family record back.
 */
#include "services/quendle_in_apps_integration.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>
#include <vector>

#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_play_pref_constant.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/device/device_services.h"
#include "engine/engine.h"
#include "engine/io/dates.h"
#include "frame/sound/play_sound.h"
#include "frame/state/device_link.h"
#include "frame/state/share_class.h"
#include "services/ad.h"
#include "services/jinbi.h"
#include "services/scjinbi.h"
#include "services/spesale.h"
#include "services/vx_coin_recorder.h"

namespace {

constexpr const char* kAndroidPrefix = "com.brisk.vellum.glimmerash.";
constexpr const char* kApplePrefix = "com.ferrowick.glimmerash.";
constexpr std::array<const char*, QuendleInAppsIntegration::kProductCount> kSuffixes = {
    "tie1",          "tie4",         "tie10",        "tie15",        "tie40",
    "tie2",          "tie4s",        "tie10s",       "tie15s",       "tie40s",
    "connect.tie2s", "connect.tie1", "connect.tie3", "connect.tie5", "connect.tie10",
    "connect.tie20", "connect.tie50"};
constexpr std::array<int, QuendleInAppsIntegration::kProductCount> kCredits = {
    10, 45, 125, 200, 550, 0, 45, 125, 200, 550, 1000, 250, 750, 1375, 3000, 6500, 18750};
// Apple registered the last coin pack under another suffix.
constexpr int kAppleOddIndex = 16;
constexpr const char* kAppleOddSuffix = "connect.tie40";

constexpr int kCoinSound = 2;
constexpr const char* kInstallDateKey = "anzhuandate";
constexpr const char* kEmptyHintsKey = "Nohins";
constexpr const char* kShopOpenedKey = "Tosc";

// The store of the services registered now; none when no services are.
engine::Store* liveStore() {
    engine::DeviceServices* device = frame::DeviceLink::current();
    return device ? &device->store() : nullptr;
}

engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

int removeAdsState() {
    return prefs().getInt(vx_PlayPrefConstant::KEY_NO_AD, 0);
}

void switchAdvertsOff() {
    prefs().setInt(vx_PlayPrefConstant::KEY_NO_AD, 2);
    if (AD* ad = AD::ad.get()) ad->RemoveBanner();
}

// Purchase events go to the primary analytics service only.
void send(const std::string& name, const engine::EventParameters& parameters = {}) {
    // scstr and specialstr are empty until a shop sets them, so a purchase delivered after a
    // restart can arrive here without a name.
    if (name.empty()) {
        engine::log::warning("Purchase event without a name not sent");
        return;
    }
    if (engine::DeviceServices* device = frame::DeviceLink::current())
        device->analytics().logEvent(name, parameters);
}

void sendCapped(const std::string& name, const std::string& parameter, int value, int cap) {
    send(name, {{parameter, std::to_string(std::min(value, cap))}});
}

void sendFirstPurchaseEvents() {
    const std::string installed = prefs().getString(kInstallDateKey);
    std::optional<engine::DateTime> install = engine::culture::parseDateTime(installed);
    if (install) {
        // Both sides are cut to their dates, so the count is in calendar days: an install late one
        // evening is day 1 the next morning.
        const engine::DateTime today = engine::Engine::current()->world().clock().nowLocal().date();
        const int days = static_cast<int>(std::floor(today.daysSince(install->date())));
        sendCapped("[firstbuy]anzhuang", "day", days, 31);
    } else {
        engine::log::warning("First purchase: install date '" + installed +
                             "' cannot be read; its day count is not reported");
    }
    sendCapped("[finstbuy]Nohints", "cishu", prefs().getInt(kEmptyHintsKey, 0), 11);
    sendCapped("[finstbuy]Tosc", "cishu", prefs().getInt(kShopOpenedKey, 0), 31);
}

std::vector<std::string> creditedTransactions() {
    std::vector<std::string> ids;
    std::istringstream lines(prefs().getString(QuendleInAppsIntegration::kCreditedKey));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) ids.push_back(line);
    return ids;
}

bool wasCredited(const std::string& transaction) {
    if (transaction.empty()) return false;
    const std::vector<std::string> ids = creditedTransactions();
    return std::find(ids.begin(), ids.end(), transaction) != ids.end();
}

// Written just before the credit itself: the counters save the store as they credit, so the
// record and the balance reach the file in the same save, never one without the other.
void recordCredit(const std::string& transaction) {
    if (transaction.empty()) return;
    std::vector<std::string> ids = creditedTransactions();
    ids.push_back(transaction);
    // With 33 ids and a limit of 32, drop is 1 and the oldest goes; up to 32 it is 0. The
    // comparison comes first because the unsigned subtraction would wrap for a shorter list.
    const std::size_t drop =
        ids.size() > QuendleInAppsIntegration::kCreditedKept
            ? ids.size() - static_cast<std::size_t>(QuendleInAppsIntegration::kCreditedKept)
            : 0;
    std::string text;
    for (std::size_t i = drop; i < ids.size(); ++i) text += ids[i] + "\n";
    prefs().setString(QuendleInAppsIntegration::kCreditedKey, text);
}

std::string familyKey(const std::string& productId) {
    return std::string(QuendleInAppsIntegration::kGameCrossKey) + ":" + productId;
}

void playCoinSound() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(kCoinSound);
}

}  // namespace

QuendleInAppsIntegration::ProductIds QuendleInAppsIntegration::androidIds() {
    ProductIds ids;
    for (int i = 0; i < kProductCount; ++i) ids[i] = std::string(kAndroidPrefix) + kSuffixes[i];
    return ids;
}

QuendleInAppsIntegration::ProductIds QuendleInAppsIntegration::appleIds() {
    ProductIds ids;
    for (int i = 0; i < kProductCount; ++i)
        ids[i] = std::string(kApplePrefix) + (i == kAppleOddIndex ? kAppleOddSuffix : kSuffixes[i]);
    return ids;
}

int QuendleInAppsIntegration::CreditOf(int index) {
    return index >= 0 && index < kProductCount ? kCredits[index] : 0;
}

// --- start-up

void QuendleInAppsIntegration::start() {
    // The newest instance to start becomes THIS. If an older one already has the store ready, this
    // one does not register, and its listeningTo_ stays null until the older one's onDestroy calls
    // InitializePurchasing on it.
    THIS = this;
    if (!IsInitialized()) InitializePurchasing();
}

void QuendleInAppsIntegration::onDestroy() {
    // The store keeps a plain pointer to its listener: a later instance registers itself anew.
    if (listeningTo_ && listeningTo_ == liveStore()) {
        // Only a store that is still the live one is touched, since listeningTo_ may point into
        // services that are gone. Clearing m_StoreController makes IsInitialized false; otherwise
        // the next instance's InitializePurchasing would return at once.
        listeningTo_->detach(this);
        if (m_StoreController == listeningTo_) m_StoreController = nullptr;
    }
    const bool wasListening = listeningTo_ != nullptr;
    listeningTo_ = nullptr;
    if (THIS.get() == this)
        THIS = nullptr;
    else if (QuendleInAppsIntegration* next = THIS.get(); next && wasListening)
        next->InitializePurchasing();  // the instance of the newer scene takes the store over
}

void QuendleInAppsIntegration::InitializePurchasing() {
    if (IsInitialized()) return;
    engine::Store* store = liveStore();
    if (!store) {
        engine::log::warning("Purchasing: no store on this device");
        return;
    }
    std::vector<engine::ProductDefinition> products;
    for (int i = 0; i < kProductCount; ++i) {
        kProductIDConsumableArray[i] = iapids[i];
        products.push_back({iapids[i],
                            engine::ProductType::Consumable,
                            {{"AppleAppStore", AppleIAPIDs[i]}, {"GooglePlay", iapids[i]}}});
    }
    // Set before initialize(), since onInitialized copies it into m_StoreController whenever the
    // answer comes.
    listeningTo_ = store;
    listeningTo_->initialize(this, std::move(products));
}

bool QuendleInAppsIntegration::IsInitialized() const {
    // The handle outlives the services it came from (a new engine and new services in one
    // process): only the store registered now counts.
    engine::Store* live = liveStore();
    return m_StoreController && m_StoreController == live && live->initialized();
}

void QuendleInAppsIntegration::onInitialized() {
    engine::log::info("OnInitialized: PASS");
    m_StoreController = listeningTo_;
}

void QuendleInAppsIntegration::onInitializeFailed(engine::InitializationFailureReason reason,
                                                  const std::string& message) {
    if (message.empty())
        engine::log::info(std::string("OnInitializeFailed InitializationFailureReason:") +
                          engine::toString(reason));
    else
        engine::log::info(std::string("OnInitializeFailed:") + engine::toString(reason) + ":" +
                          message);
}

// --- buying

void QuendleInAppsIntegration::BuyProductID(int n) {
    const int family = AD::currentGameNotCross ? 0 : 1;
    buyid = n;
    if (n < 0 || n >= kProductCount) {
        engine::log::error("BuyProductID: FAIL. No product at index " + std::to_string(n));
        return;
    }
    const std::string id = kProductIDConsumableArray[n];
    try {
        if (!IsInitialized()) {
            engine::log::info("BuyProductID FAIL. Not initialized.");
            return;
        }
        std::optional<engine::Product> product = m_StoreController->productWithId(id);
        if (product && product->availableToPurchase) {
            engine::log::info("Purchasing product asychronously: '" + product->id + "'");
            // The family is recorded only for a purchase the store starts, and kept in the
            // store, so a purchase that completes after a restart still goes to its family; a
            // start that never happened must not move an unfinished one to another game.
            const std::string perProduct = familyKey(iapids[n]);
            // Remembers the record that this start overwrites. If a Cross purchase of the same
            // product is pending, the record holds 1; a start from another game sets 0, and should
            // that one fail, onPurchaseFailed writes the 1 back.
            familyBefore_[iapids[n]] = prefs().hasKey(perProduct)
                                           ? std::optional<int>(prefs().getInt(perProduct, 0))
                                           : std::nullopt;
            // The shared key holds the family of the last started purchase and serves
            // processPurchase when the product has no record of its own.
            prefs().setInt(kGameCrossKey, family);
            prefs().setInt(perProduct, family);
            // Saved before the store takes over, so the family is on disk if the app ends while
            // the purchase is under way.
            prefs().save();
            m_StoreController->initiatePurchase(product->id);
        } else {
            engine::log::info(
                "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                "available for purchase");
        }
    } catch (const std::exception& e) {
        engine::log::info(std::string("BuyProductID: FAIL. Exception during purchase. ") +
                          e.what());
    }
}

void QuendleInAppsIntegration::RestorePurchases() {
    if (!IsInitialized()) {
        engine::log::info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const bool android =
        engine::Engine::current()->settings().platform == engine::Platform::Android;
    engine::log::info(std::string("RestorePurchases FAIL. Not supported on this platform. "
                                  "Current = ") +
                      (android ? "Android" : "LinuxEditor"));
}

void QuendleInAppsIntegration::onPurchaseFailed(const engine::Product& product,
                                                engine::PurchaseFailureReason reason) {
    engine::log::info("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                      "', PurchaseFailureReason: " + engine::toString(reason));
    // A purchase that failed or was cancelled credits nothing: the record of its product goes
    // back to what it held before, the family of a purchase of it still pending from earlier.
    auto before = familyBefore_.find(product.id);
    if (before == familyBefore_.end()) return;
    const std::string perProduct = familyKey(product.id);
    // An empty optional means the key did not exist before the start, so it is deleted rather than
    // set to 0; a stored 0 would hide the fallback to kGameCrossKey in processPurchase.
    if (before->second)
        prefs().setInt(perProduct, *before->second);
    else
        prefs().deleteKey(perProduct);
    prefs().save();
    familyBefore_.erase(before);
}

// --- crediting

engine::ProcessingResult QuendleInAppsIntegration::processPurchase(const engine::Product& product) {
    // Every path answers Complete, including those that credit nothing. buyid and Appcoin are set
    // before the credit methods run, because these take the product and the amount from them, not
    // from arguments.
    const std::string& id = product.id;
    if (id.empty()) {
        engine::log::warning("ProcessPurchase: a purchase without a product id; nothing credited");
        return engine::ProcessingResult::Complete;
    }
    engine::log::info("ProcessPurchase: PASS. Product: '" + id + "'");
    // Checked before anything is changed, so a repeated delivery leaves buyid, Appcoin and the
    // family record of a newer purchase untouched.
    if (wasCredited(product.transactionId)) {
        engine::log::info("ProcessPurchase: transaction '" + product.transactionId +
                          "' was credited already");
        return engine::ProcessingResult::Complete;
    }

    // The id may come in either platform's form, so both catalogues are searched for its index;
    // without a match buyid keeps its earlier value.
    for (int i = 0; i < kProductCount; ++i)
        if (iapids[i] == id) buyid = i;
    for (int i = 0; i < kProductCount; ++i)
        if (AppleIAPIDs[i] == id) buyid = i;
    if (buyid < 0 || buyid >= kProductCount) {
        // An unknown id with no purchase started in this run names no product to credit.
        engine::log::warning("ProcessPurchase: '" + id +
                             "' is no product of the catalogue and no purchase was started; "
                             "nothing credited");
        return engine::ProcessingResult::Complete;
    }
    Appcoin = CreditOf(buyid);

    // Keyed by iapids even if the store reported the Apple id, because BuyProductID wrote the
    // record under that form.
    const std::string perProduct = familyKey(iapids[buyid]);
    const int family = prefs().hasKey(perProduct) ? prefs().getInt(perProduct, 0)
                                                  : prefs().getInt(kGameCrossKey, 0);
    prefs().deleteKey(perProduct);
    familyBefore_.erase(iapids[buyid]);
    if (family == 1)
        creditCross(product.transactionId);
    else
        creditFamilyOfOtherGames(product.transactionId);
    prefs().save();
    return engine::ProcessingResult::Complete;
}

void QuendleInAppsIntegration::creditFamilyOfOtherGames(const std::string& transaction) {
    const int index = buyid;
    // Read before switchAdvertsOff can write 2, so that both the first-purchase events and the
    // cheap pack test see the state the player had when the purchase arrived.
    const int adsState = removeAdsState();
    if (adsState == 0) sendFirstPurchaseEvents();

    // The cheapest packs only switch adverts off for a player who still sees them.
    const bool cheapPack = index == 0 || index == 10 || index == 11;
    // With state 1, index 11 leaves it at 1 while index 12 writes 2; with state 0 either one
    // writes 2.
    if (!cheapPack || adsState == 0) switchAdvertsOff();

    // The ranges follow the catalogue order, and the later groups count from 0 again in their
    // event names: index 7 ends in Totalbuysuccess-1 for the special sale, index 12 in
    // Totalbuysuccess-2 for the Connect shop.
    if (index <= 5) {
        send(scstr);
        send("[Shangc]Totalbuysuccess-" + std::to_string(index));
        send("[Shangc]Totalbuysuccess");
    } else if (index <= 9) {
        send(specialstr);
        send("[SpecialSale]Totalbuysuccess-" + std::to_string(index - 6));
        send("[SpecialSale]Totalbuysuccess");
    } else {
        recordCredit(transaction);
        scjinbi::credit(Appcoin);
        if (Spesale::speflag) {
            send("[Space_special]" + ShareClass::scen + "success");
        } else {
            send("[Space_shangc]" + ShareClass::scen + "success");
            send("[Space_Shangc]Totalbuysuccess-" + std::to_string(index - 10));
            send("[Space_Shangc]Totalbuysuccess");
        }
    }

    playCoinSound();

    // Hint packs are credited last, after the sound, while Connect packs were credited in their
    // branch above. Index 5 passes through with a credit of 0: its transaction is still recorded
    // and adverts are off.
    if (index <= 9) {
        recordCredit(transaction);
        jinbi::credit(Appcoin);
    }
}

void QuendleInAppsIntegration::creditCross(const std::string& transaction) {
    // Unlike in the other families, any pack writes the advert state here, whatever it was, and no
    // purchase events are sent.
    switchAdvertsOff();
    recordCredit(transaction);
    // The counter may not exist when a purchase completes, for example after a restart, so the
    // amount then goes straight to the data manager's balance: 100 coins and index 11 give 350.
    if (vx_CoinRecorder* counter = vx_CoinRecorder::single.get()) {
        counter->addcoin(Appcoin, true);
    } else {
        Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
        data->SetCoins(data->GetCoins() + Appcoin);
    }
}
