// The free-hints panel and the seven-day sign-in of Riddle and Search.

#include "engine/ui/rect_transform.h"
#include "frame/scenes/startup_art.h"
#include "services/dailyreward.h"
#include "services/freepanl.h"
#include "services/scenes/panel_pieces.h"
#include "services/scenes/panel_recipes.h"

namespace services::scenes {

namespace {

using engine::Object;
using engine::Vec2;
namespace fs = frame::scenes;

// Two cards 360 wide with centres at -200 and 200 leave a gap of 40 between them and span 760 of
// the 900 wide body.
constexpr Vec2 kOfferSize{360, 480};
constexpr float kOfferY = -60;

// One offer: a card with its picture, what it gives and its button.
Object* offerCard(engine::World& w, Object* body, const PanelLook& look, const char* name, float x,
                  const std::string& gives) {
    // Only the plate and the caption are made here; the card is returned so that the caller can
    // add the picture and the button to it.
    Object* card = fs::uiObject(w, name, body, {x, kOfferY}, kOfferSize);
    fs::plateImage(w, card, look.row, {}, 0, 40);
    text(w, "Gives", card, {0, -40}, {320, 90}, gives, 50, look.text);
    return card;
}

}  // namespace

// Attaches the Freepanl component first, then hands it the pieces as they are made, since both the
// button callbacks and the fields filled below need it to exist.
Object* buildFreeHints(engine::World& w, Object* parent, PanelGame game, Theme theme) {
    const PanelLook& look = panelLook(game, theme);
    Object* root = fs::fill(w, "Reward", parent);
    auto* panel = root->addComponent<Freepanl>();
    // The callbacks hold this handle instead of the raw pointer and test it on each click, so a
    // click that finds no panel does nothing.
    engine::Handle<Freepanl> self(panel);
    Object* body = dialogBody(w, root, look, {900, 820}, "FREE HINTS");
    // This is the point halfway between the two cards, at their own height.
    panel->midPos = {0, kOfferY};

    Object* video = offerCard(w, body, look, "Video", -200, "+1 HINT");
    Object* play = fs::uiObject(w, "Play", video, {0, 110}, {150, 150});
    fs::image(play, fs::art::disc(), look.button);
    fs::image(fs::uiObject(w, "Arrow", play, {8, 0}, {70, 70}), fs::art::playArrow(),
              look.buttonText);
    engine::Button* watch = textButton(w, "Watch", video, {0, -160}, {280, 110}, look.accent,
                                       "WATCH", 48, look.accentText, [self] {
                                           if (Freepanl* p = self.get()) p->jili();
                                       });
    panel->jiliobj = video;
    // The component gets the image on the button's own object and, on the next line, its label, so
    // both can be reached without searching the tree.
    panel->Freebtn = watch->object().getComponent<engine::Image>();
    panel->freet = buttonLabel(*watch);

    Object* rate = offerCard(w, body, look, "Rate", 200, "RATE US");
    starRow(w, rate, 110, 58, look.accent);
    textButton(w, "RateButton", rate, {0, -160}, {280, 110}, look.button, "RATE", 48,
               look.buttonText, [self] {
                   if (Freepanl* p = self.get()) p->ratebtn();
               });
    panel->rateobj = rate;

    closeButton(w, body, look, [self] {
        if (Freepanl* p = self.get()) p->OnCloseBtnClick();
    });
    return root;
}

// Builds the sign-in dialog. Each pass of the loop makes one day's tile and files its parts under
// the same index in the component's arrays, so day 1 is index 0 in all of them.
Object* buildDaily(engine::World& w, Object* parent, PanelGame game, Theme theme) {
    const PanelLook& look = panelLook(game, theme);
    Object* root = fs::fill(w, "Daily", parent);
    auto* daily = root->addComponent<Dailyreward>();
    engine::Handle<Dailyreward> self(daily);
    Object* body = dialogBody(w, root, look, {960, 1000}, "DAILY REWARD");
    // Days to come are rings; today's mark is full.
    daily->image = {fs::art::disc(), fs::art::disc()};

    constexpr Vec2 kTile{200, 250};
    for (int i = 0; i < Dailyreward::kDays; ++i) {
        const auto d = static_cast<std::size_t>(i);
        // Four days on the first row, three on the second.
        const bool top = i < 4;
        // Columns are 220 apart for tiles 200 wide. The four of the first row sit at -330, -110,
        // 110 and 330, the three of the second at -220, 0 and 220, which centres both rows.
        const float x =
            top ? -330 + 220.f * static_cast<float>(i) : -220 + 220.f * static_cast<float>(i - 4);
        Object* tile = fromTop(w, "Day" + std::to_string(i + 1), body, 0, kTile);
        // Replaces the x of 0 and y of 0 that fromTop was given and keeps its top anchors. The
        // rows are 270 apart, which leaves 20 between tiles 250 high.
        engine::RectTransform::of(*tile).setAnchoredPosition({x, top ? -300.f : -570.f});
        fs::plateImage(w, tile, look.row, {}, 0, 30);
        text(w, "Name", tile, {0, 90}, {190, 56}, "DAY " + std::to_string(i + 1), 38,
             look.quietText);
        Object* mark = fs::uiObject(w, "Mark", tile, {0, 5}, {110, 110});
        daily->now[d] = fs::image(mark, fs::art::circle(10), look.accent);
        // This array takes the object that carries the question mark, whereas ctext below takes
        // the text component itself.
        daily->tian[d] = &text(w, "Hint", mark, {0, 0}, {110, 110}, "?", 60, look.text)->object();
        Object* signedMark = fs::uiObject(w, "Signed", tile, {0, 5}, {150, 150});
        fs::image(signedMark, fs::art::checkMark(), look.button);
        // The check mark shares its centre with the day's mark, so it starts hidden to keep the
        // two from overlapping.
        signedMark->setActive(false);
        daily->ze[d] = signedMark;
        daily->ctext[d] = text(w, "Count", tile, {0, -88}, {190, 60}, "", 44, look.text);
    }
    daily->signbtn = textButton(w, "Sign", body, {0, -370}, {460, 140}, look.accent, "SIGN IN", 60,
                                look.accentText, [self] {
                                    if (Dailyreward* d = self.get()) d->sign();
                                });
    closeButton(w, body, look, [self] {
        if (Dailyreward* d = self.get()) d->Close();
    });
    return root;
}

}  // namespace services::scenes
