/*
 * Plays three tutorial pages in an endless round until the dialog closes. Swipes, taps and the end
 * of each page's routine all turn pages through indexchange, which stops the old page, resets what
 * the pages share and starts the new one. The routines animate by waiting between steps, and their
 * tweens carry this dialog as target so that they can be killed together. Closing sets isskin
 * first, which shuts out further turns.
 */
#include "riddle/yindao.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/share_class.h"
#include "riddle/game_control.h"
#include "services/flurry_manager.h"

namespace {

engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

void show(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* object = o.get()) object->setActive(on);
}

constexpr float kFlightFade = 0.6f;
constexpr engine::Vec2 kGameArea{765, 876};
constexpr engine::Vec2 kGameAreaWithHint{765, 1000};

}  // namespace

void Yindao::start() {
    isskin = false;
    // Stored as soon as it shows, so it opens by itself only once even if the app is left now.
    engine::Engine::current()->prefs().setInt(GameControl::kTutorialKey, 1);
    invoke("ks", 0.6f, [this] { ks(); });
}

// Measures the flight of the hint item. The bend takes its x from the start and its y from the
// first slot: a start at (300, -400) and a slot at (-100, 200) bend at (300, 200), so the item
// first moves vertically, then sideways. A page already turned to starts over here with the
// measured positions.
void Yindao::ks() {
    if (const engine::Object* item = hintM.get()) hintmp = item->position();
    if (const engine::Object* slot = hvalue[0].get()) vp = slot->position();
    p = {hintmp.x, vp.y, hintmp.z};
    // The page turned meanwhile keeps its place; its animation starts now.
    playPage();
}

void Yindao::update() {
    if (isskin) return;
    const engine::Input& input = engine::Engine::current()->input();
    if (input.pointerWentDown()) sposx = input.pointerPosition().x;
    if (!input.pointerWentUp()) return;
    jposx = input.pointerPosition().x;
    // Any difference in x makes a swipe; only a release at exactly the same x goes on to be judged
    // as a tap.
    if (jposx != sposx) {
        // A swipe of any length: to the right turns back, to the left forward.
        indexchange(jposx > sposx ? -1 : 1);
        return;
    }
    const engine::Vec2 screen = input.screenSize();
    const float y = input.pointerPosition().y;
    // Taps count in the middle half of the height only. On a 600 by 1000 screen that is y 250 to
    // 750, with x below 180 turning back and x above 420 turning forward.
    if (y < screen.y * 0.25f || y > screen.y * 0.75f) return;
    if (jposx < screen.x * 0.3f)
        indexchange(-1);
    else if (jposx > screen.x * 0.7f)
        indexchange(1);
}

void Yindao::indexchange(int d) {
    if (isskin) return;
    const int turned = index + d;
    // A single step past either end clamps to the page already shown and returns before anything
    // is reset, so the running animation continues.
    if (turned < 0 || turned >= kPages) {
        index = std::clamp(turned, 0, kPages - 1);
        return;
    }
    index = turned;
    for (auto& arrow : zy)
        if (engine::Button* b = arrow.get()) b->setInteractable(true);
    if (engine::Button* back = zy[0].get(); back && index == 0) back->setInteractable(false);
    if (engine::Button* forward = zy[1].get(); forward && index == kPages - 1)
        forward->setInteractable(false);
    for (auto& dot : dian)
        if (engine::Image* image = dot.get()) image->setSprite(dianIm[1]);
    // The letters go transparent here because page2 fades them in by alpha alone.
    for (auto& letter : htext)
        if (engine::Text* text = letter.get()) text->setColor(engine::Color::white().withAlpha(0));
    // The page routines make this call as their last step, so the routine being stopped can be the
    // caller itself. Stopping comes before the resets, so the old page cannot undo them.
    stopPages();
    show(pg, false);
    show(Ftran, false);
    show(Game, true);
    show(explain[1], false);
    const bool ocean = ShareClass::theme == Theme::Ocean;
    if (index == 1) {
        show(explain[1], true);
        show(Game, false);
    } else {
        // Page 0 shows its explanation and the finger's trail, page 2 the hint button. Only the
        // Ocean theme resizes the area, 124 units taller for page 2.
        show(explain[0], index == 0);
        if (hint) hint->object().setActive(index == 2);
        if (engine::Object* area = Game.get(); area && ocean)
            engine::RectTransform::of(*area).setSizeDelta(index == 0 ? kGameArea
                                                                     : kGameAreaWithHint);
        if (engine::ParticleSystem* trail = figersys.get()) trail->object().setActive(index == 0);
    }
    playPage();
    if (engine::Image* dot = dian[static_cast<std::size_t>(index)].get()) dot->setSprite(dianIm[0]);
}

// Stops the old routine itself because ks gets here without stopPages, possibly while a page is
// already playing.
void Yindao::playPage() {
    stopRoutine("page");
    switch (index) {
        case 0: startRoutine(page0(), "page"); break;
        case 1: startRoutine(page1(), "page"); break;
        default: startRoutine(page2(), "page"); break;
    }
}

// Kills by target, so a page tween started without setTarget(this) would run on into the next
// page.
void Yindao::stopPages() {
    stopRoutine("page");
    tweens().kill(this);
}

void Yindao::setTile(int i, bool selected) {
    const auto k = static_cast<std::size_t>(i);
    if (engine::Image* tile = words[k].get()) tile->setSprite(Image[selected ? 1 : 0]);
    if (engine::Text* text = wText[k].get()) text->setColor(selected ? textTarColor : textOriColor);
}

