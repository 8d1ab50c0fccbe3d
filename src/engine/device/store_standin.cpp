/*
 * Plays the platform store without any real payment, answering each request from a later poll and
 * never from inside the call that made it. A purchase passes through three stages: it gets an
 * answer, from the configuration or the confirmation screen; the app is seen away and the store
 * screen returns; then, with the app in front again, the listener hears the result. Purchases the
 * listener has not completed stay in kept_, which is mirrored to a file and redelivered after the
 * next successful initialisation. Poll drives all of this, and relies on Foreground being polled
 * as well, since away() changes only there.
 */
#include "engine/device/store_standin.h"

#include <algorithm>

#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/io/json.h"

namespace engine {

const char* toString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "?";
}

const char* toString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "?";
}

namespace {

std::optional<PurchaseOutcome> parseOutcome(const std::string& text) {
    if (text == "confirm") return PurchaseOutcome::Confirm;
    if (text == "success") return PurchaseOutcome::Success;
    if (text == "cancel") return PurchaseOutcome::Cancel;
    if (text == "failure") return PurchaseOutcome::Failure;
    if (text == "pending") return PurchaseOutcome::Pending;
    return std::nullopt;
}

const char* outcomeName(PurchaseOutcome outcome) {
    switch (outcome) {
        case PurchaseOutcome::Confirm: return "confirm";
        case PurchaseOutcome::Success: return "success";
        case PurchaseOutcome::Cancel: return "cancel";
        case PurchaseOutcome::Failure: return "failure";
        case PurchaseOutcome::Pending: return "pending";
    }
    return "?";
}

}  // namespace

StoreStandInConfig StoreStandInConfig::desktop(const Settings& settings,
                                               std::filesystem::path dataDir) {
    StoreStandInConfig config;
    config.initFailure = settings.store.initFailure;
    config.dataDir = std::move(dataDir);
    // An unrecognised text leaves config.outcome at the default it was constructed with.
    if (auto outcome = parseOutcome(settings.store.purchaseOutcome)) {
        config.outcome = *outcome;
    } else {
        log::error("Settings: store.purchaseOutcome '" + settings.store.purchaseOutcome +
                   "' is none of confirm, success, cancel, failure, pending; purchases ask");
    }
    return config;
}

StoreStandInConfig StoreStandInConfig::scripted(std::filesystem::path dataDir) {
    StoreStandInConfig config;
    config.dataDir = std::move(dataDir);
    return config;
}

StoreStandIn::StoreStandIn(StoreStandInConfig config, DeviceJournal& journal,
                           Foreground& foreground)
    : config_(std::move(config)), journal_(journal), foreground_(foreground) {
    // Only fills kept_; nothing is delivered until initialisation succeeds, because there is no
    // listener yet.
    loadKept();
}

void StoreStandIn::initialize(StoreListener* listener, std::vector<ProductDefinition> products) {
    journal_.call("store", "initialize", std::to_string(products.size()) + " products");
    listener_ = listener;
    catalogue_ = std::move(products);
    // The answer waits for poll, so the listener is not called back while it is still inside
    // initialize.
    initPending_ = true;
}

void StoreStandIn::detach(StoreListener* listener) {
    // A listener that has already been replaced by another cannot disconnect its successor. After
    // a real detach the store keeps running: failures go only to the journal, and purchases count
    // as Pending in deliver.
    if (listener_ == listener) listener_ = nullptr;
}

Product StoreStandIn::productFor(const std::string& id) const {
    Product product;
    product.id = id;
    // The catalogue id stands in as the store id until an entry for kStoreName replaces it. An id
    // in no catalogue still gets a usable Product, unavailable and without a price, so a failed or
    // redelivered purchase can be reported for it.
    product.storeSpecificId = id;
    auto def = std::find_if(catalogue_.begin(), catalogue_.end(),
                            [&](const ProductDefinition& d) { return d.id == id; });
    if (def != catalogue_.end()) {
        product.type = def->type;
        if (auto it = def->storeIds.find(kStoreName); it != def->storeIds.end())
            product.storeSpecificId = it->second;
        product.availableToPurchase = !unavailable_.contains(id);
        product.localizedPrice = "$0.00";
    }
    return product;
}

std::optional<Product> StoreStandIn::productWithId(const std::string& id) const {
    if (!initialized_) return std::nullopt;
    auto def = std::find_if(catalogue_.begin(), catalogue_.end(),
                            [&](const ProductDefinition& d) { return d.id == id; });
    if (def == catalogue_.end()) return std::nullopt;
    return productFor(id);
}

void StoreStandIn::setAvailable(const std::string& productId, bool available) {
    if (available)
        unavailable_.erase(productId);
    else
        unavailable_.insert(productId);
}

std::string StoreStandIn::newTransactionId() {
    // The clock part separates ids made in different runs, and the counter separates two made
    // within one clock tick. Kept purchases are matched by this id, so it must not repeat.
    return "test-" + std::to_string(std::chrono::system_clock::now().time_since_epoch().count()) +
           "-" + std::to_string(++transactions_);
}

