/*
 * Turns the puzzle store's completion into the home display. OnStart walks the packs for the one
 * reached and the overall share, and ShowPackProgress sets colours, icons and text, then starts a
 * routine that fills the ring and carries the end star with it. OnStart can run again at any time,
 * as the settings dialog does after a language change.
 */
#include "search/ui_main.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/engine.h"
#include "engine/io/format.h"
#include "frame/dialogs/dialog_animation_tool.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "frame/util/time_check.h"
#include "search/read_puzzle_sea.h"
#include "services/ad.h"
#include "services/dailyreward.h"

namespace {

void click() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
}

}  // namespace

void UIMain::start() {
    Instance = this;
    ShareClass::scen = "serchstart";
    DialogManager::MaskPanel(zhepanl.get());
    DialogAnimationTool::zhepanl = zhepanl;
    OnStart();
    Dailyreward::rewardf();
    TimeCheck::TimeStop("Home");
}

void UIMain::OnStart() {
    const std::vector<PuzzlePack>& packs = ReadPuzzle_Sea::Instance()->PuzzlePackList();
    if (packs.empty()) {
        // Nothing could be loaded: no pack to show, nothing to divide by.
        ShowPackProgress(0, 0, 0);
        return;
    }
    // With packs complete to 1.0 and 0.5 and a third one locked, reached becomes 1 and the overall
    // share is 1.5 / 3 = 0.5. Locked packs add nothing but still count in the divisor.
    int reached = 0;
    float sum = 0;
    for (int g = 0; g < static_cast<int>(packs.size()); ++g) {
        const PuzzlePack& pack = packs[static_cast<std::size_t>(g)];
        // Stops at the first locked pack, so a playable one behind it is not counted.
        if (!pack.CanPlay) break;
        reached = g;
        sum += pack.CompletedRadio();
    }
    ShowPackProgress(reached, packs[static_cast<std::size_t>(reached)].CompletedRadio(),
                     sum / static_cast<float>(packs.size()));
}

void UIMain::showStars(bool on) {
    if (engine::Object* s = StartStar.get()) s->setActive(on);
    if (engine::Object* e = EndStar.get()) e->setActive(on);
}

void UIMain::setFill(float fill) {
    if (engine::Image* ring = PackCircle.get()) ring->setFillAmount(fill);
    if (engine::Object* e = EndStar.get()) e->setLocalPosition(getEndStarPosition(fill));
}

void UIMain::ShowPackProgress(int groupIndex, float percent, float totalPercent) {
    // The stars come back with the next display that has progress to show.
    showStars(percent > 0);
    if (engine::Image* ring = PackCircle.get()) ring->setFillAmount(percent);
    const engine::Color colour = GameResources::GetPackColors(groupIndex);
    if (engine::Image* bg = PackCircleBg.get()) bg->setColor(colour);
    const engine::SpritePtr icon =
        GameResources::Load("ic_category_" + std::to_string(std::min(groupIndex, 6)));
    if (engine::Image* i = PackIcon.get()) i->setSprite(icon);
    if (engine::Text* t = PercentText.get())
        t->setText(engine::culture::format("{0:F0}%", percent * 100));
    moveArcProgress(icon, colour, totalPercent);
    // A second display can begin while the ring is still filling; without the stop, two routines
    // would set different fills in turn.
    stopRoutine("ShowProgressAnimation");
    startRoutine(ShowProgressAnimation(percent), "ShowProgressAnimation");
}

void UIMain::moveArcProgress(engine::SpritePtr icon, engine::Color color, float percent) {
    if (engine::Image* bg = ArcProgressBg.get()) bg->setColor(color);
    if (engine::Image* i = ArcProgressIcon.get()) i->setSprite(std::move(icon));
    if (engine::Object* arc = ArcProgress.get())
        if (const BezierLine* line = bezierLine.get())
            arc->setLocalPosition(line->getPoint(percent));
}

// Takes 101 steps with 100 waits of 0.02 seconds, about two seconds in all. For percent 0.5, step
// 50 sets 0.25 and step 100 exactly 0.5, after which no wait follows.
engine::Routine UIMain::ShowProgressAnimation(float percent) {
    for (int i = 0; i <= 100; ++i) {
        setFill(percent * static_cast<float>(i) / 100);
        if (i < 100) co_await engine::seconds(0.02f);
    }
}

engine::Vec3 UIMain::getEndStarPosition(float percent) const {
    // Starts at a quarter turn and subtracts, which makes it clockwise: 0 gives (0, R), the top,
    // and 0.25 gives (R, 0), the right side, where R is BigCircleRadius.
    const float a = std::numbers::pi_v<float> / 2 - 2 * std::numbers::pi_v<float> * percent;
    return {BigCircleRadius * std::cos(a), BigCircleRadius * std::sin(a), 0};
}

void UIMain::backbtn() {
    click();
    SceneLoader::LoadScene("SelectMode");
}

void UIMain::play() {
    TimeCheck::TimeStart("Home");
    click();
    SceneLoader::LoadScene("Level_Sea");
}

void UIMain::OnShopBtnClick() {
    click();
    DialogManager::Show("Search/Shop_Sea");
}

void UIMain::OnSettingBtnClick() {
    click();
    DialogManager::Show("Search/Setting_Sea");
}

void UIMain::update() {
    if (AD::isADcovering) return;
    // Leaves the home only when no dialog was there to close.
    if (engine::Engine::current()->input().backKeyDown() && !DialogManager::CloseCurrent())
        backbtn();
}

void UISplash::start() {
    invoke("Home_Sea", 0.5f, [] { SceneLoader::LoadScene("Home_Sea"); });
}
