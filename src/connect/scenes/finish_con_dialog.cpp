// The Connect level-complete dialog and the all-levels-finished reminder in both themes: the
// compliment, the tree, the replay line, the level, bonus-word and chapter lines with their
// amounts and flight origins, two sparkle bursts and the Next button that fades in.

#include "connect/finish.h"
#include "connect/scenes/connect_scenes.h"
#include "connect/scenes/menu_pieces.h"
#include "engine/ui/canvas.h"
#include "frame/scenes/startup_art.h"
#include "frame/state/game_resources.h"

namespace connect::scenes {

namespace {

using engine::Object;
using engine::Vec2;
namespace art = frame::scenes::art;

// Carries the parts of one reward line from rewardLine to buildFinish, which copies them into the
// dialog's fields. The pointers own nothing; the objects belong to the scene.
struct Line {
    engine::RectTransform* rect;
    engine::Text* label;
    engine::Text* amount;
    Object* origin;
};

// A reward line: its label on the left, an icon (where the flights start) and the amount on the
// right. Hidden until the sequence shows it.
Line rewardLine(engine::World& w, const std::string& name, Object* parent, const ConnectLook& look,
                engine::Color iconColour) {
    Object* row = box(w, name, parent, {0, 0}, {760, 90});
    engine::RectTransform& rect = engine::RectTransform::of(*row);
    // The row hangs from its parent's top centre. The Lines parent has no height, so that point is
    // also its middle, and a row's position is simply an offset from it.
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    frame::scenes::image(row, art::plate(40), look.row, true);
    // Measured from the row's centre, the label spans -360 to 140, the icon 168 to 232, and the
    // amount's box begins at 230, all inside the row's half width of 380. Widening one of them
    // means shifting the others.
    engine::Text* label = text(w, "Text", row, {-110, 0}, {500, 80}, "", 44, look.dialogText);
    label->setAlignment(engine::TextAnchor::MiddleLeft);
    Object* icon = box(w, "Icon", row, {200, 0}, {64, 64});
    frame::scenes::image(icon, art::disc(), iconColour);
    engine::Text* amount = text(w, "Num", row, {300, 0}, {140, 80}, "", 48, look.dialogTitle);
    row->setActive(false);
    return {&rect, label, amount, icon};
}

// Builds the tree and sets up the Finish component's fields, leaving the title, the line labels
// and the amounts empty. The rows, the replay line and the Next button start hidden, so the
// component must reveal them in turn.
Object* buildFinish(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = frame::scenes::fill(w, "Finish_Con", parent);
    auto* dialog = root->addComponent<Finish>();
    engine::Handle<Finish> self(dialog);
    engine::Text* title = nullptr;
    // dialogBody returns the panel for the content and hands back the title label through the last
    // argument, which is how the dialog can set the title later.
    Object* body = dialogBody(w, root, look, {900, 1180}, "", &title);
    engine::RectTransform::of(*body).setAnchoredPosition({0, 40});
    dialog->Title = title;

    Object* tree = box(w, "Tree", body, {0, 270}, {320, 320});
    dialog->Tree = frame::scenes::image(tree, GameResources::Load("shu1"), engine::Color::white());
    // The sparkle is a child of the tree, so it moves and scales with it.
    dialog->Particle2 = sparkles(w, "Sparkle", tree, look.leaf, 40, 260);

    // The lines stand from the panel's top, where the sequence places them.
    Object* lines = box(w, "Lines", body, {0, 0}, {900, 0});
    // Anchored at the body's centre and later lifted by 60, the container is the common origin of
    // the three rows: one placed at y = -100 in it lies 40 below the body's centre.
    engine::RectTransform::of(*lines).setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    const Line leaf = rewardLine(w, "Leaf", lines, look, look.leaf);
    dialog->Leaf = leaf.rect;
    dialog->LeafText = leaf.label;
    dialog->LeafNumText = leaf.amount;
    dialog->LeafTran = leaf.origin;
    const Line bonus = rewardLine(w, "Bonus", lines, look, look.coin);
    dialog->Bonus = bonus.rect;
    dialog->BonusText = bonus.label;
    dialog->BonusNumText = bonus.amount;
    dialog->BonusTran = bonus.origin;
    const Line pack = rewardLine(w, "Pack", lines, look, look.coin);
    dialog->Pack = pack.rect;
    dialog->PackText = pack.label;
    dialog->PackNumText = pack.amount;
    dialog->PackTran = pack.origin;
    engine::RectTransform::of(*lines).setAnchoredPosition({0, 60});

    Object* again = box(w, "Again", body, {0, -60}, {760, 90});
    dialog->AgainText = text(w, "Text", again, {0, 0}, {760, 80}, "", 50, look.dialogText);
    // The parent is switched off, not the text, so filling AgainText does not show the line; the
    // Again object has to be activated as well.
    again->setActive(false);

    dialog->Particle1 = sparkles(w, "Burst", body, look.star, 60, 520);

    engine::Button* next = roundButton(w, "Next", body, {0, -470}, {420, 140}, look.accent, "NEXT",
                                       look.accentText, bound(self, [](Finish& d) { d.next(); }));
    // Next stays an active object but is invisible and refuses clicks. Fading it in takes both
    // steps: raising the alpha and making the group interactable again.
    auto* fade = next->object().addComponent<engine::CanvasGroup>();
    fade->setAlpha(0);
    fade->setInteractable(false);
    dialog->NextBtn = fade;
    // roundButton returns only the button, so its caption is found by the child name "Text".
    // Without such a child, NextText is left as it was.
    if (engine::Object* caption = next->object().find("Text"))
        dialog->NextText = caption->getComponent<engine::Text>();
    return root;
}

// Has the same frame as the finish dialog without the rewards: an empty title, an empty message
// and an OK button that calls guan(). The texts are left for the component to fill through title,
// con and oktext.
Object* buildFinishRemind(engine::World& w, Object* parent, Theme theme) {
    const ConnectLook& look = connectLook(theme);
    Object* root = frame::scenes::fill(w, "FinishRemind_Con", parent);
    auto* dialog = root->addComponent<Finishtishi>();
    engine::Handle<Finishtishi> self(dialog);
    engine::Text* title = nullptr;
    Object* body = dialogBody(w, root, look, {860, 640}, "", &title);
    dialog->title = title;
    engine::Text* content = text(w, "Content", body, {0, 40}, {760, 240}, "", 44, look.dialogText);
    dialog->con = content;
    engine::Button* ok =
        roundButton(w, "OK", body, {0, -200}, {320, 120}, look.accent, "OK", look.accentText,
                    bound(self, [](Finishtishi& d) { d.guan(); }));
    if (engine::Object* caption = ok->object().find("Text"))
        dialog->oktext = caption->getComponent<engine::Text>();
    return root;
}

}  // namespace

void registerFinishDialogs(engine::World& world) {
    // Each recipe is paired with its component's own name constant, so renaming a dialog there
    // changes the name registered here as well.
    const std::pair<const char*, DialogRecipe> dialogs[] = {
        {Finish::kName, &buildFinish},
        {Finishtishi::kName, &buildFinishRemind},
    };
    registerDialogRecipes(world, dialogs);
}

}  // namespace connect::scenes
