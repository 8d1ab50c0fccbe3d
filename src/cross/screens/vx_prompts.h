#pragma once
// The update and rate prompts the Cross level screen reaches, in their least forms: the update
// model counts the levels played on the screen, and the two rate dialogs can be closed by the
// back key when a later screen puts them up.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "frame/util/singleton.h"

namespace Model {

class vx_UpdateModel : public kxUtil::vx_Singleton<vx_UpdateModel> {
    ENGINE_COMPONENT("vx_UpdateModel", "Model.vx_UpdateModel")

public:
    void OnGameSceneLoaded() { _levelsPlayed = 0; }
    // One more level; the in-game check opens no dialog.
    void CheckUpdateOnGame() { ++_levelsPlayed; }
    int levelsPlayed() const { return _levelsPlayed; }

private:
    int _levelsPlayed = 0;
};

}  // namespace Model

class vx_rate : public engine::Component {
    ENGINE_COMPONENT("vx_rate", "vx_rate")

public:
    static inline engine::Handle<vx_rate> Instance;
    bool IsShowing = false;

    void guanbtn();

protected:
    void awake() override { Instance = this; }
};

class vx_LikeAppDialog : public engine::Component {
    ENGINE_COMPONENT("vx_LikeAppDialog", "vx_LikeAppDialog")

public:
    static inline engine::Handle<vx_LikeAppDialog> Instance;
    bool IsShowing = false;

    void Close();
    // Nothing to ask while the rate prompts are not built.
    void CheckRateAppState() {}

protected:
    void awake() override { Instance = this; }
};
