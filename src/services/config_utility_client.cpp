/*
 * Drives the native ad library: hands it a JSON configuration, waits for a configuration update or
 * a timeout, then creates the ad objects on the UI thread. Progress lives in a shared block that
 * callbacks hold weakly, so one arriving after the client is gone does nothing. A routine on the
 * host component polls that block each frame and reports readiness once. Afterwards loads are
 * posted to the UI thread without waiting, while questions and shows wait there for an answer.
 */
#include "services/config_utility_client.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/json.h"

namespace ConfigUtility {

ConfigUtilityClient::ConfigUtilityClient(engine::AdLibrary& library,
                                         engine::AndroidRuntime& android, AdAccount account)
    : library_(library), android_(android), account_(std::move(account)) {}

ConfigUtilityClient::~ConfigUtilityClient() {
    // The routine works on this object's members, so it must not outlive it.
    if (engine::Component* host = crestletRef.get()) host->stopRoutine(wait_);
}

bool ConfigUtilityClient::adCreating() const {
    return shared_->adCreating;
}
bool ConfigUtilityClient::adCreatingFinished() const {
    return shared_->adCreatingFinished;
}
bool ConfigUtilityClient::maxFinished() const {
    return shared_->maxFinished;
}

// Null until the UI thread has created the advert. The caller gets its own reference and can use
// it after the lock is released.
std::shared_ptr<engine::InterstitialAd> ConfigUtilityClient::interad() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->interad;
}

std::shared_ptr<engine::BannerView> ConfigUtilityClient::adview() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->adview;
}

std::string ConfigUtilityClient::getLocalConfig(const AdAccount& a) {
    using Value = engine::json::OrderedValue;
    auto source = [](std::string type, std::string id) {
        Value v = Value::object();
        v["type"] = std::move(type);
        v["id"] = std::move(id);
        return v;
    };
    // Wraps sources in a priority list; the interstitial slot, for instance, becomes
    // {"type":"priority","ad":[{"type":"max","id":...}]}.
    auto slot = [](std::vector<Value> sources) {
        Value v = Value::object();
        v["type"] = "priority";
        Value list = Value::array();
        for (auto& s : sources) list.push_back(std::move(s));
        v["ad"] = std::move(list);
        return v;
    };
    Value bannerMax = source("maxwrap", a.maxBanner);
    bannerMax["valid"] = 30;
    Value bannerHigh = source("google", a.admobbanner);
    bannerHigh["valid"] = 30;
    bannerHigh["bid"] = 0.6;
    Value bannerLow = source("google", a.admobbanner2);
    bannerLow["valid"] = 30;
    bannerLow["bid"] = 0.3;

    Value ad = Value::object();
    // The keys "banner" and "inter" must match the names that initialAdManager later asks the
    // library for. The sources go in as listed, the 0.6 bid ahead of the 0.3 one.
    ad["banner"] = slot({bannerMax, bannerHigh, bannerLow});
    ad["inter"] = slot({source("max", a.maxInter)});
    ad["_rewarded"] = slot({source("max", a.maxReward), source("google", a.admobreward)});
    Value root = Value::object();
    root["ad"] = std::move(ad);
    return root.dump();
}

void ConfigUtilityClient::initialize(engine::Component* host, std::function<void()> callback) {
    crestletRef = host;
    // Stored before the set-up starts, because without a live host the callback is called before
    // initialize returns.
    initializeCallback_ = std::move(callback);
    isInitialed = true;
    initialConfigUtility(android_.currentActivity());
}

