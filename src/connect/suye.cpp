/*
 * Turns finished levels into leaves and leaves into stages of a tree, and shows both with a
 * progress bar. suye holds the real total in num and the displayed one in _num, which catches up
 * as each flying leaf lands. jindu keeps its own pair of numbers, taken from suye's static
 * functions and then stepped by its routine. Those functions depend on Grownum, which recount and
 * Growchange set; adding leaves alone does not move it.
 */
#include "connect/suye.h"

#include <algorithm>

#include "connect/connect_util.h"
#include "engine/core/world.h"
#include "engine/io/format.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frame/fx/arc_move.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"

namespace {

void wobble(engine::Object& tree) {
    engine::Tweens& tweens = connect::tweens();
    tweens.sequence()
        .append(engine::tweenScaleY(tweens, tree, 1.05f, 0.1f).setEase(engine::Ease::Linear))
        .append(engine::tweenScaleY(tweens, tree, 0.95f, 0.1f).setEase(engine::Ease::Linear))
        .append(engine::tweenScaleY(tweens, tree, 1, 0.1f).setEase(engine::Ease::Linear))
        .setLink(tree);
}

}  // namespace

// Total leaves after f levels; the rate per level rises from 2 to 10. The offsets make the pieces
// meet: at f = 10 both 2 * 10 and 3 * 10 - 10 give 20. A changed rate or bound needs new offsets
// from there on.
int suye::leavesFor(int f) {
    if (f < 10) return 2 * f;
    if (f < 35) return 3 * f - 10;
    if (f < 195) return 4 * f - 45;
    if (f < 435) return 6 * f - 435;
    if (f < 955) return 8 * f - 1305;
    return 10 * f - 3215;
}

// Takes the last stage whose threshold num has reached, which relies on levelnum rising.
int suye::Grow() {
    if (num < 2) return 1;
    int stage = 1;
    for (int s = 1; s <= kStages; ++s)
        if (num >= levelnum[static_cast<std::size_t>(s - 1)]) stage = s;
    return stage;
}

// Stores the new stage as it reports it, so a change is reported once.
bool suye::Growchange() {
    const int stage = Grow();
    if (stage == Grownum) return false;
    Grownum = stage;
    return true;
}

engine::SpritePtr suye::Growsprite() {
    return GameResources::Load("shu" + std::to_string(Grownum));
}

// Leaves gained since the threshold of the stage in Grownum. Until Growchange runs, this can
// exceed lznum().
int suye::lnum() {
    return num - levelnum[static_cast<std::size_t>(std::clamp(Grownum, 1, kStages) - 1)];
}

// The last stage has no next threshold, so its size is its own leaf count, at least 1, and the bar
// is full as soon as one leaf is in.
int suye::lznum() {
    const int stage = std::clamp(Grownum, 1, kStages);
    if (stage == kStages) return std::max(1, lnum());
    return levelnum[static_cast<std::size_t>(stage)] -
           levelnum[static_cast<std::size_t>(stage - 1)];
}

int suye::nextlznum() {
    return Grownum < kStages ? lznum() : 0;
}

void suye::start() {
    single = this;
    ReSetTree();
    ShareClass::changeEvent.add(DelSendMsg(this, &suye::languageChanged));
}

void suye::onDestroy() {
    ShareClass::changeEvent.remove(DelSendMsg(this, &suye::languageChanged));
    if (single.get() == this) single = nullptr;
}

void suye::languageChanged() {
    if (num < 0) return;
    _num = num;
    showCount();
    showTree();
}

void suye::ReSetTree() {
    recount();
    _num = num;
    showCount();
    showTree();
}

void suye::recount() {
    engine::Preferences& prefs = connect::prefs();
    if (prefs.hasKey("space_selectLanguage"))
        ShareClass::languageNow(prefs.getInt("space_selectLanguage", 0));
    if (prefs.getInt(ShareClass::FINISHNUM(), 0) < prefs.getInt(ShareClass::NOWL(), 0))
        prefs.setInt(ShareClass::FINISHNUM(), prefs.getInt(ShareClass::NOWL(), 0));
    // -1 means not counted yet; later calls keep the leaves added by addsuye.
    if (num == -1) {
        num = leavesFor(prefs.getInt(ShareClass::FINISHNUM(), 0));
        Grownum = Grow();
    }
}

