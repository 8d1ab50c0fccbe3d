#pragma once
// The app as the program starts it, on the app harness, with the config server's host in the
// settings when one is given. restart() is a new process on the same data folder.
//
//   StartupWorld w(configHost);
//   w.h.device().android().profile().country = "gb";
//   w.start();
//   ASSERT_TRUE(w.runUntilSelect());

#include <filesystem>
#include <fstream>
#include <string>

#include "app_harness.h"
#include "connect/read_puzzle_con.h"
#include "engine/assets/files.h"
#include "engine/io/json.h"
#include "frame/language/l10n_sprite.h"
#include "frame/startup/game_data.h"
#include "frame/startup/scene_loader.h"
#include "frame/startup/update_panel.h"
#include "frame/state/share_class.h"
#include "riddle/read_puzzle_rid.h"
#include "services/ad.h"
#include "services/flurry_manager.h"
#include "services/jinbi.h"

namespace apptest {

// Without the stand-ins' overlay, as these tests were written: an advert they watch does not wait
// for its Close button.
inline enginetest::HarnessOptions appResources() {
    enginetest::HarnessOptions options = enginetest::appOptions();
    options.overlay = false;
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

struct StartupWorld {
    explicit StartupWorld(const std::string& configHost = {},
                          enginetest::HarnessOptions options = appResources())
        : h(std::move(options)) {
        if (!configHost.empty()) {
            // The settings are read as the engine is made.
            std::ofstream(h.dataDir() / "settings.json")
                << R"({"servers": {"config": ")" << configHost << R"("}})";
            h.restart();
        }
    }

    engine::World& world() { return h.world(); }
    engine::Preferences& prefs() { return h.prefs(); }

    void start() { h.start(); }
    // Frames until the mode selection is the scene and its controller has started.
    bool runUntilSelect(double gameSeconds = 8) {
        return h.runUntilScene("SelectMode", gameSeconds);
    }
    // A new process on the same data folder.
    void restart() { h.restart(); }

    std::filesystem::path configCopy() const { return h.dataDir() / "glimmer_ash_config"; }

    enginetest::AppHarness h;

    // The names the start-up tests used before the harness held these.
    enginetest::Held<engine::DeviceServices, &enginetest::Harness::device> device{&h};
    enginetest::Held<engine::Ui, &enginetest::Harness::ui> ui{&h};
};

}  // namespace apptest
