#pragma once
// A panel with an automatic show, stay and hide cycle: enabling it shows it, an optional stay
// ends in a hide, and hiding deactivates (or destroys) it and tells `onHide`.
// `ShowHideDirectView` is the same cycle under the name some scenes use.

#include <functional>

#include "engine/core/routine.h"
#include "frame/util/vx_easy_crestlet.h"

class ShowHideView : public vx_EasyCrestlet {
    ENGINE_COMPONENT("ShowHideView", "ShowHideView")
public:
    std::function<void()> onHide;
    bool destroyOnHide = false;
    bool autoHide = false;
    float stayDuration = 0;
    // For the scene designer; the cycle does not consult it.
    bool useBlackOverlay = true;

    // Activates the object, which starts the show.
    void Show();
    void Hide();
    // Forgets a pending delayed hide and hides at once.
    void HideNow();
    bool hidePending() const { return bool(_delayHide); }

    virtual void DoShow(std::function<void()> afterDoShow);
    virtual void AfterDoShow();
    // Hides `duration` seconds from now, replacing a pending delayed hide.
    virtual void HideDelay(float duration);
    virtual void DoHide(std::function<void()> afterDoHide);
    virtual void AfterDoHide();

protected:
    void onEnable() override;

private:
    engine::RoutineHandle _delayHide;
};

class ShowHideDirectView final : public ShowHideView {
    ENGINE_COMPONENT("ShowHideDirectView", "ShowHideDirectView")
};
