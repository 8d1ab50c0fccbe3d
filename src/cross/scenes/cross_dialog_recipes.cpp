// The template dialogs of the Cross level screen, one recipe each taking the theme as data: the
// purchase dialog (skip, word meanings), the dictionary and its word rows, the definition dialog,
// the word-definition and fly-bonus tutorials and the sale offer; and the two markers that fly to a
// button or a cell, the hint marker and the hint-sale badge.

#include <string>

#include "cross/scenes/cross_look.h"
#include "cross/scenes/cross_scenes.h"
#include "cross/screens/vx_purchase_dialog.h"
#include "cross/screens/vx_sale_dialogs.h"
#include "cross/screens/vx_tutorial_dialogs.h"
#include "cross/screens/vx_word_meaning_dialogs.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "frame/fx/arc_move.h"
#include "frame/scenes/bound_handler.h"
#include "frame/scenes/startup_art.h"

namespace cross::scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using frame::scenes::fill;
using frame::scenes::label;
using frame::scenes::makeButton;
using frame::scenes::plateImage;
using frame::scenes::uiObject;
namespace art = frame::scenes::art;

// The one spelling of the row's path: the registration table below uses it and buildDictionary
// hands it to its dialog, so the path asked for is the path registered. A theme numbered 1 gives
// "Prefabs/Cross/DictionaryRow_1".
std::string dictionaryRowTemplatePath(Theme theme) {
    return themed("Prefabs/Cross/DictionaryRow", theme);
}

// A full-screen dialog root that takes every touch, with its body plate in the middle.
Object* dialogRoot(engine::World& w, const char* name, Object* parent, Vec2 size,
                   const CrossLook& look, Object** body) {
    // The caller's body pointer is null until this call fills it, so children of the plate can
    // only be added after dialogRoot returns.
    Object* root = fill(w, name, parent);
    // The image is wholly clear and is there for its touches: with the raycast flag on, a tap
    // beside the plate stops here instead of reaching the board below.
    frame::scenes::image(root, art::disc(), Color::clear())->setRaycastTarget(true);
    *body = uiObject(w, "Content", root, {0, 60}, size);
    plateImage(w, *body, look.panel, look.panelEdge, 6, 44)->setRaycastTarget(true);
    return root;
}

// Centred text in the panel's ink. Dialogs whose words are known only when they open pass "" and
// keep the returned pointer in a field; fixed captions drop it.
engine::Text* bodyText(engine::World& w, const char* name, Object* body, Vec2 at, Vec2 size,
                       const std::string& text, int fontSize, const CrossLook& look,
                       engine::FontStyle style = engine::FontStyle::Normal) {
    return label(uiObject(w, name, body, at, size), text, fontSize, look.panelInk,
                 engine::TextAnchor::MiddleCenter, style);
}

// A plate with a bold caption stretched over it. The empty edge colour and edge of 0 leave the
// plate without the rim the panels have, and fn is moved on into the button, so it must own or
// guard whatever it uses.
Object* button(engine::World& w, const char* name, Object* parent, Vec2 at, Vec2 size,
               const CrossLook& look, const std::string& caption, std::function<void()> fn) {
    Object* o = uiObject(w, name, parent, at, size);
    plateImage(w, o, look.button, {}, 0, 40);
    label(fill(w, "Text", o), caption, 46, look.buttonInk, engine::TextAnchor::MiddleCenter,
          engine::FontStyle::Bold);
    makeButton(o, std::move(fn));
    return o;
}

using frame::scenes::bound;

// Builds the frame and leaves title, message and price empty, for the component to fill through
// the pointers stored here. A text or icon added to the layout stays out of the component's reach
// until its field is set as well.
Object* buildPurchaseDialog(engine::World& w, Object* parent, Theme theme) {
    const CrossLook& look = crossLook(theme);
    Object* body = nullptr;
    Object* root = dialogRoot(w, "vx_PurchaseDialog", parent, {820, 640}, look, &body);
    auto* dialog = root->addComponent<vx_PurchaseDialog>();
    dialog->content = body;
    dialog->titleText =
        bodyText(w, "Title", body, {0, 220}, {760, 100}, "", 60, look, engine::FontStyle::Bold);
    dialog->messageText = bodyText(w, "Message", body, {0, 60}, {740, 200}, "", 42, look);
    // Coin and video icon take the same spot, {-60, -80}, left of the price. They would cover each
    // other if both were shown, so the dialog gets a pointer to each.
    Object* coin = uiObject(w, "Coin", body, {-60, -80}, {64, 64});
    frame::scenes::image(coin, art::disc(), look.coin);
    dialog->coinIcon = coin;
    Object* video = uiObject(w, "Video", body, {-60, -80}, {64, 64});
    frame::scenes::image(video, art::playArrow(), look.star);
    dialog->videoIcon = video;
    dialog->priceText =
        label(uiObject(w, "Price", body, {70, -80}, {160, 70}), "", 50, look.panelInk,
              engine::TextAnchor::MiddleLeft, engine::FontStyle::Bold);
    // The handlers are bound to this dialog's own component, which is why the component is added
    // before the buttons are made.
    button(w, "No", body, {-190, -230}, {300, 110}, look, "No",
           bound(dialog, &vx_PurchaseDialog::OnNoClick));
    button(w, "OK", body, {190, -230}, {300, 110}, look, "OK",
           bound(dialog, &vx_PurchaseDialog::OnOkClick));
    return root;
}

