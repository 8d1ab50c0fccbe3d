#include "services/scjinbi.h"

#include "engine/engine.h"
#include "frame/sound/play_sound.h"
#include "services/ad.h"

namespace {

constexpr int kCoinSound = 2;

void store(int balance) {
    auto& prefs = engine::Engine::current()->prefs();
    prefs.setInt(scjinbi::kBalanceKey, balance);
    prefs.save();
}

}  // namespace

void scjinbi::awake() {
    single = this;
    jinbinum = engine::Engine::current()->prefs().getInt(kBalanceKey, 0);
}

void scjinbi::onEnable() {
    single = this;
}

void scjinbi::onDestroy() {
    if (single.get() == this) single = nullptr;
}

void scjinbi::addcoin(int n) {
    jinbinum = engine::Engine::current()->prefs().getInt(kBalanceKey, 0) + n;
    store(jinbinum);
    if (AD* ad = AD::ad.get(); n > 0 && !(ad && ad->jiliflag))
        if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(kCoinSound);
}

void scjinbi::addcoin(int num, engine::Object* /*parent*/, float /*delay*/) {
    // The coins' flight to the counter is drawn by the counter's scene; the balance does not
    // wait for it.
    jinbinum = engine::Engine::current()->prefs().getInt(kBalanceKey, 0) + num;
    store(jinbinum);
}

void scjinbi::credit(int coins) {
    if (scjinbi* counter = single.get()) {
        counter->addcoin(coins);
        return;
    }
    engine::World& world = engine::Engine::current()->world();
    engine::Object* holder = world.createObject("scjinbi");
    holder->addComponent<scjinbi>()->addcoin(coins);
    world.destroy(holder);
}
