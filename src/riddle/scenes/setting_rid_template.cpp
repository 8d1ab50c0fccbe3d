// The Riddle settings dialog "Riddle/Setting_Rid" in either theme, in the look of the panels it
// opens beside: the sound switch with its on-mark, rate, support and more games, and close.

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/scenes/startup_art.h"
#include "riddle/scenes/riddle_scenes.h"
#include "riddle/shezhi_panl.h"
#include "services/scenes/panel_pieces.h"

namespace riddle::scenes {

namespace {

using engine::Object;
namespace ss = services::scenes;
namespace fs = frame::scenes;

// Builds the dialog around its ShezhiPanl component, which receives the taps. The four wide
// buttons are 140 tall and 160 apart, from y 200 down to -280, which leaves gaps of 20.
Object* buildSetting(engine::World& w, Object* parent, Theme theme) {
    const ss::PanelLook& look = ss::panelLook(ss::PanelGame::Riddle, theme);
    Object* root = fs::fill(w, "Setting", parent);
    auto* dialog = root->addComponent<ShezhiPanl>();
    engine::Handle<ShezhiPanl> self(dialog);
    // Turns a member function into a button callback. The callback looks the dialog up through the
    // handle at each tap and does nothing if it is gone.
    auto on = [self](void (ShezhiPanl::*action)()) {
        return [self, action] {
            if (ShezhiPanl* d = self.get()) (d->*action)();
        };
    };
    Object* body = ss::dialogBody(w, root, look, {860, 940}, "SETTINGS");

    engine::Button* sound = ss::textButton(w, "Sound", body, {0, 200}, {640, 140}, look.row,
                                           "SOUND", 54, look.text, on(&ShezhiPanl::sound));
    // The label moves left to make room for the state shown at x 200.
    engine::RectTransform::of(ss::buttonLabel(*sound)->object()).setAnchoredPosition({-110, 0});
    // The "OFF" text stays in place, and the "ON" plate is made after it in the same box, so it
    // covers the text when active. Switching the state therefore means toggling this one mark,
    // which the dialog keeps as `soundbtnImage`.
    ss::text(w, "Off", &sound->object(), {200, 0}, {180, 90}, "OFF", 46, look.quietText);
    Object* mark = fs::uiObject(w, "On", &sound->object(), {200, 0}, {180, 90});
    fs::plateImage(w, mark, look.accent, {}, 0, 30);
    ss::text(w, "Text", mark, {0, 0}, {180, 90}, "ON", 46, look.accentText);
    dialog->soundbtnImage = mark;

    ss::textButton(w, "Rate", body, {0, 40}, {640, 140}, look.button, "RATE US", 54,
                   look.buttonText, on(&ShezhiPanl::Rate));
    ss::textButton(w, "Email", body, {0, -120}, {640, 140}, look.button, "SUPPORT", 54,
                   look.buttonText, on(&ShezhiPanl::Email));
    ss::textButton(w, "MoreGame", body, {0, -280}, {640, 140}, look.button, "MORE GAMES", 54,
                   look.buttonText, on(&ShezhiPanl::OnMoreGameBtnClick));
    ss::closeButton(w, body, look, on(&ShezhiPanl::OnCloseBtnClick));
    return root;
}

}  // namespace

// The name is the dialog's own name between "Dialog/" and the theme's number, the same form the
// other Riddle dialogs are registered under.
void registerSettingTemplate(engine::World& world) {
    for (Theme theme : {Theme::Space, Theme::Ocean})
        world.registerTemplate(
            "Dialog/" + std::string(ShezhiPanl::kName) + "_" +
                std::to_string(static_cast<int>(theme)),
            [theme](engine::World& w, Object* p) { return buildSetting(w, p, theme); });
}

}  // namespace riddle::scenes
