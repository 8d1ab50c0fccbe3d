// [SECTION] trace, judge and fall: the traced-word label, the judge on release, the flight of a
// found answer into its slots, the fall of the blocks above, the resume step with the stuck
// check, the lottery wheel's opening and the reset button.

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "engine/tween/object_tweens.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "riddle/choujiang.h"
#include "riddle/game_control.h"
#include "riddle/read_puzzle_rid.h"

namespace {

engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

void play(int clip) {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(clip);
}

constexpr float kFlight = 0.5f;
constexpr float kFall = 0.5f;
constexpr float kShakeStep = 0.1f;
constexpr float kShakeDegrees = 10;
constexpr int kBurstParticles = 14;

}  // namespace

void GameControl::genxingText() {
    if (const engine::Object* mask = zhepanl.get(); mask && mask->activeInHierarchy()) return;
    std::u32string letters;
    for (const auto& handle : Ablock::AblocKs)
        if (const Ablock* block = handle.get()) letters += block->value;
    Textstr = engine::culture::toUtf8(letters);
    if (engine::Text* label = xianshiText.get()) label->setText(Textstr);
}

void GameControl::panduan() {
    if (Ablock::isDroping || answerInFlight()) return;
    int offset = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == Textstr) {
            ist->zqW(static_cast<int>(i));
            if (choulf) {
                auto lottery = ReadPuzzle_Rid::choudic.find(guan);
                if (lottery != ReadPuzzle_Rid::choudic.end() && lottery->second == word[i])
                    chouflag = true;
            }
            Textstr.clear();
            zhengque(offset);
            return;
        }
        if (level != 0) offset += static_cast<int>(engine::culture::toCodePoints(word[i]).size());
    }
    const double now = world().time().time;
    for (const auto& handle : Ablock::AblocKs) {
        Ablock* block = handle.get();
        if (!block) continue;
        block->SetImage(0);
        block->Dropnum = 0;
        block->next = now + Ablock::kPressPause;
        engine::Object& o = block->object();
        engine::Handle<engine::Object> shaken(&o);
        tweens()
            .sequence()
            .append(engine::tweenLocalRotate(tweens(), o, -kShakeDegrees, kShakeStep))
            .append(engine::tweenLocalRotate(tweens(), o, kShakeDegrees, kShakeStep))
            .setLoops(2, engine::LoopType::Yoyo)
            .setTarget(&o)
            .setLink(o)
            .onComplete([shaken] {
                if (engine::Object* target = shaken.get())
                    engine::tweenLocalRotate(tweens(), *target, 0, 0.01f);
            });
    }
    Ablock::AblocKs.clear();
    genxingText();
}

void GameControl::zhengque(int offset) {
    ++SSIndex;
    Ablock::m_sflag = true;
    ci.clear();
    const std::vector<engine::Handle<Ablock>> path = Ablock::AblocKs;
    for (std::size_t i = 0; i < path.size(); ++i) {
        Ablock* block = path[i].get();
        if (!block) continue;
        engine::Object& o = block->object();
        block->SetImage(0);
        o.setSiblingIndex(SSIndex);
        const auto slotIndex = static_cast<std::size_t>(offset) + i;
        if (slotIndex < Valueobj.size() && Valueobj[slotIndex]) {
            const engine::Vec3 target = Valueobj[slotIndex]->object().position();
            engine::tweenLocalRotate(tweens(), o, 360, kFlight, engine::RotateMode::FastBeyond360)
                .setEase(engine::Ease::InFlash);
            engine::tweenMove(tweens(), o, target, kFlight).setEase(engine::Ease::InFlash);
            engine::tweenScale(tweens(), o, engine::Vec3{Vsize / size, Vsize / size, 0}, kFlight)
                .setEase(engine::Ease::InFlash);
            C_Value[slotIndex] = engine::culture::toUtf8(std::u32string(1, block->value));
        } else {
            engine::log::error("Riddle level " + std::to_string(guan) +
                               ": an answer runs past the last slot");
        }
        block->finish = true;
        // A found block never takes a touch again until the board is rebuilt; on its slot it
        // must not catch the touches meant for the board.
        if (engine::BoxCollider* collider = block->B2d.get()) collider->setEnabled(false);
        engine::Handle<Ablock> found(block);
        block->invoke("found", kFlight, [found] {
            Ablock* b = found.get();
            if (!b) return;
            if (Ablock::m_sflag) {
                play(frame::kWordSound);
                Ablock::m_sflag = false;
            }
            if (engine::ParticleSystem* burst = b->liziobj.get()) burst->emit(kBurstParticles);
        });
        ci.push_back(static_cast<int>(block->position.x) +
                     static_cast<int>(block->position.y) * linex);
        Dropevent.raise(block->position);
        Dropevent.remove(Delegate<engine::Vec2>(block, &Ablock::Drop));
        block->Dropnum = 0;
    }
    // A found answer is kept at once too: a kill loses at most the frame it was found in.
    keepSlots();
    if (!Ablock::Drops.empty()) Ablock::isDroping = true;
    invoke("zhengqxialuo", kFlight, [this] { zhengqxialuo(); });
}

void GameControl::zhengqxialuo() {
    Ablock::AblocKs.clear();
    genxingText();
    for (const auto& handle : Ablock::Drops) {
        Ablock* block = handle.get();
        if (!block) continue;
        engine::tweenLocalMoveY(tweens(), block->object(),
                                -1.05f * size * static_cast<float>(block->Dropnum), kFall)
            .setRelative()
            .onComplete([] { Ablock::isDroping = false; });
        block->Dropend();
    }
    Ablock::Drops.clear();
    if (!chouflag) {
        SPaction();
        return;
    }
    stopEvent.raise();
    // "choujL" is written by the wheel, with its prize: written here, a kill while the wheel is
    // up would lose the prize and the wheel for good.
    invoke("chouj", 0.5f, [this] { chouj(); });
}

void GameControl::SPaction() {
    chouflag = false;
    if (!Dropevent.hasSubscribers()) {
        initFinish = false;
        invoke("Success", 1, [this] { Success(); });
        return;
    }
    if (guan >= 10 && !tishiflag && !ist->panduan(ci)) {
        if (Chongzhi* reset = cz.get()) reset->StartAct();
        logEvent("[Game]Stuck");
        tishiflag = true;
    }
}

void GameControl::chouj() {
    auto* wheel = dynamic_cast<choujiang*>(DialogManager::Show("Riddle/Wheel_Rid"));
    if (!wheel) {
        // Without its wheel the level goes on rather than staying blocked.
        engine::Engine::current()->prefs().setInt(kLotteryLevelKey, guan);
        SPaction();
        return;
    }
    if (engine::Object* hint = hintbtn.get()) wheel->hposition = hint->position();
    wheel->Doaction(true, 0);
}

void GameControl::Reatset() {
    if (!initFinish) return;
    // A found answer still flying or falling, or its lottery wheel still due, would land on the
    // rebuilt board.
    if (answerInFlight() || Ablock::isDroping || chouflag) return;
    choulf = ReadPuzzle_Rid::ischoul(guan);
    setEvent.raise();
    if (Chongzhi* reset = cz.get()) reset->stopAct();
    play(frame::kClickSound);
    KeyRest();
    for (std::size_t k = 0; k < Valueobj.size(); ++k)
        if (ValueObj* slot = Valueobj[k].get()) slot->setvalue(C_Value[k]);
}
