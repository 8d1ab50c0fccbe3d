// The rate panel of Riddle and Search, the Riddle more-games list and the Connect rate dialog.

#include <cctype>

#include "engine/ui/rect_transform.h"
#include "frame/scenes/startup_art.h"
#include "frame/state/app_links.h"
#include "frame/util/rate_panl.h"
#include "services/more_game.h"
#include "services/rate.h"
#include "services/scenes/panel_pieces.h"
#include "services/scenes/panel_recipes.h"

namespace services::scenes {

namespace {

using engine::Object;
using engine::Vec2;
namespace fs = frame::scenes;

// "app.wordgames.lexigrove" reads "Lexigrove".
std::string appName(const std::string& id) {
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole id is kept. An id
    // ending in a dot gives an empty name, which the next check lets through untouched.
    std::string name = id.substr(id.rfind('.') + 1);
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace

// Attaches RatePanl before the buttons, whose callbacks reach it through the handle. The content
// text is built empty and handed to the component, as this builder has no wording for it.
Object* buildRatePanl(engine::World& w, Object* parent, PanelGame game, Theme theme) {
    const PanelLook& look = panelLook(game, theme);
    Object* root = fs::fill(w, "Rate", parent);
    auto* panel = root->addComponent<RatePanl>();
    engine::Handle<RatePanl> self(panel);
    Object* body = dialogBody(w, root, look, {900, 880}, "RATE US");
    starRow(w, body, 220, 80, look.accent);
    panel->Content = text(w, "Content", body, {0, 30}, {760, 240}, "", 48, look.text, false);
    textButton(w, "Nice", body, {0, -200}, {460, 130}, look.accent, "RATE", 60, look.accentText,
               [self] {
                   if (RatePanl* p = self.get()) p->nice();
               });
    engine::Button* suggestions =
        textButton(w, "Suggestions", body, {0, -345}, {460, 110}, look.button, "SUGGESTIONS", 44,
                   look.buttonText, [self] {
                       if (RatePanl* p = self.get()) p->sugggestions();
                   });
    // The component gets the button's whole object, so plate and label can be handled as one.
    panel->suggestions = &suggestions->object();
    closeButton(w, body, look, [self] {
        if (RatePanl* p = self.get()) p->Close();
    });
    return root;
}

Object* buildMoreGame(engine::World& w, Object* parent, Theme theme) {
    const PanelLook& look = panelLook(PanelGame::Riddle, theme);
    Object* root = fs::fill(w, "MoreGame", parent);
    auto* list = root->addComponent<MoreGame>();
    engine::Handle<MoreGame> self(list);
    Object* body = dialogBody(w, root, look, {900, 1080}, "MORE GAMES");
    // The links are read once while building, so the names and letters stay fixed for this list,
    // whatever the settings become later.
    const AppLinks links = AppLinks::fromSettings();
    // Rows are 190 apart and 160 high, leaving 30 between them; their y runs -260, -450, -640,
    // -830. The loop needs entries 0 to 3 of moreGames.
    for (int n = 0; n < 4; ++n) {
        Object* row = fromTop(w, "Game", body, -260 - 190.f * static_cast<float>(n), {780, 160});
        fs::plateImage(w, row, look.row, {}, 0, 36);
        const std::string name = appName(links.moreGames[static_cast<std::size_t>(n)]);
        Object* icon = fs::uiObject(w, "Icon", row, {-300, 0}, {120, 120});
        // Icons are plain tiles with the game's first letter. Tile and letter colour switch on the
        // same even or odd test, so that each letter keeps the colour meant for its plate.
        fs::plateImage(w, icon, n % 2 == 0 ? look.accent : look.button, {}, 0, 30);
        text(w, "Letter", icon, {0, 0}, {120, 120}, name.substr(0, 1), 70,
             n % 2 == 0 ? look.accentText : look.buttonText);
        text(w, "Name", row, {-40, 0}, {360, 120}, name, 50, look.text);
        // The row number is captured by value, so each button passes its own n; a reference would
        // outlive the loop variable.
        textButton(w, "Get", row, {270, 0}, {190, 110}, look.button, "GET", 48, look.buttonText,
                   [self, n] {
                       if (MoreGame* d = self.get()) d->gamebtn(n);
                   });
    }
    closeButton(w, body, look, [self] {
        if (MoreGame* d = self.get()) d->OnCloseBtnClick();
    });
    return root;
}

// Fills the handles of the Rate component while building. Unlike the two panels above it gets no
// round close button; Later and Rate are its only buttons.
Object* buildConnectRate(engine::World& w, Object* parent, Theme theme) {
    const PanelLook& look = panelLook(PanelGame::Connect, theme);
    Object* root = fs::fill(w, "Rate", parent);
    auto* dialog = root->addComponent<Rate>();
    engine::Handle<Rate> self(dialog);
    Object* body = dialogBody(w, root, look, {900, 860}, "Rate us");
    // dialogBody returns just the body, so the title is fetched by path. The names here and in
    // dialogBody must stay the same.
    dialog->rateTitle = body->find("TitleBar/Title")->getComponent<engine::Text>();
    Object* logo = fs::uiObject(w, "AppLogo", body, {0, 200}, {160, 160});
    fs::plateImage(w, logo, look.button, {}, 0, 40);
    // The logo starts hidden because it covers nearly the same place as the stars: y 200 against
    // 60 + 130 = 190.
    logo->setActive(false);
    dialog->applogo = logo;
    Object* content = fs::uiObject(w, "Middle", body, {0, 60}, {800, 400});
    starRow(w, content, 130, 80, look.accent);
    // starRow returns nothing, so the row is looked up by the name it is given there.
    dialog->star = content->find("Stars");
    dialog->contenttext =
        text(w, "Content", content, {0, 29}, {760, 200}, "", 48, look.text, false);
    engine::Button* later = textButton(w, "Later", body, {-190, -300}, {320, 130}, look.row,
                                       "Later", 54, look.text, [self] {
                                           if (Rate* d = self.get()) d->guanbtn();
                                       });
    // Both button labels go to the component, this one and the one for RateText below, so their
    // wording can be changed after building.
    dialog->LatterText = buttonLabel(*later);
    engine::Button* rate = textButton(w, "RateButton", body, {190, -300}, {320, 130}, look.button,
                                      "Rate", 54, look.buttonText, [self] {
                                          if (Rate* d = self.get()) d->ratebtn();
                                      });
    dialog->RateText = buttonLabel(*rate);
    return root;
}

}  // namespace services::scenes
