// The Connect pause dialog of the level screen and the settings dialog of the home, in both
// themes: one recipe, the level's form with Continue and Chapter, the home's with the language
// button (a level never switches the language: its progress would be saved under the new
// language's keys).

#include "connect/pause_con.h"
#include "connect/scenes/connect_look.h"
#include "connect/scenes/connect_scenes.h"
#include "connect/scenes/menu_dialogs.h"
#include "engine/ui/rect_transform.h"
#include "frame/scenes/startup_art.h"

namespace connect::scenes {

namespace {

using engine::Object;
namespace art = frame::scenes::art;

using Action = void (PauseAnds::*)();

// Both dialogs are put together here: a PauseAnds goes on the root, dialogBody makes the panel,
// and each control's text or object is stored in the matching handle of the component. The level
// flag picks the height, the rows and the way out: Chapter and Continue for a level, a corner X
// for the home.
Object* buildPauseOrSetting(engine::World& w, Object* parent, Theme theme, bool level) {
    const ConnectLook& look = connectLook(theme);
    Object* root = frame::scenes::fill(w, level ? "Pause_Con" : "Setting_Con", parent);
    auto* dialog = root->addComponent<PauseAnds>();
    engine::Handle<PauseAnds> self(dialog);
    // Wraps a member function for a button. The callback keeps a handle instead of the raw
    // pointer, so a click that arrives after the dialog has gone finds null and does nothing.
    const auto call = [self](Action action) {
        return [self, action] {
            if (PauseAnds* d = self.get()) (d->*action)();
        };
    };
    const float height = level ? 1240 : 1180;
    // dialogBody hands the title text back through this pointer. It is stored in Pause for the
    // level and in title for the home, so the other handle stays unset in each form.
    engine::Text* title = nullptr;
    Object* body = dialogBody(w, root, look, {860, height}, level ? "PAUSE" : "SETTING", &title);
    (level ? dialog->Pause : dialog->title) = title;

    // One row per setting, from the top down.
    float y = height / 2 - 230;
    // The rows depend on call order: y is captured by reference and drops by 150 after each one.
    // The level starts at 1240 / 2 - 230 = 390 and its fifth row lands at -210; the home starts at
    // 360 and its sixth row lands at -390. A new row needs a taller panel or it runs into what
    // stands below.
    const auto row = [&](const std::string& name, const std::string& caption,
                         engine::Handle<engine::Text>& label, Action action) {
        engine::Button* b = roundButton(w, name, body, {0, y}, {620, 120}, look.button, caption,
                                        look.buttonText, call(action));
        // Relies on roundButton giving the button a child called "Text"; the label reference is a
        // handle inside the dialog, filled here.
        label = b->object().find("Text")->getComponent<engine::Text>();
        y -= 150;
        return &b->object();
    };
    Object* sound = row("Sound", "Sound", dialog->Sound, &PauseAnds::sound);
    // A child of the Sound button, so it moves with the row. The dialog reaches it through
    // soundobj.
    Object* mark = box(w, "On", sound, {250, 0}, {70, 70});
    frame::scenes::image(mark, art::checkMark(), look.star);
    dialog->soundobj = mark;
    row("Help", "Help", dialog->help, &PauseAnds::Help);
    if (!level) {
        Object* language =
            row("Language", "Language", dialog->Language, &PauseAnds::changlanguageBtn);
        Object* dot = box(w, "Dian", language, {280, 40}, {36, 36});
        frame::scenes::image(dot, art::disc(), engine::Color{0.9f, 0.15f, 0.15f, 1});
        dialog->dian = dot;
    }
    row("Rate", "Rate us", dialog->RateUs, &PauseAnds::rate);
    row("Contact", "Contact us", dialog->ContactUs, &PauseAnds::Connect);
    row("Policy", "Privacy Policy", dialog->PolicyText, &PauseAnds::Policy);
    if (level) {
        // After five level rows y is -360, so both buttons sit at -370. At 300 wide and centred on
        // -170 and 170 they leave a gap of 40 between them.
        engine::Button* quit = roundButton(w, "Quit", body, {-170, y - 10}, {300, 130}, look.button,
                                           "Chapter", look.buttonText, call(&PauseAnds::quit));
        dialog->Quit = quit->object().find("Text")->getComponent<engine::Text>();
        engine::Button* resume =
            roundButton(w, "Continue", body, {170, y - 10}, {300, 130}, look.accent, "Continue",
                        look.accentText, call(&PauseAnds::guan));
        dialog->Continue = resume->object().find("Text")->getComponent<engine::Text>();
    } else {
        // The X runs the same guan action as Continue does in the level form.
        Object* close = &roundButton(w, "Close", body, {0, 0}, {110, 110}, look.button, "X",
                                     look.buttonText, call(&PauseAnds::guan))
                             ->object();
        // The anchors go to the panel's top right corner before the position is set, because the
        // offset of -60, -60 is measured from them. The {0, 0} given to roundButton is only a
        // placeholder until then.
        engine::RectTransform::of(*close).setAnchors({1, 1}, {1, 1});
        engine::RectTransform::of(*close).setAnchoredPosition({-60, -60});
    }
    return root;
}

}  // namespace

Object* buildPause(engine::World& w, Object* parent, Theme theme) {
    return buildPauseOrSetting(w, parent, theme, true);
}

Object* buildSetting(engine::World& w, Object* parent, Theme theme) {
    return buildPauseOrSetting(w, parent, theme, false);
}

}  // namespace connect::scenes