void suye::showTree() {
    if (su && suying)
        if (engine::SpritePtr tree = Growsprite()) {
            su->setSprite(tree);
            suying->setSprite(tree);
        }
}

void suye::showCount() {
    if (engine::Text* label = suyenum.get()) label->setText(std::to_string(_num));
}

// num takes the leaves at once, while _num starts from the old total. With n = 3 and no delay the
// leaves set off at 0.1, 0.2 and 0.3 seconds, and each is counted half a second later.
void suye::addsuye(int n, engine::Object* parent, float delay) {
    _num = num;
    const engine::Handle<engine::Object> from(parent);
    for (int i = 1; i <= n; ++i) {
        delay += 0.1f;
        startRoutine(leaf(delay, from));
    }
    num += n;
}

engine::Routine suye::leaf(float delay, engine::Handle<engine::Object> from) {
    co_await engine::seconds(delay);
    engine::Object* leafTemplate = yeArc.get();
    if (engine::Object* origin = from.get(); leafTemplate && origin) {
        engine::Object* copy = world().instantiateCopy(*leafTemplate, origin);
        copy->setActive(true);
        copy->setLocalPosition({0, 0, 0});
        copy->setLocalScale({1, 1, 1});
        if (ArcMove* arc = copy->getComponent<ArcMove>())
            arc->end = yeimage ? yeimage->position() : object().position();
    }
    // The count goes up even when there was no leaf to fly, so the label still reaches num.
    co_await engine::seconds(0.5f);
    ++_num;
    showCount();
}

void jindu::start() {
    single = this;
    yznum = suye::lznum();
    ynum = suye::lnum();
    refresh();
    if (!grop) grop = object().getComponent<engine::CanvasGroup>();
    object().setActive(false);
}

void jindu::onDestroy() {
    if (single.get() == this) single = nullptr;
}

void jindu::refresh() {
    if (engine::Text* label = sujdText.get())
        label->setText(engine::culture::format("{0}/{1}", ynum, yznum));
    if (engine::Image* bar = sujdimg.get())
        bar->setFillAmount(yznum > 0 ? static_cast<float>(ynum) / static_cast<float>(yznum) : 1.f);
}

void jindu::add(int n) {
    object().setActive(true);
    if (engine::CanvasGroup* group = grop.get()) group->setAlpha(1);
    // A running hide would switch the bar off in the middle of the count.
    stopRoutine("hide");
    startRoutine(count(n), "count");
}

// Starts from suye's numbers at that moment, so leaves already in num would be counted twice. With
// 18/20 and n = 4 the label runs 19/20, 20/20, 1/z, 2/z.
engine::Routine jindu::count(int n) {
    int z = suye::nextlznum();
    if (yznum == ynum) z = suye::lznum();
    yznum = suye::lznum();
    ynum = suye::lnum();
    refresh();
    co_await engine::seconds(0.6f);
    for (int i = 0; i < n; ++i) {
        ++ynum;
        if (ynum > yznum) {
            yznum = z;
            ynum = 1;
        }
        refresh();
        co_await engine::seconds(0.1f);
    }
}

void jindu::added() {
    if (yznum == ynum) {
        ynum = 0;
        yznum = suye::lznum();
    }
    refresh();
}

void jindu::jindubtn() {
    yznum = suye::lznum();
    ynum = suye::lnum();
    refresh();
    if (engine::Object* tree = su.get()) wobble(*tree);
    // Each press sets the two seconds again; a hide already running sees the new value, so no
    // second one is started while the bar is visible.
    t = 2;
    if (!object().activeSelf()) {
        object().setActive(true);
        if (engine::CanvasGroup* group = grop.get()) group->setAlpha(1);
        startRoutine(hideLater(), "hide");
    }
}

engine::Routine jindu::hideLater() {
    while (t > 0) {
        co_await engine::seconds(1);
        --t;
    }
    if (engine::CanvasGroup* group = grop.get())
        engine::tweenAlpha(connect::tweens(), *group, 0, 0.5f);
    co_await engine::seconds(0.5f);
    // Full alpha returns together with the deactivation, so the next activation does not begin
    // faded out.
    if (engine::CanvasGroup* group = grop.get()) group->setAlpha(1);
    object().setActive(false);
}

void sudonghua::donghua() {
    if (engine::Object* tree = su ? su.get() : &object()) wobble(*tree);
}
