#pragma once
// The controller of the Cross level screen ("Game_Cro"): builds each level from the level data,
// drives the board, the letter wheel and the word display, reads the swipes and judges each
// released word, hands found words to the win sequence and plays the next level in place or
// reloads the screen, and saves unfinished play when the app pauses or the screen goes.
//
// [SECTION] set-up, lifecycle, saving, language change   vx_game_controller.cpp
// [SECTION] input, word check, shuffle, bonus words      vx_game_controller_play.cpp
// [SECTION] found words, win, next level                 vx_game_controller_level_end.cpp
// [SECTION] star word, fly bonus                          vx_game_controller_extras.cpp
// [SECTION] hints, super hint, fill letter, letter counts vx_game_controller_helps.cpp
// [SECTION] skip, level-start sale, the shop's prizes     vx_game_controller_offers.cpp
// [SECTION] word meanings, dictionary, word tutorial     vx_game_controller_meanings.cpp
// [SECTION] ask-a-friend picture                         vx_game_controller_ask_friend.cpp

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cross/core/cross_event_args.h"
#include "cross/core/vx_game_board.h"
#include "cross/core/vx_hint_buttons.h"
#include "cross/core/vx_letter_btn.h"
#include "cross/core/vx_letter_position.h"
#include "cross/core/vx_ui_word_fly_bonus.h"
#include "cross/core/vx_value_keyarry.h"
#include "cross/core/vx_xs_text.h"
#include "cross/model/level_item.h"
#include "cross/model/vx_language_change.h"
#include "cross/screens/vx_epanl.h"
#include "cross/screens/vx_guli.h"
#include "cross/screens/vx_level_completed_dialog.h"
#include "cross/screens/vx_pause_ands.h"
#include "cross/screens/vx_reward_panels.h"
#include "cross/screens/vx_tree_growth.h"
#include "cross/screens/vx_tutorials.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "frame/fx/vx_flicker_star_particle.h"
#include "frame/widgets/wheel_release.h"

class vx_GameController : public engine::Component {
    ENGINE_COMPONENT("vx_GameController", "vx_GameController")

public:
    // The live controller while "Game_Cro" is loaded.
    static inline engine::Handle<vx_GameController> gam;
    static inline int startCount = 0;
    static inline int _levelsPlayedInQualifiedShowSale = 0;

    // --- scene data
    engine::Handle<vx_PauseAnds> pause;
    // Template paths of the hint marker and of the hinted-letter burst.
    std::string hintobj;
    std::string hintLetterSpecialEffect;
    engine::Handle<engine::Object> GameC;
    engine::Handle<engine::Object> dialogCanvas;
    engine::Handle<engine::Object> Ewordtran;
    engine::Handle<::vx_TreeGrowth> vx_TreeGrowth;
    std::string wordDefinationDialogTemplate;
    engine::Handle<vx_xsText> xText;
    engine::Handle<vx_Epanl> ep;
    engine::Handle<vx_LevelCompletedDialog> levelCompletedDialog;
    engine::Handle<vx_guli> gulisrc;
    // The dim layer and the Cross dialog background; while it is up no release is judged.
    engine::Handle<engine::Image> zhepanl;
    // Template path of the how-to-play guide.
    std::string h;
    engine::Handle<engine::Text> title;
    engine::Handle<vx_HintTutorial> hyd;
    engine::Handle<vx_SuperHintTutorial> superHintTutorial;
    engine::Handle<vx_GameBoard> gameBoard;
    engine::Handle<quillMoor::UI::vx_UIRewardVideo> RewardVideoUI;
    engine::Handle<engine::Object> LetterCountBtn;
    engine::Handle<engine::Object> FillLetterBtn;
    engine::Handle<quillMoor::UI::addtiveParticle::vx_FlickerStarParticle> FlickerStar;
    engine::Handle<engine::Button> DictionaryBtn;
    engine::Handle<vx_SuperHintBtn> superHintButton;
    float keyButtonLocalRadius = 280;
    engine::Handle<vx_GameHintBtn> HintBtn;
    engine::Handle<engine::Object> fillLetterPriceContainer;
    engine::Handle<vx_SimpleTutorialDialog> letterLeftCountTutorialDialog1;
    engine::Handle<vx_HintSelectDialog> hintSelectDialog;
    engine::Handle<engine::Object> hintSelectButton;
    // Shown only in test mode (it solves words).
    engine::Handle<engine::Object> TestObjs;

    // --- state
    std::unique_ptr<vx_LetterPosition> _letterPosition;
    engine::Handle<vx_valueKeyarry> vkarry;
    std::vector<engine::Handle<vx_LetterBtn>> _letterBtnList;
    int packCompletedCoins = 0;
    int treeNumReward = 0;
    bool showHintTutorialInThisLevel = false;
    int _connectWordErrorCount = 0;
    bool _fillLetterEnable = false;
    bool _isShowingHint = false;
    bool succesShowed = false;
    PuzzleItem* puzzleItem = nullptr;
    char32_t _fillLetter = 0;
    bool _letterLeftCountEnable = false;
    engine::Handle<quillMoor::UI::Game::vx_UIWordFlyBonus> _uiWordFlyBonus;
    bool levelNotBeenFinished = false;
    bool pageFflag = false;
    bool _levelFinished = false;
    std::unique_ptr<LevelItem> _levelItem;
    // The letter size the hinted-letter burst takes at each level.
    float hintLetterSpecialEffectSize = 0;

