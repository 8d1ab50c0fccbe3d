// [SECTION] the paid helps of the Cross level screen: the hint and its flight to the cell, the
// super hint and its cell picker, the fill letter and the remaining-letter counts. Each payment is
// stored together with what it bought, and a flight books its cell when it starts, so a second
// help in flight never pays for the same letter.

#include <algorithm>
#include <charconv>
#include <map>

#include "cross/core/core_access.h"
#include "cross/core/vx_game_controller.h"
#include "cross/model/text/vx_language_service.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "frame/fx/arc_move.h"
#include "frame/sound/sound_clips.h"
#include "services/vx_coin_recorder.h"

using cross::core::data;
using cross::core::strategy;

namespace {

// Sells help with the hidden letters. A letter help compares its price with balance(), chooses its
// cells and books them through payForLetter, and ShowHintLetterAnimation then reveals the letter
// and releases the booking. _reservedCells holds the cells in flight, and _levelToken lets a
// waiting routine notice that its level has been replaced. The fill letter charges once and books
// its cells at price 0. The remaining-letter counts reveal nothing: they switch on
// _letterLeftCountEnable, and CheckLetterLeftCount writes the numbers on the letter buttons.
constexpr int kFallbackHintPrice = 120;

void clickSound() {
    if (vx_SoundManager* player = vx_SoundManager::Instance.get())
        player->playsound(frame::kClickSound);
}

// A label that does not read as a whole positive number costs the standard price.
int readPrice(const engine::Text* label) {
    if (!label) return kFallbackHintPrice;
    const std::string& text = label->text();
    int value = 0;
    // The whole text has to be digits: "80" gives 80, while "1,200" stops at the comma and costs
    // 120. An empty label, "0" and a number too large for int cost 120 as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0)
        return kFallbackHintPrice;
    return value;
}

engine::Vec2 flat(engine::Vec3 p) {
    return {p.x, p.y};
}

}  // namespace

// Does not check that the player can afford the price; callers compare it with the balance first.
// Without a counter the stored coins stop at zero, so 50 coins less 80 leaves 0. A price of 0
// changes nothing, which lets free helps use the same path.
void vx_GameController::chargeCoins(int price) {
    if (price <= 0) return;
    if (vx_CoinRecorder* counter = vx_CoinRecorder::single.get())
        counter->addcoin(-price, true);
    else
        data().SetCoins(std::max(0, data().GetCoins() - price));
}

// The counter's number counts only while a counter exists and the number is not negative;
// otherwise the stored coins are used.
int vx_GameController::balance() const {
    if (vx_CoinRecorder::single && vx_CoinRecorder::jinbinum >= 0) return vx_CoinRecorder::jinbinum;
    return data().GetCoins();
}

void vx_GameController::openShop() {
    if (vx_BillingDialog* shop = vx_BillingDialog::single.get())
        shop->shangcbtn();
    else
        engine::log::info("vx_GameController: the coins are short and the scene has no shop");
}

void vx_GameController::openShopOnTop() {
    if (vx_BillingDialog* shop = vx_BillingDialog::single.get())
        shop->Show(true);
    else
        engine::log::info("vx_GameController: the coins are short and the scene has no shop");
}

// Books one cell, and has to be followed by a flight to it, because ShowHintLetterAnimation is
// what takes the cell out of _reservedCells again. Until then fillTargets and the super hint pass
// it over.
void vx_GameController::payForLetter(int price, vx_GameGridItem& cell) {
    // Lives to the end of the method, so the charge, the hinted marks and the play data all fall
    // inside it. Callers may hold a wider one around this call.
    engine::Preferences::OneSave oneSave(engine::Engine::current()->prefs());
    chargeCoins(price);
    // A crossing cell belongs to more than one word, and each word counts from its own start. A
    // cell that is third in one word and first in another is marked as index 2 in the first and
    // index 0 in the second.
    if (vx_GameBoard* board = gameBoard.get())
        for (PuzzleItem* word : board->GetPuzzleByGrid(&cell)) {
            const std::vector<vx_GameGridItem*> cells = board->cellsOf(word);
            const auto at = std::find(cells.begin(), cells.end(), &cell);
            if (at != cells.end()) word->SetLetterHinted(static_cast<int>(at - cells.begin()));
        }
    _reservedCells.emplace_back(&cell);
    // Stored after the loop above, so that the level handed over already carries the new hinted
    // marks.
    if (_levelItem) data().SetLastPlayData(_levelItem.get());
}

