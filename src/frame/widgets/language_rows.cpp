/*
 * Keeps a language list's selection and animates its change. `openAt` shows a row as selected at
 * once, and `slect` later moves the selection from the row in `type` to another. The moving frame
 * leaves its row's parent for the trip with scrolling off, and the tween's completion puts it in
 * the new row, turns scrolling on and starts the check mark.
 */
#include "frame/widgets/language_rows.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frame/sound/play_sound.h"
#include "frame/state/theme.h"

namespace frame {

// A row lies 180 further down than the one before: index 1 gives -120 and is held at 0, index 5
// gives 600, and index 13 gives 2040, cut to 1920 for Space or 1950 otherwise.
float LanguageRows::ScrollPositionFor(int index, int theme) {
    float limit = kScrollLimit[theme == static_cast<int>(Theme::Space) ? 0 : 1];
    return std::clamp(static_cast<float>(index) * kRowPitch - 300, 0.f, limit);
}

engine::Object* LanguageRows::row(const std::vector<engine::Handle<engine::Object>>& list,
                                  int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

void LanguageRows::setButton(int index, int sprite) {
    if (index < 0 || static_cast<std::size_t>(index) >= langIm.size()) return;
    if (engine::Image* image = langIm[static_cast<std::size_t>(index)].get())
        image->setSprite(btnspr[static_cast<std::size_t>(sprite)]);
}

void LanguageRows::setScrollEnabled(bool on) {
    engine::Object* view = Grid ? Grid->object().parent() : nullptr;
    if (engine::ScrollView* scroll = view ? view->getComponent<engine::ScrollView>() : nullptr)
        scroll->setEnabled(on);
}

void LanguageRows::openAt(int index, int theme) {
    type = index;
    if (engine::Object* frame = row(kuang, type)) frame->setActive(true);
    setButton(type, 1);
    if (Grid) Grid->setAnchoredPosition({0, ScrollPositionFor(type, theme)});
}

void LanguageRows::slect(int index, engine::Handle<engine::Component> owner) {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(0);
    if (index == type) return;
    engine::Object* to = row(kuang, index);
    engine::Engine* e = engine::Engine::current();
    if (!to || !to->parent() || !MoveKuang || !e) {
        engine::log::error("language picker: no row " + std::to_string(index) + " to select");
        return;
    }
    engine::Tweens& t = e->tweens();
    // A second pick may come while the first is still travelling or filling; both tweens stop here
    // so that the earlier one can't finish over the new one.
    tw.kill();
    tee.kill();
    if (Gouyuan) Gouyuan->setActive(false);
    engine::Object* from = row(kuang, type);
    if (from) from->setActive(false);
    MoveKuang->setActive(true);
    setButton(type, 0);

    // Above the rows while it travels: under the list's viewport, beside the content.
    if (from) MoveKuang->setPosition(from->position());
    // The row's parent's grandparent, if there is one; without it the frame travels under its
    // present parent.
    engine::Object* above = to->parent()->parent() ? to->parent()->parent()->parent() : nullptr;
    if (above) MoveKuang->setParent(above, true);
    setScrollEnabled(false);

    engine::Handle<engine::Object> target(to);
    tw = engine::tweenMoveY(t, *MoveKuang, to->position().y, 0.5f)
             .setEase(engine::Ease::OutCubic)
             .onComplete([this, owner, target] {
                 engine::Engine* now = engine::Engine::current();
                 // Half a second has passed, so the objects may be gone. `owner` has to be tested
                 // before any member is touched, because `this` lives inside it.
                 if (!owner || !target || !now) return;
                 if (Gouyuan) Gouyuan->setActive(true);
                 if (Gou) {
                     Gou->setFillAmount(0);
                     tee = engine::tweenFillAmount(now->tweens(), *Gou, 1, 0.5f);
                 }
                 setScrollEnabled(true);
                 if (MoveKuang) {
                     MoveKuang->setParent(target->parent(), false);
                     engine::RectTransform::of(*MoveKuang).setAnchoredPosition({0, 0});
                 }
             });

    setButton(index, 1);
    // Changed at departure, not on arrival, so a pick made during the trip starts from this row.
    type = index;
}

}  // namespace frame
