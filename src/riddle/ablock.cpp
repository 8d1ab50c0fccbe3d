/*
 * Turns presses and pointer moves over letter blocks into one shared path, and keeps each block's
 * place on the grid as cells empty. Press and hover both end in panduan(), which starts the path,
 * extends it, steps it back or refuses the block, then has GameControl refresh its text. For a
 * fall, Drop() is called per emptied cell to count rows, and Dropend() then adds the count to the
 * position and resets it.
 */
#include "riddle/ablock.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/io/text.h"
#include "engine/tween/object_tweens.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/share_class.h"
#include "riddle/game_control.h"
#include "services/ad.h"

namespace {

constexpr float kPulseScale = 0.9f;
constexpr float kPulseStep = 0.1f;

bool maskShowing() {
    const engine::Object* mask = Ablock::zhepanl.get();
    return mask && mask->activeInHierarchy();
}

bool answerInFlight() {
    const GameControl* control = GameControl::Instance.get();
    return control && control->answerInFlight();
}

void refreshLabel() {
    if (GameControl* control = GameControl::Instance.get()) control->genxingText();
}

}  // namespace

void Ablock::start() {
    // The handles are static, so one block's lookup serves all the others.
    if (!gamecontrol) {
        gamecontrol = world().find("GameControl");
        if (engine::Object* found = gamecontrol.get())
            if (const GameControl* control = found->getComponent<GameControl>())
                zhepanl = control->zhepanl;
    }
}

void Ablock::SetImage(int n) {
    const auto index = static_cast<std::size_t>(n);
    if (engine::Image* picture = img.get()) picture->setSprite(image[index]);
    // The theme indexes two-entry colour arrays, so it has to be 0 or 1.
    const auto theme = static_cast<std::size_t>(ShareClass::theme);
    if (engine::Text* letter = vtext.get())
        letter->setColor(n == 0 ? oriColor[theme] : targetColor[theme]);
}

void Ablock::setValue(char32_t letter) {
    value = letter;
    if (engine::Text* shown = vtext.get())
        shown->setText(engine::culture::toUtf8(std::u32string(1, letter)));
}

bool Ablock::neighbours(engine::Vec2 a, engine::Vec2 b) {
    // On whole coordinates this allows a difference of at most 1 each way: (2,3) touches (3,4) but
    // not (4,3).
    return std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2;
}

void Ablock::select() {
    SetImage(1);
    engine::Tweens& tweens = engine::Engine::current()->tweens();
    tweens.sequence()
        .append(engine::tweenScale(tweens, object(), kPulseScale, kPulseStep))
        .append(engine::tweenScale(tweens, object(), 1, kPulseStep))
        .setTarget(&object())
        .setLink(object());
}

void Ablock::panduan() {
    if (!pressflag || finish || maskShowing() || !startflag || GameControl::chouflag || isDroping ||
        answerInFlight())
        return;
    // Played after the guards but before the path tests, so a block refused below still sounds.
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kLetterSound);
    if (AblocKs.empty()) {
        select();
        AblocKs.emplace_back(this);
        refreshLabel();
        return;
    }
    Ablock* last = AblocKs.back().get();
    if (last == this) return;
    // Has to come before the duplicate test: the block before the last is already in the path and
    // would be refused there.
    if (AblocKs.size() >= 2 && AblocKs[AblocKs.size() - 2].get() == this) {
        AblocKs.pop_back();
        if (last) {
            last->SetImage(0);
            last->Dropnum = 0;
        }
        refreshLabel();
        return;
    }
    if (!last || !neighbours(position, last->position)) return;
    if (std::any_of(AblocKs.begin(), AblocKs.end(),
                    [this](const engine::Handle<Ablock>& b) { return b.get() == this; }))
        return;
    Dropnum = -1;
    AblocKs.emplace_back(this);
    select();
    refreshLabel();
}

void Ablock::Drop(engine::Vec2 removed) {
    // Rows grow downward, so emptying row 4 counts for rows 0 to 3 of the same column.
    if (Dropnum == -1 || removed.x != position.x || removed.y <= position.y) return;
    // Listed on the first count only: a block above three emptied cells is in Drops once, with
    // Dropnum 3.
    if (Dropnum == 0) Drops.emplace_back(this);
    ++Dropnum;
}

void Ablock::Dropend() {
    position.y += static_cast<float>(Dropnum);
    Dropnum = 0;
}

void Ablock::onMouseDown() {
    // A press refused here leaves pressflag as it was, so it opens no trace.
    if (AD::isADcovering || world().time().time <= next) return;
    pressflag = true;
    // The pointer also enters the block in this frame; the press has handled it.
    pressedFrame_ = world().time().frameCount;
    panduan();
}

void Ablock::onMouseEnter() {
    // Without the frame test one press would run panduan() twice and repeat the letter sound.
    if (AD::isADcovering || pressedFrame_ == world().time().frameCount) return;
    panduan();
}