void ConfigUtilityClient::initialConfigUtility(const std::string& activity) {
    for (const auto& id : account_.testDevices) library_.addTestDevice(id);
    library_.setAttributionEnabled(true);
    const std::string config = getLocalConfig(account_);
    engine::log::info(config);
    library_.initialize(activity, account_.domain, config);

    // The proxies must exist before the callback runs, since AD::onClientReady subscribes to them
    // without a null test.
    interadListener = std::make_shared<InterstitialAdListener>();
    bannerListener = std::make_shared<BannerAdListener>();
    rewardListener = std::make_shared<RewardVideoAdListener>();

    // The library's thread only leaves word; the waiting routine acts on it.
    std::weak_ptr<Shared> weak = shared_;
    library_.setConfigCenterUpdateListener([weak] {
        engine::log::info("config center update successful");
        if (auto shared = weak.lock()) shared->configUpdated = true;
    });
    const bool pending = library_.checkConfigUpdate(activity);

    if (engine::Component* live = crestletRef.get()) {
        // With no update pending the timeout is 0, so creation starts on the first frame whose
        // delta time is above zero.
        wait_ = live->startRoutine(waitForAdManager(pending ? kConfigWait : 0.0f, activity),
                                   "waitForAdManager");
    } else {
        // Without a host there is no routine to wait in, so creation is requested and the callback
        // follows at once, whatever the finished flags say.
        initialAdManager(activity);
        if (initializeCallback_) initializeCallback_();
    }
}

engine::Routine ConfigUtilityClient::waitForAdManager(float timeout, std::string activity) {
    float elapsed = 0;
    bool called = false;
    // The final limit counts from the start of the routine, not from the moment creation begins.
    const float finalTimeout = timeout + kFinalWait;
    for (;;) {
        // Both the ad objects and the mediation must be done. Returning right after the callback
        // keeps it to one call.
        if (shared_->adCreatingFinished && shared_->maxFinished) {
            if (initializeCallback_) initializeCallback_();
            co_return;
        }
        co_await engine::nextFrame();
        elapsed += engine::Engine::current()->world().time().deltaTime;
        // An update may come before or after the timeout, so both paths can call initialAdManager;
        // its own guard lets only the first through.
        if (shared_->configUpdated.exchange(false)) {
            engine::log::info("call initial Admanager in callback");
            initialAdManager(activity);
        }
        if (!called && elapsed > timeout) {
            called = true;
            engine::log::info("timeout for wait config update");
            initialAdManager(activity);
        }
        if (elapsed > finalTimeout) {
            engine::log::info("final timeout for wait initialAdManager");
            // Forcing both flags ends the wait at the top of the loop without another frame, so
            // the callback comes even if the library never answers. The ad objects may still be
            // null then, which is why their users test them.
            shared_->adCreatingFinished = true;
            shared_->maxFinished = true;
        }
    }
}

void ConfigUtilityClient::initialAdManager(const std::string& activity) {
    engine::log::info("Enter initialAdManager");
    // exchange makes creation a one-time step: the first caller sees false and goes on, later ones
    // see true and leave.
    if (shared_->adCreating.exchange(true)) return;
    library_.setPreferredBannerSize(static_cast<int>(preferedBannerSize));
    library_.setEventReporter();

    std::weak_ptr<Shared> weak = shared_;
    auto onMediation = [weak] {
        engine::log::info("Mediation Initialized");
        engine::log::info("max finished");
        if (auto shared = weak.lock()) shared->maxFinished = true;
    };
    engine::AdLibrary* library = &library_;
    android_.runOnUiThread([weak, library, activity, onMediation] {
        // The lock keeps the shared block alive for the whole creation, and an empty result means
        // the client has gone.
        auto shared = weak.lock();
        if (!shared) return;
        try {
            // Registered before onCreate, so that a report made during creation finds its
            // listener.
            library->setMediationInitListener(onMediation);
            library->onCreate(activity);
            std::shared_ptr<engine::InterstitialAd> inter;
            std::shared_ptr<engine::BannerView> banner;
            if (USEINTER) inter = library->getInterstitialAd("inter");
            if (USEBANNER) banner = library->newBannerView("banner", activity, 2);
            {
                // Both objects are published under one lock, so the accessors on other threads do
                // not see a half-written pointer. Either stays null if its switch is off.
                std::lock_guard lock(shared->mutex);
                shared->interad = std::move(inter);
                shared->adview = std::move(banner);
            }
            library->onStart(activity);
            library->onResume(activity);
            // Set last, so that a reader who sees the flag finds the objects in place. If
            // something above throws, it stays false and the final timeout ends the wait instead.
            shared->adCreatingFinished = true;
        } catch (const std::exception& e) {
            engine::log::error(std::string("initialAdManager: ") + e.what());
        }
    });
}

