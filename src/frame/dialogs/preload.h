#pragma once
// Makes a scene's dialogs ahead of use, 1.5 s after the scene starts, so the first opening of
// each does not wait for its build.

#include <string>
#include <vector>

#include "engine/core/component.h"

class Preload : public engine::Component {
    ENGINE_COMPONENT("Preload", "Preload")

public:
    static constexpr float kDelaySeconds = 1.5f;

    // Dialog names as DialogManager takes them (scene data).
    std::vector<std::string> PreloadArray;

protected:
    void start() override;
};
