/*
 * Keeps the Connect coin balance in the preferences and shows it on a label, with coins flying in
 * for a gain. Both ways of adding coins read the stored balance, add to it, floor it at 0 and save
 * before anything is animated, so an interrupted flight costs no coins. The balance and the
 * current counter are static and shared by all counters, while the number of coins in flight
 * belongs to each one.
 */
#include "services/scjinbi.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/ui_tweens.h"
#include "frame/fx/arc_move.h"
#include "frame/sound/play_sound.h"
#include "services/ad.h"

namespace {

constexpr int kCoinSound = 2;
constexpr float kCoinStagger = 0.1f;
constexpr float kCoinFlight = 0.5f;
constexpr float kGlowStep = 0.05f;

void store(int balance) {
    auto& prefs = engine::Engine::current()->prefs();
    prefs.setInt(scjinbi::kBalanceKey, balance);
    prefs.save();
}

void coinSound() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(kCoinSound);
}

}  // namespace

// The sibling index is taken here, before anything reorders the counter, so ResetSibling can put
// it back.
void scjinbi::awake() {
    single = this;
    jinbinum = engine::Engine::current()->prefs().getInt(kBalanceKey, 0);
    show(jinbinum);
    oriSibling = object().siblingIndex();
}

// The balance is static, so a counter that comes back shows what was changed through another one
// meanwhile.
void scjinbi::onEnable() {
    single = this;
    show(jinbinum);
}

void scjinbi::onDisable() {
    // Flights stop with the counter; the balance they were showing is already final.
    flying_ = 0;
    show(jinbinum);
}

void scjinbi::onDestroy() {
    // A newer counter may have taken over, and its handle must survive the end of this one.
    if (single.get() == this) single = nullptr;
}

void scjinbi::show(int value) {
    if (engine::Text* label = jinbitext.get()) label->setText(std::to_string(value));
}

void scjinbi::ResetSibling() {
    object().setSiblingIndex(oriSibling);
}

void scjinbi::addcoin(int n) {
    // Coins are floored at 0: a spend beyond the balance leaves none, never a debt.
    jinbinum = std::max(0, engine::Engine::current()->prefs().getInt(kBalanceKey, 0) + n);
    show(jinbinum);
    store(jinbinum);
    // Runs after the save, so the callback finds the new balance stored. A gain can trigger it
    // too: 50 + 20 gives 70, still at or below 119.
    if (jinbinum <= kLowBalance && lowBalance) lowBalance();
    if (AD* ad = AD::ad.get(); n > 0 && !(ad && ad->jiliflag)) coinSound();
}

std::vector<int> scjinbi::flightValues(int before, int num) {
    std::vector<int> values;
    if (num <= 0) return values;
    const int k = std::min(num, kMostCoins);
    // Up to 10 coins are worth 1 each; a larger gain is split in ten. From 100, a gain of 25 steps
    // by 2.5 and shows 102, 105, 107 and so on up to 122, then 125. The last value is set exactly,
    // so rounding cannot leave it short. The divisor must match kMostCoins.
    const float a = num >= kMostCoins ? static_cast<float>(num) / 10 : 1.f;
    float running = static_cast<float>(before);
    for (int i = 1; i <= k; ++i) {
        running += a;
        values.push_back(i == k ? before + num : static_cast<int>(running));
    }
    return values;
}

void scjinbi::addcoin(int num, engine::Object* parent, float delay) {
    // The stored balance may have been written elsewhere since the counter read it; a payment
    // adds to what is stored, so nothing written there is lost.
    const int before = engine::Engine::current()->prefs().getInt(kBalanceKey, jinbinum);
    jinbinum = std::max(0, before + num);
    store(jinbinum);
    if (num <= 0) return;
    const std::vector<int> values = flightValues(before, num);
    const engine::Handle<engine::Object> from(parent);
    // A disabled counter runs no flights, so the label goes straight to the final balance.
    if (!isActiveAndEnabled()) {
        show(jinbinum);
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The whole batch is counted before any coin can land, so flying_ reaches 0 only with the
        // last one. Coins leave 0.1 seconds apart.
        ++flying_;
        startRoutine(flight(delay + kCoinStagger * static_cast<float>(i + 1), values[i], from));
    }
}

engine::Routine scjinbi::flight(float departure, int value, engine::Handle<engine::Object> from) {
    co_await engine::seconds(departure);
    engine::Object* coinTemplate = jibiArc.get();
    // The origin may be destroyed during the wait. Then no coin is drawn, but the count and the
    // label still move on.
    engine::Object* origin = from.get();
    if (coinTemplate && origin) {
        engine::Object* coin = world().instantiateCopy(*coinTemplate, origin);
        coin->setActive(true);
        // Centred while still a child of the origin, so the coin starts there before it moves to
        // the counter's layer.
        coin->setLocalPosition({0, 0, 0});
        coin->setLocalScale({1, 1, 1});
        if (engine::Object* layer = object().parent()) coin->setParent(layer, true);
        if (ArcMove* arc = coin->getComponent<ArcMove>())
            arc->end = jinbiyun ? jinbiyun->object().position() : object().position();
    }
    co_await engine::seconds(kCoinFlight);
    --flying_;
    // Overlapping flights arrive in any order; the last coin shows the balance itself, so the
    // label never ends below it.
    show(flying_ == 0 ? jinbinum : value);
    coinSound();
    if (engine::Image* glow = jinbiyun.get()) {
        engine::Tweens& tweens = engine::Engine::current()->tweens();
        engine::tweenAlpha(tweens, *glow, 1, kGlowStep).setLink(glow->object());
        co_await engine::seconds(kGlowStep);
        // Looked up again, because the image may have gone during the wait.
        if (engine::Image* still = jinbiyun.get())
            engine::tweenAlpha(tweens, *still, 0, kGlowStep).setLink(still->object());
    }
}

void scjinbi::credit(int coins) {
    if (scjinbi* counter = single.get()) {
        counter->addcoin(coins);
        return;
    }
    // The temporary counter has no label or coin template, so it only changes and saves the
    // balance before it is destroyed.
    engine::World& world = engine::Engine::current()->world();
    engine::Object* holder = world.createObject("scjinbi");
    holder->addComponent<scjinbi>()->addcoin(coins);
    world.destroy(holder);
}
