/*
 * Keeps the picked theme apart from the theme in force: FrameMove changes only themeIndex, and
 * Close compares it with ShareClass::theme to decide between a plain close and a store and reload.
 * The start copies the theme in force into themeIndex, so an untouched dialog closes as unchanged.
 * The theme's enum value doubles as the index into ThemeItem, so both must keep the same order.
 */
#include "frame/startup/theme_change.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/ui_tweens.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"

engine::RectTransform* ThemeChange::item(int index) const {
    if (index < 0 || index >= static_cast<int>(ThemeItem.size())) {
        engine::log::error("ThemeChange: there is no theme " + std::to_string(index));
        return nullptr;
    }
    return ThemeItem[static_cast<std::size_t>(index)].get();
}

void ThemeChange::start() {
    themeIndex = static_cast<int>(ShareClass::theme);
    engine::RectTransform* chosen = item(themeIndex);
    engine::RectTransform* frame = Frame.get();
    if (!chosen || !frame) return;
    frame->setAnchoredPosition({frame->anchoredPosition().x, chosen->anchoredPosition().y});
}

void ThemeChange::FrameMove(int index) {
    engine::RectTransform* target = item(index);
    engine::RectTransform* frame = Frame.get();
    if (!target || !frame) return;
    engine::tweenAnchoredPositionY(engine::Engine::current()->tweens(), *frame,
                                   target->anchoredPosition().y, kFrameMoveSeconds);
    // Assigned last, so a bad index or an unset frame leaves the earlier choice standing.
    themeIndex = index;
}

void ThemeChange::Close() {
    if (themeIndex != static_cast<int>(ShareClass::theme)) {
        // The scene goes at the end of this frame; a close tween would only delay it.
        noDoTween = true;
        // Must be set before Dialog::Close below, since AfterClose reads it to skip the base
        // class's step.
        reloading_ = true;
        // The shared theme changes before the load is requested, so the reloaded scene starts with
        // the new one.
        ShareClass::theme = static_cast<Theme>(themeIndex);
        engine::Engine::current()->prefs().setInt(kThemeKey, themeIndex);
        SceneLoader::LoadScene("SelectMode");
    }
    Dialog::Close();
}

void ThemeChange::BeforClose() {}

void ThemeChange::AfterClose() {
    if (!reloading_) Dialog::AfterClose();
}
