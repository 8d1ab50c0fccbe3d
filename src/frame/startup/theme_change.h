#pragma once
// The theme dialog of the mode selection ("ThemeChange"): one item per theme and a frame that
// slides to the chosen one. Closing it with another theme chosen stores the theme and reloads the
// selection scene in it, at once; closing it unchanged is the framework's usual close.

#include <array>

#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "frame/dialogs/dialog.h"

class ThemeChange : public Dialog {
    ENGINE_COMPONENT("ThemeChange", "ThemeChange")

public:
    static constexpr const char* kThemeKey = "Theme";
    static constexpr float kFrameMoveSeconds = 0.3f;

    // --- scene data: the Space item (0) and the Ocean item (1), and the frame over the chosen one
    std::array<engine::Handle<engine::RectTransform>, 2> ThemeItem;
    engine::Handle<engine::RectTransform> Frame;

    int themeIndex = 0;

    // Slides the frame to the item's height and makes its theme the chosen one.
    void FrameMove(int index);

    void Close() override;
    // Running tweens are left to run.
    void BeforClose() override;
    void AfterClose() override;

protected:
    void start() override;

private:
    engine::RectTransform* item(int index) const;
    // The close that reloads the scene: nothing is left to hide afterwards.
    bool reloading_ = false;
};
