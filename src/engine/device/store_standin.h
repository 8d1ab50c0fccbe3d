#pragma once
// The store on the desktop and in tests. A purchase takes the app out to the store and back, and
// credits nothing unless the player presses Buy on the labelled test-store confirmation (which
// says no money is charged) or a scripted outcome says so. A pending purchase is kept in the data
// folder and delivered after the next start's initialisation.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/device/foreground.h"
#include "engine/device/journal.h"
#include "engine/device/store.h"
#include "engine/io/settings.h"

namespace engine {

enum class PurchaseOutcome { Confirm, Success, Cancel, Failure, Pending };

struct StoreStandInConfig {
    // Empty: initialisation succeeds; else why it fails ("PurchasingUnavailable",
    // "NoProductsAvailable", "AppNotKnown", or any text, read as unavailable with that message).
    std::string initFailure;
    PurchaseOutcome outcome = PurchaseOutcome::Confirm;
    std::filesystem::path dataDir;  // where pending purchases are kept

    static StoreStandInConfig desktop(const Settings& settings, std::filesystem::path dataDir);
    // Asks on screen, as the desktop does, until the test sets an outcome.
    static StoreStandInConfig scripted(std::filesystem::path dataDir);
};

// The test store's question on screen.
struct PurchaseConfirmation {
    std::string productId;
    std::string price;
    static constexpr const char* kTitle = "Test store";
    static constexpr const char* kNotice = "No money is charged";
};

class StoreStandIn final : public Store {
public:
    static constexpr const char* kPendingFile = "store_pending.json";
    static constexpr const char* kStoreName = "GooglePlay";

    StoreStandIn(StoreStandInConfig config, DeviceJournal& journal, Foreground& foreground);

    void initialize(StoreListener* listener, std::vector<ProductDefinition> products) override;
    void detach(StoreListener* listener) override;
    bool initialized() const override { return initialized_; }
    std::optional<Product> productWithId(const std::string& id) const override;
    void initiatePurchase(const std::string& productId) override;

    // --- the screen (main thread)
    std::optional<PurchaseConfirmation> confirmationOnScreen() const;
    // The player presses Buy (true) or Cancel (false).
    void answerConfirmation(bool buy);
    // Main thread, once per frame: answers and callbacks happen here.
    void poll();

    // --- scripting
    void setOutcome(PurchaseOutcome outcome) { config_.outcome = outcome; }
    void setInitFailure(std::string reason) { config_.initFailure = std::move(reason); }
    void setAvailable(const std::string& productId, bool available);
    // The store reports a completed purchase of any id, in the catalogue or not.
    void deliverPurchase(const std::string& productId);
    // Purchases kept for the next start.
    std::vector<std::string> pendingPurchases() const;

private:
    struct Purchase {
        Product product;
        std::optional<PurchaseOutcome> answer;  // nullopt: the confirmation is on screen
        bool returning = false;                 // the app is on its way back from the store
    };
    struct Kept {
        std::string productId;
        std::string transactionId;
    };

    void answerInitialization();
    void finish(Purchase purchase);
    Product productFor(const std::string& id) const;
    std::string newTransactionId();
    void loadKept();
    void saveKept();
    void deliver(const Product& product);

    StoreStandInConfig config_;
    DeviceJournal& journal_;
    Foreground& foreground_;
    StoreListener* listener_ = nullptr;
    std::vector<ProductDefinition> catalogue_;
    std::set<std::string> unavailable_;
    bool initPending_ = false;
    bool initialized_ = false;
    std::optional<Purchase> purchase_;
    std::vector<std::pair<Product, PurchaseFailureReason>> failures_;  // for the next poll
    std::vector<Product> deliveries_;                                  // for the next poll
    std::vector<Kept> kept_;
    int transactions_ = 0;
};

}  // namespace engine
