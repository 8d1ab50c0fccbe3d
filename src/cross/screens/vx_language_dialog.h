#pragma once
// The Cross language picker: a panel placed, hidden, in the Cross home. It opens on the current
// Cross language with the list scrolled to its row, moves a frame from row to row as the player
// picks, and on closing applies a changed choice: the language sprites, the stored Cross language,
// the analytics event "ChangeLanguage" and OnLanguageChangeHandler.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cross/model/vx_language_change.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/device/analytics.h"
#include "engine/tween/tween_ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

class vx_LanguageDialog final : public engine::Component {
    ENGINE_COMPONENT("vx_LanguageDialog", "vx_LanguageDialog")

public:
    using LanguageChangeHandler = Model::LanguageChangeHandler;

    static constexpr float kRowPitch = 180;
    // How far the list scrolls at most, by theme (Space, Ocean).
    static constexpr std::array<float, 2> kScrollLimit{1920, 1950};

    // --- scene data: one frame and one button image per language index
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
    bool IsShowing = false;

    // Raised after a new Cross language took effect, with the picker as sender.
    static inline LanguageChangeHandler& OnLanguageChangeHandler = Model::OnCrossLanguageChange;
    static inline engine::Handle<vx_LanguageDialog> single;

    // Where the analytics events go. Empty: to the device's primary analytics service, when a
    // device is linked (frame::DeviceLink). The services library may route them through its own
    // analytics facade instead.
    static inline std::function<void(const std::string&, const engine::EventParameters&)>
        analyticsHook;

    void Show();
    void slect(int index);
    void Dismiss();
    void scrrectactive();

    // The list's scroll offset that shows row `index`, in the theme's limits.
    static float ScrollPositionFor(int index, int theme);

protected:
    void awake() override;

private:
    static void SendAnalytics(const std::string& name, const engine::EventParameters& parameters);
    engine::Object* row(const std::vector<engine::Handle<engine::Object>>& list, int index) const;
    void setButton(int index, int sprite);
    void setScrollEnabled(bool on);

    engine::TweenRef _tweener;
    engine::TweenRef _closeTween;
    engine::TweenRef tw;
    engine::TweenRef tee;
};
