#pragma once
// The advert fixture with what the shared panels of Riddle and Search need around them: their
// templates, a canvas with the dialog mask, the current game recorded, and a stand-in for the
// program's services so the rate prompts can read the games and pay hints.

#include <memory>
#include <string>
#include <vector>

#include "ad_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "frame/dialogs/dialog_animation_tool.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/scenes/dialog_pieces.h"
#include "frame/state/app_services.h"
#include "frame/util/rt_util.h"
#include "services/jinbi.h"
#include "services/sales.h"
#include "services/scenes/services_scenes.h"
#include "services/special_panl.h"

namespace paneltest {

// The program's services as far as the panels read them.
class Games final : public frame::AppServices {
public:
    bool search = false;
    int searchWins = 0;
    bool india = false;
    std::vector<std::string> events;

    std::unique_ptr<frame::ServerConfig> makeServerConfig() override { return nullptr; }
    void secondAnalyticsReady() override {}
    void logEvent(const std::string& name, const engine::EventParameters&) override {
        events.push_back(name);
    }
    bool advertCovering() const override { return false; }
    void prepareGame(frame::GameMode) override {}
    bool searchIsCurrent() const override { return search; }
    int searchWinCount() const override { return searchWins; }
    void creditHints(int hints) override { jinbi::credit(hints); }
    bool indiaPrices() const override { return india; }
};

struct PanelFixture : adtest::AdFixture {
    explicit PanelFixture(bool search = false, Theme theme = Theme::Ocean) {
        ShareClass::theme = theme;
        RtUtil::level = -1;
        Sales::num = 0;
        SpecialPanl::Spflag = false;
        games.search = search;
        prefs().setInt("LastModeSelect", search ? 2 : 3);
        DialogManager::Init();
        engine::World& w = harness.world();
        frame::scenes::registerDialogPieces(w);
        services::scenes::registerServicesTemplates(w);
        canvas = engine::createUiObject(w, "Canvas");
        canvas->addComponent<engine::Canvas>();
        mask = w.instantiate(frame::scenes::maskPanelPath(theme), canvas);
        DialogManager::MaskPanel(mask);
        DialogAnimationTool::zhepanl = mask;
    }
    ~PanelFixture() {
        DialogManager::CurrentDialog(nullptr);
        DialogManager::MaskPanel(nullptr);
        DialogAnimationTool::zhepanl = nullptr;
        AD::rewardAdIsloading = false;
        Sales::num = 0;
        SpecialPanl::Spflag = false;
        RtUtil::level = -1;
    }

    engine::Preferences& prefs() { return harness.engine().prefs(); }
    engine::DateTime now() { return harness.world().clock().nowLocal(); }
    template <class T>
    T* current() {
        return dynamic_cast<T*>(DialogManager::CurrentDialog());
    }
    const std::vector<std::string>& opened() { return device->android().openedUrls(); }

    Games games;
    engine::Object* canvas = nullptr;
    engine::Object* mask = nullptr;
};

}  // namespace paneltest
