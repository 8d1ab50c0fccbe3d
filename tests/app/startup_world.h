#pragma once
// The app as the program starts it, headless: the engine on the real resources, the scripted
// phone services registered, the frame linked to the services and games, and the frame's scenes.
// restart() is a new process on the same data folder: the engine and the phone services are made
// again and the process-wide state is back at its start values.
//
//   StartupWorld w(configHost);
//   w.device->android().profile().country = "gb";
//   w.start();
//   ASSERT_TRUE(w.runUntilSelect());

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "app/game_services.h"
#include "connect/read_puzzle_con.h"
#include "cross/model/text/vx_language_service.h"
#include "engine/assets/files.h"
#include "engine/device/device_services.h"
#include "engine/engine.h"
#include "engine/io/json.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/language/l10n_sprite.h"
#include "frame/language/language_service.h"
#include "frame/language/language_service_sea.h"
#include "frame/language/sp_language_service.h"
#include "frame/startup/game_data.h"
#include "frame/startup/scene_loader.h"
#include "frame/startup/update_panel.h"
#include "frame/state/device_link.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "frame/widgets/canvas_match.h"
#include "harness.h"
#include "riddle/read_puzzle_rid.h"
#include "services/ad.h"
#include "services/flurry_manager.h"
#include "services/jinbi.h"

namespace apptest {

inline enginetest::HarnessOptions appResources() {
    enginetest::HarnessOptions options;
    options.resourceRoot = enginetest::appResourceDir();
    return options;
}

// A complete server configuration: the built-in one with other starting coins and paying regions.
inline std::string completeConfig(int initialCoins, const std::string& payCountry) {
    std::optional<std::string> text =
        engine::readFile(enginetest::appResourceDir() / "Config" / "search_test.json");
    engine::json::Value root = engine::json::Value::parse(text.value_or("{}"));
    root["Strategies"]["InitialCoins"] = initialCoins;
    root["Strategies"]["Video"]["PayCountry"] = {payCountry};
    return root.dump();
}

// What a fresh process starts with.
inline void resetProcessState() {
    Language::sp_LanguageService::DropInstance();
    Language::vx_LanguageService::DropInstance();
    Language::LanguageService_Sea::DropInstance();
    Language::LanguageService::DropInstance();
    ShareClass::changeEvent.clear();
    ShareClass::languenow = 0;
    ShareClass::theme = Theme::Ocean;
    ShareClass::SimRegionStr = "CN";
    ShareClass::EncourageVedioReward = 20;
    ShareClass::isSuccessAd = false;
    ShareClass::isTestMode = false;
    SceneLoader::PreLoadOper.reset();
    SceneLoader::PreloadSceneStr.clear();
    SceneLoader::CurrentScene = "Splash";
    GameData::_CompleteAdDisplayCount = -1;
    UpdatePanel::isShowed = false;
    UpdatePanel::num = 0;
    CanvasMatch::canvasSize = {};
    GameResources::ResourcesDic.clear();
    L10NSprite::LangueSpritedir.clear();
    FlurryManager::FirebaseInited = false;
    AD::isADcovering = false;
    AD::isSpaceGame = false;
    AD::currentGameNotCross = true;
    jinbi::isSerch = false;
    ReadPuzzle_Con::isInited = false;
    ReadPuzzle_Rid::isInited = false;
}

struct StartupWorld {
    explicit StartupWorld(const std::string& configHost = {},
                          enginetest::HarnessOptions options = appResources())
        : h((resetProcessState(), std::move(options))) {
        if (!configHost.empty()) {
            // The settings are read as the engine is made.
            std::ofstream(h.dataDir() / "settings.json")
                << R"({"servers": {"config": ")" << configHost << R"("}})";
            h.restart();
        }
        makeServices();
    }
    ~StartupWorld() {
        dropServices();
        resetProcessState();
    }
    StartupWorld(const StartupWorld&) = delete;
    StartupWorld& operator=(const StartupWorld&) = delete;

    engine::World& world() { return h.world(); }
    engine::Preferences& prefs() { return h.engine().prefs(); }

    void start() {
        app::registerFrameScenes(world());
        world().loadScene("Splash");
    }

    // Frames until the mode selection is the scene; real transfers need real time, so each
    // frame waits a little. False when `gameSeconds` pass first.
    bool runUntilSelect(double gameSeconds = 8) {
        for (double t = 0; t < gameSeconds; t += enginetest::Harness::kFrame) {
            h.frame();
            if (world().sceneName().rfind("SelectMode", 0) == 0) {
                h.frame();  // its controller starts
                return true;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return false;
    }

    // A new process on the same data folder.
    void restart() {
        dropServices();
        h.restart();
        resetProcessState();
        makeServices();
    }

    std::filesystem::path configCopy() const { return h.dataDir() / "glimmer_ash_config"; }

    enginetest::Harness h;
    std::unique_ptr<engine::DeviceServices> device;
    engine::Connection servicesHook;
    std::unique_ptr<frame::DeviceLink> link;
    std::unique_ptr<app::GameServices> services;
    std::unique_ptr<engine::Ui> ui;

private:
    void makeServices() {
        device = engine::DeviceServices::scripted(h.engine(), h.engine().settings());
        servicesHook =
            h.engine().connectHook(engine::Engine::Hook::Services, [this] { device->poll(); });
        link = std::make_unique<frame::DeviceLink>(*device);
        services = std::make_unique<app::GameServices>();
        ui = std::make_unique<engine::Ui>(h.engine());
    }
    void dropServices() {
        // The objects that talk to the phone services go before them.
        ui.reset();
        h.world().quit();
        servicesHook.disconnect();
        services.reset();
        link.reset();
        device.reset();
    }
};

}  // namespace apptest