// One word of the dictionary, a template of its own because the number of words is not known when
// the dialog is built. Its size of 340 by 90 must agree with the cell size of the grid in
// buildDictionary.
Object* buildDictionaryRow(engine::World& w, Object* parent, Theme theme) {
    const CrossLook& look = crossLook(theme);
    Object* row = uiObject(w, "Word", parent, {0, 0}, {340, 90});
    plateImage(w, row, look.button, {}, 0, 36);
    label(fill(w, "Text", row), "", 42, look.buttonInk, engine::TextAnchor::MiddleCenter,
          engine::FontStyle::Bold);
    // The row becomes a button at once, with an action that does nothing, since no word belongs to
    // it yet.
    makeButton(row, [] {});
    return row;
}

// Builds the dialog with an empty list. It stores the list object and the path of the row
// template, so that rows can be made later in the same theme as the dialog around them.
Object* buildDictionary(engine::World& w, Object* parent, Theme theme) {
    const CrossLook& look = crossLook(theme);
    Object* body = nullptr;
    Object* root = dialogRoot(w, "vx_WordDictionaryDialog", parent, {820, 900}, look, &body);
    auto* dialog = root->addComponent<vx_WordDictionaryDialog>();
    dialog->content = body;
    bodyText(w, "Title", body, {0, 370}, {760, 100}, "Dictionary", 60, look,
             engine::FontStyle::Bold);
    Object* list = uiObject(w, "List", body, {0, 10}, {740, 560});
    auto* grid = list->addComponent<engine::GridLayoutGroup>();
    // Two cells and their gap take 340 + 20 + 340 = 700 of the list's width of 740, so two columns
    // fit and a third does not. Five rows take 5 * 90 + 4 * 16 = 514 of the height of 560.
    grid->setCellSize({340, 90});
    grid->setSpacing({20, 16});
    grid->setChildAlignment(engine::TextAnchor::UpperCenter);
    dialog->list = list;
    dialog->rowTemplate = dictionaryRowTemplatePath(theme);
    button(w, "Close", body, {0, -360}, {320, 110}, look, "OK",
           bound(dialog, &vx_WordDictionaryDialog::Close));
    return root;
}

// Title and meaning start empty and are reached through the component's fields. Unlike the other
// dialogs here, this one is returned switched off.
Object* buildDefinition(engine::World& w, Object* parent, Theme theme) {
    const CrossLook& look = crossLook(theme);
    Object* body = nullptr;
    Object* root = dialogRoot(w, "WordDefination", parent, {860, 900}, look, &body);
    auto* dialog = root->addComponent<vx_WordDefinationDialog>();
    dialog->content = body;
    dialog->titleText =
        bodyText(w, "Title", body, {0, 360}, {780, 110}, "", 64, look, engine::FontStyle::Bold);
    // The box is 540 high around y = 10, so it ends at -260, while the button's top is at -360 +
    // 55 = -305. Longer text has to shrink from 36 towards 22 to stay within that box.
    engine::Text* meanings = label(uiObject(w, "Meaning", body, {0, 10}, {760, 540}), "", 36,
                                   look.panelInk, engine::TextAnchor::UpperLeft);
    // A word of many senses takes a smaller size rather than running under the button.
    meanings->setBestFit(true, 22);
    dialog->meaningText = meanings;
    button(w, "Close", body, {0, -360}, {320, 110}, look, "OK",
           bound(dialog, &vx_WordDefinationDialog::Close));
    // Switched off last, when all children and fields are in place. Whoever makes one from the
    // template must activate it before it can be seen.
    root->setActive(false);
    return root;
}

// Does without dialogRoot, for there is no panel in the middle: a clear layer over the whole
// screen takes the touches, and the note is only text on a plate.
Object* buildDefinitionTutorial(engine::World& w, Object* parent, Theme theme) {
    const CrossLook& look = crossLook(theme);
    Object* root = fill(w, "vx_WordDefinationTutorialDialog", parent);
    frame::scenes::image(root, art::disc(), Color::clear())->setRaycastTarget(true);
    auto* dialog = root->addComponent<vx_WordDefinationTutorialDialog>();
    // Low on the screen, clear of the board whose words pulse.
    Object* note = uiObject(w, "Note", root, {0, -160}, {820, 220});
    plateImage(w, note, look.panel, look.panelEdge, 4, 44);
    bodyText(w, "Text", note, {0, 0}, {760, 190},
             "Tap a word of the board to see what it means. Tap to go on.", 42, look);
    // The button sits on the full-screen root, so a tap anywhere closes the tutorial, as the note
    // promises.
    makeButton(root, bound(dialog, &vx_WordDefinationTutorialDialog::Close));
    return root;
}

