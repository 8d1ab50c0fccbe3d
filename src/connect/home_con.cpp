/*
 * Publishes this screen's shared state in awake(), before start() picks the tree picture and
 * preloads the level screen. After that it only reacts: update() turns the back key into closing a
 * dialog or leaving, and the buttons switch scenes or open dialogs.
 */
#include "connect/home_con.h"

#include "connect/connect_util.h"
#include "connect/pause_con.h"
#include "connect/slot.h"
#include "connect/space_shangc.h"
#include "connect/suye.h"
#include "engine/engine.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"
#include "frame/util/time_check.h"
#include "services/ad.h"

bool connectBackKeyDown() {
    return !AD::isADcovering && engine::Engine::current()->input().backKeyDown();
}

void space_Startcontrol::awake() {
    if (engine::Text* label = playText.get()) label->setText(connect::text("PLAY", "PLAY"));
    DialogManager::MaskPanel(zhepanl.get());
    ShareClass::zhepanl = zhepanl;
    ShareClass::scen = "spaceStart";
    ShareClass::guan = -1;
    connect::prefs().setInt(kIsSpaceKey, 1);
    Daily::isdadly();
}

void space_Startcontrol::start() {
    connect::prefs().setInt(kOpenSpaceKey, 1);
    const engine::SpritePtr tree = suye::Growsprite();
    SceneLoader::Preload("Game_Con");
    if (engine::Image* picture = su.get()) picture->setSprite(tree);
    // Only the Space theme reuses the tree's sprite for the shadow; in another theme the shadow
    // keeps the sprite it has.
    if (engine::Image* shadow = suying.get(); shadow && ShareClass::theme == Theme::Space)
        shadow->setSprite(tree);
    TimeCheck::TimeStop("Home");
}

void space_Startcontrol::update() {
    if (!connectBackKeyDown()) return;
    // An open dialog gets the key first. The screen is left only when CloseCurrent() returns
    // false.
    if (!DialogManager::CloseCurrent()) backbtn();
}

void space_Startcontrol::play() {
    TimeCheck::TimeStart("Home");
    connect::playSound(frame::kClickSound);
    engine::Preferences& prefs = connect::prefs();
    // With 100 levels, a stored value of 100 opens the chapters and 99 goes on to the level
    // screen. A missing key counts as unfinished.
    if (prefs.hasKey(ShareClass::NOWL()) &&
        prefs.getInt(ShareClass::NOWL(), 0) >= ShareClass::language_MaxGuan()) {
        SceneLoader::LoadScene("Page_Con");
        return;
    }
    SceneLoader::CutTo();
}

void space_Startcontrol::backbtn() {
    AD::isSpaceGame = false;
    connect::playSound(frame::kClickSound);
    SceneLoader::LoadScene("SelectMode");
}

void space_Startcontrol::OnSettingBtnClick() {
    DialogManager::Show(PauseAnds::kSettingName);
}

void space_Startcontrol::OnShopBtnClick() {
    space_shangc::open();
}
