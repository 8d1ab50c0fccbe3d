/*
 * Builds the pack list over several frames and scrolls it to the player's progress. start puts up
 * a transparent mask, works out the first row to animate and the scroll offset from "finishnum",
 * then hands over to moveactor, which creates the rows and starts a bianxing bounce for each late
 * one. Both routines span frames, so they hold rows by handle. The mask is released and built_ set
 * only after the last row.
 */
#include "riddle/level_page_control.h"

#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/image.h"
#include "frame/dialogs/dialog_animation_tool.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "frame/util/time_check.h"
#include "riddle/menu_screen.h"
#include "riddle/pagebtn.h"

namespace {

constexpr float kBounceStep = 0.2f;
// The mask as the dialogs' backdrop.
constexpr engine::Color kBackdrop{0, 0, 0, 0.6862f};

}  // namespace

int LevelPageControl::currentPack(int finishnum) {
    // Pack 0 has 10 levels and each later pack 20, counted in topics of 5: 29 gives (5 - 2) / 4 +
    // 1 = 1, and 30 gives 2. Without the test, 5 to 9 would also land in pack 1. From 490 on the
    // result is 25, one past the last pack index.
    return finishnum > 9 ? (finishnum / 5 - 2) / 4 + 1 : 0;
}

void LevelPageControl::start() {
    engine::Object* mask = zhepanl.get();
    DialogManager::MaskPanel(mask);
    DialogAnimationTool::zhepanl = zhepanl;
    if (mask) {
        if (auto* image = mask->getComponent<engine::Image>())
            image->setColor(engine::Color::clear());
        mask->setActive(true);
    }
    ShareClass::scen = "Pack";
    const int finishnum = engine::Engine::current()->prefs().getInt("finishnum", 0);
    if (finishnum > 9) pnum = currentPack(finishnum);

    const float viewport = scroRt ? scroRt->rect().height : 0;
    const float limit = kScrollLength - viewport;
    float offset = kOffsetStep * static_cast<float>(pnum);
    // Near the end the list cannot scroll far enough, so the animation starts at an earlier row.
    // With a viewport of 1000 the limit is 3250; pack 20 would need 3400, so the offset becomes
    // 3250 and pnum 3250 / 170 = 19.
    if (offset > limit) {
        offset = limit;
        pnum = static_cast<int>(limit) / static_cast<int>(kOffsetStep);
    }
    if (engine::RectTransform* content = grid.get()) content->setAnchoredPosition({0, offset});
    startRoutine(moveactor(), "moveactor");
    TimeCheck::TimeStop("Chapter");
}

engine::Routine LevelPageControl::moveactor() {
    co_await engine::nextFrame();
    float y = 20;
    for (int i = 0; i < kPacks; ++i) {
        engine::Object* parent = grid ? &grid->object() : nullptr;
        engine::Object* row = world().instantiate(pagetran, parent);
        row->setLocalScale({1, 1, 1});
        engine::RectTransform::of(*row).setAnchoredPosition({0, -y});
        if (auto* pack = row->getComponent<Pagebtn>()) {
            // Ten pictures serve all the packs in turn, so pack index 10 shows "g1" again.
            if (engine::Image* picture = pack->neir.get())
                picture->setSprite(GameResources::Load("g" + std::to_string(i % 10 + 1)));
            if (engine::Text* number = pack->neitext.get()) number->setText(std::to_string(i + 1));
            if (engine::Text* name = pack->pagetext.get())
                name->setText(pagestr[static_cast<std::size_t>(i)]);
            pack->set(i);
        }
        y += kRowStep;
        // Rows before pnum are all built within one frame; from pnum on, each waits for the next
        // frame, which staggers the bounces.
        if (i >= pnum) {
            engine::Handle<engine::Object> handle(row);
            co_await engine::nextFrame();
            startRoutine(bianxing(handle), "bianxing");
        }
    }
    if (engine::Object* mask = zhepanl.get()) {
        if (auto* image = mask->getComponent<engine::Image>()) image->setColor(kBackdrop);
        mask->setActive(false);
    }
    built_ = true;
}

engine::Routine LevelPageControl::bianxing(engine::Handle<engine::Object> row) {
    engine::Tweens& tweens = engine::Engine::current()->tweens();
    engine::Object* o = row.get();
    if (!o) co_return;
    // The resting height is read once, before any tween moves the row, so the last step returns
    // exactly to it.
    const float y = o->localPosition().y;
    engine::tweenLocalMoveY(tweens, *o, y + 10, kBounceStep);
    co_await engine::seconds(kBounceStep);
    // The row may have gone during the wait, so the handle is resolved again after each one.
    if ((o = row.get())) engine::tweenLocalMoveY(tweens, *o, y - 5, kBounceStep);
    co_await engine::seconds(kBounceStep);
    if ((o = row.get())) engine::tweenLocalMoveY(tweens, *o, y, kBounceStep);
}

void LevelPageControl::update() {
    if (riddle::backPressed()) back();
    riddle::showShopWhenNoOffer(schengbtn, spePanl);
}

void LevelPageControl::back() {
    TimeCheck::TimeStart("Chapter");
    riddle::click();
    SceneLoader::LoadScene("Home_Rid");
}

void LevelPageControl::OnShopBtnClick() {
    riddle::openShop();
}
