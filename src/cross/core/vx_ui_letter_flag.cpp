/*
 * Drives the two images of a flag together: Show picks the sprite and leaves both at alpha 0,
 * SetImageAplha makes them visible, and DoFade takes them back to 0 over the given time.
 */
#include "cross/core/vx_ui_letter_flag.h"

#include "engine/engine.h"
#include "engine/ui/ui_tweens.h"

void vx_UILetterFlag::Show(int mode) {
    // A mode outside FlagSprites keeps the sprite that was there, yet the images are still made
    // transparent.
    if (engine::Image* flag = FlagImage.get();
        flag && mode >= 0 && static_cast<std::size_t>(mode) < FlagSprites.size())
        flag->setSprite(FlagSprites[static_cast<std::size_t>(mode)]);
    SetImageAplha(0);
}

void vx_UILetterFlag::SetImageAplha(float alpha) {
    if (engine::Image* border = BoarderImage.get()) border->setAlpha(alpha);
    if (engine::Image* flag = FlagImage.get()) flag->setAlpha(alpha);
}

void vx_UILetterFlag::DoFade(float seconds) {
    engine::Tweens& tweens = engine::Engine::current()->tweens();
    if (engine::Image* border = BoarderImage.get()) engine::tweenAlpha(tweens, *border, 0, seconds);
    if (engine::Image* flag = FlagImage.get()) engine::tweenAlpha(tweens, *flag, 0, seconds);
}

void vx_UILetterFlag::Resize() {
    engine::RectTransform& rect = rectTransform();
    rect.setAnchoredPosition({0, 0});
    rect.setOffsetMin({0, 0});
    rect.setOffsetMax({0, 0});
    object().setLocalScale({1, 1, 1});
}
