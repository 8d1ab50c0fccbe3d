// [SECTION] the extras of the Cross level screen: the star word and the fly bonus, each paying
// coins when its letters are uncovered, the fly bonus's one-time tutorial, and the free-coins
// video button's refresh.

#include "cross/core/core_access.h"
#include "cross/core/vx_game_controller.h"
#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_share_class.h"
#include "cross/screens/vx_tutorial_dialogs.h"
#include "engine/core/log.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "services/vx_coin_recorder.h"

using cross::core::data;

namespace {

// Pays coins for the star word and the fly bonus as their letters come into view. initSpecialWord
// hands the level's star word to the board, and OnSpecialLetterShowed turns each uncovered special
// letter into a payment and a stored record. The fly bonus marker is placed by CheckWordFlyBonus
// on the cell the board names, and a hint that uncovers it sends the marker on. The tutorial works
// on an existing marker, so CheckWordFlyBonus has to run before it.
void pay(int coins, engine::Object* from) {
    if (coins <= 0) return;
    if (vx_CoinRecorder* counter = vx_CoinRecorder::single.get())
        counter->addcoin(coins, from, 0, true);
    else
        data().SetCoins(data().GetCoins() + coins);
}

}  // namespace

// --- star word and fly bonus

void vx_GameController::initSpecialWord() {
    const int level = vx_ShareClass::level;
    // A level equal to the stored ones passes; only a lower one is refused. With a latest level of
    // 12, level 11 gets no star word and level 12 still can, even once level 12 is stored as the
    // latest special level.
    if (level < data().GetLatestSpecialLevel() || level < data().GetLatestLevel() ||
        level < data().GetSpecialWordStartMinLevel())
        return;
    const std::optional<std::string> s = ReadPuzzle_Cro::Instance()->GetSpecialWord(level);
    if (!s || s->empty()) return;
    PuzzleItem* word = _levelItem->GetPuzzleItem(*s);
    vx_GameBoard* board = gameBoard.get();
    if (!word || !board) return;
    // Set only after both the word and the board are found, so a star word that is not among the
    // level's words leaves SpecialWord as it was.
    _levelItem->SpecialWord = *s;
    board->SetSpecialWord(*word, data().GetLastSpecailWordFound(*s),
                          _levelItem->GetSpcialWordRewardCount());
}

void vx_GameController::OnSpecialLetterShowed(vx_GameBoard*, const SpecialWordEventArgs& args) {
    const Model::Data::StrategyBean::UserBean& user = Model::vx_GameStrady::Instance()->GetUser();
    if (args.TypeOfChar == CharType::vx_Special && args.specialPuzzleItem) {
        // A reference into the word itself: the star must be set in it before
        // SetLastSpecailWordFound is given the word below.
        std::vector<bool>& stars = args.specialPuzzleItem->SpecialWordArray();
        if (args.index >= 0 && static_cast<std::size_t>(args.index) < stars.size())
            stars[static_cast<std::size_t>(args.index)] = true;
        pay(user.star_coins, args.LetterTransform.get());
        data().SetLastSpecailWordFound(*args.specialPuzzleItem);
        data().SetLatestSpecialLevel(vx_ShareClass::level);
    } else if (args.TypeOfChar == CharType::FlyBonus) {
        if (_levelItem && _levelItem->IsFinished())
            if (auto* marker = _uiWordFlyBonus.get()) marker->Hide();
        if (args.HintFound) CheckWordFlyBonus(false);
        pay(user.ufo_reward_coins, args.LetterTransform.get());
    }
}

// Replaying an earlier level gives no fly bonus, because the order has to equal the latest level.
bool vx_GameController::IsWordFlyBonusAvailable() const {
    return _levelItem && _levelItem->order == data().GetLatestLevel() &&
           Model::vx_GameStrady::Instance()->IsShowWordFlyBonus(_levelItem->order);
}

void vx_GameController::CheckWordFlyBonus(bool initGame) {
    vx_GameBoard* board = gameBoard.get();
    if (!IsWordFlyBonusAvailable() || !board) return;
    engine::Object* cell = board->UpdateWordFlyBonus();
    auto* marker = _uiWordFlyBonus.get();
    if (!cell) {
        if (marker) marker->Hide();
        return;
    }
    const engine::Vec2 size{board->CellSize, board->CellSize};
    // The marker dies with the cell it was made under when a rebuild removes that cell; it is
    // read through its handle and made again.
    if (!marker) {
        // A new marker gets its size and position here, so it needs no Move.
        _uiWordFlyBonus =
            quillMoor::UI::Game::vx_UIWordFlyBonus::Create(cell, size, cell->position());
        return;
    }
    // The cell size is applied again only at game start; later moves keep the size the marker has.
    if (initGame) marker->SetSize(size);
    marker->Move(cell->position(), initGame);
}

void vx_GameController::ShowFlyBonusTutorial() {
    vx_GameBoard* board = gameBoard.get();
    auto* marker = _uiWordFlyBonus.get();
    if (!IsWordFlyBonusAvailable() || !board || !marker) return;
    // Read before setParent below, since afterwards the marker's parent is no longer the cell the
    // dialog has to point at.
    engine::Object* cell = marker->object().parent();
    if (!cell || !cell->parent() || !cell->parent()->parent()) return;
    marker->object().setParent(cell->parent()->parent(), true);
    if (data().IsFlyBonusTutorialShowed()) return;
    // The marker has changed parent by now even when the tutorial was seen before; only the dialog
    // is limited to one showing.
    data().SetFlyBonusTutorialShowed();
    auto* dialog =
        quillMoor::UI::dialog::vx_DialogManager::Instance()->GetDialog<vx_FlyBonusTutorialDialog>();
    if (!dialog) return;
    const engine::Vec3 at = cell->position();
    dialog->Show(nullptr, {board->CellSize, board->CellSize}, {at.x, at.y});
}

// --- the rewarded video

void vx_GameController::HandleRewardVideoShowed() {
    if (quillMoor::UI::vx_UIRewardVideo* video = RewardVideoUI.get()) video->RefreshButton();
}
