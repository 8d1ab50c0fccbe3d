// [SECTION] hints, win and the next level: the hint button and its video, the win recorded with
// the score, a short compliment, and the next level in place or in a new topic.

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "engine/tween/object_tweens.h"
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
#include "services/ad.h"
#include "services/jinbi.h"

namespace {

engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

void play(int clip) {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(clip);
}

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
    if (!slot) return;
    slot->setvalue(letter);
    if (engine::Text* text = slot->text.get()) engine::tweenAlpha(tweens(), *text, 1, kHintFadeIn);
}

// --- win and the next level

void GameControl::Success() {
    logEvent("[Game]Win");
    const int finished = prefs().getInt("finishnum", 0);
    fen = prefs().getInt("fen", 0);
    if (guan == finished) {
        prefs().setInt("finishnum", guan + 1);
        prefs().deleteKey(kSavedSlotsKey);
        addnum = ltreenum[static_cast<std::size_t>(level)];
        prefs().setInt("fen", fen + addnum);
        if (guan % 5 == 4) pagechage = true;
        logEvent("[Game]FirstWin");
        // The slots now hold a solved level; leaving must not save them for the next one.
        isNewLevel = false;
    } else {
        addnum = 0;
    }
    ++guan;
    startRoutine(SuccessAction(), "SuccessAction");
}

engine::Routine GameControl::SuccessAction() {
    if (engine::Object* panel = finishPanl.get()) panel->setActive(true);
    if (engine::Text* compliment = con.get()) {
        compliment->setText(ConArr[static_cast<std::size_t>(world().random().range(0, 16))]);
        compliment->object().setLocalScale({0, 0, 1});
        engine::tweenScale(tweens(), compliment->object(), engine::Vec3{1.1f, 1.1f, 1}, 0.2f);
    }
    co_await engine::seconds(0.2f);
    if (engine::Text* compliment = con.get())
        engine::tweenScale(tweens(), compliment->object(), engine::Vec3{1, 1, 1}, 0.1f);
    play(frame::kWinSound);
    co_await engine::seconds(kComplimentSeconds);
    if (engine::Object* panel = finishPanl.get()) panel->setActive(false);

    const int levels = static_cast<int>(ReadPuzzle_Rid::levelword.size());
    if (guan % 5 != 0 && guan < levels) {
        ClearandSet();
        co_return;
    }
    // A new topic may bring a new pack and board size, so the screen is built afresh; after the
    // last level the last one is played again.
    if (guan >= levels) guan = levels - 1;
    Guanbtn::Gnum = guan;
    Pagebtn::pnum = riddle::packOfLevel(guan);
    Pagebtn::level = riddle::gridClassOfPack(Pagebtn::pnum);
    TimeCheck::TimeStart("Game");
    SceneLoader::LoadScene("Game_Rid");
}

void GameControl::ClearandSet() {
    isNewLevel = guan == prefs().getInt("finishnum", 0);
    if (refuseDamagedLevel()) return;
    choulf = ReadPuzzle_Rid::ischoul(guan);
    setEvent.raise();
    if (engine::Text* label = GuanTitleobj.get())
        label->setText("LEVEL " + std::to_string(guan % 5 + 1));
    flurrDic["Level" + std::to_string(guan / 100)] = std::to_string(guan + 1);
    if (level != 0) ValueReset();
    KeyRest();
    word = ReadPuzzle_Rid::split(ReadPuzzle_Rid::word, ',');
    valueset();
}
