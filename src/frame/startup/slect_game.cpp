/*
 * Drives the mode selection: update polls the back key once per frame, and the four game buttons
 * all funnel into choose, which prepares a game and then loads its home scene. The steps that can
 * refuse a game sit in PrepareGame, which is static, so it works without an instance of this
 * component. The mask panel is shared: start lends it to the dialog classes, and the quit prompt
 * switches the same object on and off. Services are looked up at each use, because none may be
 * registered.
 */
#include "frame/startup/slect_game.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/dialogs/dialog_animation_tool.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"
#include "frame/startup/update_panel.h"
#include "frame/state/share_class.h"
#include "frame/util/time_check.h"

namespace {

void click() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
}

}  // namespace

// The switch has no default, so a compiler that checks enum switches can point at a game added
// without a scene. A value cast from outside the four falls out of the switch and gives an empty
// name.
std::string SlectGame::HomeScene(frame::GameMode mode) {
    switch (mode) {
        case frame::GameMode::Connect: return "Home_Con";
        case frame::GameMode::Cross: return "Home_Cro";
        case frame::GameMode::Search: return "Home_Sea";
        case frame::GameMode::Riddle: return "Home_Rid";
    }
    return {};
}

std::string SlectGame::ModeName(frame::GameMode mode) {
    switch (mode) {
        case frame::GameMode::Connect: return "Connect";
        case frame::GameMode::Cross: return "Cross";
        case frame::GameMode::Search: return "Search";
        case frame::GameMode::Riddle: return "Riddle";
    }
    return {};
}

// The scene check comes first because the later steps have effects: a refused game must not become
// the remembered one. Unregistered services do not count as a refusal; that case is logged and the
// result is still true, so the caller goes on to load the scene.
bool SlectGame::PrepareGame(frame::GameMode mode) {
    engine::Engine* e = engine::Engine::current();
    const std::string home = SceneLoader::FullName(HomeScene(mode));
    if (!e->world().hasScene(home)) {
        engine::log::error("SlectGame: " + ModeName(mode) +
                           " cannot be played yet: its home scene " + home + " does not exist");
        return false;
    }
    // The enum's own number is stored, so Riddle is saved as 3; renumbering GameMode would change
    // the meaning of values already saved.
    e->prefs().setInt(kLastModeKey, static_cast<int>(mode));
    if (frame::AppServices* services = frame::AppServices::current())
        services->prepareGame(mode);
    else
        engine::log::error("SlectGame: no game services are linked; " + ModeName(mode) +
                           " starts with its data unprepared");
    return true;
}

// The mask is handed over before the update prompt may be shown, so the prompt opens with this
// scene's mask already registered.
void SlectGame::start() {
    DialogManager::MaskPanel(zhengPanl.get());
    DialogAnimationTool::zhepanl = zhengPanl;
    if (UpdatePanel::NeedUpdate()) DialogManager::Show("UpdatePanel");
}

// The order of the checks makes one press do one thing: a covering advert swallows it, an open
// dialog uses it up by closing, and only then does it reach the quit prompt.
void SlectGame::update() {
    frame::AppServices* services = frame::AppServices::current();
    if (services && services->advertCovering()) return;
    if (!engine::Engine::current()->input().backKeyDown()) return;
    if (DialogManager::CloseCurrent()) return;
    click();
    engine::Object* quit = Quitpanl.get();
    // The toggle reads the prompt's real active state rather than a flag, so it stays right after
    // quitNo has hidden the prompt.
    showQuit(!(quit && quit->activeSelf()));
}

void SlectGame::showQuit(bool show) {
    // A dialog still shrinking away would hide the mask under the prompt when it lands.
    if (show) engine::Engine::current()->tweens().completeAll();
    if (engine::Object* quit = Quitpanl.get()) quit->setActive(show);
    if (engine::Object* mask = zhengPanl.get()) mask->setActive(show);
}

// The timer starts before everything else, so the "Select" time includes the preparation. The
// event is logged only once PrepareGame has accepted the game, so a refused choice is not counted
// as a play.
void SlectGame::choose(frame::GameMode mode) {
    TimeCheck::TimeStart("Select");
    click();
    if (!PrepareGame(mode)) return;
    const char* event = ShareClass::theme == Theme::Ocean ? "NewThemeGamePlay" : "OldThemeGamePlay";
    if (frame::AppServices* services = frame::AppServices::current())
        services->logEvent(event, {{"mode", ModeName(mode)}});
    SceneLoader::LoadScene(HomeScene(mode));
}

void SlectGame::Tanglewick() {
    choose(frame::GameMode::Connect);
}

void SlectGame::Brackenfold() {
    choose(frame::GameMode::Cross);
}

void SlectGame::Glimmerash() {
    choose(frame::GameMode::Search);
}

void SlectGame::Cindermoss() {
    choose(frame::GameMode::Riddle);
}

void SlectGame::OnThemeBtnClick() {
    click();
    DialogManager::Show("ThemeChange");
}

void SlectGame::quitYes() {
    click();
    world().quit();
}

void SlectGame::quitNo() {
    click();
    showQuit(false);
}
