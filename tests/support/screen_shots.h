#pragma once
// What every image test sets up alike, in one form so a change to the screen or to where the
// pictures go reaches them all: SDL on its dummy drivers, the phone's screen drawn offscreen, and
// the pictures kept for a look in a folder of each game's own under the temporary folder.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <stdlib.h>

#include "engine/render/renderer.h"
#include "engine/render/screen_image.h"

namespace enginetest {

// The phone screen the layouts are checked on, in pixels.
inline constexpr int kShotWidth = 540;
inline constexpr int kShotHeight = 960;

// Before SDL starts: the tests run without a sound card, and without a display unless one is
// given.
inline void useDummyDrivers() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
}

// The phone's screen offscreen over the engine's UI; ok() says whether SDL could make it.
inline std::unique_ptr<engine::Renderer> phoneRenderer(engine::Engine& engine, engine::Ui& ui) {
    return std::make_unique<engine::Renderer>(engine, ui, kShotWidth, kShotHeight);
}

// Writes `image` as `file` in `folder` under the temporary folder, making the folder; false when
// it could not be written.
inline bool saveShot(const engine::ScreenImage& image, std::string_view folder,
                     const std::string& file) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    return engine::saveScreenPng(image, dir / file);
}

}  // namespace enginetest