// Built like the word tutorial, but its layer has the theme's mask colour and so dims the board.
Object* buildFlyBonusTutorial(engine::World& w, Object* parent, Theme theme) {
    const CrossLook& look = crossLook(theme);
    Object* root = fill(w, "vx_FlyBonusTutorialDialog", parent);
    frame::scenes::image(root, art::disc(), look.mask)->setRaycastTarget(true);
    auto* dialog = root->addComponent<vx_FlyBonusTutorialDialog>();
    // The area is 100 by 100, the size of a board cell in its template. It starts in the middle of
    // the screen and is stored in the dialog, which can then move it to the place to point at.
    Object* area = uiObject(w, "ShowArea", root, {0, 0}, {100, 100});
    frame::scenes::image(area, art::circle(6), look.star);
    dialog->showArea = area;
    Object* note = uiObject(w, "Note", root, {0, -160}, {820, 220});
    plateImage(w, note, look.panel, look.panelEdge, 4, 44);
    bodyText(w, "Text", note, {0, 0}, {760, 190},
             "Uncover the letter under the coin to win it. Tap to go on.", 42, look);
    makeButton(root, bound(dialog, &vx_FlyBonusTutorialDialog::Close));
    return root;
}

// Title and message are fixed here, so the component is given its content plate and no text
// fields. "No" closes the dialog and "Buy" goes to OnBuyClick.
Object* buildSale(engine::World& w, Object* parent, Theme theme) {
    const CrossLook& look = crossLook(theme);
    Object* body = nullptr;
    Object* root = dialogRoot(w, "vx_SaleDialog", parent, {820, 640}, look, &body);
    auto* dialog = root->addComponent<vx_SaleDialog>();
    dialog->content = body;
    bodyText(w, "Title", body, {0, 220}, {760, 100}, "Limited Time Sale !", 60, look,
             engine::FontStyle::Bold);
    bodyText(w, "Message", body, {0, 50}, {740, 200}, "Coins at a special price, for now only.", 42,
             look);
    button(w, "Close", body, {-190, -220}, {300, 110}, look, "No",
           bound(dialog, &vx_SaleDialog::Close));
    button(w, "Buy", body, {190, -220}, {300, 110}, look, "Buy",
           bound(dialog, &vx_SaleDialog::OnBuyClick));
    return root;
}

// A small marker that flies along an arc to its end and is gone.
Object* buildFlyingMarker(engine::World& w, Object* parent, const char* name, Color colour,
                          float size) {
    // Only the look and the ArcMove component are set up here. The marker starts at {0, 0} of its
    // parent with no end point, so the code that makes one has to give it its flight. The star
    // sprite is white, so the colour passed in is the colour seen.
    Object* root = uiObject(w, name, parent, {0, 0}, {size, size});
    frame::scenes::image(root, starSprite(), colour);
    root->addComponent<ArcMove>();
    return root;
}

}  // namespace

// This path and the two after it are public, so the code that makes these objects asks for the
// same text that the table below registers.
std::string hintMarkerTemplatePath(Theme theme) {
    return themed("Prefabs/Cross/HintMarker", theme);
}
std::string hintSaleBadgeTemplatePath(Theme theme) {
    return themed("Prefabs/Cross/HintSaleBadge", theme);
}
std::string wordDefinitionTemplatePath(Theme theme) {
    return themed("Prefabs/Cross/WordDefination", theme);
}

// Lists nine templates, which become eighteen registrations, one for each theme. The table holds
// plain function pointers, so a lambda in it may capture nothing; whatever depends on the theme
// must come from the argument.
void registerCrossDialogTemplates(engine::World& world) {
    const ThemedTemplate entries[] = {
        {[](Theme t) { return themed("Prefabs/vx_PurchaseDialog", t); }, &buildPurchaseDialog},
        {[](Theme t) { return themed("Prefabs/vx_WordDictionaryDialog", t); }, &buildDictionary},
        {&dictionaryRowTemplatePath, &buildDictionaryRow},
        {&wordDefinitionTemplatePath, &buildDefinition},
        {[](Theme t) { return themed("Prefabs/vx_WordDefinationTutorialDialog", t); },
         &buildDefinitionTutorial},
        {[](Theme t) { return themed("Prefabs/vx_FlyBonusTutorialDialog", t); },
         &buildFlyBonusTutorial},
        {[](Theme t) { return themed("Prefabs/vx_SaleDialog", t); }, &buildSale},
        {&hintMarkerTemplatePath,
         [](engine::World& w, Object* p, Theme t) {
             return buildFlyingMarker(w, p, "HintMarker", crossLook(t).star, 90);
         }},
        {&hintSaleBadgeTemplatePath,
         [](engine::World& w, Object* p, Theme t) {
             return buildFlyingMarker(w, p, "HintSaleBadge", crossLook(t).coin, 120);
         }},
    };
    // The table may end with this function, because the path is worked out and the recipe pointer
    // copied during the call.
    registerThemedTemplates(world, entries);
}

}  // namespace cross::scenes
