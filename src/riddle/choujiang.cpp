#include "riddle/choujiang.h"

#include <utility>

#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "frame/dialogs/dialog_manager.h"
#include "riddle/game_control.h"
#include "riddle/offsales.h"
#include "services/flurry_manager.h"
#include "services/jinbi.h"
#include "services/quendle_in_apps_integration.h"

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
    settled_ = false;
    unpaidPrize_ = 0;
    drawnStreak_.reset();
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

choujiang::Draw choujiang::random(int r, std::optional<int> streak) {
    const int drawn = r < 45 ? 0 : r < 90 ? 1 : r < 95 ? 2 : r < 98 ? 3 : r == 98 ? 4 : 5;
    // The very first spin never gives a sale.
    if (!streak) return {drawn == 0 ? 1 : drawn, -1};
    const int k = *streak;
    if (drawn == 0) {
        if (k == 2) return {1, -2};
        return {0, k < 0 ? 1 : 2};
    }
    if (k > 0) return {drawn, -2};
    if (k < 0) return {drawn, k + 1};
    return {0, 1};
}

void choujiang::Click() {
    if (clickflag) return;
    clickflag = true;
    startRoutine(spin(), "spin");
}

engine::Routine choujiang::spin() {
    auto& prefs = engine::Engine::current()->prefs();
    const Draw draw = random(
        world().random().range(0, 100),
        prefs.hasKey(kStreakKey) ? std::optional(prefs.getInt(kStreakKey, 0)) : std::nullopt);
    num = draw.num;
    drawnStreak_ = draw.streak;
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
    settle();
    FlurryManager::LogEvent("[SpecialOff]choujNum");
    Doaction(false, 0);
    co_await engine::seconds(0.3f);
    if (engine::Object* disc = lunpan.get()) disc->setLocalEulerZ(0);
    saleButtons(true);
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
    settle();
    if (engine::Text* shown = yanwei.get()) shown->object().setActive(false);
    co_await engine::seconds(0.3f);
    if (engine::Text* shown = yanwei.get()) shown->object().setPosition(home);
    isHint = true;
    Close();
}

void choujiang::settle() {
    if (settled_) return;
    settled_ = true;
    auto& prefs = engine::Engine::current()->prefs();
    if (const GameControl* control = GameControl::Instance.get())
        prefs.setInt(GameControl::kLotteryLevelKey, control->guan);
    if (drawnStreak_) prefs.setInt(kStreakKey, *std::exchange(drawnStreak_, std::nullopt));
    const int prize = std::exchange(unpaidPrize_, 0);
    // Paying saves the store, with the two records above in the same save.
    if (prize <= 0)
        prefs.save();
    else if (jinbi* balance = jinbi::single.get())
        balance->Setcoin(prize);
    else
        jinbi::addcoin(prize);
}

void choujiang::saleButtons(bool on) {
    if (engine::Button* b = Getbtn.get()) b->setInteractable(on);
    if (engine::Button* b = giveup.get()) b->setInteractable(on);
}

void choujiang::get() {
    // A second tap, or one after Give up.
    if (resumed_) return;
    Doaction(false, 1);
    QuendleInAppsIntegration::specialstr = "[SpecialOff]choujbuysuccess";
    FlurryManager::LogEvent("[SpecialOff]chouj");
    FlurryManager::LogEvent("[SpecialSale]Total");
    saleButtons(false);
    // The offer's closing resumes the level; showing it closes this wheel, which must not.
    resumed_ = true;
    if (Offsales::Show()) return;
    // Without its offer the level goes on rather than staying blocked.
    if (DialogManager::CurrentDialog() == this) Close();
    resumeLevel();
}

void choujiang::give() {
    // A second tap while the sale shrinks.
    if (resumed_) return;
    Doaction(false, 1);
    saleButtons(false);
    resumed_ = true;
    invoke("give", 0.3f, [this] {
        // The back key may have closed the wheel meanwhile.
        if (DialogManager::CurrentDialog() == this) Close();
        resumeLevel();
    });
}

void choujiang::AfterClose() {
    Dialog::AfterClose();
    // Left by the back key before the wheel was spun, or while its prize spun or flew.
    settle();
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
