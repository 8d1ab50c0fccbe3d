// The hint shop, the sale dialog and the special-offer button of Riddle and Search.

#include <array>

#include "engine/ui/rect_transform.h"
#include "frame/scenes/startup_art.h"
#include "services/sales.h"
#include "services/scenes/panel_pieces.h"
#include "services/scenes/panel_recipes.h"
#include "services/shangcheng.h"
#include "services/special_panl.h"

namespace services::scenes {

namespace {

using engine::Object;
using engine::Vec2;
namespace fs = frame::scenes;

constexpr Vec2 kShopSize{960, 1360};
// Row n sits at kFirstRow + n * kRowStep: row 0 at -250, row 1 at -425, row 5 at -1125. Rows are
// 150 high, which leaves a gap of 25 between them.
constexpr float kFirstRow = -250;
constexpr float kRowStep = -175;
constexpr Vec2 kRowSize{820, 150};
// The store price of each product index; the 45-hint row reads lower in India.
constexpr std::array<const char*, 6> kPrices{"$0.99",  "$3.99",  "$9.99",
                                             "$14.99", "$39.99", "$1.99"};
// Both are product indexes that pick the row and its kPrices entry alike: row 1 costs $3.99 and
// row 5 costs $1.99.
constexpr int kIndiaRow = 1;
constexpr int kAdRow = 5;

}  // namespace

// Builds the six product rows in one loop, where the index n decides the position, the price and
// the product bought. The buttons hold a handle, not a pointer, so a click after the component is
// gone does nothing.
Object* buildShop(engine::World& w, Object* parent, PanelGame game, Theme theme) {
    const PanelLook& look = panelLook(game, theme);
    Object* root = fs::fill(w, "Shop", parent);
    // Added before the rows, because their hint counts are read from its coin table.
    auto* shop = root->addComponent<Shangcheng>();
    engine::Handle<Shangcheng> self(shop);
    Object* body = dialogBody(w, root, look, kShopSize, "HINT SHOP");
    shop->body = &engine::RectTransform::of(*body);
    for (int n = 0; n < 6; ++n) {
        Object* row = fromTop(w, n == kAdRow ? "RemoveAds" : "Row", body,
                              kFirstRow + kRowStep * static_cast<float>(n), kRowSize);
        fs::plateImage(w, row, look.row, {}, 0, 36);
        // Read for the ad row too, where the label ignores it, so coin needs an entry for each of
        // the six rows.
        const int hints = shop->coin[static_cast<std::size_t>(n)];
        text(w, "Hints", row, {-220, 0}, {360, 120},
             n == kAdRow ? "No Ads" : std::to_string(hints) + " Hints", 54, look.text);
        engine::Text* price = text(w, "Price", row, {60, 0}, {220, 120},
                                   kPrices[static_cast<std::size_t>(n)], 46, look.quietText, false);
        // Gives the component the one price label that depends on the country.
        if (n == kIndiaRow) shop->jiage = price;
        textButton(w, "Buy", row, {290, 0}, {200, 110}, look.accent, "BUY", 48, look.accentText,
                   [self, n] {
                       if (Shangcheng* d = self.get()) d->buyAction(n);
                   });
        if (n == kAdRow) shop->Adobject = row;
    }
    closeButton(w, body, look, [self] {
        if (Shangcheng* d = self.get()) d->Close();
    });
    return root;
}

// Builds the sale dialog with the labels that vary with the offer handed to Sales through its
// fields: the percentage, the hints, the old price and the new one. The captions and the button
// text are fixed here.
Object* buildSales(engine::World& w, Object* parent, PanelGame game, Theme theme) {
    const PanelLook& look = panelLook(game, theme);
    Object* root = fs::fill(w, "Sales", parent);
    auto* sale = root->addComponent<Sales>();
    engine::Handle<Sales> self(sale);
    Object* body = dialogBody(w, root, look, {900, 1080}, "SPECIAL OFFER");

    Object* badge = fs::uiObject(w, "Off", body, {0, 250}, {260, 260});
    fs::image(badge, fs::art::disc(), look.accent);
    sale->more = text(w, "Percent", badge, {0, 20}, {240, 120}, "", 88, look.accentText);
    text(w, "Word", badge, {0, -60}, {240, 60}, "OFF", 44, look.accentText);

    sale->hints = text(w, "Hints", body, {0, 20}, {700, 140}, "", 100, look.title);
    // The strike line below is a child of this label, so it moves and hides with the price. Its
    // width stays 180 however long the price is.
    sale->Moneylast = text(w, "Was", body, {0, -110}, {600, 70}, "", 46, look.quietText, false);
    // Struck through: the price it was.
    fs::image(fs::uiObject(w, "Strike", &sale->Moneylast->object(), {0, 0}, {180, 5}),
              fs::art::disc(), look.quietText);
    sale->Moneynow = text(w, "Now", body, {0, -200}, {800, 90}, "", 60, look.text);
    textButton(w, "Buy", body, {0, -380}, {460, 140}, look.accent, "BUY NOW", 60, look.accentText,
               [self] {
                   if (Sales* d = self.get(); d && d->enabled()) d->buy();
               });
    // Riddle's lottery wheel shows this template with an offer component of its own: the buttons
    // serve whichever of the two is enabled.
    closeButton(w, body, look, [self] {
        if (Sales* d = self.get(); d && d->enabled()) d->OnCloseBtnClick();
    });
    return root;
}

// The component sits on the root, while the plate, the click and the labels belong to the Pulse
// child. What the component does to Imagetran therefore moves or hides the visible button without
// touching the object that carries the component.
Object* buildSpecialPanl(engine::World& w, Object* parent, PanelGame game, Theme theme) {
    const PanelLook& look = panelLook(game, theme);
    Object* root = fs::uiObject(w, "SpecialOffer", parent, {0, 0}, {170, 110});
    auto* offer = root->addComponent<SpecialPanl>();
    engine::Handle<SpecialPanl> self(offer);
    Object* pulse = fs::fill(w, "Pulse", root);
    fs::plateImage(w, pulse, look.accent, {}, 0, 40);
    fs::makeButton(pulse, [self] {
        if (SpecialPanl* p = self.get()) p->Salesbtn();
    });
    text(w, "Sale", pulse, {0, 20}, {160, 60}, "SALE", 40, look.accentText);
    // Shows 10:00 until the timeText field is written.
    offer->timeText = text(w, "Time", pulse, {0, -26}, {160, 44}, "10:00", 32, look.accentText);
    offer->Imagetran = pulse;
    return root;
}

}  // namespace services::scenes
