#include "frame/dialogs/dialog.h"

#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "frame/dialogs/dialog_manager.h"

namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.25f;
constexpr float kMaskFadeSeconds = 0.3f;

engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

}  // namespace

void Dialog::open() {
    // A dialog still closing (this one or another) lands now, so its callbacks cannot hide what
    // this opening shows.
    tweens().completeAll();
    if (!object().activeSelf()) object().setActive(true);
    if (engine::Object* mask = DialogManager::MaskGo()) {
        mask->setActive(true);
        if (engine::Image* image = DialogManager::MaskImg()) {
            float alpha = image->alpha();
            image->setAlpha(0);
            engine::tweenAlpha(tweens(), *image, alpha, kMaskFadeSeconds);
        }
    }
    DialogManager::CurrentDialog(this);
    // A dialog closed without tweens just now hid the mask before this one became current.
    if (engine::Object* mask = DialogManager::MaskGo()) mask->setActive(true);
}

void Dialog::Display() {
    open();
    object().setLocalScale({0, 0, 0});
    engine::tweenScale(tweens(), object(), DialogManager::ratio, kOpenSeconds)
        .setEase(engine::Ease::OutBack);
}

void Dialog::Display(float delay) {
    open();
    object().setLocalScale({0, 0, 0});
    engine::tweenScale(tweens(), object(), DialogManager::ratio, kOpenSeconds)
        .setEase(engine::Ease::OutBack)
        .setDelay(delay);
}

void Dialog::Display(bool noTween) {
    open();
    noDoTween = noTween;
}

void Dialog::Close() {
    BeforClose();
    DialogManager::CurrentDialog(nullptr);
    if (noDoTween) {
        AfterClose();
        return;
    }
    engine::Handle<Dialog> self(this);
    engine::tweenScale(tweens(), object(), 0, kCloseSeconds).onComplete([self] {
        if (Dialog* dialog = self.get()) dialog->AfterClose();
    });
    if (engine::Image* image = DialogManager::MaskImg()) {
        // The next opening fades in to the colour the mask has now.
        engine::Color colour = image->color();
        engine::Handle<engine::Image> mask(image);
        engine::tweenAlpha(tweens(), *image, 0, kMaskFadeSeconds).onComplete([mask, colour] {
            if (engine::Image* img = mask.get()) img->setColor(colour);
        });
    }
}

void Dialog::BeforClose() {
    tweens().completeAll();
}

void Dialog::AfterClose() {
    // A dialog opened meanwhile is current already and keeps the mask.
    if (!DialogManager::CurrentDialog())
        if (engine::Object* mask = DialogManager::MaskGo()) mask->setActive(false);
    object().setActive(false);
}