vx_GameGridItem* vx_GameController::nextHintCell(PuzzleItem& word) {
    vx_GameBoard* board = gameBoard.get();
    return board ? board->GetItemInBoard(word.GetNextLetterPosition()) : nullptr;
}

// --- the hint

void vx_GameController::OnHintBtnClick() {
    HandleHint(false);
}

void vx_GameController::HandleHint(bool free) {
    // A hint pressed while another is on its way is ignored and costs nothing.
    if (_isShowingHint || !_levelItem) return;
    vx_GameHintBtn* button = HintBtn.get();
    const bool tutorial = hyd && hyd->IsShowing;
    // A free hint and a hint during the tutorial cost 0 and never read the label.
    const int price = free || tutorial ? 0 : readPrice(button ? button->PriceText.get() : nullptr);
    if (balance() < price) {
        openShop();
        return;
    }
    PuzzleItem* word = _levelItem->GetHintPuzzleItem();
    vx_GameGridItem* cell = word ? nextHintCell(*word) : nullptr;
    // Left before the flag is set or a coin is taken, so a level with nothing to hint neither
    // charges nor blocks later hints.
    if (!cell) return;
    _isShowingHint = true;
    clickSound();
    payForLetter(price, *cell);
    const engine::Vec2 from = button ? flat(button->object().position()) : engine::Vec2{};
    startRoutine(ShowHintLetterAnimation(cell, from, _levelToken));
}

// Takes the cell as a handle because the routine outlives the call and the cell may be destroyed
// during a wait. The token is the level's value at the start, compared again after each wait.
engine::Routine vx_GameController::ShowHintLetterAnimation(engine::Handle<vx_GameGridItem> target,
                                                           engine::Vec2 startPosition,
                                                           std::uint64_t token) {
    // The marker is only for show: without a prefab the letter still appears after the same wait.
    if (vx_GameGridItem* cell = target.get(); cell && !hintobj.empty()) {
        engine::Object* parent = HintBtn ? &HintBtn->object() : nullptr;
        if (engine::Object* marker = world().instantiate(hintobj, parent)) {
            marker->setLocalScale({1, 1, 1});
            marker->setPosition({startPosition.x, startPosition.y, 0});
            if (auto* flight = marker->getComponent<ArcMove>())
                flight->end = cell->object().position();
        }
    }
    // This wait times the reveal, not the marker's arrival, so changing the length of the flight
    // does not move the reveal with it.
    co_await engine::seconds(0.5f);
    // A skip or the next level replaced the board: its cells and the booking are gone.
    if (token != _levelToken) co_return;
    vx_GameGridItem* cell = target.get();
    // Also drops handles whose cell has been destroyed. It runs before the IsFound test below, so
    // a cell found in the meantime does not stay booked.
    std::erase_if(_reservedCells, [&](const auto& c) { return !c || c.get() == cell; });
    _isShowingHint = false;
    // A word found while the marker flew has shown the letter already.
    if (!cell || cell->IsFound()) co_return;
    if (vx_GameBoard* board = gameBoard.get()) board->ShowHintLetter(*cell);
    if (!hintLetterSpecialEffect.empty())
        if (engine::Object* burst = world().instantiate(hintLetterSpecialEffect, &cell->object()))
            burst->setPosition(cell->object().position());
    co_await engine::seconds(0.15f);
    // The second wait can also span a change of level, so the token is compared again and the cell
    // is read afresh through its handle instead of through the earlier pointer.
    if (token != _levelToken) co_return;
    if (vx_GameGridItem* c = target.get()) CheckPuzzleAllGridItemVisible(*c);
}

// --- the super hint

