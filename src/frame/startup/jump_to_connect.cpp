/*
 * Runs two independent timers on a button: one swaps its icons by scaling them, the other counts
 * seconds down to a shake if shaking is switched on. The count is static, so a pointer release
 * seen by one instance puts the shake off for all. A jump loads the game's home scene only when
 * PrepareGame accepts the game.
 */
#include "frame/startup/jump_to_connect.h"

#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"
#include "frame/startup/slect_game.h"
#include "frame/state/share_class.h"

namespace {

constexpr const char* kCountDown = "JumpToConnect.countDown";
constexpr const char* kIconCycle = "JumpToConnect.icons";

engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

}  // namespace

int JumpToConnect::randomWait() {
    // The range leaves out its upper end, hence the + 1 that makes 14 possible.
    return world().random().range(kMinWait, kMaxWait + 1);
}

void JumpToConnect::start() {
    if (Shake) {
        // Taken before any shake moves the object, since every shake swings around this place and
        // returns to it.
        v = object().localPosition();
        invoke(kCountDown, 1, [this] { countDown(); });
    }
    invokeRepeating(kIconCycle, kIconSeconds, kIconSeconds, [this] { nextIcon(); });
}

void JumpToConnect::update() {
    if (engine::Engine::current()->input().pointerWentUp()) timenum = randomWait();
}

void JumpToConnect::countDown() {
    // Re-armed first, so a shake started below never stops the count.
    invoke(kCountDown, 1, [this] { countDown(); });
    // While the mask is showing the count stands still, but the timer goes on.
    if (engine::Object* mask = ShareClass::zhepanl.get(); mask && mask->activeInHierarchy()) return;
    if (--timenum <= 0) shake();
}

void JumpToConnect::shake() {
    timenum = randomWait();
    engine::Handle<engine::Object> self(&object());
    engine::Vec3 rest = v;
    engine::SequenceRef wobble = tweens().sequence();
    wobble.append(engine::tweenLocalMoveX(tweens(), object(), v.x - kShakeOffset, kShakeStep));
    wobble.append(engine::tweenLocalMoveX(tweens(), object(), v.x + kShakeOffset, kShakeStep));
    // Two passes of two 0.15 second moves take 0.6 seconds. The callback holds a handle and a copy
    // of the place, so it does nothing if the object has gone.
    wobble.setLoops(2, engine::LoopType::Yoyo).onComplete([self, rest] {
        if (engine::Object* o = self.get()) o->setLocalPosition(rest);
    });
}

void JumpToConnect::nextIcon() {
    // A lone icon would shrink away and come back in the same step: it simply stays.
    if (Icons.size() < 2) return;
    // Brings an index past the end back into the list: with three icons, 4 becomes 1.
    iconIndex %= static_cast<int>(Icons.size());
    if (engine::Object* leaving = Icons[static_cast<std::size_t>(iconIndex)].get()) {
        engine::Handle<engine::Object> gone(leaving);
        engine::tweenScale(tweens(), *leaving, 0, cutSpeed).onComplete([gone] {
            if (engine::Object* o = gone.get()) o->setActive(false);
        });
    }
    iconIndex = (iconIndex + 1) % static_cast<int>(Icons.size());
    if (engine::Object* coming = Icons[static_cast<std::size_t>(iconIndex)].get()) {
        coming->setActive(true);
        engine::tweenScale(tweens(), *coming, 1, cutSpeed);
    }
}

void JumpToConnect::jump(int mode) {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
    auto game = static_cast<frame::GameMode>(mode);
    if (SlectGame::PrepareGame(game)) SceneLoader::LoadScene(SlectGame::HomeScene(game));
}

void JumpToConnect::jumpToCon() {
    jump(static_cast<int>(frame::GameMode::Connect));
}

void JumpToConnect::JumpToCross() {
    jump(static_cast<int>(frame::GameMode::Cross));
}
