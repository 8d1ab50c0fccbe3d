/*
 * Carries advert callbacks from the library's thread to subscribers through small locked handler
 * lists. A bridge function fills the library's listener struct with lambdas that share ownership
 * of the proxy, and each lambda raises the matching event. The proxy holds no reference back to
 * that struct, so the sharing forms no cycle.
 */
#pragma once
// The ad library's listener interfaces as events: each proxy is handed to the library and
// re-raises its callbacks, on the library's thread, to whoever subscribed. Subscribers there may
// only set flags.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/ads.h"

namespace ConfigUtility {

// An event raised from any thread; subscribing and raising may overlap.
template <typename... Args>
class ProxyEvent {
public:
    // Handlers run in the order they were added, and one added twice runs twice.
    void operator+=(std::function<void(Args...)> handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
    }
    // A raise that has already taken its copy still calls the old handlers after this returns.
    void clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    // The list is copied under the lock and called outside it, because the mutex is not recursive:
    // a handler may then subscribe or clear without deadlock. One added during a raise is first
    // called by the next.
    void raise(Args... args) const {
        std::vector<std::function<void(Args...)>> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (const auto& handler : copy) handler(args...);
    }

private:
    // Mutable so that the const raise can lock it.
    mutable std::mutex mutex_;
    std::vector<std::function<void(Args...)>> handlers_;
};

struct AdLoadedEventArgs {
    std::string Source;
    std::string Id;
};

class RewardVideoAdListener {
public:
    ProxyEvent<> OnSuccess, OnFailure, OnFinishWithReward, OnClick, OnDismiss;
    ProxyEvent<const AdLoadedEventArgs&> OnShow;

    // What the library calls; it keeps the proxy alive for as long as it may call.
    static engine::RewardedAdListener bridge(std::shared_ptr<RewardVideoAdListener> self) {
        engine::RewardedAdListener l;
        l.onSuccess = [self] {
            engine::log::info("reward ad loaded");
            self->OnSuccess.raise();
        };
        l.onFailure = [self] {
            engine::log::info("reward ad failed to load");
            self->OnFailure.raise();
        };
        l.onShow = [self](const engine::AdShowInfo& info) {
            // The arguments are a temporary that dies when raise returns, so a handler that needs
            // them later must copy them.
            self->OnShow.raise(AdLoadedEventArgs{info.source, info.id});
        };
        // Reward and dismissal are separate events; a subscriber must not take a dismissal as
        // proof of payment.
        l.onFinishWithReward = [self] { self->OnFinishWithReward.raise(); };
        l.onClick = [self] { self->OnClick.raise(); };
        l.onDismiss = [self] { self->OnDismiss.raise(); };
        return l;
    }
};

class InterstitialAdListener {
public:
    ProxyEvent<> OnSuccess, OnFailure, OnClick, OnDismiss;
    ProxyEvent<const AdLoadedEventArgs&> OnShow;

    static engine::InterstitialAdListener bridge(std::shared_ptr<InterstitialAdListener> self) {
        engine::InterstitialAdListener l;
        l.onSuccess = [self] {
            engine::log::info("inter ad loaded");
            self->OnSuccess.raise();
        };
        l.onFailure = [self] {
            engine::log::info("inter ad failed to load");
            self->OnFailure.raise();
        };
        l.onShow = [self](const engine::AdShowInfo& info) {
            self->OnShow.raise(AdLoadedEventArgs{info.source, info.id});
        };
        l.onClick = [self] { self->OnClick.raise(); };
        l.onDismiss = [self] { self->OnDismiss.raise(); };
        return l;
    }
};

// Banners have no show event, so they do not enter the show count that AD keeps.
class BannerAdListener {
public:
    ProxyEvent<> OnSuccess, OnFailure, OnClick;

    static engine::BannerAdListener bridge(std::shared_ptr<BannerAdListener> self) {
        engine::BannerAdListener l;
        l.onSuccess = [self] {
            engine::log::info("banner ad loaded");
            self->OnSuccess.raise();
        };
        l.onFailure = [self] { self->OnFailure.raise(); };
        l.onClick = [self] { self->OnClick.raise(); };
        return l;
    }
};

}  // namespace ConfigUtility
