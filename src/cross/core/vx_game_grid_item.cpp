/*
 * Runs one cell of the board: its letter stays invisible until the cell is hinted or found, and a
 * star can blink on it before that. Init prepares the letter and the tap, and SetCharType may mark
 * the cell while it is still in its default state. SetState then moves it forward, and that step
 * also ends a special mark, stops the star and reports to SpecialHandler. Taps leave through
 * ClickAction, so the cell itself decides nothing about words.
 */
#include "cross/core/vx_game_grid_item.h"

#include "cross/core/core_access.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tweens.h"
#include "frame/state/share_class.h"

using cross::core::tweens;

namespace {

// Makes the named child a square; a missing root or child is passed over.
void sizeChild(engine::Object* root, const char* name, float edge) {
    if (!root) return;
    if (engine::Object* child = root->find(name))
        engine::RectTransform::of(*child).setSizeDelta({edge, edge});
}

}  // namespace

// Sizes follow the cell: an edge of 64 gives 51.2, cut to font size 51. The text is disabled, not
// left empty, so revealing it later only means enabling it. Meant to be called once per cell,
// since each call adds another click listener.
void vx_GameGridItem::Init(char32_t value, float cellSize) {
    _char = value;
    if (engine::Text* text = charText.get()) {
        text->setText(engine::culture::toUtf8(std::u32string(1, value)));
        text->setEnabled(false);
        text->setFontSize(static_cast<int>(0.8f * cellSize));
    }
    sizeChild(StarRoot.get(), "common", 0.7f * cellSize);
    sizeChild(StarRoot.get(), "lighten", 0.8f * cellSize);
    if (auto* button = object().getComponent<engine::Button>()) {
        engine::Handle<vx_GameGridItem> self(this);
        button->onClick.addListener([self] {
            if (vx_GameGridItem* cell = self.get()) cell->OnCharClick();
        });
    }
}

void vx_GameGridItem::OnCharClick() {
    if (!ClickAction) return;
    engine::log::info("vx_GameGridItem ClickAction");
    ClickAction(this, CharClickEventArgs{engine::culture::toUtf8(std::u32string(1, _char))});
}

// A cell already hinted or found takes no mark. Only vx_Special brings up the star; other types
// are just stored until SetState reads them.
void vx_GameGridItem::SetCharType(CharType type) {
    if (_State != state_default) return;
    _type = type;
    if (type != CharType::vx_Special) return;
    if (engine::Object* root = StarRoot.get()) root->setActive(true);
    // The blinking needs an active, enabled cell; otherwise the star is shown but stays still.
    if (isActiveAndEnabled()) startRoutine(starFlashAnimation(), "starFlashAnimation");
}

// One cycle fades out for a second and in for a second. The type is tested once per cycle, so
// after SetState resets it the routine may take up to two seconds to end.
engine::Routine vx_GameGridItem::starFlashAnimation() {
    while (_type == CharType::vx_Special) {
        if (engine::Image* star = Star.get()) engine::tweenAlpha(tweens(), *star, 0, 1);
        co_await engine::seconds(1);
        if (engine::Image* star = Star.get()) engine::tweenAlpha(tweens(), *star, 1, 1);
        co_await engine::seconds(1);
    }
}

// Hiding the root does not end a fade already under way, so the star's tweens are killed as well.
void vx_GameGridItem::StopStarFlash() {
    if (engine::Image* star = Star.get()) tweens().kill(star);
    if (engine::Object* root = StarRoot.get()) root->setActive(false);
}

// A lower state is ignored, so a found cell does not fall back to hinted. An equal state passes: a
// cell shared by two words plays its burst again when the second is found. restoreData leaves the
// burst out.
void vx_GameGridItem::SetState(int state, bool restoreData) {
    if (state < _State) return;
    _State = state;
    {
        std::lock_guard guard(_lock);
        if (_type == CharType::vx_Special || _type == CharType::FlyBonus) {
            const CharType was = _type;
            // Reset before the handler is called, so a special cell reports once even if its state
            // is set again. The handler gets the old type and whether a hint uncovered the cell,
            // and it runs while _lock is held.
            _type = CharType::Default;
            StopStarFlash();
            if (SpecialHandler) SpecialHandler(this, CharTypeFoundArgs{was, state == state_hinted});
        }
    }
    engine::Text* text = charText.get();
    if (_State == state_hinted) {
        if (text) {
            text->setEnabled(true);
            text->setColor(HintColor);
        }
        return;
    }
    // Found letters are black in the Ocean theme and white in the others, replacing the hint
    // colour.
    if (text)
        text->setColor(ShareClass::theme == Theme::Ocean ? engine::Color::black()
                                                         : engine::Color::white());
    if (!restoreData)
        if (engine::ParticleSystem* burst = _ParticleSystem.get()) burst->play();
    _State = state_found;
    if (text) text->setEnabled(true);
    setFinishedBg();
}

// The colour is applied even without a finish sprite, in which case the cell keeps its present
// one.
void vx_GameGridItem::setFinishedBg() {
    engine::Image* background = object().getComponent<engine::Image>();
    if (!background) return;
    background->setColor(FinishedColor);
    if (finishSprite) background->setSprite(finishSprite);
}

// At most one mask is active at a time. The cell's own background stays on with no mask or the
// cover mask, and goes off under the two selection masks.
void vx_GameGridItem::SetMaskType(GameGridItemMaskType type) {
    if (engine::Object* o = coverMask.get()) o->setActive(type == GameGridItemMaskType::COVER_MASK);
    if (engine::Object* o = waitingSelectMask.get())
        o->setActive(type == GameGridItemMaskType::WAITING_SELECT_MASK);
    if (engine::Object* o = selectedMask.get())
        o->setActive(type == GameGridItemMaskType::SELECTED_MASK);
    if (engine::Image* background = object().getComponent<engine::Image>())
        background->setEnabled(type == GameGridItemMaskType::NO_MASK ||
                               type == GameGridItemMaskType::COVER_MASK);
}

void vx_GameGridItem::ShowScaleUpAnimation(float duration) {
    object().setLocalScale({0, 0, 0});
    engine::tweenScale(tweens(), object(), 1, duration).setEase(engine::Ease::OutBack);
}

// The cell ends at scale 0 but remains active; ShowScaleUpAnimation brings it back from there.
void vx_GameGridItem::ShowScaleDownAnimation(float duration) {
    object().setLocalScale({1, 1, 1});
    engine::tweenScale(tweens(), object(), 0, duration).setEase(engine::Ease::InQuad);
}

// A fade lasts a second and could still be running when the cell goes, so it is killed here.
void vx_GameGridItem::onDestroy() {
    StopStarFlash();
}