void vx_GameController::OnSelectHintButtonClick() {
    if (vx_SuperHintTutorial* tutorial = superHintTutorial.get(); tutorial && tutorial->mIsShowed)
        tutorial->HideTutorial();
    if (_levelFinished || !_levelItem || _levelItem->IsFinished()) return;
    vx_HintSelectDialog* picker = hintSelectDialog.get();
    // The button works as a switch. This comes before the balance test, so an open picker can be
    // closed however few coins are left.
    if (vx_HintSelectDialog::_IsShowing) {
        if (picker) picker->Hide();
        return;
    }
    // Opening the picker only requires the coins; they are taken in OnSelectHintDialogOkClick once
    // a cell is confirmed.
    if (balance() < data().GetSuperHintCoin()) {
        openShop();
        return;
    }
    if (!picker) return;
    // The callback holds a handle, not this, so it does nothing if the controller has been
    // destroyed by the time it runs.
    engine::Handle<vx_GameController> self(this);
    picker->Show([self] {
        vx_GameController* game = self.get();
        if (game && game->_levelItem && game->_levelItem->IsOnlyPuzzleLeft())
            game->ShowLastUnfinishedPuzzle();
    });
    // The callback above starts this display again when a single word is left.
    if (vx_GameBoard* board = gameBoard.get()) board->StopLastUnfinishedPuzzle();
}

void vx_GameController::OnSelectHintDialogOkClick() {
    vx_GameBoard* board = gameBoard.get();
    // Read before the picker is hidden, so closing it cannot affect which cell is bought.
    vx_GameGridItem* cell = board ? board->GetSelectingItem() : nullptr;
    if (vx_HintSelectDialog* picker = hintSelectDialog.get()) picker->Hide();
    if (!cell || !_levelItem) return;
    // Read before AddSuperHintUsedCount below, so raising the count cannot change what this press
    // costs.
    const int price = data().GetSuperHintCoin();
    // The balance is tested again because coins may have changed while the picker was open. With
    // no word left to hint, nothing is charged.
    if (balance() < price || !_levelItem->GetHintPuzzleItem()) return;
    // A cell another flight is heading for is already paid for.
    if (std::any_of(_reservedCells.begin(), _reservedCells.end(),
                    [cell](const auto& c) { return c.get() == cell; }))
        return;
    // Only set here, not tested: a super hint may start while a hint is in flight, provided it is
    // for another cell. While it is set, HandleHint refuses new hints.
    _isShowingHint = true;
    clickSound();
    {
        // Wraps payForLetter's own save so that the use count joins the payment it belongs to.
        engine::Preferences::OneSave oneSave(engine::Engine::current()->prefs());
        payForLetter(price, *cell);
        data().AddSuperHintUsedCount();
    }
    if (vx_SuperHintBtn* button = superHintButton.get()) button->UpdatePrice();
    // With no button to start from, the marker starts on the cell it is heading for.
    const engine::Vec2 from =
        hintSelectButton ? flat(hintSelectButton->position()) : flat(cell->object().position());
    startRoutine(ShowHintLetterAnimation(cell, from, _levelToken));
}

// --- the fill letter

std::vector<engine::Handle<vx_GameGridItem>> vx_GameController::fillTargets(char32_t letter) const {
    std::vector<engine::Handle<vx_GameGridItem>> cells;
    if (vx_GameBoard* board = gameBoard.get())
        for (vx_GameGridItem* cell : board->GetTargetLetterPositions(letter))
            if (std::none_of(_reservedCells.begin(), _reservedCells.end(),
                             [cell](const auto& c) { return c.get() == cell; }))
                cells.emplace_back(cell);
    return cells;
}

// Decides how the fill letter is offered. A result of 2 on a level that is not restored arms the
// free fill, carried out later by FillLetterWhenLettersShowed. A result of 1 shows the button for
// a paid press, once the tutorial has been seen and if this level is not the last one bought.
// Anything else hides it. The board must exist by now, since without one fillTargets is empty and
// the offer is withdrawn.
bool vx_GameController::InitFillLetterBtn() {
    bool shown = false;
    _fillLetterEnable = false;
    if (_levelItem) {
        const int r = strategy().IsShowFillLetter(_levelItem->order);
        if (r == 2 && !_levelItem->IsRestore) {
            _fillLetterEnable = true;
            _fillLetter = _levelItem->GetFillLetter();
            shown = true;
        } else if (r == 1 && data().IsFillLetterTutorialShowed() &&
                   data().GetLastFillLetterLevel() != _levelItem->order) {
            _fillLetter = _levelItem->GetFillLetter();
            shown = true;
        }
    }
    // A letter with no hidden cell left is not offered: a press would pay for nothing.
    if (shown && fillTargets(_fillLetter).empty()) shown = _fillLetterEnable = false;
    SeFillLeterBtnEnable(shown);
    return shown;
}

