// The dialogs of the Connect level screen in both themes: the shop with its seven packs and the
// special offer, the free-coins video, the mega deal, the remove-ads offer and the hint tutorial.

#include "connect/hintyd.h"
#include "connect/offers.h"
#include "connect/scenes/connect_look.h"
#include "connect/scenes/connect_scenes.h"
#include "connect/space_shangc.h"
#include "engine/ui/rect_transform.h"
#include "frame/scenes/bound_handler.h"
#include "frame/scenes/startup_art.h"
#include "services/spesale.h"

namespace connect::scenes {

namespace {

using engine::Object;
using engine::Vec2;

// The caption a round button was given.
engine::Text* captionOf(engine::Button* button) {
    // Relies on roundButton naming its label "Text". It makes no label for an empty caption, so
    // such a button yields null here.
    engine::Object* caption = button->object().find("Text");
    return caption ? caption->getComponent<engine::Text>() : nullptr;
}

using frame::scenes::bound;

// Builds the panel first, then the special offer and the six packs inside one list, and hands the
// component those parts it works on later: the title, the panel's rect, the timer, the badges and
// the special offer's box.
Object* buildShop(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = frame::scenes::fill(w, "Shop_Con", parent);
    auto* shop = root->addComponent<space_shangc>();
    shop->ocean = look.ocean;
    engine::Handle<space_shangc> self(shop);
    engine::Text* title = nullptr;
    Object* body = dialogBody(w, root, look, {960, 1680}, "SHOP", &title);
    // At its full height the shop stands a little high, so the advert banner covers none of it.
    engine::RectTransform::of(*body).setAnchoredPosition({0, 40});
    shop->shopText = title;
    shop->sc = &engine::RectTransform::of(*body);
    // dialogBody placed the title 1680 / 2 - 90 = 750 above the panel's centre. Anchored to the
    // top edge with -90 it stands at the same spot at full height, but now follows the edge when
    // the panel is shortened.
    engine::RectTransform::of(title->object()).setAnchors({0.5f, 1}, {0.5f, 1});
    engine::RectTransform::of(title->object()).setAnchoredPosition({0, -90});
    // The two lamps exist in the Space theme alone; in Ocean the recipe leaves zuo and you
    // unassigned.
    if (!look.ocean) {
        shop->zuo = frame::scenes::image(box(w, "LampLeft", body, {-400, 700}, {60, 60}),
                                         frame::scenes::art::disc(), look.star);
        shop->you = frame::scenes::image(box(w, "LampRight", body, {400, 700}, {60, 60}),
                                         frame::scenes::art::disc(), look.star);
    }
    // The packs stand on the bottom edge, so the panel shortened without the special offer
    // loses only the offer's room.
    Object* list = box(w, "Packs", body, {0, 0}, {900, 0});
    engine::RectTransform::of(*list).setAnchors({0.5f, 0}, {0.5f, 0});
    engine::RectTransform::of(*list).setAnchoredPosition({0, 100});
    // Stands above the packs: pack 1 is centred at 750 and reaches 815, while this box, centred at
    // 1030 and 300 high, begins at 880.
    Object* special = box(w, "Special", list, {0, 1030}, {860, 300});
    frame::scenes::image(special, frame::scenes::art::plate(36), look.accent, true);
    text(w, "Coins", special, {-200, 50}, {400, 100}, "1000", 72, look.accentText);
    // Starts empty; the component gets the label through timeText.
    shop->timeText = text(w, "Time", special, {-200, -60}, {400, 80}, "", 44, look.accentText);
    // The special offer is purchase index 0; the rows below pass 1 to 6 to the same method.
    roundButton(w, "Buy", special, {250, 0}, {280, 120}, look.button, "$1.99", look.buttonText,
                bound(self, [](space_shangc& s) { s.buyAction(0); }));
    shop->special = special;
    const char* prices[] = {"$0.99", "$2.99", "$4.99", "$9.99", "$19.99", "$49.99"};
    // Points at the shop's handle fields, so the loop can fill a differently named field for each
    // row. Entry n - 1 belongs to pack n; pack 1 has no field and therefore a null entry.
    std::array<engine::Handle<engine::Text>*, 6> badges{nullptr,         &shop->TextPopular,
                                                        &shop->extra10,  &shop->extra20,
                                                        &shop->TextBest, &shop->extra50};
    for (int n = 1; n <= 6; ++n) {
        // Pack 1 is on top and pack 6 on the base line: n = 1 gives 150 * 5 = 750, n = 6 gives 0.
        // Rows are 130 high, which leaves a gap of 20 between neighbours.
        const float y = 150.f * static_cast<float>(6 - n);
        Object* row = box(w, "Pack" + std::to_string(n), list, {0, y}, {860, 130});
        frame::scenes::image(row, frame::scenes::art::plate(30), look.row, true);
        // coin is indexed by the pack number itself, whereas prices and badges start at pack 1 and
        // need n - 1. Keep the three in step when packs change.
        text(w, "Coins", row, {-250, 0}, {300, 110},
             std::to_string(shop->coin[static_cast<std::size_t>(n)]), 56, look.dialogText);
        engine::Text* badge = text(w, "Badge", row, {0, 0}, {260, 80}, "", 34, look.dialogTitle);
        badge->setRichText(true);
        // Each row gets an empty badge label, but it is handed to the shop only where the pack has
        // a field for it.
        if (auto* slot = badges[static_cast<std::size_t>(n - 1)]) *slot = badge;
        // n is captured by value, so each button keeps its own pack number after the loop has
        // moved on.
        roundButton(w, "Buy", row, {280, 0}, {260, 104}, look.button, prices[n - 1],
                    look.buttonText, bound(self, [n](space_shangc& s) { s.buyAction(n); }));
    }
    Object* close =
        &roundButton(w, "Close", body, {0, 0}, {110, 110}, look.button, "X", look.buttonText,
                     bound(self, [](space_shangc& s) { s.OnCloseBtnClick(); }))
             ->object();
    // Built at the centre and then moved to the top right corner, so it follows that corner when
    // the panel height changes. Its centre is 60 in from both edges, which leaves 5 between the
    // 110 wide button and the edge.
    engine::RectTransform::of(*close).setAnchors({1, 1}, {1, 1});
    engine::RectTransform::of(*close).setAnchoredPosition({-60, -60});
    return root;
}

// The subtitle is created empty and handed to the component along with the title and the WATCH
// caption. These fields must be assigned here, since the component is added before its labels
// exist.
Object* buildFreeCoins(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = frame::scenes::fill(w, "FreeCoins_Con", parent);
    auto* dialog = root->addComponent<EncourageBtnControl>();
    engine::Handle<EncourageBtnControl> self(dialog);
    engine::Text* title = nullptr;
    Object* body = dialogBody(w, root, look, {860, 700}, "Free Coins", &title);
    dialog->ebcTitle = title;
    dialog->ebcSubTitle = text(w, "Subtitle", body, {0, 80}, {760, 160}, "", 44, look.dialogText);
    engine::Button* watch =
        roundButton(w, "Watch", body, {0, -110}, {460, 140}, look.accent, "WATCH", look.accentText,
                    bound(self, [](EncourageBtnControl& d) { d.WatchEncourageVedio(); }));
    dialog->WatchText = captionOf(watch);
    roundButton(w, "Close", body, {0, -260}, {300, 100}, look.button, "LATER", look.buttonText,
                bound(self, [](EncourageBtnControl& d) { d.closeEncouragePl(); }));
    // The component receives the whole dialog root here, not merely the panel inside it.
    dialog->freeCoinsPl = root;
    return root;
}

// The coin amount is fixed text, while the subtitle and the "More" line start empty and are handed
// to the component. The column is tightly packed: the panel's lower edge is at -450, and the 90
// high Close button at -380 reaches down to -425.
Object* buildSale(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = frame::scenes::fill(w, "Sales_Con", parent);
    auto* dialog = root->addComponent<Spesale>();
    engine::Handle<Spesale> self(dialog);
    engine::Text* title = nullptr;
    Object* body = dialogBody(w, root, look, {860, 900}, "MEGA DEAL", &title);
    dialog->SpesaleTitle = title;
    dialog->SpesaleSubTitle =
        text(w, "Subtitle", body, {0, 230}, {760, 80}, "", 46, look.dialogText);
    text(w, "Coins", body, {0, 80}, {600, 140}, "1000", 110, look.star);
    dialog->more = text(w, "More", body, {0, -30}, {600, 70}, "", 44, look.dialogText);
    engine::Button* get = roundButton(w, "Buy", body, {0, -180}, {460, 140}, look.accent, "GET NOW",
                                      look.accentText, bound(self, [](Spesale& d) { d.buy(); }));
    dialog->GETText = captionOf(get);
    // This field takes the label's object, where the neighbouring fields take the Text component.
    dialog->ADobj =
        &text(w, "NoAds", body, {0, -290}, {600, 60}, "+ NO ADS", 38, look.dialogText)->object();
    roundButton(w, "Close", body, {0, -380}, {300, 90}, look.button, "CLOSE", look.buttonText,
                bound(self, [](Spesale& d) { d.OnCloseBtnClick(); }));
    return root;
}

// The two buttons share one row: 320 wide and centred at -200 and 200, they span -360 to -40 and
// 40 to 360, leaving 80 between them and 70 to either side of the 860 wide panel.
Object* buildRemoveAd(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = frame::scenes::fill(w, "RemoveAD_Con", parent);
    auto* dialog = root->addComponent<removeADReview>();
    engine::Handle<removeADReview> self(dialog);
    engine::Text* title = nullptr;
    Object* body = dialogBody(w, root, look, {860, 640}, "NO ADS", &title);
    dialog->rarTitle = title;
    dialog->rarsubTitle = text(w, "Subtitle", body, {0, 60}, {760, 180}, "", 44, look.dialogText);
    engine::Button* later =
        roundButton(w, "Later", body, {-200, -190}, {320, 120}, look.button, "Later",
                    look.buttonText, bound(self, [](removeADReview& d) { d.guanbtn(); }));
    dialog->LatterText = captionOf(later);
    engine::Button* go =
        roundButton(w, "Go", body, {200, -190}, {320, 120}, look.accent, "Go", look.accentText,
                    bound(self, [](removeADReview& d) { d.goRemoveAd(); }));
    dialog->go = captionOf(go);
    return root;
}

// Lays out its own panel instead of calling dialogBody, which would centre it and put the title 90
// below the top edge.
Object* buildHintGuide(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = frame::scenes::fill(w, "HintGuide_Con", parent);
    auto* guide = root->addComponent<hintyd>();
    engine::Handle<hintyd> self(guide);
    // Over the dimmed wheel, clear of the lifted grid and hint button.
    Object* body = box(w, "Body", root, {-60, -420}, {820, 340});
    // The same colours and plate arguments as in dialogBody, so the tutorial matches the other
    // dialogs; change both together.
    frame::scenes::plateImage(w, body, look.dialog, look.dialogEdge, 6, 48);
    guide->ydTitleText =
        text(w, "Title", body, {0, 80}, {740, 100}, "GET STUCK ?", 64, look.dialogTitle);
    guide->ydSubTitleText = text(w, "Text", body, {0, -50}, {740, 140},
                                 "Use the hint to find extra clues !", 44, look.dialogText);
    Object* close = &roundButton(w, "Close", body, {0, 0}, {90, 90}, look.button, "X",
                                 look.buttonText, bound(self, [](hintyd& d) { d.backbtn(); }))
                         ->object();
    // Moves the button from the centre to the top right corner, 50 in from both edges.
    engine::RectTransform::of(*close).setAnchors({1, 1}, {1, 1});
    engine::RectTransform::of(*close).setAnchoredPosition({-50, -50});
    return root;
}

}  // namespace

// The dialog's root over the mask, and its panel with a title.
Object* dialogBody(engine::World& w, Object* root, const ConnectLook& look, Vec2 size,
                   const std::string& title, engine::Text** titleText) {
    // The caller supplies the root, and the panel is what comes back, so further content should be
    // parented to the result. Positions inside it count from its centre: a 700 high panel has its
    // title at 350 - 90 = 260. The title is 80 narrower than the panel, 40 on each side.
    Object* body = box(w, "Body", root, {0, 0}, size);
    frame::scenes::plateImage(w, body, look.dialog, look.dialogEdge, 6, 48);
    engine::Text* t = text(w, "Title", body, {0, size.y / 2 - 90}, {size.x - 80, 110}, title, 70,
                           look.dialogTitle);
    // The title is handed out only on request, since the parameter defaults to null.
    if (titleText) *titleText = t;
    return body;
}

// Names that come from a kName constant are shared with the component class, so the two cannot
// drift apart; the literal ones must be kept equal to whatever name opens the dialog. The array
// may be local because registerDialogRecipes copies the function pointers and builds its own path
// strings.
void registerConnectDialogs(engine::World& world) {
    const std::pair<const char*, DialogRecipe> dialogs[] = {
        {space_shangc::kName, &buildShop}, {"Connect/FreeCoins_Con", &buildFreeCoins},
        {"Connect/Sales_Con", &buildSale}, {removeADReview::kName, &buildRemoveAd},
        {hintyd::kName, &buildHintGuide},
    };
    registerConnectMenuDialogs(world);
    registerDialogRecipes(world, dialogs);
}

}  // namespace connect::scenes
