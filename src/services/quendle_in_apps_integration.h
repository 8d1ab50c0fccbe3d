#pragma once
// The app's one store client: registers the 17 consumable products with the platform store,
// starts purchases by product index for the shops of every game, and credits each completed
// purchase to the game family that started it (Riddle/Search hints, Connect coins, Cross coins),
// switching adverts off.
//
//   ShareClass::isSuccessAd = true;
//   if (auto* iap = QuendleInAppsIntegration::THIS.get()) iap->BuyProductID(11);

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/device/store.h"

class QuendleInAppsIntegration : public engine::Component, public engine::StoreListener {
    ENGINE_COMPONENT("QuendleInAppsIntegration", "QuendleInAppsIntegration")

public:
    static constexpr int kProductCount = 17;
    using ProductIds = std::array<std::string, kProductCount>;

    // 1 when the purchase was started while Cross was the chosen game, else 0.
    static constexpr const char* kGameCrossKey = "GameCross";
    // The store transactions credited lately, newest last, one per line: a store that reports
    // the same transaction again (a redelivery after a restart) is answered without a second
    // credit.
    static constexpr const char* kCreditedKey = "iap_credited_transactions";
    static constexpr int kCreditedKept = 32;

    static inline engine::Handle<QuendleInAppsIntegration> THIS;
    // The store, once it has reported ready.
    static inline engine::Store* m_StoreController = nullptr;
    // The registered ids by index.
    static inline ProductIds kProductIDConsumableArray{};
    // The credit of the purchase being processed; shops may set it, the handler overwrites it.
    static inline int Appcoin = 0;
    // Analytics event names of the Riddle/Search shop and special-offer purchases, set by them.
    static inline std::string scstr;
    static inline std::string specialstr;

    static ProductIds androidIds();
    static ProductIds appleIds();
    // The credit of catalogue entry `index`; 0 outside the catalogue.
    static int CreditOf(int index);

    ProductIds iapids = androidIds();
    ProductIds AppleIAPIDs = appleIds();
    // The product being bought or processed; -1 before the first purchase of this run.
    int buyid = -1;

    void BuyProductID(int n);
    bool IsInitialized() const;
    // Apple platforms only; nothing in the flow calls it.
    void RestorePurchases();

    // Store callbacks (main thread, from the store's poll).
    void onInitialized() override;
    void onInitializeFailed(engine::InitializationFailureReason reason,
                            const std::string& message) override;
    engine::ProcessingResult processPurchase(const engine::Product& product) override;
    void onPurchaseFailed(const engine::Product& product,
                          engine::PurchaseFailureReason reason) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    void InitializePurchasing();
    void creditFamilyOfOtherGames(const std::string& transaction);
    void creditCross(const std::string& transaction);

    // The store this instance listens to; detached when it goes.
    engine::Store* listeningTo_ = nullptr;
    // Per product id started in this run: its family record before the start (none: absent).
    std::map<std::string, std::optional<int>> familyBefore_;
};
