/*
 * Turns pointer events on a cell into grid coordinates for the presenter in Gamp and colours the
 * letter as its state changes. The presenter pointer, the touch flag and the cell size are static,
 * so all cells share them. A touch goes to the presenter first, then the letter bounces.
 */
#include "search/char_view.h"

#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "frame/dialogs/dialog_animation_tool.h"
#include "search/game_prsenter.h"
#include "services/ad.h"

namespace {

constexpr engine::Vec3 kBouncePunch{0, 10, 0};
constexpr float kBounceSeconds = 1;
constexpr int kBounceVibrato = 5;
constexpr float kBounceElasticity = 0;

}  // namespace

void CharView::awake() {
    if (!text) text = object().getComponentInChildren<engine::Text>(true);
    if (!trec)
        if (engine::Text* label = text.get())
            trec = label->object().getComponent<engine::RectTransform>();
}

// Reads the shared size once, so a later change does not reach this collider.
void CharView::start() {
    if (auto* collider = object().getComponent<engine::BoxCollider>())
        collider->setSize({size, size});
}

void CharView::init(int x, int y) {
    PointX = x;
    PointY = y;
}

// Only the colour depends on isAnswerState: a found letter stays white, another turns black again.
void CharView::restoreStillState() {
    isSelectLetter = false;
    if (!isAnswerState) setLetterColor(engine::Color::black());
}

void CharView::showSelectedState() {
    isSelectLetter = true;
    setLetterColor(engine::Color::white());
}

void CharView::setAnswerChar() {
    isAnswerState = true;
    isSelectLetter = false;
    setLetterColor(engine::Color::white());
}

std::string CharView::getChar() const {
    const engine::Text* label = text.get();
    return label ? label->text() : std::string();
}

engine::Vec3 CharView::GetPosition() const {
    return object().position();
}

void CharView::move() {
    engine::RectTransform* letter = trec.get();
    if (isMoving || !letter) return;
    isMoving = true;
    // The callback holds a handle instead of this, as the cell may be gone when the tween is
    // killed. It also puts the label back at its anchor, so a bounce cut short leaves no offset.
    engine::Handle<CharView> self = this;
    // Put back also when something kills the bounce early, so the next touch bounces again.
    engine::punchPosition(engine::Engine::current()->tweens(), letter->object(), kBouncePunch,
                          kBounceSeconds, kBounceVibrato, kBounceElasticity, true)
        .setEase(engine::Ease::InBounce)
        .onKill([self] {
            CharView* view = self.get();
            if (!view) return;
            view->isMoving = false;
            if (engine::RectTransform* rt = view->trec.get()) rt->setAnchoredPosition({0, 0});
        });
}

void CharView::onMouseDown() {
    if (touchesBlocked() || !Gamp) return;
    Gamp->TouchDown(Point{PointX, PointY});
    move();
}

// Needs downf, so a pointer passing over the grid without a press selects nothing.
void CharView::onMouseEnter() {
    if (touchesBlocked() || !downf || !Gamp) return;
    Gamp->TouchMove(Point{PointX, PointY});
    move();
}

void CharView::setLetterColor(engine::Color color) {
    if (engine::Text* label = text.get()) label->setColor(color);
}

bool CharView::touchesBlocked() {
    if (AD::isADcovering) return true;
    engine::Object* mask = DialogAnimationTool::zhepanl.get();
    return mask && mask->activeInHierarchy();
}
