/*
 * Draws a picture number not yet used in the current cycle, shows it on a reusable popup and hides
 * the popup after a short animation. guliAction takes an idle guliimage from beiy or makes a new
 * one, and play puts it back in beiy once it has faded. A call that comes while a popup is still
 * playing therefore gets another one.
 */
#include "connect/guli.h"

#include "connect/connect_util.h"
#include "engine/core/world.h"
#include "engine/io/format.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "frame/language/l10n_sprite.h"
#include "frame/state/share_class.h"
#include "frame/util/idle_list.h"

void guli::onEnable() {
    for (int i = 0; i < 6; ++i)
        pList[static_cast<std::size_t>(i)] = L10NSprite::GetLanguesprite(
            engine::culture::format("{0}{1}-{2}", "jiangli", i + 1, ShareClass::languenow));
}

void guli::guliAction() {
    if (n == 6) n = 0;
    // The first n entries of Lnum are the numbers already used in this cycle, so the draw starts
    // at n. From 0 1 2 3 4 5 with n = 0, k = 3 leaves 3 0 1 2 4 5 and n = 1, and 3 stays out of
    // the draw until n wraps to 0.
    const int k = world().random().range(n, 6);
    const int number = Lnum[static_cast<std::size_t>(k)];
    // The chosen number goes to the front; the others keep their order behind it.
    for (int i = k; i > 0; --i)
        Lnum[static_cast<std::size_t>(i)] = Lnum[static_cast<std::size_t>(i - 1)];
    Lnum[0] = number;
    ++n;
    lastShown = number;

    guliimage* picture = frame::takeIdle(beiy);
    if (!picture) {
        engine::Object* made = world().instantiate(gpro, praert.get());
        if (!made) return;
        made->setLocalScale({1, 1, 1});
        engine::RectTransform::of(*made).setAnchoredPosition({0, 60});
        picture = made->getComponent<guliimage>();
        if (!picture) return;
    }
    picture->object().setActive(true);
    picture->object().setAsLastSibling();
    if (engine::Image* image = picture->im.get()) {
        if (engine::SpritePtr sprite = pList[static_cast<std::size_t>(number)])
            image->setSprite(sprite);
        image->setAlpha(1);
    }
    picture->startRoutine(play(picture));
}

// Lasts 1.3 s: 0.3 growing from nothing, 0.7 at full size with the particles, 0.3 fading.
engine::Routine guli::play(engine::Handle<guliimage> picture) {
    engine::Tweens& tweens = connect::tweens();
    guliimage* shown = picture.get();
    if (!shown) co_return;
    engine::Object& o = shown->object();
    o.setLocalScale({0, 0, 1});
    engine::tweenScale(tweens, o, 1, 0.3f).setLink(o);
    co_await engine::seconds(0.3f);
    if (engine::ParticleSystem* a = shown->p.get()) a->play();
    if (engine::ParticleSystem* b = shown->p1.get()) b->play();
    co_await engine::seconds(0.7f);
    if (engine::Image* image = shown->im.get()) engine::tweenAlpha(tweens, *image, 0, 0.3f);
    co_await engine::seconds(0.3f);
    // The popup is reused, so the fade is undone; it is hidden in the same step, before the full
    // alpha could be seen.
    if (engine::Image* image = shown->im.get()) image->setAlpha(1);
    beiy.push_back(picture);
    o.setActive(false);
}