    // --- button handlers
    void OnEWordBtnClick();
    void shuffle();
    void OnTestBtnClick();
    void OnHintBtnClick();
    void OnSelectHintButtonClick();
    void OnSelectHintDialogOkClick();
    void OnFillLetterBtnClick();
    void OnLetterCountBtnClick();
    void OnDictionaryBtnClick();
    void OnAskFriendBtnClcik();

    // --- paid helps, also reached by tutorials and prizes
    void HandleHint(bool free);
    void HandleFillLetterAcition();
    void CheckLetterLeftCount(bool initGame);
    void DelayInvoke(float delay, std::function<void()> callback);
    void HandleDictionaryBtnClick(bool inGame);
    void HandlePuzzleClick(PuzzleItem* word);
    void HandlePuzzleMeaning(PuzzleItem* word, std::function<void()> purchaseAction);
    void HandleSpinRewardEnd(const Model::Data::vx_SpinReward& reward);

    // --- called by other components
    void SetLettersState(bool enable);
    void LogStayGameTime() {}
    void next();

    // --- the level in play, for the screen's panels and tests
    LevelItem* levelItem() const { return _levelItem.get(); }
    // Every word is finished.
    bool IsLevelCompleted() const;
    // Grows with every level set-up, so routines and flights can tell their level has gone.
    std::uint64_t levelToken() const { return _levelToken; }
    // The release of a trace that is not judged: the selection, press and the display cleared.
    void releaseWithoutJudging();

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void onDestroy() override;

private:
    // --- set-up
    void initNum();
    void initGame();
    void InitLetters(const std::string& letters);
    void OnLetterBtnsShowed();
    void InitLastPlayData();
    void HandlerLanguageChanged(vx_LanguageDialog* sender, const LanguageChangeEventArgs& args);
    void SaveLevelProgress();
    // Loads the scene, or logs that it does not exist yet and stays.
    void loadScene(const std::string& scene);

    // --- input and the word check
    bool backKey();
    void checkWordFound();
    void shake(engine::Object& transform);
    void hideDisplay();
    frame::WheelRelease wheelRelease() const;

    // --- found words and the win
    void ShowPuzzleFound(PuzzleItem* word, bool showFlyAnimation);
    void ShowLastUnfinishedPuzzle();
    engine::Routine setValue(PuzzleItem* word, bool levelFinished, bool showWordDefinationTutorial,
                             float delay, std::uint64_t token);
    void CheckPuzzleAllGridItemVisible(vx_GameGridItem& cell);
    void success();
    void ShowAd();
    void ShowLevelCompletedDialog();
    void HideKeyPanel();
    void sucClear();
    void OnLevelCompletedDialogDismiss();
    void placeCoinCounter();

    // --- the extras' hooks
    bool ShowWordDefinationTutorial();
    void OpenWordDefinationTutorial();
    void CheckDictionaryBtnState();
    // A fresh definition dialog under the dialog canvas.
    void ShowWordDefination(const std::string& word, const std::string& heading);
    void InitLetterCountBtn();
    void LetterCountWhenLettersShowed();
    bool InitFillLetterBtn();
    void FillLetterWhenLettersShowed();
    void SeFillLeterBtnEnable(bool enable);
    // The hidden cells of `letter` that no flight is heading for yet.
    std::vector<engine::Handle<vx_GameGridItem>> fillTargets(char32_t letter) const;
    void ShowFillLetterTutorial();
    // The balance the helps are paid from.
    int balance() const;
    // Takes `price` off the balance through the coin counter; a caller that saves what the coins
    // bought holds a Preferences::OneSave around both.
    void chargeCoins(int price);
    // The shop made the last child of its parent first.
    void openShopOnTop();
    // Pays `price` for a letter at `cell`: the letter is booked in the level copy (so no other
    // help picks it) and the payment and the saved play reach the store in one save.
    void payForLetter(int price, vx_GameGridItem& cell);
    // The next cell a help may open, skipping cells another flight is already heading for.
    vx_GameGridItem* nextHintCell(PuzzleItem& word);
    engine::Routine ShowHintLetterAnimation(engine::Handle<vx_GameGridItem> cell,
                                            engine::Vec2 startPosition, std::uint64_t token);
    void openShop();
    void CheckSkipLevel();
    bool CheckSaleDialogState();
    void OnRewardFinished();
    void HandleRewardVideoShowed();
    engine::Routine CreateAndShareAskFriendImage();
    void initSpecialWord();
    void OnSpecialLetterShowed(vx_GameBoard* sender, const SpecialWordEventArgs& args);
    bool IsWordFlyBonusAvailable() const;
    void CheckWordFlyBonus(bool initGame);
    void ShowFlyBonusTutorial();

    std::uint64_t _levelToken = 0;
    // The level `puzzleItem` belongs to.
    std::uint64_t _puzzleItemToken = 0;
    // Cells a hint flight is heading for.
    std::vector<engine::Handle<vx_GameGridItem>> _reservedCells;
};
