/*
 * Shows one topic's progress and turns taps into a level choice. set derives the state of the
 * header and the five buttons from "finishnum" and opens the row if it holds the current level.
 * zhankbtn toggles the row afterwards, and both raise zhangk, on which the owner calls setposition
 * for the rows below. iszk has to match what was last raised, since the owner adds or removes a
 * fixed length for each report.
 */
#include "riddle/guanbtn.h"

#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "frame/util/time_check.h"
#include "riddle/menu_screen.h"
#include "riddle/read_puzzle_rid.h"

namespace {

// Shared by the panel and the rows that make room for it, so that they move together.
constexpr float kMove = 0.3f;
constexpr engine::Color kCurrentText{0.83f, 0.4f, 0.21f, 1};

engine::Tweens& tweens() {
    return engine::Engine::current()->tweens();
}

template <class T>
void groupAlpha(T* component, float alpha) {
    if (!component) return;
    if (auto* group = component->object().template getComponent<engine::CanvasGroup>())
        group->setAlpha(alpha);
}

void reachable(engine::Button* button) {
    if (!button) return;
    button->setInteractable(true);
    groupAlpha(button, 1);
}

}  // namespace

// With "finishnum" at 12, topic 1 is finished, topic 2 has levels 0 and 1 done and 2 current, and
// topic 3 is not reached, so its buttons keep their scene state. Title and icon are filled in for
// unreached topics too.
void Guanbtn::set(int n) {
    iszk = false;
    num = n;
    const int a = engine::Engine::current()->prefs().getInt("finishnum", 0);
    if (a >= 5 * n) {
        reachable(zhankgb.get());
        for (int k = 0; k < kLevels; ++k) {
            const auto at = static_cast<std::size_t>(k);
            engine::Button* button = guanbtn[at].get();
            groupAlpha(button, 1);
            if (5 * n + k < a) {
                if (engine::Image* lock = suo[at].get()) lock->setSprite(finishpic);
                if (button) button->setInteractable(true);
                continue;
            }
            if (5 * n + k > a) continue;
            if (engine::Image* lock = suo[at].get()) lock->object().setActive(false);
            if (!button) break;
            button->setInteractable(true);
            if (engine::Button* header = zhankgb.get())
                if (auto* face = header->object().getComponent<engine::Image>())
                    face->setSprite(dqsprite);
            if (engine::Object* levels = panl.get()) {
                levels->setActive(true);
                engine::tweenLocalMoveY(tweens(), *levels, kPanelFrom, kMove)
                    .from()
                    .setEase(engine::Ease::OutBack);
            }
            dangq = button->object().find("dangq");
            dangqmove();
            if (engine::Object* label = button->object().find("Text"))
                if (auto* text = label->getComponent<engine::Text>()) text->setColor(kCurrentText);
            // The listener moves the rows below at once, so they must already exist and be placed.
            zhangk.raise(n, true);
            iszk = true;
            break;
        }
        // Five or more levels past the topic's start means all are done. Otherwise the header
        // shows the current level counted from 1: 12 in topic 2 gives 3/5.
        const bool finished = a - 5 * n > 4;
        if (engine::Image* mark = zksuo.get()) {
            if (finished) mark->setSprite(finishpic);
            mark->object().setActive(finished);
        }
        if (engine::Text* progress = numtext.get()) {
            if (!finished)
                progress->setText("<color=#ffd500>" + std::to_string(a - 5 * n + 1) + "</color>/5");
            progress->object().setActive(!finished);
        }
        reachable(zhankgb.get());
    }
    const auto topic = static_cast<std::size_t>(n);
    if (engine::Text* title = numtitle.get())
        title->setText(topic < ReadPuzzle_Rid::themes.size() ? ReadPuzzle_Rid::themes[topic] : "");
    if (engine::Image* icon = biaozhi.get())
        icon->setSprite(GameResources::Load(std::to_string(n)));
}

void Guanbtn::zhankbtn() {
    riddle::click();
    iszk = !iszk;
    engine::Object* levels = panl.get();
    if (iszk && levels)
        engine::tweenScaleY(tweens(), *levels, 1, kMove).setEase(engine::Ease::OutBack);
    if (levels) levels->setActive(iszk);
    zhangk.raise(num, iszk);
}

void Guanbtn::Guanselect(int n) {
    TimeCheck::TimeStart("Level");
    riddle::click();
    // Level index over all topics: button 2 of topic 3 gives 17. It is set before the load because
    // this row goes with its scene, while the static stays.
    Gnum = n + kLevels * num;
    SceneLoader::LoadScene("Game_Rid");
}

void Guanbtn::setposition(float length) {
    // A move under way is brought to its end first, so the new target is counted from a resting
    // place. Closing a row halfway through its opening would otherwise leave the rows below off
    // their grid: from -230, opening by 760 ends at -990, and closing returns exactly to -230.
    tweens().complete(&object());
    engine::RectTransform& rect = engine::RectTransform::of(object());
    engine::tweenAnchoredPositionY(tweens(), rect, rect.anchoredPosition().y + length, kMove)
        .setEase(engine::Ease::OutBack);
}

void Guanbtn::dangqmove() {
    engine::Object* marker = dangq.get();
    if (!marker) return;
    marker->setActive(true);
    const bool space = ShareClass::theme == Theme::Space;
    // The marker runs from the given x to its own place and starts over endlessly.
    engine::tweenLocalMoveX(tweens(), *marker, space ? -315.f : -475.f, space ? 1.5f : 2.5f)
        .from()
        .setLoops(-1, engine::LoopType::Restart);
}
