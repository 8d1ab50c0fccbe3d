#pragma once
// The row list of the two language pickers (Cross and Connect): one selection frame and one
// button image per language index, a frame that travels from the old row to the new one while
// scrolling is off, and a check mark that fills in once it has arrived.

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween_ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace frame {

struct LanguageRows {
    static constexpr float kRowPitch = 180;
    // How far the list scrolls at most, by theme (Space, Ocean).
    static constexpr std::array<float, 2> kScrollLimit{1920, 1950};

    std::vector<engine::Handle<engine::Object>> kuang;
    std::vector<engine::Handle<engine::Image>> langIm;
    // [0] a row's button, [1] the selected row's button.
    std::array<engine::SpritePtr, 2> btnspr;
    engine::Handle<engine::RectTransform> Grid;
    engine::Handle<engine::Object> MoveKuang;
    engine::Handle<engine::Image> Gou;
    engine::Handle<engine::Object> Gouyuan;
    engine::Handle<engine::ScrollView> scrRect;
    // The index selected in the picker.
    int type = 0;
    engine::TweenRef tw;
    engine::TweenRef tee;

    // The list's scroll offset that shows row `index`, in the theme's limits.
    static float ScrollPositionFor(int index, int theme);

    // Marks `index` as the selected row and scrolls the list to it.
    void openAt(int index, int theme);
    // Moves the selection to `index`, with the click. `owner` holds these rows: the frame's
    // arrival does nothing once it is gone.
    void slect(int index, engine::Handle<engine::Component> owner);

private:
    engine::Object* row(const std::vector<engine::Handle<engine::Object>>& list, int index) const;
    void setButton(int index, int sprite);
    void setScrollEnabled(bool on);
};

}  // namespace frame
