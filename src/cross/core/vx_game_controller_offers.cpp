// [SECTION] the offers of the Cross level screen: the level skip through the purchase dialog,
// the sale offer at a level start with a low balance, and the prizes of the shop's reward wheel.

#include "cross/core/core_access.h"
#include "cross/core/vx_game_controller.h"
#include "cross/model/read_puzzle_cro.h"
#include "cross/model/text/vx_language_service.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_share_class.h"
#include "cross/screens/vx_facebook_model.h"
#include "cross/screens/vx_purchase_dialog.h"
#include "cross/screens/vx_sale_dialogs.h"
#include "engine/engine.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "services/vx_coin_recorder.h"

using quillMoor::UI::dialog::vx_DialogManager;

using cross::core::data;
using cross::core::strategy;
using cross::core::text;

// --- the level skip

void vx_GameController::CheckSkipLevel() {
    ++_connectWordErrorCount;
    if (!_levelItem) return;
    int price = 0;
    if (!strategy().IsShowSkipLevel(_levelItem->order,
                                    static_cast<int>(_levelItem->PuzzleItems.size()),
                                    _connectWordErrorCount, price))
        return;
    vx_PurchaseDialog* dialog = vx_DialogManager::Instance()->GetDialog<vx_PurchaseDialog>();
    if (!dialog) return;
    engine::Handle<vx_GameController> self(this);
    const std::uint64_t token = _levelToken;
    dialog->Show(
        price, text("title_skip_level", "Skip Level"),
        text("msg_skip_level", "Stuck on this level? Skip it and move on to the next one."),
        [self, token, price] {
            vx_GameController* game = self.get();
            // The level the offer was for has gone (won, or another skip): nothing is paid.
            if (!game || game->_levelToken != token || !game->_levelItem) return;
            const int order = game->_levelItem->order;
            {
                // The payment, the raised latest level and the new level's pack in one save: a
                // kill at any frame either skipped and paid, or did neither.
                engine::Preferences::OneSave oneSave(engine::Engine::current()->prefs());
                game->chargeCoins(price);
                if (order == data().GetLatestLevel()) {
                    game->levelNotBeenFinished = true;
                    data().SetLatestLevel(order + 1);
                    if (vx_FacebookModel* sync = vx_FacebookModel::Instance())
                        sync->SynchronizeData();
                }
            }
            // As a win does: a new pack reloads the screen, whose going then keeps no play.
            const int pack = ReadPuzzle_Cro::Instance()->GetPackByLevel(order + 1);
            game->pageFflag = pack != vx_ShareClass::Pack;
            vx_ShareClass::Pack = pack;
            game->next();
        },
        [self] {
            if (vx_GameController* game = self.get()) game->openShopOnTop();
        });
}

// --- the sale offer at a level start

bool vx_GameController::CheckSaleDialogState() {
    const vx_Special* badge = vx_Special::single.get();
    const bool badgeUp = badge && badge->object().activeInHierarchy();
    if (badgeUp || !strategy().IsShowSaleCoinQualified(data().GetCoins())) {
        _levelsPlayedInQualifiedShowSale = 0;
        return false;
    }
    ++_levelsPlayedInQualifiedShowSale;
    if (!strategy().IsShowSale(_levelsPlayedInQualifiedShowSale)) return false;
    vx_SaleDialog* sale = vx_DialogManager::Instance()->GetDialog<vx_SaleDialog>();
    if (!sale) return false;
    sale->Show([] {});
    vx_SaleDialog::isAutoPopup = true;
    return true;
}

// --- the reward wheel's prizes

void vx_GameController::HandleSpinRewardEnd(const Model::Data::vx_SpinReward& reward) {
    using Type = Model::Data::vx_RewardData::RewardType;
    const int count = reward.Reward.count;
    switch (reward.Reward.rewardType) {
        case Type::COIN:
            if (vx_CoinRecorder* counter = vx_CoinRecorder::single.get())
                counter->addcoin(count, reward.StartPosition, 0, true);
            else if (count > 0)
                data().SetCoins(data().GetCoins() + count);
            break;
        case Type::HINT_SALE_TIME:
            data().UpdateHintSaleEndTime(count);
            if (vx_GameHintBtn* button = HintBtn.get())
                button->startRoutine(button->HintSaleCorutine(reward.StartPosition, 0, true));
            break;
        case Type::HINT: {
            // A won hint waits out a flight in progress instead of being lost to it.
            engine::Handle<vx_GameController> self(this);
            startRoutine([](engine::Handle<vx_GameController> game) -> engine::Routine {
                co_await engine::seconds(0.3f);
                while (game && game->_isShowingHint) co_await engine::nextFrame();
                if (vx_GameController* g = game.get()) g->HandleHint(true);
            }(self));
            break;
        }
        default: break;
    }
}
