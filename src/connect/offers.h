#pragma once
// The offers around Connect play: the free-coins video dialog, the pulsing special-offer button
// with its one-hour countdown, the remove-ads offer at the levels the server names, and the level
// screen's button set that opens the shop, the pause, the free coins and the sale.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class EncourageBtnControl : public Dialog {
    ENGINE_COMPONENT("EncourageBtnControl", "EncourageBtnControl")

public:
    static constexpr const char* kWatchedKey = "space_encouragevediowatchedtimes";

    engine::Handle<engine::Object> freeCoinsPl;
    engine::Handle<engine::Text> ebcTitle, ebcSubTitle, WatchText;

    void WatchEncourageVedio();
    // The panel and the mask: shown when the panel is hidden, hidden when it is shown. A panel
    // that is this dialog (or inside it) opens and closes through the framework, so the dialog
    // is current exactly while it shows.
    void showEncouragePl();
    void closeEncouragePl();

protected:
    void onEnable() override;

private:
    bool holds(const engine::Object& panel) const;
};

class Special : public engine::Component {
    ENGINE_COMPONENT("Special", "Special")

public:
    static inline engine::Handle<Special> single;

    int time = 0;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::Object> Imagetran;
    engine::Handle<engine::Object> lizi;
    engine::Handle<engine::Text> spOff;
    engine::Vec3 vec{1.05f, 1.05f, 1};
    engine::Vec2 vec1{0.95f, 0.95f};

    void isSpecial();
    void OnSpecialBtnClcik();

protected:
    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    engine::Routine countdown();
};

class removeADReview : public Dialog {
    ENGINE_COMPONENT("removeADReview", "removeADReview")

public:
    static constexpr const char* kReviewKey = "space_Review";
    static constexpr const char* kName = "Connect/RemoveAD_Con";

    engine::Handle<engine::Text> rarTitle, rarsubTitle, LatterText, go;

    // Shows the offer 0.5 s later when the server lists the next level and it has not shown for
    // this level or a later one.
    static void isReview();
    void guanbtn();
    void goRemoveAd();

protected:
    void onEnable() override;
};

class ComponentInterface : public engine::Component {
    ENGINE_COMPONENT("ComponentInterface", "ComponentInterface")

public:
    static inline engine::Handle<ComponentInterface> _instance;
    static ComponentInterface* Instance() { return _instance.get(); }

    engine::Handle<engine::Object> ValuePanel, HintParent, HintBtn;

    void OnShopBtnClick();
    void OnPauseBtnClick();
    void OnRewardBtnClick();
    void OnSpecialBtnClick();

protected:
    void start() override;
    void onDestroy() override;
};
