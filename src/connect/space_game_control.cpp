// [SECTION] set-up, lifecycle and input of the Connect level screen: the level chosen, the
// analytics key, the per-frame back key and release, the saved progress on pause and exit, and
// the offers asked at the start.

#include "connect/space_game_control.h"

#include "connect/changelange.h"
#include "connect/connect_util.h"
#include "connect/epanl.h"
#include "connect/finish.h"
#include "connect/help_con.h"
#include "connect/key_btn.h"
#include "connect/offers.h"
#include "connect/pause_con.h"
#include "connect/read_puzzle_con.h"
#include "connect/space_shangc.h"
#include "connect/valuebtn.h"
#include "connect/xs_text.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/share_class.h"
#include "frame/util/time_check.h"
#include "frame/widgets/canvas_match.h"
#include "frame/widgets/wheel_release.h"
#include "services/ad.h"
#include "services/flurry_manager.h"
#include "services/new_celue.h"
#include "services/rate.h"

namespace {

// Shortest time in seconds between two back presses that both count.
constexpr double kBackKeyGap = 0.3;
constexpr float kDiagnosticTick = 0.02f;

}  // namespace

// Publishes this screen to the static holders that other classes read, and scales the width that
// start() needs for the answer area.
void space_GameControl::awake() {
    DialogManager::MaskPanel(zhepanl.get());
    ShareClass::zhepanl = zhepanl;
    ShareClass::scen = "spaceGame";
    if (xsText* display = xText.get()) display->Ewposition = Ewordtran;
    keyBtn::gam = this;
    // The start-up measures the canvas; a screen opened without it is at the reference width.
    const float canvasWidth = CanvasMatch::canvasSize.x > 0 ? CanvasMatch::canvasSize.x : 1080;
    // Multiplies the scene's value in place, so it must run once per screen: 954 stays 954 on a
    // canvas of 1080 and becomes 1272 on one of 1440.
    KPANX *= canvasWidth / 1080;
    Instance = this;
}

// The order matters: the area is fitted and the level index settled before initGame builds from
// them, and the offers are checked against the final index.
void space_GameControl::start() {
    vkarry = object().getComponent<valueKeyarry>();
    fitAnswerArea();
    kPos = keyPosition{};
    engine::Preferences& prefs = connect::prefs();
    // -1 means that no level was picked, so the stored one is resumed together with its pack.
    if (ShareClass::guan == -1) {
        ShareClass::guan = prefs.getInt(ShareClass::NOWL(), 0);
        ShareClass::Pack = ReadPuzzle_Con::packIndexOf(ShareClass::guan);
    }
    // The index counts from 0: up to 99 it gives part0, while 250 gives (250 - 99) / 100 + 1 = 2,
    // so part2. It is taken before the index is limited below.
    const int k = ShareClass::guan > 99 ? (ShareClass::guan - 99) / 100 + 1 : 0;
    flurrDic.clear();
    flurrkey = "part" + std::to_string(k);
    flurrDic[flurrkey] = "0";
    // Keeps the index inside the language's levels; with a count of 0 it falls back to 0 instead
    // of -1.
    const int last = std::max(0, ShareClass::language_MaxGuan() - 1);
    if (ShareClass::guan > last) ShareClass::guan = last;
    initGame();
    // The help opens by itself only while its key is missing, and the key is set right away.
    if (!prefs.hasKey(kHelpKey)) {
        DialogManager::Show("Connect/Help_Con");
        prefs.setInt(kHelpKey, 1);
    }
    startRoutine(diagnosticLabel(), "diagnostic");
    Rate::isRate();
    removeADReview::isReview();
    specialOfferCheck();
    keyBtn::keys.clear();
    // So that no dialog's first showing costs more than a later one.
    DialogManager::MakeAhead({"Connect/Pause_Con", space_shangc::kName, space_Help::kName,
                              PauseAnds::kSettingName, Changelange::kName});
    TimeCheck::TimeStop("Game");
}

void space_GameControl::fitAnswerArea() {
    valueKeyarry* pools = vkarry.get();
    engine::Object* area = pools ? pools->valuePanl.get() : nullptr;
    if (!area) return;
    // The tiles spread over the scaled width; the area grows to it about the same centre, so a
    // canvas wider than the reference keeps the grid centred and inside.
    engine::RectTransform& rect = engine::RectTransform::of(*area);
    // On a canvas of 1440 an area 954 wide grows by 318 to 1272 and moves left by 159.
    const float grown = KPANX - rect.sizeDelta().x;
    rect.setSizeDelta({KPANX, rect.sizeDelta().y});
    rect.setAnchoredPosition(rect.anchoredPosition() - engine::Vec2{grown / 2, 0});
}

