/*
 * Keeps the hint balance in step between the static totalJinbi and the stored preference, and
 * builds the label text from it. Setcoin works through a live label and refreshes it, addcoin
 * changes the balance without one, and credit picks between them by whether single is set.
 */
#include "services/jinbi.h"

#include <algorithm>

#include "engine/engine.h"
#include "frame/sound/play_sound.h"
#include "frame/state/share_class.h"
#include "services/ad.h"

namespace {

constexpr int kCoinSound = 2;

void playCoinSoundUnlessPayingOut() {
    // A rewarded-video payout credits silently.
    if (AD* ad = AD::ad.get(); ad && ad->jiliflag) return;
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(kCoinSound);
}

}  // namespace

void jinbi::start() {
    single = this;
    totalJinbi = engine::Engine::current()->prefs().getInt(kBalanceKey, 0);
    xianshi();
}

void jinbi::onDestroy() {
    // A label of a newer screen may already be registered, so only this one's own entry is
    // cleared.
    if (single.get() == this) single = nullptr;
}

void jinbi::Setcoin(int num) {
    // Spending passes a negative number and stays silent.
    if (num > 0) playCoinSoundUnlessPayingOut();
    totalJinbi += num;
    if (totalJinbi < 0) totalJinbi = 0;
    auto& prefs = engine::Engine::current()->prefs();
    // Counted after the clamp, so overspending counts too: 2 with -5 ends at 0 and adds one.
    if (totalJinbi == 0) prefs.setInt(kEmptyCountKey, prefs.getInt(kEmptyCountKey, 0) + 1);
    prefs.setInt(kBalanceKey, totalJinbi);
    xianshi();
    prefs.save();
}

void jinbi::addcoin(int num) {
    playCoinSoundUnlessPayingOut();
    auto& prefs = engine::Engine::current()->prefs();
    // Like every balance, never below 0.
    totalJinbi = std::max(0, prefs.getInt(kBalanceKey, 0) + num);
    prefs.setInt(kBalanceKey, totalJinbi);
    prefs.save();
}

void jinbi::credit(int num) {
    if (jinbi* label = single.get())
        label->Setcoin(num);
    else
        addcoin(num);
}

void jinbi::xianshi() {
    const std::string number = std::to_string(totalJinbi);
    if (isSerch)
        hintsnum = totalJinbi <= 0 ? "AD" : number;
    else if (ShareClass::theme == Theme::Ocean)
        hintsnum = totalJinbi == 0 ? "AD" : number;
    else
        hintsnum = totalJinbi > 0 ? "USE HINT (" + number + ")" : "USE HINT (AD)";
}
