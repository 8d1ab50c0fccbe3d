#pragma once
// A button that shows only while a rewarded video is ready: it appears when one finishes loading
// and hides when one starts showing.

#include "engine/core/component.h"

class RewardAdBtn : public engine::Component {
    ENGINE_COMPONENT("RewardAdBtn", "RewardAdBtn")

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void OnLoaded();
    void OnShown();
};
