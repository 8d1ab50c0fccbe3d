#pragma once
// The coin and reward panels the Cross level screen reaches, in their least forms: the free-coins
// panel, the advert-loading panel, the free-coins video button, the coin shop and the billing
// model that hands a confirmed wheel prize back to the level screen.

#include <functional>

#include "cross/model/vx_reward_data.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "frame/util/singleton.h"

namespace Model::Data {

struct vx_SpinReward {
    vx_RewardData Reward;
    engine::Vec3 StartPosition;
};

}  // namespace Model::Data

class vx_Freepanl : public engine::Component {
    ENGINE_COMPONENT("vx_Freepanl", "vx_Freepanl")

public:
    // The open panel; none when closed.
    static inline engine::Handle<vx_Freepanl> single;

    void backbtn();
};

class vx_WaitForAds : public engine::Component {
    ENGINE_COMPONENT("vx_WaitForAds", "vx_WaitForAds")

public:
    static inline engine::Handle<vx_WaitForAds> Instance;
    bool IsLoadingProgressShow = false;

protected:
    void awake() override { Instance = this; }
};

namespace quillMoor::UI {

// Shown while a rewarded video is ready.
class vx_UIRewardVideo : public engine::Component {
    ENGINE_COMPONENT("vx_UIRewardVideo", "quillMoor.UI.vx_UIRewardVideo")

public:
    void RefreshButton();
};

}  // namespace quillMoor::UI

class vx_BillingDialog : public engine::Component {
    ENGINE_COMPONENT("vx_BillingDialog", "vx_BillingDialog")

public:
    static inline engine::Handle<vx_BillingDialog> single;

    bool IsShowing() const { return object().activeSelf(); }
    // Opens the shop; with `onTop` it is first made the last child of its parent.
    void Show(bool onTop);
    void shangcbtn() { Show(false); }
    void back();

protected:
    void awake() override { single = this; }
};

class vx_BillingModel : public kxUtil::vx_Singleton<vx_BillingModel> {
    ENGINE_COMPONENT("vx_BillingModel", "vx_BillingModel")

public:
    std::function<void(const Model::Data::vx_SpinReward&)> OnSpinRewardFirmAction;

    void OnBillingClose();
};
