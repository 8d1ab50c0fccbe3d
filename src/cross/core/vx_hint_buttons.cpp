/*
 * Draws the player's attention to the hint button, keeps the price tags and the sale countdown
 * current, and turns the board into a cell picker. The idle counter and the wrong-word count are
 * static, and both lead to shake(), which resets them. UpdateHintInfo() is what starts the
 * countdown; it runs at start, on regained focus and after a won sale. The picker borrows the
 * board and the super-hint button from their parents in Show() and gives them back in Hide(), so
 * the two calls belong together.
 */
#include "cross/core/vx_hint_buttons.h"

#include <chrono>
#include <cstdio>

#include "cross/core/vx_game_board.h"
#include "cross/model/text/vx_language_service.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_share_class.h"
#include "cross/model/vx_sound_manager.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frame/fx/arc_move.h"

void vx_GameHintBtn::start() {
    startRoutine(timeMove());
    UpdateHintInfo();
    v = object().localPosition();
    if (engine::Image* glow = yim.get()) {
        glow->setColor(glow->color().withAlpha(0));
        engine::Tweens& t = engine::Engine::current()->tweens();
        // One round takes 3 s, 1.5 s up to full alpha and 1.5 s back to none, and repeats without
        // end.
        t.sequence()
            .append(engine::tweenAlpha(t, *glow, 1, 1.5f))
            .append(engine::tweenAlpha(t, *glow, 0, 1.5f))
            .setLoops(-1)
            .setTarget(this);
    }
}

// A released pointer counts as activity and starts the idle wait again at 12. The fifth wrong word
// shakes at once; shake() puts errorNum back to 0, so the next frame does not shake again.
void vx_GameHintBtn::update() {
    if (engine::Engine::current()->input().pointerWentUp()) timenum = SHAKE_INTERVAL_IN_SECOND;
    if (errorNum == 5) shake();
}

// Counts idle time in whole seconds. From 12, the twelfth tick without a release brings timenum to
// 0 and shakes. Seconds spent under an active dialog background are not counted, so the wait goes
// on from where it stood.
engine::Routine vx_GameHintBtn::timeMove() {
    for (;;) {
        co_await engine::seconds(1);
        const engine::Object* dim = vx_ShareClass::dialogBackground();
        if (dim && dim->activeSelf()) continue;
        if (--timenum <= 0) shake();
    }
}

void vx_GameHintBtn::shake() {
    if (engine::Image* glow = yim.get()) glow->setColor(engine::Color::white());
    engine::Tweens& t = engine::Engine::current()->tweens();
    engine::Handle<vx_GameHintBtn> self(this);
    // The yoyo's second loop runs the first one backwards, so the shake lasts 4 x 0.15 = 0.6 s.
    // The completion step then sets the exact start position, and goes through a handle because
    // the button may be gone by then.
    t.sequence()
        .append(engine::tweenLocalMoveX(t, object(), v.x - 15, 0.15f))
        .append(engine::tweenLocalMoveX(t, object(), v.x + 15, 0.15f))
        .setLoops(2, engine::LoopType::Yoyo)
        .onComplete([self] {
            if (vx_GameHintBtn* b = self.get()) b->object().setLocalPosition(b->v);
        });
    clear();
}

// Caps the sale at one hour and stores the cap. With an end time two hours ahead, as after the
// clock was set back, the end is rewritten to now plus 3600 s and 3600 is returned. Fractions are
// cut towards zero, so 59.9 s left gives 59.
int vx_GameHintBtn::GetCountingLeftSeconds() {
    auto* data = Model::vx_GameDataManager::Instance();
    const engine::DateTime now = world().clock().nowLocal();
    const auto left = data->GetHintSaleEndTime().toSystem() - now.toSystem();
    if (left > std::chrono::hours(1)) {
        data->SetHintSaleEndTime(now.addSeconds(3600));
        return 3600;
    }
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(left).count());
}

void vx_GameHintBtn::UpdateHintInfo() {
    const int left = GetCountingLeftSeconds();
    // The running countdown must stop first, or two routines would write the same text.
    stopRoutine(_countdown);
    _countdown = {};
    if (left <= 0) {
        if (engine::Text* text = SaleTimeText.get()) text->setText("");
    } else {
        _countdown = startRoutine(countdown(left));
    }
    if (engine::Image* bg = saleTimeTextBg.get())
        bg->setEnabled(SaleTimeText && !SaleTimeText->text().empty());
    UpdatePrice();
}

// Counts down its own copy of the seconds instead of reading the clock again; UpdateHintInfo()
// starts it afresh from the clock. 3600 shows as "60:00" and 75 as "01:15".
engine::Routine vx_GameHintBtn::countdown(int left) {
    if (engine::Image* bg = saleTimeTextBg.get()) bg->setEnabled(true);
    for (;;) {
        if (left <= 0) {
            if (engine::Image* bg = saleTimeTextBg.get()) bg->setEnabled(false);
            if (engine::Text* text = SaleTimeText.get()) text->setText("");
            // The sale is over, so the price is read again along with clearing the time.
            UpdatePrice();
            co_return;
        }
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", left / 60, left % 60);
        if (engine::Text* text = SaleTimeText.get()) text->setText(buffer);
        --left;
        co_await engine::seconds(1);
    }
}

