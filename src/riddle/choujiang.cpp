#include "riddle/choujiang.h"

#include <utility>

#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "frame/dialogs/dialog_manager.h"
#include "riddle/game_control.h"
#include "services/flurry_manager.h"
#include "services/jinbi.h"

namespace {

engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

void resumeLevel() {
    if (GameControl* control = GameControl::Instance.get()) control->SPaction();
}

constexpr float kPanelScale = 0.3f;

}  // namespace

void choujiang::onEnable() {
    resumed_ = false;
    isHint = false;
    // A sale shrank the wheel the last time; each opening starts on the wheel.
    if (engine::Object* wheel = _tran[0].get()) wheel->setLocalScale({1, 1, 1});
    if (engine::Object* sale = _tran[1].get()) {
        sale->setLocalScale({0, 0, 1});
        sale->setActive(false);
    }
}

void choujiang::Doaction(bool n, int i) {
    if (n && i == 0) {
        invoke("chouj", 0.5f, [this] { chouj(); });
        return;
    }
    engine::Object* panel = _tran[static_cast<std::size_t>(i)].get();
    if (!panel) return;
    if (n) panel->setActive(true);
    engine::tweenScale(tweens(), *panel, n ? 1.f : 0.f, kPanelScale);
}

void choujiang::chouj() {
    clickflag = false;
    if (object().activeInHierarchy()) startRoutine(pulse(), "pulse");
}

engine::Routine choujiang::pulse() {
    co_await engine::seconds(0.3f);
    while (!clickflag) {
        if (engine::Object* button = clickbtn.get())
            engine::tweenScale(tweens(), *button, vec, 0.5f);
        co_await engine::seconds(0.5f);
        if (engine::Object* button = clickbtn.get())
            engine::tweenScale(tweens(), *button, engine::Vec3{1.05f, 1.05f, 1}, 0.5f);
        co_await engine::seconds(0.5f);
    }
}

int choujiang::random(int r) {
    int drawn = r < 45 ? 0 : r < 90 ? 1 : r < 95 ? 2 : r < 98 ? 3 : r == 98 ? 4 : 5;
    auto& prefs = engine::Engine::current()->prefs();
    int streak = 0;
    if (!prefs.hasKey(kStreakKey)) {
        // The very first spin never gives a sale.
        if (drawn == 0) drawn = 1;
        streak = -1;
    } else {
        const int k = prefs.getInt(kStreakKey, 0);
        if (drawn == 0) {
            if (k == 2) {
                drawn = 1;
                streak = -2;
            } else {
                streak = k < 0 ? 1 : 2;
            }
        } else if (k > 0) {
            streak = -2;
        } else if (k < 0) {
            streak = k + 1;
        } else {
            drawn = 0;
            streak = 1;
        }
    }
    prefs.setInt(kStreakKey, streak);
    return drawn;
}

void choujiang::Click() {
    if (clickflag) return;
    clickflag = true;
    startRoutine(spin(), "spin");
}

engine::Routine choujiang::spin() {
    num = random(world().random().range(0, 100));
    const int wobble = world().random().range(-25, 25);
    if (engine::Object* disc = lunpan.get())
        engine::tweenLocalRotate(tweens(), *disc, static_cast<float>(1800 + 60 * num + wobble), 3,
                                 engine::RotateMode::FastBeyond360)
            .setEase(engine::Ease::InOutCirc);
    if (num >= 1) unpaidPrize_ = hint[static_cast<std::size_t>(num - 1)];
    co_await engine::seconds(4);
    if (num >= 1) {
        co_await addhint();
        co_return;
    }
    FlurryManager::LogEvent("[SpecialOff]choujNum");
    Doaction(false, 0);
    co_await engine::seconds(0.3f);
    if (engine::Object* disc = lunpan.get()) disc->setLocalEulerZ(0);
    Doaction(true, 1);
}

engine::Routine choujiang::addhint() {
    const int prize = hint[static_cast<std::size_t>(num - 1)];
    engine::Text* label = yanwei.get();
    if (!label) co_return;
    const engine::Vec3 home = label->object().position();
    label->setText("+ " + std::to_string(prize));
    label->object().setActive(true);
    engine::tweenMove(tweens(), label->object(), hposition, 2);
    co_await engine::seconds(2);
    payPrize();
    if (engine::Text* shown = yanwei.get()) shown->object().setActive(false);
    co_await engine::seconds(0.3f);
    if (engine::Text* shown = yanwei.get()) shown->object().setPosition(home);
    isHint = true;
    Close();
}

void choujiang::payPrize() {
    const int prize = std::exchange(unpaidPrize_, 0);
    if (prize <= 0) return;
    if (jinbi* balance = jinbi::single.get())
        balance->Setcoin(prize);
    else
        jinbi::addcoin(prize);
}

void choujiang::give() {
    // A second tap while the sale shrinks.
    if (resumed_) return;
    Doaction(false, 1);
    resumed_ = true;
    invoke("give", 0.3f, [this] {
        // The back key may have closed the wheel meanwhile.
        if (DialogManager::CurrentDialog() == this) Close();
        resumeLevel();
    });
}

void choujiang::AfterClose() {
    Dialog::AfterClose();
    // Left by the back key while the prize was still spinning or flying.
    payPrize();
    if (isHint) {
        if (engine::Object* disc = lunpan.get()) disc->setLocalEulerZ(0);
        isHint = false;
    }
    // Once per opening, however the wheel was left: a second resume would judge the same answer
    // again (and win an emptied level twice).
    if (resumed_) return;
    resumed_ = true;
    resumeLevel();
}
