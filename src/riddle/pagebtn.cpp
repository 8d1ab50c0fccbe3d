/*
 * Fills one pack row, decides from the stored progress whether it is done, current or locked, and
 * on a tap records the chosen pack before the level list loads.
 */
#include "riddle/pagebtn.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "frame/startup/scene_loader.h"
#include "frame/util/time_check.h"
#include "riddle/board_layout.h"
#include "riddle/game_control.h"
#include "riddle/menu_screen.h"

void Pagebtn::set(int num) {
    _pnum = num;
    _level = riddle::gridClassOfPack(num);
    if (engine::Text* label = leveltext.get())
        label->setText(line[static_cast<std::size_t>(_level)]);

    const int t = engine::Engine::current()->prefs().getInt("finishnum", 0) / 5;
    // Pack num ends after 4 * num + 2 topics and starts four topics earlier. Pack 2 is thus done
    // from 10 topics (50 levels), current from 6 to 9 and locked below 6. Pack 0 can never be
    // locked.
    if (t >= 4 * num + 2) {
        if (engine::Image* mark = suo.get()) mark->setSprite(sp[0]);
        return;
    }
    if (t + 4 < 4 * num + 2) {
        if (auto* tap = object().getComponent<engine::Button>()) tap->setInteractable(false);
        if (auto* group = object().getComponent<engine::CanvasGroup>()) group->setAlpha(0.5f);
        return;
    }
    if (engine::Image* mark = suo.get()) mark->setSprite(sp[1]);
    if (auto* background = object().getComponent<engine::Image>()) background->setSprite(BGsprite);
    if (GameControl::jiepage) {
        // Cleared before the template check, so the unlock effect is tried once, on the current
        // row, even if it cannot be shown.
        GameControl::jiepage = false;
        if (!world().hasTemplate(jieobj)) {
            engine::log::error("Riddle pack screen: no unlock effect '" + jieobj + "'");
            return;
        }
        engine::Object* effect = world().instantiate(jieobj, &object());
        effect->setLocalScale({1, 1, 1});
        engine::RectTransform::of(*effect).setAnchoredPosition({0, 0});
    }
}

void Pagebtn::button() {
    TimeCheck::TimeStart("Chapter");
    // The statics are set before the scene change because the next screen reads them.
    pnum = _pnum;
    level = _level;
    riddle::click();
    SceneLoader::LoadScene("Level_Rid");
}
