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
#include "frame/widgets/language_rows.h"

// The rows, their frames and sprites, the list and its scroll view are the shared picker rows.
class vx_LanguageDialog final : public engine::Component, public frame::LanguageRows {
    ENGINE_COMPONENT("vx_LanguageDialog", "vx_LanguageDialog")

public:
    using LanguageChangeHandler = Model::LanguageChangeHandler;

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

protected:
    void awake() override;

private:
    static void SendAnalytics(const std::string& name, const engine::EventParameters& parameters);
    engine::TweenRef _tweener;
    engine::TweenRef _closeTween;
};