void StoreStandIn::initiatePurchase(const std::string& productId) {
    journal_.call("store", "initiatePurchase", productId);
    Product product = productFor(productId);
    product.transactionId = newTransactionId();
    // The order of the checks decides the reason reported: before initialisation even an unknown
    // id gives PurchasingUnavailable, and afterwards it gives ProductUnavailable. Refusals are
    // queued for poll, and none of them sends the app away.
    if (!initialized_) {
        failures_.emplace_back(product, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    if (!product.availableToPurchase) {
        failures_.emplace_back(product, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    // One purchase at a time: the slot stays taken until poll has emptied it, just before the
    // listener is told.
    if (purchase_) {
        failures_.emplace_back(product, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    Purchase purchase{product, std::nullopt, false};
    // An empty answer means the player still has to choose. Confirm leaves it empty, so
    // confirmationOnScreen has something to show and answerConfirmation fills it in; any other
    // outcome is settled here, and no confirmation appears.
    if (config_.outcome != PurchaseOutcome::Confirm) purchase.answer = config_.outcome;
    purchase_ = std::move(purchase);
    foreground_.leave("purchase");
    if (!purchase_->answer)
        journal_.record("store", JournalKind::Screen, "confirmationShown", productId);
}

std::optional<PurchaseConfirmation> StoreStandIn::confirmationOnScreen() const {
    if (!purchase_ || purchase_->answer) return std::nullopt;
    return PurchaseConfirmation{purchase_->product.id, purchase_->product.localizedPrice};
}

void StoreStandIn::answerConfirmation(bool buy) {
    // The first answer stands: a second press, or one with no purchase open, changes nothing.
    if (!purchase_ || purchase_->answer) return;
    journal_.record("store", JournalKind::Screen, buy ? "confirmationBuy" : "confirmationCancel",
                    purchase_->product.id);
    // Only records the choice; poll brings the app back and informs the listener.
    purchase_->answer = buy ? PurchaseOutcome::Success : PurchaseOutcome::Cancel;
}

void StoreStandIn::deliverPurchase(const std::string& productId) {
    journal_.call("store", "deliverPurchase", productId);
    Product product = productFor(productId);
    product.transactionId = newTransactionId();
    // Joins a queue of its own and reaches the listener at the next poll, without a confirmation
    // or a trip out of the app.
    deliveries_.push_back(std::move(product));
}

void StoreStandIn::answerInitialization() {
    // Cleared before the callbacks, so a listener that calls initialize again from one of them
    // gets its answer at a later poll.
    initPending_ = false;
    if (!config_.initFailure.empty()) {
        // Any failure text other than the two names tested below keeps this reason, and the text
        // itself travels on as the message. For example "offline" is reported as
        // PurchasingUnavailable with the message "offline".
        InitializationFailureReason reason = InitializationFailureReason::PurchasingUnavailable;
        if (config_.initFailure == "NoProductsAvailable")
            reason = InitializationFailureReason::NoProductsAvailable;
        else if (config_.initFailure == "AppNotKnown")
            reason = InitializationFailureReason::AppNotKnown;
        journal_.callback("store", "onInitializeFailed", toString(reason));
        if (listener_) listener_->onInitializeFailed(reason, config_.initFailure);
        return;
    }
    // Set before the callback, so the listener can already look up products and start purchases
    // from onInitialized.
    initialized_ = true;
    journal_.callback("store", "onInitialized");
    if (listener_) listener_->onInitialized();
    // Purchases that were not finished in an earlier run come now, as the platform redelivers them.
    std::vector<Kept> earlier = kept_;
    // Walks a copy, because deliver erases completed purchases from kept_ and would invalidate the
    // iteration. The stored transaction id is put back on the product so that deliver recognises
    // the purchase as kept.
    for (const Kept& k : earlier) {
        Product product = productFor(k.productId);
        product.transactionId = k.transactionId;
        journal_.record("store", JournalKind::Note, "redeliver", k.productId);
        deliver(product);
    }
}

void StoreStandIn::deliver(const Product& product) {
    journal_.callback("store", "processPurchase", product.id);
    // With no listener nobody has credited the purchase, so it counts as Pending and is kept.
    ProcessingResult result =
        listener_ ? listener_->processPurchase(product) : ProcessingResult::Pending;
    auto same = [&](const Kept& k) { return k.transactionId == product.transactionId; };
    // A purchase that poll stored before the return is already in the list. Complete then removes
    // it, and Pending leaves it without adding a second copy. A delivery that was not stored is
    // added on Pending and needs nothing on Complete, so the file is written only when the list
    // changes.
    const bool wasKept = std::any_of(kept_.begin(), kept_.end(), same);
    if (result == ProcessingResult::Complete && wasKept) {
        std::erase_if(kept_, same);
        saveKept();
    } else if (result == ProcessingResult::Pending && !wasKept) {
        kept_.push_back({product.id, product.transactionId});
        saveKept();
    }
}

void StoreStandIn::finish(Purchase purchase) {
    const Product& product = purchase.product;
    // The answer must be set, since it is dereferenced unchecked; poll returns early for a
    // purchase without one.
    switch (*purchase.answer) {
        case PurchaseOutcome::Success: deliver(product); break;
        case PurchaseOutcome::Confirm:  // answered by the confirmation: never left as Confirm
        case PurchaseOutcome::Cancel:
            journal_.callback("store", "onPurchaseFailed",
                              product.id + " " + toString(PurchaseFailureReason::UserCancelled));
            if (listener_)
                listener_->onPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
            break;
        case PurchaseOutcome::Failure:
            journal_.callback("store", "onPurchaseFailed",
                              product.id + " " + toString(PurchaseFailureReason::PaymentDeclined));
            if (listener_)
                listener_->onPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
            break;
        case PurchaseOutcome::Pending:
            // Paid later, outside the app: nothing is credited now; the next start delivers it.
            journal_.record("store", JournalKind::Note, "purchasePending", product.id);
            kept_.push_back({product.id, product.transactionId});
            saveKept();
            break;
    }
}

void StoreStandIn::poll() {
    // Comes first, so onInitialized and the redelivered purchases reach the listener ahead of the
    // queued failures and deliveries.
    if (initPending_) answerInitialization();

    // The queue is emptied before the listener is called: a handler that retries a purchase may
    // append a new failure, which would otherwise disturb the loop. That failure waits for the
    // next poll.
    auto failures = std::move(failures_);
    failures_.clear();
    for (const auto& [product, reason] : failures) {
        journal_.callback("store", "onPurchaseFailed", product.id + " " + toString(reason));
        if (listener_) listener_->onPurchaseFailed(product, reason);
    }
    auto deliveries = std::move(deliveries_);
    deliveries_.clear();
    for (const Product& product : deliveries) deliver(product);

    // Nothing more to do while no purchase is open or the confirmation is still unanswered.
    if (!purchase_ || !purchase_->answer) return;
    // The end of a purchase takes at least two polls. The first that finds the app away sets
    // returning and calls comeBack; a later one, after Foreground has resumed the engine, goes
    // past this block and finishes. If another reason still holds the app away, the result waits
    // for that too.
    if (!purchase_->returning) {
        // The store screen goes away once the app has been seen leaving for it.
        if (!foreground_.away()) return;
        purchase_->returning = true;
        journal_.record("store", JournalKind::Note, "answer", outcomeName(*purchase_->answer));
        // Paid is paid: until the app has processed it, the purchase is kept on disk, so an app
        // killed on its way back gets it again at the next start, as the platform redelivers.
        if (*purchase_->answer == PurchaseOutcome::Success) {
            kept_.push_back({purchase_->product.id, purchase_->product.transactionId});
            saveKept();
        }
        foreground_.comeBack("purchase");
        return;
    }
    // The listener hears the answer once the app is back in front.
    if (foreground_.away()) return;
    Purchase done = std::move(*purchase_);
    // The slot is freed before finish calls the listener, so a handler can start the next purchase
    // at once instead of being refused with ExistingPurchasePending.
    purchase_.reset();
    finish(std::move(done));
}

// --- pending purchases kept across starts

void StoreStandIn::loadKept() {
    // Without a data folder, kept purchases live in memory only and end with this object.
    if (config_.dataDir.empty()) return;
    const std::filesystem::path path = config_.dataDir / kPendingFile;
    std::optional<std::string> text = readFile(path);
    if (!text) return;
    json::Result<json::Value> doc = json::parse(*text);
    if (!doc || !doc->is_array()) {
        log::error("Store: the pending purchases file '" + path.string() +
                   "' is damaged; no pending purchase is delivered");
        return;
    }
    for (const json::Value& item : *doc) {
        // The types are checked first because get would throw on a missing or non-text value. A
        // bad entry is skipped and the rest are still loaded.
        if (!item.is_object() || !item.contains("productId") || !item["productId"].is_string() ||
            !item.contains("transactionId") || !item["transactionId"].is_string()) {
            log::error("Store: a pending purchase in '" + path.string() + "' is damaged; skipped");
            continue;
        }
        kept_.push_back(
            {item["productId"].get<std::string>(), item["transactionId"].get<std::string>()});
    }
}

void StoreStandIn::saveKept() {
    if (config_.dataDir.empty()) return;
    // Started as an array so that an empty list is saved as [] and not as null, which loadKept
    // would report as damaged.
    json::Value doc = json::Value::array();
    for (const Kept& k : kept_)
        doc.push_back({{"productId", k.productId}, {"transactionId", k.transactionId}});
    writeFileAtomic(config_.dataDir / kPendingFile, doc.dump(2));
}

std::vector<std::string> StoreStandIn::pendingPurchases() const {
    std::vector<std::string> ids;
    // A product with two unfinished transactions appears twice.
    for (const Kept& k : kept_) ids.push_back(k.productId);
    return ids;
}

}  // namespace engine