// False covers both a real "no" and a UI thread that did not answer within uiWaitLimit; only the
// warning tells them apart. The calling thread waits meanwhile, so this is costly to call every
// frame.
bool ConfigUtilityClient::askUiThread(const char* what, std::function<bool()> call) {
    auto answer = engine::callOnUiThread<bool>(android_, std::move(call), uiWaitLimit);
    if (!answer) {
        engine::log::warning(std::string("ad client: no answer from the UI thread to ") + what);
        return false;
    }
    return *answer;
}

void ConfigUtilityClient::ShowBanner(int /*placeid*/, BannerPosition pos) {
    if (auto view = adview()) {
        view->setPosition(static_cast<int>(pos));
        view->load(BannerAdListener::bridge(bannerListener));
    }
}

void ConfigUtilityClient::SetBannerVisibility(bool show) {
    // A request made before the banner exists is dropped, not remembered.
    if (auto view = adview()) view->setVisibility(show);
}

void ConfigUtilityClient::LoadInterstitial() {
    auto inter = interad();
    if (!inter) return;
    auto listener = InterstitialAdListener::bridge(interadListener);
    // The lambda owns the advert and the listener, so the posted load does not need this client to
    // stay alive.
    android_.runOnUiThread([inter, listener] { inter->load(listener); });
}

bool ConfigUtilityClient::IsInterstitialLoaded(int /*placeid*/) {
    auto inter = interad();
    if (!inter) {
        engine::log::info("initial error");
        return false;
    }
    return askUiThread("isLoaded", [inter] { return inter->isLoaded(); });
}

bool ConfigUtilityClient::ShowInterstitial(int placeid) {
    // The object is only tested for existence; the show itself goes through the library by slot
    // name.
    if (!interad()) {
        engine::log::info("initial error");
        return false;
    }
    engine::AdLibrary* library = &library_;
    return askUiThread("showInterAd",
                       [library, placeid] { return library->showInterAd("inter", placeid); });
}

void ConfigUtilityClient::LoadRewardVideo() {
    // Rewarded videos have no object here to test, so the creation flag guards their load, query
    // and show.
    if (!shared_->adCreatingFinished) return;
    engine::AdLibrary* library = &library_;
    auto listener = RewardVideoAdListener::bridge(rewardListener);
    android_.runOnUiThread([library, listener] { library->loadRewardAd(listener); });
}

bool ConfigUtilityClient::IsRewardLoaded() {
    if (!shared_->adCreatingFinished) return false;
    engine::AdLibrary* library = &library_;
    return askUiThread("isRewardAdLoaded", [library] { return library->isRewardAdLoaded(); });
}

bool ConfigUtilityClient::ShowRewardAd() {
    // AD::ShowReward takes false as a sign that no video is coming and lowers its in-flight flag.
    if (!shared_->adCreatingFinished) return false;
    engine::AdLibrary* library = &library_;
    return askUiThread("showReward", [library] { return library->showReward(); });
}

void ConfigUtilityClient::CleanUp() {
    if (auto view = adview()) view->destroy();
    engine::AdLibrary* library = &library_;
    const std::string activity = android_.currentActivity();
    // Pause, stop and destroy undo the create, start and resume of initialAdManager in reverse.
    // Waiting for the answer lets the tear-down finish, within the limit, before the caller goes
    // on.
    askUiThread("the tear-down", [library, activity] {
        library->onPause(activity);
        library->onStop(activity);
        library->onDestroy(activity);
        return true;
    });
}

}  // namespace ConfigUtility
