#pragma once
// The platform store's in-app purchase service, with the listener protocol of its purchasing
// module: asynchronous initialisation with a catalogue, products looked up by id with their
// availability, purchases answered by success (processPurchase), failure or cancel.
// Every listener call comes on the main thread, from the store's per-frame poll.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> storeIds;  // by store name: "GooglePlay", "AppleAppStore"
};

struct Product {
    std::string id;               // the catalogue id
    std::string storeSpecificId;  // the id in this store
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    std::string localizedPrice;
    std::string transactionId;  // of the purchase being delivered
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
enum class ProcessingResult { Complete, Pending };

const char* toString(InitializationFailureReason reason);
const char* toString(PurchaseFailureReason reason);

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void onInitialized() = 0;
    virtual void onInitializeFailed(InitializationFailureReason reason,
                                    const std::string& message) = 0;
    // A completed purchase. Pending keeps it with the store, which delivers it again at the next
    // start.
    virtual ProcessingResult processPurchase(const Product& product) = 0;
    virtual void onPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class Store {
public:
    virtual ~Store() = default;
    // The listener must outlive the store or be detached first.
    virtual void initialize(StoreListener* listener, std::vector<ProductDefinition> products) = 0;
    virtual void detach(StoreListener* listener) = 0;
    virtual bool initialized() const = 0;
    // Nullopt for an id in no catalogue.
    virtual std::optional<Product> productWithId(const std::string& id) const = 0;
    virtual void initiatePurchase(const std::string& productId) = 0;
};

}  // namespace engine