void vx_GameController::SeFillLeterBtnEnable(bool enable) {
    engine::Object* button = FillLetterBtn.get();
    if (!button) return;
    button->setActive(enable);
    if (!enable) return;
    // The label also carries the letter: HandleFillLetterAcition reads it back from here to know
    // what to fill, so the text has to stay exactly one character.
    if (auto* label = button->getComponentInChildren<engine::Text>())
        label->setText(engine::culture::toUtf8(std::u32string(1, _fillLetter)));
}

void vx_GameController::FillLetterWhenLettersShowed() {
    if (!_fillLetterEnable) return;
    // Cleared before the fill, so a second call does not give another free one.
    _fillLetterEnable = false;
    if (!data().IsFillLetterTutorialShowed()) {
        data().SetFillLetterTutorialShowed();
        // The first fill comes with the tutorial and shows no price; later ones bring the price
        // tag back.
        if (engine::Object* tag = fillLetterPriceContainer.get()) tag->setActive(false);
        ShowFillLetterTutorial();
        return;
    }
    if (engine::Object* tag = fillLetterPriceContainer.get()) tag->setActive(true);
    HandleFillLetterAcition();
}

void vx_GameController::ShowFillLetterTutorial() {
    // The fill-letter tutorial dialog belongs to the Cross screens still to come; its dismissal
    // is the fill, so the fill runs as if it were dismissed at once.
    engine::log::info("vx_GameController: no fill-letter tutorial dialog yet; filling at once");
    HandleFillLetterAcition();
}

void vx_GameController::OnFillLetterBtnClick() {
    if (_levelFinished || !_levelItem || _levelItem->IsFinished()) return;
    // A second press before the button has gone finds it hidden and pays nothing.
    if (!FillLetterBtn || !FillLetterBtn->activeSelf()) return;
    if (fillTargets(_fillLetter).empty()) {
        // Nothing left to fill: the press costs nothing and the offer goes.
        SeFillLeterBtnEnable(false);
        return;
    }
    const int price = strategy().GetUser().fill_letter_price;
    if (balance() < price) {
        openShop();
        return;
    }
    // Held until the method returns, so the level mark, the charge and the bookings made by
    // HandleFillLetterAcition all fall inside it.
    engine::Preferences::OneSave oneSave(engine::Engine::current()->prefs());
    // InitFillLetterBtn refuses a paid offer on the level stored here. After a purchase on level
    // 40, reopening level 40 shows no paid button, while level 41 can.
    data().SetLastFillLetterLevel(_levelItem->order);
    chargeCoins(price);
    HandleFillLetterAcition();
}

// Does the filling for both the free and the paid route and takes no coins itself; a paying caller
// has charged already.
void vx_GameController::HandleFillLetterAcition() {
    engine::Object* button = FillLetterBtn.get();
    auto* label = button ? button->getComponentInChildren<engine::Text>() : nullptr;
    const std::u32string letter =
        label ? engine::culture::toCodePoints(label->text()) : std::u32string{};
    // A missing button or label gives an empty string and ends here, so past this test button is
    // known not to be null, and the start position below relies on that.
    if (letter.size() != 1) {
        engine::log::error("fillLetterError");
        return;
    }
    SeFillLeterBtnEnable(false);
    // Listed before the booking loop: once the cells are booked, fillTargets would leave them out
    // and no flight would start.
    const std::vector<engine::Handle<vx_GameGridItem>> cells = fillTargets(letter[0]);
    {
        // Every letter is booked with the payment the caller made, in the same save.
        engine::Preferences::OneSave oneSave(engine::Engine::current()->prefs());
        for (const auto& c : cells)
            if (vx_GameGridItem* cell = c.get()) payForLetter(0, *cell);
    }
    const engine::Vec2 from = flat(button->childCount() > 0 ? button->children().front()->position()
                                                            : button->position());
    const std::uint64_t token = _levelToken;
    engine::Handle<vx_GameController> self(this);
    // Flights leave a tenth of a second apart. Three cells start at 0, 0.1 and 0.2 seconds and are
    // revealed at about 0.5, 0.6 and 0.7. All are booked from the beginning, so a cell still
    // waiting for its flight cannot be bought again.
    for (std::size_t i = 0; i < cells.size(); ++i)
        DelayInvoke(0.1f * static_cast<float>(i), [self, token, cell = cells[i], from] {
            vx_GameController* game = self.get();
            // The level may have been replaced during the delay; the token then differs and the
            // flight is not started.
            if (!game || game->_levelToken != token) return;
            game->startRoutine(game->ShowHintLetterAnimation(cell, from, token));
        });
}

