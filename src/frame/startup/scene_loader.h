#pragma once
// The one way the app changes scenes: at once, or loaded in the background with activation held
// until CutTo(). Scene names get the theme suffix ("Home_Cro" is Home_Cro_1 in the Ocean theme),
// taken when the call is made.

#include <memory>
#include <string>

#include "engine/core/world.h"

class SceneLoader {
public:
    // "{0}_{1}" of the base name and the current theme's number.
    static std::string FullName(const std::string& scene);

    static void LoadScene(const std::string& scene);
    // A later Preload or LoadScene drops a held one, as the engine holds one at a time.
    static void Preload(const std::string& scene);
    // Activates the held load; it replaces the current scene as soon as it has loaded.
    static void CutTo();

    static inline std::shared_ptr<engine::ScenePreload> PreLoadOper;
    static inline std::string PreloadSceneStr;
    // The full name of the scene last asked for; the app starts in "Splash".
    static inline std::string CurrentScene = "Splash";
};