// Reads the purchase state afresh every tick and ends once the ads state is 2. The label is looked
// up each round, because it may be gone after a wait.
engine::Routine space_GameControl::diagnosticLabel() {
    for (;;) {
        engine::Text* label = purchaseTypeText.get();
        if (AD::removeAdsState() == 2) {
            if (label) label->setText("已付费玩家");
            co_return;
        }
        if (label)
            label->setText(connect::prefs().getInt("PurchaseType", 0) == 2 ? "不可能付费玩家"
                                                                           : "可能付费玩家");
        co_await engine::seconds(kDiagnosticTick);
    }
}

void space_GameControl::specialOfferCheck() {
    if (NewCelue::specialOfferTimeLimitation() != "0") return;
    if (!NewCelue::SpecialOfferAvailable(connect::daysSinceInstall())) return;
    // The listed levels count from 1 and guan from 0, so a listed 10 matches guan 9.
    for (int level : NewCelue::specialOfferShowLevels())
        if (level == ShareClass::guan + 1) DialogManager::Show("Connect/Sales_Con");
}

// Under an ad cover the back key and new presses are ignored. Otherwise the press is handled
// before the release, so a tap that begins and ends within one frame still sets the flag first.
void space_GameControl::update() {
    engine::Input& input = engine::Engine::current()->input();
    if (AD::isADcovering) {
        // Nothing is judged under the cover, but a release still ends the trace.
        if (input.pointerWentUp()) wheelRelease().cancel();
        return;
    }
    if (input.backKeyDown()) backKey();
    if (input.pointerWentDown()) keyBtn::press = true;
    if (input.pointerWentUp()) releaseTouch();
}

// An active mask means the traced word is not judged, yet the release goes through so that the
// selection is cleared. A missing mask counts as inactive.
void space_GameControl::releaseTouch() {
    const engine::Object* mask = zhepanl.get();
    const bool judged = !(mask && mask->activeInHierarchy());
    wheelRelease().release(judged, [this] { panduan(); });
}

frame::WheelRelease space_GameControl::wheelRelease() {
    return frame::WheelRelease(
        keyBtn::press, [] { keyBtn::clear(); },
        [display = xText] {
            // The callback holds its own copy of the handle, so it copes with a display that has
            // been destroyed.
            if (xsText* shown = display.get()) shown->hideNow();
        });
}

// One press does one thing, in this order: close the current dialog, else close the open panel,
// else open the pause dialog. While the finish animation is awaited it does nothing.
void space_GameControl::backKey() {
    const double now = world().time().time;
    // After a press at 10.0 one at 10.2 is dropped. The negative start value lets the first press
    // through.
    if (lastTime >= 0 && now - lastTime < kBackKeyGap) return;
    lastTime = now;
    if (Finish::isWaitForAnim) return;
    if (DialogManager::CloseCurrent()) return;
    if (Epanl* panel = ep.get(); panel && panel->object().activeSelf()) {
        panel->dianji(false);
        return;
    }
    DialogManager::Show("Connect/Pause_Con");
}

void space_GameControl::onApplicationFocus(bool focused) {
    if (focused) return;
    // The release may never reach an app that has lost the focus, so the trace is dropped here
    // without being judged.
    wheelRelease().cancel();
}

void space_GameControl::onApplicationPause(bool paused) {
    // A paused app can be ended by the system without further notice, so the progress is saved
    // now.
    if (paused) jiluJINdu();
}

void space_GameControl::onDestroy() {
    jiluJINdu();
    reportStay();
    // Cleared only if they still point here: a newer screen may have entered itself in its awake()
    // before this one is destroyed.
    if (Instance.get() == this) Instance = nullptr;
    if (keyBtn::gam.get() == this) keyBtn::gam = nullptr;
}

// Sends nothing without a key or while tliuflag is off. The value joins the key's entry and the
// whole minutes since FtimeN: "0" and 7.5 minutes give "0-7".
void space_GameControl::reportStay() {
    if (flurrkey.empty() || !tliuflag) return;
    const double minutes = world().clock().nowLocal().daysSince(FtimeN) * 24 * 60;
    logEvent("[Space_Guan]stay", flurrkey,
             flurrDic[flurrkey] + "-" + std::to_string(static_cast<int>(minutes)));
}

// Sends the whole shared map as parameters, while the overload below sends one pair and leaves the
// map out.
void space_GameControl::logEvent(const std::string& name) const {
    FlurryManager::Dictionary parameters(flurrDic.begin(), flurrDic.end());
    FlurryManager::LogEvent(name, parameters);
}

void space_GameControl::logEvent(const std::string& name, const std::string& key,
                                 const std::string& value) const {
    FlurryManager::LogEvent(name, FlurryManager::Dictionary{{key, value}});
}
