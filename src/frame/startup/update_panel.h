#pragma once
// The new-version prompt of the mode selection ("UpdatePanel"): at most once per process, and at
// most as many times per app version as the server configuration allows, it offers the store page
// of the new version. A count of 100 or more makes the update forced: the prompt cannot be closed.

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class UpdatePanel : public Dialog {
    ENGINE_COMPONENT("UpdatePanel", "UpdatePanel")

public:
    static constexpr const char* kRemindVersionKey = "REMINDVERSION";
    static constexpr int kForcedRemindTimes = 100;

    // --- scene data
    engine::Handle<engine::Text> title, content, button;
    engine::Handle<engine::Object> guanbtn;

    // The remind count for this app version, as the last check read it.
    static inline int num = 0;
    // The check ran in this process.
    static inline bool isShowed = false;

    // True at most once per process: when the configuration's remind count for this version is
    // above 0 and the prompt has been shown fewer times than that.
    static bool NeedUpdate();

    // The store page, then the close.
    void OnUpdateBtnClick();
    // The click, and the close unless the update is forced.
    void guan();
    // Nothing while the update is forced: neither the back key nor a button dismisses it.
    void Close() override;

protected:
    void onEnable() override;

private:
    bool forced() const;
    bool filled_ = false;
};
