#pragma once
// The crossword board of the Cross level screen: one cell per letter of the level's letter grid
// and a blank per empty place, fitted into the screen's board area, each word mapped to its
// cells. It turns taps into words, keeps the hint and found state of the level copy in step with
// the cells, places the star letters and the fly bonus, relays uncovered special letters to the
// controller, runs the super hint's letter picking and plays the board's animations. It holds no
// rules about coins, progress or saving.

#include <cstdint>
#include <functional>
#include <mutex>
#include <stack>
#include <string>
#include <utility>
#include <vector>

#include "cross/core/cross_event_args.h"
#include "cross/core/vx_game_grid_item.h"
#include "cross/core/vx_ui_letter_flag.h"
#include "cross/model/level_item.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween_ref.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

enum class GameBoardMode { MODE_DEFAULT = 0, MODE_ITEM_SELECTING = 1 };

class vx_GameBoard : public engine::Component {
    ENGINE_COMPONENT("vx_GameBoard", "vx_GameBoard")

public:
    using Cell = engine::Handle<vx_GameGridItem>;

    static constexpr float CELL_INTERVAL_WEIGHT = 1.f / 12;
    GameBoardMode mGameBoardMode = GameBoardMode::MODE_DEFAULT;
    // Template paths of a letter cell, a blank place and a letter flag.
    std::string Item;
    std::string EmptyItem;
    std::string LastLetterTemplate;
    // The area the board must fit into.
    engine::Handle<engine::RectTransform> Root;
    float MaxCellSize = 150;
    engine::Handle<engine::Object> QuestionMarkSpawn;
    // The controller listens after every build.
    std::function<void(vx_GameBoard*, const SpecialWordEventArgs&)> SpecialHandler;
    std::function<void(PuzzleItem*)> PuzzleItemClickAction;
    float CellSize = 0;

    // The edge of `count` cells with their gaps filling `rootSize`.
    static float GetCellSize(float rootSize, int count);

    void Init(LevelItem& level);
    void RestorePlayData(std::vector<PuzzleItem>& puzzleItems);
    void SetSpecialWord(PuzzleItem& word, const std::vector<bool>& taken, int count);
    void ShowItemAnimation(float delay, std::function<void()> done);
    void HideItemAnimation(float delay, std::function<void()> done);
    // The cell that now carries the fly bonus, or none.
    engine::Object* UpdateWordFlyBonus();
    void ShowHintLetter(vx_GameGridItem& cell);
    vx_GameGridItem* GetItemInBoard(engine::Vec2 position) const;
    std::vector<vx_GameGridItem*> GetTargetLetterPositions(char32_t letter) const;
    // Marks the word's letters found one by one, 0.1 s apart. It ends without touching anything
    // once the board has been rebuilt for another level.
    engine::Routine ShowPuzzleFound(PuzzleItem* word);
    void DoForEachGrid(PuzzleItem* word, const std::function<void(vx_GameGridItem&)>& action);
    void ShowPuzzleClickTutorial();
    void HidePuzzleClickTutorial();
    void ShowPuzzleClick(PuzzleItem* word) { ShowPuzzleShakeAnimation(word); }
    void ShowPuzzleAlreadyFound(PuzzleItem* word) { ShowPuzzleShakeAnimation(word); }
    std::vector<engine::Vec2> GetLettersPosition(PuzzleItem* word) const;
    float getTextSize() const;
    void ShowLastUnfinishedPuzzle(PuzzleItem* word);
    void StopLastUnfinishedPuzzle();
    std::vector<PuzzleItem*> GetPuzzleByGrid(const vx_GameGridItem* cell) const;
    bool IsPuzzleCharAllVisible(PuzzleItem* word) const;
    int GetPuzzleCharHintCount(PuzzleItem* word) const;
    void SetMode(GameBoardMode mode);
    vx_GameGridItem* GetSelectingItem() const { return selectingGridItem.get(); }

    // --- what the board holds, for the controller's checks and for tests
    int rows() const { return _row; }
    int columns() const { return _column; }
    // Grows with every build, so a routine can tell that its level was replaced.
    std::uint64_t buildCount() const { return _buildCount; }
    const std::vector<Cell>& hiddenItems() const { return _hiddenGameGridItemList; }
    std::vector<vx_GameGridItem*> cellsOf(const PuzzleItem* word) const;
    std::vector<vx_GameGridItem*> allCells() const;

protected:
    void awake() override;

private:
    void setValues(const LevelItem& level);
    void SetItemState(vx_GameGridItem& cell, int state, bool restoreData);
    void UpdatePuzzleHintCount();
    void ShowPuzzleShakeAnimation(PuzzleItem* word);
    engine::SequenceRef ShowPuzzleClickTutorial(engine::Object& cell);
    vx_UILetterFlag* GetLetterFlag();
    void Store(vx_UILetterFlag* flag);
    engine::Routine ItemScaleUpAnimation(float delay, std::function<void()> done);
    engine::Routine ItemScaleDownAnimation(float delay, std::function<void()> done);
    engine::Routine ItemScaleWave(float delay, float duration,
                                  void (vx_GameGridItem::*scale)(float),
                                  std::function<void()> done);
    void OnGameGridItemClick(vx_GameGridItem* sender, const CharClickEventArgs& args);
    void OnSpecialLetterShowed(vx_GameGridItem* sender, const CharTypeFoundArgs& args);
    const std::vector<Cell>* cellList(const PuzzleItem* word) const;

    engine::Handle<engine::GridLayoutGroup> _gridLayoutGroup;
    engine::Handle<engine::RectTransform> _rectTransform;
    int _row = 0;
    int _column = 0;
    float _rootwidth = 0;
    float _rootheight = 0;
    std::vector<Cell> _hiddenGameGridItemList;
    std::vector<Cell> _specialGameGridItemList;
    std::vector<std::vector<Cell>> _board;
    Cell selectingGridItem;
    std::vector<engine::SequenceRef> clickTutorialSequences;
    // In the order of the level's word list.
    std::vector<std::pair<PuzzleItem*, std::vector<Cell>>> _dictionary;
    PuzzleItem* specialPuzzleItem = nullptr;
    Cell _lastWordFlyBonuItem;
    std::recursive_mutex metux;
    std::vector<engine::SequenceRef> _lastPuzzleAniamtionSequences;
    std::stack<engine::Handle<vx_UILetterFlag>> _questionMaskStack;
    std::uint64_t _buildCount = 0;
    float _sceneSpacing = 0;
};
