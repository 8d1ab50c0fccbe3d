/*
 * Loads scenes under their themed names, at once or held in the background. Preload keeps both the
 * load and its full name for CutTo, so a theme change in between does not alter which scene opens.
 */
#include "frame/startup/scene_loader.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/format.h"
#include "frame/state/share_class.h"

namespace {

engine::World* world() {
    engine::Engine* e = engine::Engine::current();
    if (!e) engine::log::error("SceneLoader: no engine runs");
    return e ? &e->world() : nullptr;
}

}  // namespace

std::string SceneLoader::FullName(const std::string& scene) {
    return engine::culture::format("{0}_{1}", scene, static_cast<int>(ShareClass::theme));
}

void SceneLoader::LoadScene(const std::string& scene) {
    engine::World* w = world();
    if (!w) return;
    std::string full = FullName(scene);
    // A missing scene is logged by the engine, and the current one keeps running.
    if (w->loadScene(full)) CurrentScene = full;
}

void SceneLoader::Preload(const std::string& scene) {
    engine::World* w = world();
    if (!w) return;
    PreloadSceneStr = FullName(scene);
    PreLoadOper = w->preloadScene(PreloadSceneStr);
}

void SceneLoader::CutTo() {
    // Covers both a missing Preload and a load that was dropped since; CurrentScene then stays as
    // it was.
    if (!PreLoadOper || PreLoadOper->dropped()) {
        engine::log::warning("SceneLoader.CutTo: no scene load is held");
        return;
    }
    PreLoadOper->activate();
    // The name changes on activation, even if the scene is still loading.
    CurrentScene = PreloadSceneStr;
}