// A delay of zero or less runs the callback before this method returns, so callers must be ready
// for it to happen at once. An empty callback is ignored.
void vx_GameController::DelayInvoke(float delay, std::function<void()> callback) {
    if (!callback) return;
    if (delay <= 0) {
        callback();
        return;
    }
    // The values are passed as parameters, not captured: a coroutine keeps its parameters in its
    // own frame, while captures would be gone with the temporary lambda by the time the wait ends.
    startRoutine([](float wait, std::function<void()> fn) -> engine::Routine {
        co_await engine::seconds(wait);
        fn();
    }(delay, std::move(callback)));
}

// --- the remaining-letter counts

void vx_GameController::InitLetterCountBtn() {
    _letterLeftCountEnable = false;
    engine::Object* button = LetterCountBtn.get();
    const int r = _levelItem ? strategy().IsShowLetterLeftCount(_levelItem->order) : 0;
    engine::Object* tag = button ? button->find("LeftCountPrice") : nullptr;
    // For 2 the counts are free: once the tutorial has been seen they are switched on and the
    // button goes, and before that the button stays up without a price. For 1 the button stays and
    // the counts wait for a press, with the price shown only after the tutorial. Any other result
    // hides the button.
    if (r == 2) {
        const bool seen = data().IsLetterLeftCountTutorialShowed();
        _letterLeftCountEnable = seen;
        if (button) button->setActive(!seen);
        if (tag) tag->setActive(false);
    } else if (r == 1) {
        if (button) button->setActive(true);
        if (tag) {
            tag->setActive(data().IsLetterLeftCountTutorialShowed());
            if (engine::Object* text = tag->find("Text"))
                if (auto* label = text->getComponent<engine::Text>())
                    label->setText(
                        std::to_string(strategy().GetLetterCountPrice(_levelItem->order)));
        }
    } else if (button) {
        button->setActive(false);
    }
}

// Runs the free first use. If the tutorial was seen or the button is not up, it only refreshes the
// counts, which does nothing while they are switched off.
void vx_GameController::LetterCountWhenLettersShowed() {
    engine::Object* button = LetterCountBtn.get();
    if (data().IsLetterLeftCountTutorialShowed() || !button || !button->activeSelf()) {
        CheckLetterLeftCount(true);
        return;
    }
    data().SetLetterLeftCountTutorialShowed();
    // The tutorial's first page is a Cross screen still to come; its dismissal is what follows.
    button->setActive(false);
    // No coins are taken on this path, even on a level where the strategy returned 1 and the
    // counts are normally paid for.
    _letterLeftCountEnable = true;
    CheckLetterLeftCount(true);
}

void vx_GameController::OnLetterCountBtnClick() {
    // The last test keeps a player from paying again for counts that are already on.
    if (_levelFinished || !_levelItem || _levelItem->IsFinished() || _letterLeftCountEnable) return;
    clickSound();
    const int price = strategy().GetLetterCountPrice(_levelItem->order);
    if (data().GetCoins() < price) {
        openShop();
        return;
    }
    {
        engine::Preferences::OneSave oneSave(engine::Engine::current()->prefs());
        chargeCoins(price);
    }
    // Has to be set before CheckLetterLeftCount, which returns at once without it.
    _letterLeftCountEnable = true;
    if (engine::Object* button = LetterCountBtn.get()) button->setActive(false);
    CheckLetterLeftCount(false);
}

// The argument is not used, so both kinds of call do the same work.
void vx_GameController::CheckLetterLeftCount(bool) {
    if (!_letterLeftCountEnable || !_levelItem) return;
    std::map<char32_t, int> counts;
    for (const PuzzleItem& word : _levelItem->PuzzleItems)
        if (!word.IsFinished)
            for (char32_t c : word.letters()) ++counts[c];
    for (const auto& b : _letterBtnList)
        if (vx_LetterBtn* button = b.get()) {
            const std::u32string letter = engine::culture::toCodePoints(button->tvalue());
            const auto it = letter.empty() ? counts.end() : counts.find(letter[0]);
            // A letter no unfinished word uses is set to 0 explicitly, so a number from an earlier
            // call does not stay on the button.
            button->SetLeftCount(it == counts.end() ? 0 : it->second);
        }
}