void Yindao::showCount(int n) {
    engine::Text* label = hins.get();
    if (!label) return;
    label->setText(ShareClass::theme == Theme::Space ? "USE HINT (" + std::to_string(n) + ")"
                                                     : std::to_string(n));
}

// The finger takes one second from tile to tile, and each next tile lights halfway through the
// move. The tiles then clear in reverse order, and the page turns after about 3.2 seconds in all.
engine::Routine Yindao::page0() {
    for (int i = 0; i < 3; ++i) setTile(i, false);
    co_await engine::seconds(0.3f);
    engine::Object* finger = Ftran.get();
    if (!finger) co_return;
    finger->setLocalPosition(figerPos[0]);
    finger->setActive(true);
    if (engine::ParticleSystem* trail = figersys.get()) trail->object().setActive(true);
    setTile(0, true);
    engine::tweenLocalMove(tweens(), *finger, figerPos[1], 1).setTarget(this);
    co_await engine::seconds(0.5f);
    setTile(1, true);
    co_await engine::seconds(0.5f);
    engine::tweenLocalMove(tweens(), *finger, figerPos[2], 1).setTarget(this);
    co_await engine::seconds(0.5f);
    setTile(2, true);
    co_await engine::seconds(0.5f);
    finger->setActive(false);
    for (int i = 2; i >= 0; --i) {
        setTile(i, false);
        co_await engine::seconds(i > 0 ? 0.2f : 0.5f);
    }
    indexchange(1);
}

// Four pulses of two half-second tweens make four seconds. The scale is set back to 1 first
// because a page turn can kill a tween at any size.
engine::Routine Yindao::page1() {
    for (const auto& o : {cz, thempic})
        if (engine::Object* object = o.get()) object->setLocalScale({1, 1, 1});
    for (int pulse = 0; pulse < 4; ++pulse) {
        for (float scale : {1.05f, 0.95f}) {
            for (const auto& o : {cz, thempic})
                if (engine::Object* object = o.get())
                    engine::tweenScale(tweens(), *object, engine::Vec3{scale, scale, 1}, 0.5f)
                        .setTarget(this);
            co_await engine::seconds(0.5f);
        }
    }
    indexchange(1);
}

// Taps the hint button three times, each tap sending the item to the next slot. The count runs 4,
// then 3, 2, 1 as letters appear, and back through 2, 3, 4 as they vanish.
engine::Routine Yindao::page2() {
    for (int i = 0; i < 3; ++i) setTile(i, true);
    showCount(4);
    co_await engine::seconds(0.3f);
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (engine::Object* finger = Ftran.get()) {
            finger->setLocalPosition(figerPos[3]);
            finger->setActive(true);
            engine::tweenScale(tweens(), *finger, engine::Vec3{0.9f, 0.9f, 1}, 0.2f)
                .setTarget(this);
        }
        co_await engine::seconds(0.2f);
        if (engine::Image* button = hint.get())
            button->setColor(engine::Color::bytes(200, 200, 200));
        if (engine::Object* finger = Ftran.get())
            engine::tweenScale(tweens(), *finger, engine::Vec3{1, 1, 1}, 0.2f).setTarget(this);
        co_await engine::seconds(0.2f);
        if (engine::Image* button = hint.get()) button->setColor(engine::Color::white());
        showCount(3 - i);
        // Each flight ends at its own slot, while the bend p stays the one measured from the first
        // slot.
        if (const engine::Object* slot = hvalue[k].get()) vp = slot->position();
        if (engine::Object* effect = pg.get()) effect->setPosition(vp);
        if (engine::Object* item = hintM.get()) {
            item->setPosition(hintmp);
            item->setActive(true);
        }
        for (float t = 0; t < 1;) {
            // Adding twice the frame time makes the flight last about half a second: frames of
            // 0.02 s add 0.04 each, so about 25 of them. The cap at 1 makes the last step land
            // exactly on the slot.
            t = std::min(t + 2 * static_cast<float>(world().time().deltaTime), 1.f);
            if (engine::Object* item = hintM.get())
                item->setPosition(
                    engine::lerp(engine::lerp(hintmp, p, t), engine::lerp(p, vp, t), t));
            co_await engine::nextFrame();
        }
        show(hintM, false);
        if (engine::Text* letter = htext[k].get())
            engine::tweenAlpha(tweens(), *letter, 1, kFlightFade).setTarget(this);
        show(pg, true);
        co_await engine::seconds(kFlightFade);
        show(pg, false);
    }
    show(Ftran, false);
    for (int i = 2; i >= 0; --i) {
        if (engine::Text* letter = htext[static_cast<std::size_t>(i)].get()) letter->setAlpha(0);
        showCount(4 - i);
        co_await engine::seconds(i > 0 ? 0.2f : 0.5f);
    }
    // From page 2 this leads to page 0, which closes the round.
    indexchange(-2);
}

void Yindao::BeforClose() {
    isskin = true;
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
    stopPages();
    show(pg, false);
    FlurryManager::LogEvent("[Help]Skip" + std::to_string(index));
    show(Ftran, false);
}

// Clearing isstart after gameyd keeps a repeated call from starting the level twice.
void Yindao::AfterClose() {
    Dialog::AfterClose();
    if (isstart) {
        if (GameControl* control = GameControl::Instance.get()) control->gameyd();
        isstart = false;
    }
    // Destroyed at the end of the frame, like every object, so this call finishes on a live one.
    DialogManager::Destroy(kName);
}
