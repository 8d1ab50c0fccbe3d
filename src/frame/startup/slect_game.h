#pragma once
// The mode selection ("SelectMode"): the four games, the theme dialog and the quit prompt. A game
// choice records the game in "LastModeSelect", has the game's data prepared, reports the choice
// with the theme and loads the game's home scene. The back key closes the open dialog, else
// toggles the quit prompt.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "frame/state/app_services.h"

class SlectGame : public engine::Component {
    ENGINE_COMPONENT("SlectGame", "SlectGame")

public:
    static constexpr const char* kLastModeKey = "LastModeSelect";

    // --- scene data: the scene's mask panel and the quit prompt
    engine::Handle<engine::Object> zhengPanl;
    engine::Handle<engine::Object> Quitpanl;

    // The four games: Connect, Cross, Search, Riddle.
    void Tanglewick();
    void Brackenfold();
    void Glimmerash();
    void Cindermoss();
    void OnThemeBtnClick();
    void quitYes();
    void quitNo();

    // "Home_Con", "Home_Cro", "Home_Sea", "Home_Rid".
    static std::string HomeScene(frame::GameMode mode);
    // "Connect", "Cross", "Search", "Riddle".
    static std::string ModeName(frame::GameMode mode);
    // The choice's first steps, shared with the jump buttons: "LastModeSelect" and the game's
    // data. False, with an error logged and nothing changed, when the game's home scene does not
    // exist.
    static bool PrepareGame(frame::GameMode mode);

protected:
    void start() override;
    void update() override;

private:
    void choose(frame::GameMode mode);
    void showQuit(bool show);
};
