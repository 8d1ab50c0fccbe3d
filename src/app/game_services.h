#pragma once
// What the program lends the frame's start-up and mode selection from the libraries built on the
// frame: the server configuration holder (NewCelue), the analytics facade, the advert cover and
// each game's preparation before its home scene; and the start-up scene's service objects.

#include "engine/core/world.h"
#include "frame/state/app_services.h"

namespace app {

class GameServices final : public frame::AppServices {
public:
    // Also sends the Cross language picker's events through the analytics facade, until it goes.
    GameServices();
    ~GameServices() override;

    std::unique_ptr<frame::ServerConfig> makeServerConfig() override;
    void secondAnalyticsReady() override;
    void logEvent(const std::string& name, const engine::EventParameters& parameters) override;
    bool advertCovering() const override;
    void prepareGame(frame::GameMode mode) override;
    bool searchIsCurrent() const override;
    int searchWinCount() const override;
    void creditHints(int hints) override;
    bool indiaPrices() const override;
};

// The start-up scene's objects of the live services: the analytics session, the advert service
// and the store client, the last two for the whole run, the rate utility's launch report and the
// Cross start-up.
void addLiveServices(engine::World& world);

// Every scene and template of the frame the app starts with: the start-up (with its service
// objects) and the mode selection, the dialog pieces and the Cross language picker.
void registerFrameScenes(engine::World& world);

// Every scene and template the program starts with: the frame's and the games'.
void registerAppScenes(engine::World& world);

}  // namespace app
