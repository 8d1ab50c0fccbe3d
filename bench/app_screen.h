#pragma once
// The program as app::run wires it (engine, scripted phone services, UI, the stand-ins' overlay,
// the frame, Riddle and Search game scenes) on an offscreen 540 x 960 renderer, started up to the
// mode selection in a theme: the real screens, for the benchmarks that time them. Every step draws,
// as the running app's frames do; drawSeconds() says how much of it the drawing took.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <stdlib.h>

#include "app/game_services.h"
#include "dummy_drivers.h"
#include "engine/core/log.h"
#include "engine/device/device_overlay.h"
#include "engine/device/device_services.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/startup/scene_loader.h"
#include "frame/startup/slect_game.h"
#include "frame/state/device_link.h"
#include "frame/state/share_class.h"
#include "riddle/ablock.h"
#include "riddle/game_control.h"
#include "riddle/scenes/riddle_scenes.h"
#include "search/scenes/game_sea_scenes.h"
#include "search/ui_game.h"

namespace bench {

class AppScreen {
public:
    static constexpr float kFrame = 1.f / 60;

    explicit AppScreen(Theme theme) {
        bench::useDummyDrivers();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "wordgames-screen-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        dir_ = pattern;
        engine::PathOverrides overrides;
        overrides.persistentDataDir = dir_;
        std::optional<engine::Paths> paths = engine::makePaths(overrides);
        if (!paths) return;
        // Statics a previous screen of this process left behind.
        SceneLoader::CurrentScene = "Splash";
        DialogManager::CurrentDialog(nullptr);
        DialogManager::MaskPanel(nullptr);
        GameControl::Instance = nullptr;
        Ablock::AblocKs.clear();

        engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{*paths, nullptr});
        device_ = engine::DeviceServices::scripted(*engine_, engine_->settings());
        servicesHook_ =
            engine_->connectHook(engine::Engine::Hook::Services, [this] { device_->poll(); });
        link_ = std::make_unique<frame::DeviceLink>(*device_);
        services_ = std::make_unique<app::GameServices>();
        ui_ = std::make_unique<engine::Ui>(*engine_);
        overlay_ = std::make_unique<engine::DeviceOverlay>(*ui_, *device_);
        renderer_ = std::make_unique<engine::Renderer>(*engine_, *ui_, 540, 960);
        // The renderer's draw timed: from the end of the layout (connected after the UI's) to
        // the end of the render hook (connected after the renderer's).
        layoutDone_ = engine_->connectHook(engine::Engine::Hook::Layout, [this] {
            drawStart_ = std::chrono::steady_clock::now();
        });
        renderDone_ = engine_->connectHook(engine::Engine::Hook::Render, [this] {
            drawSeconds_ +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - drawStart_)
                    .count();
        });
        app::registerFrameScenes(engine_->world());
        riddle::scenes::registerRiddleScenes(engine_->world());
        search::scenes::registerGameSea(engine_->world());
        engine_->world().loadScene("Splash");
        if (!waitFor(
                [] { return engine::Engine::current()->world().findObjectOfType<SlectGame>(); }))
            return;
        if (theme != ShareClass::theme) {
            // As the theme dialog does it.
            ShareClass::theme = theme;
            engine_->prefs().setInt("Theme", static_cast<int>(theme));
            SceneLoader::LoadScene("SelectMode");
            engine_->step(kFrame);
            if (!waitFor([] {
                    return engine::Engine::current()->world().findObjectOfType<SlectGame>();
                }))
                return;
        }
        ready_ = true;
    }

    ~AppScreen() {
        if (engine_) {
            engine_->world().quit();
            layoutDone_.disconnect();
            renderDone_.disconnect();
            overlay_.reset();
            renderer_.reset();
            ui_.reset();
            services_.reset();
            link_.reset();
            servicesHook_.disconnect();
            device_.reset();
            engine_.reset();
        }
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    AppScreen(const AppScreen&) = delete;
    AppScreen& operator=(const AppScreen&) = delete;

    // At the mode selection in the theme asked for.
    bool ok() const { return ready_; }

    engine::Engine& engine() { return *engine_; }
    engine::Ui& ui() { return *ui_; }
    engine::Renderer& renderer() { return *renderer_; }

    void frame() { engine_->step(kFrame); }
    void step(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) frame();
    }
    double drawSeconds() const { return drawSeconds_; }
    void resetDrawTime() { drawSeconds_ = 0; }

    // The Riddle level screen on `level`, once its board takes traces; the tutorial is marked
    // as seen so that it does not come up by itself.
    bool openRiddleLevel(int level) {
        engine_->prefs().setInt(GameControl::kTutorialKey, 1);
        riddle::scenes::openLevelScreen(level);
        return waitFor([] {
            const GameControl* control = GameControl::Instance.get();
            return control && control->initFinish && Ablock::startflag;
        });
    }

    // The Search game screen on the puzzle with this running number, prepared as choosing
    // Search does, once its words are listed.
    bool openSearchGame(int level) {
        services_->prepareGame(frame::GameMode::Search);
        search::scenes::openGameScreen(level);
        return waitFor([] {
            const UIGame* game = UIGame::Instance.get();
            return game && !game->answerWordsTextList.empty();
        });
    }

    // The middle of a Riddle block on the screen, in pixels.
    engine::Vec2 riddleBlock(int column, int row) {
        const GameControl* control = GameControl::Instance.get();
        const Ablock* block =
            control->keyobj[static_cast<std::size_t>(column + row * control->linex)].get();
        return ui_->screenPointOf(block->object());
    }

private:
    template <typename Done>
    bool waitFor(Done done) {
        for (int i = 0; i < 60 * 20; ++i) {
            engine_->step(kFrame);
            if (done()) {
                // Built at the end of that frame; its controllers start in the next.
                engine_->step(kFrame);
                return true;
            }
        }
        return false;
    }

    engine::LogCapture quiet_;
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::DeviceServices> device_;
    std::unique_ptr<frame::DeviceLink> link_;
    std::unique_ptr<app::GameServices> services_;
    std::unique_ptr<engine::Ui> ui_;
    std::unique_ptr<engine::DeviceOverlay> overlay_;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::Connection servicesHook_, layoutDone_, renderDone_;
    std::chrono::steady_clock::time_point drawStart_;
    double drawSeconds_ = 0;
    bool ready_ = false;
};

}  // namespace bench
