// [SECTION] hints: the hint button and its video, the letter bought at once, and its flight from
// the hint button into its slot.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"
#include "frame/util/time_check.h"
#include "riddle/board_layout.h"
#include "riddle/game_control.h"
#include "riddle/guanbtn.h"
#include "riddle/pagebtn.h"
#include "riddle/read_puzzle_rid.h"
#include "riddle/screen_access.h"
#include "services/ad.h"
#include "services/jinbi.h"

namespace {

using riddle::play;
using riddle::prefs;
using riddle::tweens;

constexpr float kHintFadeIn = 0.6f;
constexpr float kComplimentSeconds = 1.2f;

}  // namespace

// --- hints

void GameControl::Hint() {
    if (!initFinish) return;
    play(frame::kClickSound);
    if (prefs().getInt(jinbi::kBalanceKey, 0) <= 0) {
        if (AD* ad = AD::ad.get())
            ad->ShowReward(RewardType::Hint_Rid);
        else
            engine::log::warning("Riddle hint: no advert service for the hint video");
        return;
    }
    HintProcess();
}

void GameControl::OnRewardFinish() {
    if (AD::rewardType != RewardType::Hint_Rid) return;
    HintProcess();
}

void GameControl::HintProcess() {
    for (int i = 0; i < static_cast<int>(C_Value.size()); ++i) {
        if (C_Value[static_cast<std::size_t>(i)] != " ") continue;
        if (prefs().getInt(jinbi::kBalanceKey, 0) == 1 &&
            prefs().getInt(jinbi::kEmptyCountKey, 0) == 0)
            logEvent("[Hint]firstZero");
        hintmove(i);
        return;
    }
}

void GameControl::hintmove(int n) {
    const auto at = static_cast<std::size_t>(n);
    std::u32string solution;
    for (const std::string& answer : word) solution += engine::culture::toCodePoints(answer);
    const std::string letter =
        at < solution.size() ? engine::culture::toUtf8(solution.substr(at, 1)) : std::string(" ");
    ValueObj* slot = Valueobj[at].get();
    if (slot && slot->text) slot->text->setColor({1, 1, 1, 0});
    C_Value[at] = letter;
    // The letter first: spending saves the store, and a kill right after must find both.
    keepSlots();
    if (jinbi* balance = jinbi::single.get()) {
        balance->Setcoin(-1);
    } else if (prefs().getInt(jinbi::kBalanceKey, 0) > 0) {
        jinbi::addcoin(-1);
    }
    logEvent("[Game]Hint");
    startRoutine(hintFlight(n, letter));
}

engine::Routine GameControl::hintFlight(int n, std::string letter) {
    engine::Object* button = hintbtn.get();
    const engine::Handle<ValueObj> slot = Valueobj[static_cast<std::size_t>(n)];
    const int flying = guan;
    engine::Handle<engine::Object> item;
    if (button && slot && !hintM.empty()) {
        engine::Object* made = world().instantiate(hintM, button);
        engine::RectTransform::of(*made).setAnchoredPosition({0, 0});
        item = made;
    }
    // P1 lies straight above or below the button at the slot's height: the letter leaves the
    // button upwards and comes into its slot sideways.
    const engine::Vec3 p0 = item ? item->position() : engine::Vec3{};
    const engine::Vec3 p2 = slot ? slot->object().position() : engine::Vec3{};
    const engine::Vec3 p1{p0.x, p2.y, p0.z};
    hintMp = p0;
    for (float t = 0; item && t < 1;) {
        co_await engine::nextFrame();
        t = std::min(t + 2 * static_cast<float>(world().time().deltaTime), 1.f);
        if (engine::Object* moving = item.get())
            moving->setPosition(engine::lerp(engine::lerp(p0, p1, t), engine::lerp(p1, p2, t), t));
    }
    co_await engine::nextFrame();
    if (engine::Object* arrived = item.get()) world().destroy(arrived);
    // The board may have moved on to another level meanwhile; its slots are not this letter's.
    ValueObj* target = slot.get();
    if (!target || guan != flying) co_return;
    target->setvalue(letter);
    if (engine::Text* text = target->text.get())
        engine::tweenAlpha(tweens(), *text, 1, kHintFadeIn);
    if (pg.empty()) co_return;
    engine::Object* effect = world().instantiate(pg, &target->object());
    effect->setLocalPosition({0, 0, 0});
    effect->setLocalScale({1, 1, 1});
    world().destroy(effect, kHintFadeIn);
}