// Waits `time` seconds, sends off the badge, and refreshes price and countdown 0.55 s later. A
// missing template or canvas only drops the badge; the refresh still happens.
engine::Routine vx_GameHintBtn::HintSaleCorutine(engine::Vec3 startPosition, float time,
                                                 bool sound) {
    if (time > 0) co_await engine::seconds(time);
    engine::Object* canvas = world().find("UICanvas");
    if (engine::Object* badge = HintSaleImage.empty() || !canvas
                                    ? nullptr
                                    : world().instantiate(HintSaleImage, canvas)) {
        badge->setPosition(startPosition);
        if (auto* flight = badge->getComponent<ArcMove>()) {
            flight->startPoint = startPosition;
            flight->end = object().position();
        }
    }
    co_await engine::seconds(0.5f);
    if (sound)
        if (vx_SoundManager* player = vx_SoundManager::Instance.get()) player->playsound(2);
    co_await engine::seconds(0.05f);
    UpdateHintInfo();
}

// Hides or shows the price through its text's parent, so the whole tag goes with it. The time's
// background comes back only if there is a time to show.
void vx_GameHintBtn::SetHintInfoState(bool enable) {
    if (engine::Text* price = PriceText.get())
        if (engine::Object* tag = price->object().parent()) tag->setActive(enable);
    if (engine::Text* text = SaleTimeText.get()) text->object().setActive(enable);
    if (engine::Image* bg = saleTimeTextBg.get())
        bg->setEnabled(enable && SaleTimeText && !SaleTimeText->text().empty());
}

void vx_GameHintBtn::UpdatePrice() {
    if (engine::Text* price = PriceText.get())
        price->setText(std::to_string(Model::vx_GameStrady::Instance()->GetHintPrice()));
}

void vx_SuperHintBtn::UpdatePrice() {
    _SuperHintCoin = Model::vx_GameDataManager::Instance()->GetSuperHintCoin();
    if (engine::Text* price = priceText.get()) price->setText(std::to_string(_SuperHintCoin));
    if (engine::Object* tag = priceTips.get()) tag->setActive(_SuperHintCoin > 0);
}

void vx_FillLetterButton::start() {
    _Coin = Model::vx_GameStrady::Instance()->GetFillLetterPrice();
    if (engine::Text* text = priceText.get()) text->setText(std::to_string(_Coin));
    showPrice = Model::vx_GameDataManager::Instance()->IsFillLetterTutorialShowed();
    if (engine::Object* tag = priceTips.get()) tag->setActive(showPrice);
}

// Acts only when the record changes, so the tag is not set again in every frame.
void vx_FillLetterButton::update() {
    const bool seen = Model::vx_GameDataManager::Instance()->IsFillLetterTutorialShowed();
    if (seen == showPrice) return;
    showPrice = seen;
    if (engine::Object* tag = priceTips.get()) tag->setActive(showPrice);
}

void vx_HintSelectDialog::Init() {
    hasSelectingItem = false;
    const auto& texts = Language::vx_LanguageService::Instance();
    confirmYourChoiseString = texts.GetStringByKey("confirm_your_choise", "Confirm your choice");
    chooseALetterString = texts.GetStringByKey("choose_a_letter", "Choose a letter");
    if (engine::Object* board = gameBoard.get())
        gameBoardScript = board->getComponent<vx_GameBoard>();
}

// A second call while the picker is open does nothing, and its dismiss action is dropped. Cancel
// and confirm stay hidden until update() sees a chosen cell.
void vx_HintSelectDialog::Show(std::function<void()> onDismissAction) {
    if (_IsShowing) return;
    _IsShowing = true;
    Init();
    if (engine::Object* b = cancelButton.get()) b->setActive(false);
    if (engine::Object* b = confirmButton.get()) b->setActive(false);
    mOnDismissAction = std::move(onDismissAction);
    // Shown before the board moves in, so the board never passes through a hidden parent.
    object().setActive(true);
    if (engine::Object* b = superHintButton.get()) b->setParent(&object(), true);
    if (engine::Object* b = gameBoard.get()) b->setParent(&object(), true);
    if (engine::Text* line = msg.get()) line->setText(chooseALetterString);
    if (vx_GameBoard* board = gameBoardScript.get())
        board->SetMode(GameBoardMode::MODE_ITEM_SELECTING);
    // While this flag is set, the wheel's letters ignore presses, so no word can be built during
    // the picking.
    vx_ShareClass::Epanlf = true;
}

// Compares the board's selection with the last one seen and reacts only to a change. Losing the
// selection brings back the "choose" line but leaves the two buttons visible.
void vx_HintSelectDialog::update() {
    if (!_IsShowing) return;
    vx_GameBoard* board = gameBoardScript.get();
    const bool selected = board && board->GetSelectingItem();
    if (selected == hasSelectingItem) return;
    hasSelectingItem = selected;
    if (engine::Text* line = msg.get())
        line->setText(selected ? confirmYourChoiseString : chooseALetterString);
    if (!selected) return;
    if (engine::Object* b = cancelButton.get()) b->setActive(true);
    if (engine::Object* b = confirmButton.get()) b->setActive(true);
}

// Undoes Show(). The board and the button must return to their own parents before this object is
// switched off, or they would vanish with it. The dismiss action runs last, when _IsShowing is
// already false, so it can call Show() again.
void vx_HintSelectDialog::Hide() {
    _IsShowing = false;
    vx_ShareClass::Epanlf = false;
    if (engine::Object* b = superHintButton.get())
        if (engine::Object* parent = superHintButtonParent.get()) b->setParent(parent, true);
    if (engine::Object* b = gameBoard.get())
        if (engine::Object* parent = gameBoardParent.get()) {
            b->setParent(parent, true);
            b->setAsFirstSibling();
        }
    if (vx_GameBoard* board = gameBoardScript.get()) board->SetMode(GameBoardMode::MODE_DEFAULT);
    object().setActive(false);
    if (mOnDismissAction) {
        // The action may open the picker again; it must not find itself stored.
        std::function<void()> action = std::move(mOnDismissAction);
        // A moved-from std::function has no guaranteed content, so it is emptied explicitly.
        mOnDismissAction = nullptr;
        action();
    }
}
