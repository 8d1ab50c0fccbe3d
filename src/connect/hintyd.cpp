/*
 * Borrows two objects from the screen beneath and returns them when the dialog closes. onEnable()
 * moves the grid and the hint button under this dialog, keeping what is needed to undo it: the
 * grid's parent, the button's sibling index and its x. giveBack() is the reverse and runs from
 * BeforClose(), so both close controls only have to call Close().
 */
#include "connect/hintyd.h"

#include "connect/connect_util.h"
#include "connect/hint_button.h"
#include "connect/offers.h"
#include "connect/space_game_control.h"
#include "engine/tween/object_tweens.h"
#include "frame/dialogs/dialog_manager.h"

namespace {

constexpr float kShakeDelay = 3;
constexpr float kShakeStep = 0.15f;
constexpr float kShakeReach = 15;

}  // namespace

void hintyd::startYd() {
    connect::prefs().setInt(space_GameControl::kHintTutorialKey, 1);
    DialogManager::Show(kName, true);
}

void hintyd::onEnable() {
    connect::setLabel(ydTitleText, connect::text("Get stuck?", "GET STUCK ?"));
    connect::setLabel(ydSubTitleText, connect::text("Use the hint to find extra clues",
                                                    "Use the hint to find extra clues !"));
    ComponentInterface* ui = ComponentInterface::Instance();
    if (!ui) return;
    ValuePanel = ui->ValuePanel;
    Hint = ui->HintBtn;
    if (engine::Object* grid = ValuePanel.get()) {
        Gamepanel = grid->parent();
        grid->setParent(&object(), true);
    }
    engine::Object* hint = Hint.get();
    if (!hint) return;
    HintSibiling = hint->siblingIndex();
    // Index and x are read before the reparenting, so they belong to the old parent. The x0 below
    // is read afterwards and belongs to this dialog's space; the two must not be swapped.
    hintX_ = hint->localPosition().x;
    hint->setParent(&object(), true);
    setSpaceHintCoin* coin = hint->getComponent<setSpaceHintCoin>();
    engine::Text* label = coin ? coin->t.get() : nullptr;
    Ht = label ? &label->object() : nullptr;
    if (engine::Object* price = Ht.get()) price->setActive(false);
    const float x0 = hint->localPosition().x;
    engine::Tweens& t = connect::tweens();
    myse = t.sequence();
    // With x0 = 100 the button goes to 85, then to 115, and the yoyo loop plays that backwards and
    // forwards until kill().
    myse.append(engine::tweenLocalMoveX(t, *hint, x0 - kShakeReach, kShakeStep))
        .append(engine::tweenLocalMoveX(t, *hint, x0 + kShakeReach, kShakeStep))
        .setDelay(kShakeDelay)
        .setLoops(-1, engine::LoopType::Yoyo);
}

void hintyd::onDisable() {
    // Every close through the framework has given the borrowed objects back already.
    myse.kill();
}

void hintyd::giveBack() {
    myse.kill();
    // The parent check makes a second call harmless: an object that is no longer a child of this
    // dialog is left where it is.
    if (engine::Object* grid = ValuePanel.get(); grid && grid->parent() == &object()) {
        if (engine::Object* home = Gamepanel.get()) {
            grid->setParent(home, true);
            grid->setAsFirstSibling();
        }
    }
    engine::Object* hint = Hint.get();
    if (hint && hint->parent() == &object()) {
        ComponentInterface* ui = ComponentInterface::Instance();
        if (engine::Object* home = ui ? ui->HintParent.get() : nullptr) {
            hint->setParent(home, true);
            hint->setSiblingIndex(HintSibiling);
            engine::Vec3 at = hint->localPosition();
            // The shake may stop up to 15 units off centre, so x comes from the saved value while
            // y and z stay as they are.
            at.x = hintX_;
            hint->setLocalPosition(at);
        }
    }
    if (engine::Object* price = Ht.get()) price->setActive(true);
}

void hintyd::BeforClose() {
    giveBack();
    Dialog::BeforClose();
}

void hintyd::backbtn() {
    Close();
}

void hintyd::guanbi() {
    Close();
}
