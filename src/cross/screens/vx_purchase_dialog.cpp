/*
 * Fills in a purchase prompt with either a coin price or a video offer, then turns the player's
 * answer into one follow-up action. Both entry points store the price and callbacks and leave the
 * common display work to open(). OnOkClick() settles the outcome after closing, while Close() sets
 * the flag that makes later taps do nothing.
 */
#include "cross/screens/vx_purchase_dialog.h"

#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_share_class.h"
#include "cross/screens/dialog_close.h"
#include "cross/screens/vx_reward_panels.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "frame/dialogs/vx_animation_util.h"
#include "services/vx_coin_recorder.h"

void vx_PurchaseDialog::Show(int coinNum, const std::string& title, const std::string& message,
                             std::function<void()> okAction,
                             std::function<void()> coinLessThanPriceAction) {
    _coinNum = coinNum;
    _okAction = std::move(okAction);
    _coinLessThanPriceAction = std::move(coinLessThanPriceAction);
    if (engine::Text* price = priceText.get()) price->setText(std::to_string(coinNum));
    open(title, message, false);
}

void vx_PurchaseDialog::ShowByWatchingVideo(const std::string& title, const std::string& message,
                                            std::function<void()> okAction) {
    // A price of zero sends OnOkClick() down the purchase branch whatever the balance, so no
    // shortage action is stored.
    _coinNum = 0;
    _okAction = std::move(okAction);
    _coinLessThanPriceAction = nullptr;
    if (engine::Text* price = priceText.get()) price->setText("0");
    open(title, message, true);
}

void vx_PurchaseDialog::open(const std::string& title, const std::string& message, bool video) {
    if (engine::Text* t = titleText.get()) t->setText(title);
    if (engine::Text* m = messageText.get()) m->setText(message);
    if (engine::Object* coin = coinIcon.get()) coin->setActive(!video);
    if (engine::Object* icon = videoIcon.get()) icon->setActive(video);
    vx_Dialog::Show();
    object().setActive(true);
    vx_ShareClass::OnDialogShow();
    // With no body assigned, the dialog's own object is animated instead.
    engine::Object* body = content ? content.get() : &object();
    vx_AnimationUtil::GetDialogShowingAnimation(*body);
}

void vx_PurchaseDialog::OnOkClick() {
    if (_closed) return;
    // Read before closing: the balance the player saw is the one that decides.
    const int balance = vx_CoinRecorder::single && vx_CoinRecorder::jinbinum >= 0
                            ? vx_CoinRecorder::jinbinum
                            : Model::vx_GameDataManager::Instance()->GetCoins();
    // The callbacks and price move into locals because Close() hands this dialog over for
    // destruction, and the chosen action runs after that.
    std::function<void()> ok = std::move(_okAction);
    std::function<void()> less = std::move(_coinLessThanPriceAction);
    const int price = _coinNum;
    Close();
    // Equality is enough: at a price of 100, a balance of 100 runs the purchase and 99 takes the
    // shortage path. The balance is compared here but not reduced.
    if (balance >= price || price <= 0) {
        if (ok) ok();
    } else if (less) {
        less();
    } else if (vx_BillingDialog* shop = vx_BillingDialog::single.get()) {
        shop->shangcbtn();
    } else {
        engine::log::info("vx_PurchaseDialog: the coins are short and the scene has no shop");
    }
}

void vx_PurchaseDialog::OnNoClick() {
    Close();
}

void vx_PurchaseDialog::Close() {
    if (_closed) return;
    // Set before the closing starts, so a repeated call returns at the check above.
    _closed = true;
    cross::screens::closeAndDestroy(*this, content.get());
}
