/*
 * Builds the grid of letter cells for a level and keeps, for each word, the cells that spell it,
 * so taps, hints, found words and animations can go from word to cells and back. Init comes first,
 * as it fills the lists that the other methods read. Those lists hold the addresses of the level's
 * own words, so the level must stay in place while the board is in use. A separate list of hidden
 * cells shrinks as SetItemState uncovers them and feeds the fly bonus and the letter search.
 */
#include "cross/core/vx_game_board.h"

#include <algorithm>

#include "cross/core/core_access.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweens.h"

using cross::core::tweens;

// Solves the cell size from a row of `count` cells with count - 1 gaps, each gap being a fixed
// share of a cell. With a share of 0.1, five cells in 540 units give 540 / 5.4 = 100.
float vx_GameBoard::GetCellSize(float rootSize, int count) {
    const float n = static_cast<float>(count);
    return rootSize / (CELL_INTERVAL_WEIGHT * n + n - CELL_INTERVAL_WEIGHT);
}

void vx_GameBoard::awake() {
    _gridLayoutGroup = object().getComponent<engine::GridLayoutGroup>();
    _rectTransform = &engine::RectTransform::of(object());
    // Every build takes its margin from the scene's spacing, not from the spacing the previous
    // level left, so a level lays out the same in place as after a reload.
    if (engine::GridLayoutGroup* grid = _gridLayoutGroup.get()) _sceneSpacing = grid->spacing().x;
}

// Rebuilds the board for a level. The word lists keep pointers into level.PuzzleItems, so that
// vector must not be moved or resized afterwards.
void vx_GameBoard::Init(LevelItem& level) {
    // A routine still running from the previous level compares this number and stops when it has
    // changed.
    ++_buildCount;
    _hiddenGameGridItemList.clear();
    _specialGameGridItemList.clear();
    engine::Handle<vx_GameBoard> self(this);
    // The cell handlers are static and shared by all cells, so the board initialised last receives
    // the reports. They hold a handle, not a bare pointer, because they can outlive the board.
    vx_GameGridItem::SpecialHandler = [self](vx_GameGridItem* sender,
                                             const CharTypeFoundArgs& args) {
        if (vx_GameBoard* board = self.get()) board->OnSpecialLetterShowed(sender, args);
    };
    vx_GameGridItem::ClickAction = [self](vx_GameGridItem* sender, const CharClickEventArgs& args) {
        if (vx_GameBoard* board = self.get()) board->OnGameGridItemClick(sender, args);
    };
    // This sets the row and column counts and sizes _board, which the cell loop below indexes.
    setValues(level);
    // Hidden first: they are destroyed only at the frame's end, and the layout, which skips
    // hidden children, then places the new cells where they will stay.
    for (engine::Object* child : object().children()) child->setActive(false);
    world().destroyChildren(&object());
    specialPuzzleItem = level.GetSpecialPuzzleItem();

    // The tighter of the two directions decides, so the whole grid fits the area, and small grids
    // stop at MaxCellSize.
    CellSize =
        std::min({GetCellSize(_rootwidth, _column), GetCellSize(_rootheight, _row), MaxCellSize});
    const float spacing = CellSize * CELL_INTERVAL_WEIGHT;
    const float columns = static_cast<float>(_column);
    const float rows = static_cast<float>(_row);
    if (engine::GridLayoutGroup* grid = _gridLayoutGroup.get()) {
        grid->setSpacing({spacing, spacing});
        grid->setCellSize({CellSize, CellSize});
        // The board's width holds exactly one row; a fixed count keeps rounding from wrapping it.
        grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->setConstraintCount(std::max(1, _column));
    }
    if (engine::RectTransform* rect = _rectTransform.get())
        rect->setSizeDelta(
            {columns * CellSize + (columns - 1) * spacing, rows * CellSize + (rows - 1) * spacing});

    _dictionary.clear();
    for (int i = 0; i < _row; ++i) {
        const std::u32string& line = level.charBoard[static_cast<std::size_t>(i)];
        for (int j = 0; j < _column; ++j) {
            // A line shorter than the widest one is filled up with zero characters, which count as
            // blanks.
            const char32_t c = static_cast<std::size_t>(j) < line.size()
                                   ? line[static_cast<std::size_t>(j)]
                                   : char32_t{0};
            // Masking out bit 0x20 leaves zero for both a zero character and a space, so both are
            // blanks; 'a' (0x61) leaves 0x41 and is a letter.
            const bool letter = (c & ~char32_t{0x20}) != 0;
            // Blanks get an object too, because the grid layout places children in order and a
            // missing one would shift all cells after it.
            engine::Object* copy = world().instantiate(letter ? Item : EmptyItem, &object());
            if (!copy) continue;
            copy->setLocalScale({1, 1, 1});
            if (!letter) continue;
            vx_GameGridItem* cell = copy->getComponent<vx_GameGridItem>();
            if (!cell) continue;
            _hiddenGameGridItemList.emplace_back(cell);
            cell->Init(c, CellSize);
            _board[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = cell;
        }
    }
    for (PuzzleItem& word : level.PuzzleItems) {
        std::vector<Cell> cells;
        for (int k = 0; k < word.CharCount(); ++k) {
            const engine::Vec2 p = word.GetCharPosition(k);
            // Words that cross share the same cell object in both lists. A position without a cell
            // is stored as an empty handle, which keeps list index k equal to letter k.
            cells.push_back(GetItemInBoard(p));
        }
        _dictionary.emplace_back(&word, std::move(cells));
    }
}

// Takes the grid's size from the level, with the longest line as the column count, and empties
// _board to that size.
void vx_GameBoard::setValues(const LevelItem& level) {
    _row = static_cast<int>(level.charBoard.size());
    _column = 0;
    for (const std::u32string& line : level.charBoard)
        _column = std::max(_column, static_cast<int>(line.size()));
    _board.assign(static_cast<std::size_t>(_row),
                  std::vector<Cell>(static_cast<std::size_t>(_column)));
    const engine::Vec2 area = Root ? Root->size() : engine::Vec2{0, 0};
    // The margin is 2.6 scene spacings in total: a spacing of 10 leaves 974 of a width of 1000.
    _rootwidth = area.x - 2.6f * _sceneSpacing;
    _rootheight = area.y - 2.6f * _sceneSpacing;
}

vx_GameGridItem* vx_GameBoard::GetItemInBoard(engine::Vec2 position) const {
    // Word positions carry the row in x and the column in y.
    const int row = static_cast<int>(position.x);
    const int column = static_cast<int>(position.y);
    if (row < 0 || row >= _row || column < 0 || column >= _column) {
        engine::log::error("vx_GameBoard: a word reaches outside the letter grid at (" +
                           std::to_string(row) + ", " + std::to_string(column) + ")");
        return nullptr;
    }
    // Null here means a blank place, which is not logged.
    return _board[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].get();
}

const std::vector<vx_GameBoard::Cell>* vx_GameBoard::cellList(const PuzzleItem* word) const {
    // Words are matched by address, not by text, so a copy of a PuzzleItem finds nothing.
    for (const auto& [item, cells] : _dictionary)
        if (item == word) return &cells;
    return nullptr;
}

// The result keeps the word's letter order and may contain nulls, which callers have to test for;
// an unknown word gives an empty list.
std::vector<vx_GameGridItem*> vx_GameBoard::cellsOf(const PuzzleItem* word) const {
    std::vector<vx_GameGridItem*> out;
    if (const auto* cells = cellList(word))
        for (const Cell& c : *cells) out.push_back(c.get());
    return out;
}

std::vector<vx_GameGridItem*> vx_GameBoard::allCells() const {
    std::vector<vx_GameGridItem*> out;
    for (const auto& row : _board)
        for (const Cell& c : row)
            if (vx_GameGridItem* cell = c.get()) out.push_back(cell);
    return out;
}

// --- taps and modes

void vx_GameBoard::OnGameGridItemClick(vx_GameGridItem* sender, const CharClickEventArgs& args) {
    std::lock_guard guard(metux);
    PuzzleItem* choice = nullptr;
    // Finds the word meant by a tap. On a crossing, the first two matching words have an even
    // chance, and the search ends at the second.
    for (const auto& [word, cells] : _dictionary) {
        const bool hasLetter = word->puzzle.find(args.wordChar) != std::string::npos;
        const bool hasCell = std::any_of(cells.begin(), cells.end(),
                                         [sender](const Cell& c) { return c.get() == sender; });
        if (!hasLetter || !hasCell) continue;
        if (!choice) {
            choice = word;
            continue;
        }
        if (world().random().range(0, 2) == 0) choice = word;
        break;
    }
    // Only the default mode passes the word on; the selecting mode below works on the tapped cell
    // alone.
    if (mGameBoardMode == GameBoardMode::MODE_DEFAULT) {
        if (PuzzleItemClickAction && choice) PuzzleItemClickAction(choice);
        return;
    }
    // Letters already visible cannot be selected.
    if (!sender || sender->IsFound() || sender->IsHinted()) return;
    // One cell is selected at a time. The old one is reset first, so tapping the same cell again
    // still ends with the selected mask.
    if (vx_GameGridItem* previous = selectingGridItem.get())
        previous->SetMaskType(GameGridItemMaskType::WAITING_SELECT_MASK);
    selectingGridItem = sender;
    sender->SetMaskType(GameGridItemMaskType::SELECTED_MASK);
}

void vx_GameBoard::SetMode(GameBoardMode mode) {
    vx_GameGridItem* selected = selectingGridItem.get();
    mGameBoardMode = mode;
    // This comes before the masks are dealt out, so the selecting mode can still give this cell
    // its new mask.
    if (selected) selected->SetMaskType(GameGridItemMaskType::NO_MASK);
    if (mode == GameBoardMode::MODE_ITEM_SELECTING) {
        for (const auto& [word, cells] : _dictionary)
            for (const Cell& c : cells)
                if (vx_GameGridItem* cell = c.get())
                    cell->SetMaskType(cell->IsHinted() || cell->IsFound()
                                          ? GameGridItemMaskType::COVER_MASK
                                          : GameGridItemMaskType::WAITING_SELECT_MASK);
        return;
    }
    selectingGridItem = nullptr;
    for (vx_GameGridItem* cell : allCells()) cell->SetMaskType(GameGridItemMaskType::NO_MASK);
}

// --- special letters

void vx_GameBoard::SetSpecialWord(PuzzleItem& word, const std::vector<bool>& taken, int count) {
    const std::vector<vx_GameGridItem*> cells = cellsOf(&word);
    // At least the first letter is handled, even for a count of zero. With a count of 3 and
    // `taken` {true, false}, letter 0 is noted as found, while letters 1 and 2 get the star.
    for (int i = 0; i < word.CharCount() && i < std::max(1, count); ++i) {
        if (static_cast<std::size_t>(i) < taken.size() && taken[static_cast<std::size_t>(i)]) {
            word.SetSpecialWordFound(i);
            continue;
        }
        if (static_cast<std::size_t>(i) >= cells.size() || !cells[static_cast<std::size_t>(i)])
            continue;
        cells[static_cast<std::size_t>(i)]->SetCharType(CharType::vx_Special);
        _specialGameGridItemList.emplace_back(cells[static_cast<std::size_t>(i)]);
    }
}

// Moves the fly bonus to a random hidden cell and returns that cell's object, or null when no
// letter is hidden.
engine::Object* vx_GameBoard::UpdateWordFlyBonus() {
    std::vector<vx_GameGridItem*> hidden;
    for (const Cell& c : _hiddenGameGridItemList)
        if (vx_GameGridItem* cell = c.get()) hidden.push_back(cell);
    if (hidden.empty()) return nullptr;
    std::vector<vx_GameGridItem*> candidates;
    for (vx_GameGridItem* cell : hidden) {
        const bool star =
            std::any_of(_specialGameGridItemList.begin(), _specialGameGridItemList.end(),
                        [cell](const Cell& s) { return s.get() == cell; });
        if (!star) candidates.push_back(cell);
    }
    // Star cells are passed over while any other hidden cell is left; after that they may be
    // chosen as well.
    if (candidates.empty()) candidates = hidden;
    vx_GameGridItem* previous = _lastWordFlyBonuItem.get();
    // The old cell gives up the bonus before the new one is marked, so the board holds one bonus
    // at a time.
    if (previous) previous->SetCharType(CharType::Default);
    const int n = static_cast<int>(candidates.size());
    int a = world().random().range(0, n);
    // If the draw hits the previous cell, the next candidate is taken, wrapping at the end: with
    // four candidates, 3 becomes 0. A single candidate is simply used again.
    if (candidates[static_cast<std::size_t>(a)] == previous && n > 1) a = (a + 1) % n;
    vx_GameGridItem* chosen = candidates[static_cast<std::size_t>(a)];
    _lastWordFlyBonuItem = chosen;
    chosen->SetCharType(CharType::FlyBonus);
    return &chosen->object();
}

// Passes an uncovered special letter on to the board's listener. A star is reported with its index
// in the special word, found by comparing cells; a fly bonus is reported without a word.
void vx_GameBoard::OnSpecialLetterShowed(vx_GameGridItem* sender, const CharTypeFoundArgs& args) {
    std::lock_guard guard(metux);
    if (!SpecialHandler) {
        engine::log::error("vx_GameBoard: a special letter was uncovered with no listener");
        return;
    }
    if (args.charType == CharType::vx_Special && specialPuzzleItem) {
        const std::vector<vx_GameGridItem*> cells = cellsOf(specialPuzzleItem);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] != sender) continue;
            SpecialHandler(
                this, SpecialWordEventArgs(specialPuzzleItem, &sender->object(),
                                           static_cast<int>(i), args.charType, args.HintFound));
            return;
        }
    } else if (args.charType == CharType::FlyBonus) {
        SpecialHandler(this,
                       SpecialWordEventArgs(&sender->object(), args.charType, args.HintFound));
    }
}

// --- states

void vx_GameBoard::SetItemState(vx_GameGridItem& cell, int state, bool restoreData) {
    // The cell leaves the hidden list before its state changes, so anything that runs during
    // SetState no longer finds it among the hidden ones.
    std::erase_if(_hiddenGameGridItemList, [&cell](const Cell& c) { return c.get() == &cell; });
    cell.SetState(state, restoreData);
}

// Brings back saved progress. The items must be the very ones given to Init, since cells are
// looked up by address; a finished word shows all its letters and ignores its hints.
void vx_GameBoard::RestorePlayData(std::vector<PuzzleItem>& puzzleItems) {
    for (PuzzleItem& word : puzzleItems) {
        const std::vector<vx_GameGridItem*> cells = cellsOf(&word);
        std::vector<bool>& hints = word.HintArray();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i]) continue;
            if (word.IsFinished)
                SetItemState(*cells[i], vx_GameGridItem::state_found, true);
            else if (i < hints.size() && hints[i])
                SetItemState(*cells[i], vx_GameGridItem::state_hinted, true);
        }
    }
    // Needed after the loop because a letter restored through one word may also belong to a
    // crossing word.
    UpdatePuzzleHintCount();
}

void vx_GameBoard::ShowHintLetter(vx_GameGridItem& cell) {
    SetItemState(cell, vx_GameGridItem::state_hinted, false);
    UpdatePuzzleHintCount();
}

// Carries what is visible on the board back into the words. If a cell is letter 2 of one word and
// letter 0 of another, uncovering it marks both.
void vx_GameBoard::UpdatePuzzleHintCount() {
    std::lock_guard guard(metux);
    for (const auto& [word, cells] : _dictionary)
        for (std::size_t i = 0; i < cells.size(); ++i) {
            vx_GameGridItem* cell = cells[i].get();
            if (!cell || !(cell->IsHinted() || cell->IsFound())) continue;
            word->SetLetterHinted(static_cast<int>(i));
            if (word == specialPuzzleItem) word->SetSpecialWordFound(static_cast<int>(i));
        }
}

// Uncovers a word letter by letter, 0.1 seconds apart, so five letters take half a second.
engine::Routine vx_GameBoard::ShowPuzzleFound(PuzzleItem* word) {
    const std::uint64_t build = _buildCount;
    std::vector<Cell> cells;
    // The list is copied because Init may clear _dictionary during one of the waits, which would
    // leave a reference dangling.
    if (const auto* list = cellList(word)) cells = *list;
    for (const Cell& c : cells) {
        if (build != _buildCount) co_return;
        if (vx_GameGridItem* cell = c.get())
            SetItemState(*cell, vx_GameGridItem::state_found, false);
        co_await engine::seconds(0.1f);
    }
    // After a rebuild the update is left out, as the word belongs to the earlier build.
    if (build == _buildCount) UpdatePuzzleHintCount();
}

void vx_GameBoard::DoForEachGrid(PuzzleItem* word,
                                 const std::function<void(vx_GameGridItem&)>& action) {
    for (vx_GameGridItem* cell : cellsOf(word))
        if (cell) action(*cell);
}

// Searches hidden cells only and compares exact code points, so upper and lower case differ.
std::vector<vx_GameGridItem*> vx_GameBoard::GetTargetLetterPositions(char32_t letter) const {
    std::vector<vx_GameGridItem*> out;
    for (const Cell& c : _hiddenGameGridItemList)
        if (vx_GameGridItem* cell = c.get(); cell && cell->GetChar() == letter) out.push_back(cell);
    return out;
}

// Gives one word for an ordinary cell, several for a crossing and none for a cell that is not on
// the board.
std::vector<PuzzleItem*> vx_GameBoard::GetPuzzleByGrid(const vx_GameGridItem* cell) const {
    std::vector<PuzzleItem*> out;
    for (const auto& [word, cells] : _dictionary)
        if (std::any_of(cells.begin(), cells.end(),
                        [cell](const Cell& c) { return c.get() == cell; }))
            out.push_back(word);
    return out;
}

bool vx_GameBoard::IsPuzzleCharAllVisible(PuzzleItem* word) const {
    const std::vector<vx_GameGridItem*> cells = cellsOf(word);
    // A missing cell counts as not visible, but a word with no cell list at all gives true,
    // because all_of holds for an empty range.
    return std::all_of(cells.begin(), cells.end(), [](const vx_GameGridItem* c) {
        return c && (c->IsHinted() || c->IsFound());
    });
}

int vx_GameBoard::GetPuzzleCharHintCount(PuzzleItem* word) const {
    int n = 0;
    for (const vx_GameGridItem* cell : cellsOf(word))
        if (cell && cell->IsHinted()) ++n;
    return n;
}

std::vector<engine::Vec2> vx_GameBoard::GetLettersPosition(PuzzleItem* word) const {
    std::vector<engine::Vec2> out;
    for (const vx_GameGridItem* cell : cellsOf(word)) {
        // Missing cells are left out, so the result can be shorter than the word and its indices
        // need not match the letters.
        if (!cell) continue;
        const engine::Vec3 p = cell->object().position();
        out.push_back({p.x, p.y});
    }
    return out;
}

float vx_GameBoard::getTextSize() const {
    const engine::GridLayoutGroup* grid = _gridLayoutGroup.get();
    // Text takes 80 percent of the cell: 80 for a cell of 100. Without a layout group the computed
    // CellSize is used.
    return 0.8f * (grid ? grid->cellSize().x : CellSize);
}

// --- animations

void vx_GameBoard::ShowItemAnimation(float delay, std::function<void()> done) {
    // Cells shrink to nothing at once, before the delay, so that they do not stand at full size
    // while waiting to grow.
    for (vx_GameGridItem* cell : allCells()) cell->object().setLocalScale({0, 0, 0});
    startRoutine(ItemScaleUpAnimation(delay, std::move(done)), "ItemScaleUpAnimation");
}

void vx_GameBoard::HideItemAnimation(float delay, std::function<void()> done) {
    startRoutine(ItemScaleDownAnimation(delay, std::move(done)), "ItemScaleDownAnimation");
}

engine::Routine vx_GameBoard::ItemScaleUpAnimation(float delay, std::function<void()> done) {
    // No coroutine itself: it hands back the wave's routine, set to half a second per cell.
    return ItemScaleWave(delay, 0.5f, &vx_GameGridItem::ShowScaleUpAnimation, std::move(done));
}

engine::Routine vx_GameBoard::ItemScaleDownAnimation(float delay, std::function<void()> done) {
    return ItemScaleWave(delay, 0.3f, &vx_GameGridItem::ShowScaleDownAnimation, std::move(done));
}

// The cells scale one diagonal after another, from the lower left, 0.05 s apart.
engine::Routine vx_GameBoard::ItemScaleWave(float delay, float duration,
                                            void (vx_GameGridItem::*scale)(float),
                                            std::function<void()> done) {
    if (delay > 0) co_await engine::seconds(delay);
    // Step d covers the cells whose row and column add up to d, starting at row 0, column 0. On a
    // board of 3 rows and 4 columns the last cell comes at d = 5, but the loop runs on to 7,
    // giving eight waits or 0.4 seconds.
    for (int d = 0; d <= _row + _column; ++d) {
        for (int i = _row - 1; i >= 0; --i) {
            const int j = d - i;
            if (j < 0 || j >= _column) continue;
            if (vx_GameGridItem* cell =
                    _board[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].get())
                (cell->*scale)(duration);
        }
        co_await engine::seconds(0.05f);
    }
    // Lets the last cells finish scaling before `done` is called.
    co_await engine::seconds(duration);
    if (done) done();
}

void vx_GameBoard::ShowPuzzleShakeAnimation(PuzzleItem* word) {
    for (vx_GameGridItem* cell : cellsOf(word)) {
        if (!cell) continue;
        engine::Object& o = cell->object();
        // Ends tweens still running on the cell, which would otherwise fight the shake over its
        // position.
        tweens().kill(&o);
        const engine::Vec3 p = o.localPosition();
        engine::Handle<engine::Object> held(&o);
        tweens()
            .sequence()
            .append(engine::tweenLocalMoveX(tweens(), o, p.x - 10, 0.1f))
            .append(engine::tweenLocalMoveX(tweens(), o, p.x + 10, 0.1f))
            .setLoops(2, engine::LoopType::Yoyo)
            .setTarget(&o)
            .onComplete([held, p] {
                // Sets the exact starting place after the yoyo; the handle covers a cell destroyed
                // in the meantime.
                if (engine::Object* back = held.get()) back->setLocalPosition(p);
            });
    }
}

// Starts an endless pulse between 85 percent and the cell's own scale. It does not end by itself,
// so the caller has to keep the returned sequence and kill it.
engine::SequenceRef vx_GameBoard::ShowPuzzleClickTutorial(engine::Object& cell) {
    const engine::Vec3 e = cell.localScale();
    return tweens()
        .sequence()
        .append(engine::tweenScale(tweens(), cell, 0.85f, 1.0f))
        .append(engine::tweenScale(tweens(), cell, e, 1.0f))
        .setLoops(-1, engine::LoopType::Yoyo)
        .setTarget(&cell);
}

void vx_GameBoard::ShowPuzzleClickTutorial() {
    for (vx_GameGridItem* cell : allCells())
        clickTutorialSequences.push_back(ShowPuzzleClickTutorial(cell->object()));
}

void vx_GameBoard::HidePuzzleClickTutorial() {
    // The pulses are killed before the scales are reset, since a running one would overwrite the
    // reset; a kill can stop a cell at any size between.
    for (const engine::SequenceRef& s : clickTutorialSequences) s.kill();
    clickTutorialSequences.clear();
    for (vx_GameGridItem* cell : allCells()) cell->object().setLocalScale({1, 1, 1});
}

// Reuses a stored flag or creates one. Stored handles may be dead, so they are popped until a live
// one turns up.
vx_UILetterFlag* vx_GameBoard::GetLetterFlag() {
    while (!_questionMaskStack.empty()) {
        engine::Handle<vx_UILetterFlag> top = _questionMaskStack.top();
        _questionMaskStack.pop();
        if (vx_UILetterFlag* flag = top.get()) return flag;
    }
    engine::Object* copy = world().instantiate(LastLetterTemplate, QuestionMarkSpawn.get());
    return copy ? copy->getComponent<vx_UILetterFlag>() : nullptr;
}

void vx_GameBoard::Store(vx_UILetterFlag* flag) {
    if (!flag) return;
    // Moving the flag off its cell keeps it from being destroyed with the cell at the next Init.
    flag->object().setParent(QuestionMarkSpawn.get(), false);
    _questionMaskStack.emplace(flag);
}

void vx_GameBoard::ShowLastUnfinishedPuzzle(PuzzleItem* word) {
    // Stopping first puts shaken cells back in place, so the positions read below are the resting
    // ones.
    StopLastUnfinishedPuzzle();
    for (vx_GameGridItem* cell : cellsOf(word)) {
        if (!cell) continue;
        engine::Object& o = cell->object();
        const engine::Vec3 p = o.localPosition();
        vx_UILetterFlag* flag = GetLetterFlag();
        if (!flag) continue;
        flag->Show(0);
        engine::Handle<vx_UILetterFlag> heldFlag(flag);
        engine::Handle<engine::Object> heldCell(&o);
        engine::Handle<vx_GameBoard> self(this);
        // As a child of the cell, the flag moves along with the shake.
        flag->object().setParent(&o, false);
        flag->Resize();
        engine::SequenceRef s = tweens().sequence();
        // The four-second turn to angle 0 sets the pace between shakes. The flag is then made
        // opaque, the cell moves 10 units left and right of its place, and the flag fades over 0.2
        // seconds.
        s.append(engine::tweenLocalRotate(tweens(), flag->object(), 0, 4.0f).onComplete([heldFlag] {
             if (vx_UILetterFlag* f = heldFlag.get()) f->SetImageAplha(1);
         }))
            .append(engine::tweenLocalMoveX(tweens(), o, p.x - 10, 0.2f).setDelay(0.2f))
            .append(engine::tweenLocalMoveX(tweens(), o, p.x + 10, 0.2f).onComplete([heldFlag] {
                if (vx_UILetterFlag* f = heldFlag.get()) f->DoFade(0.2f);
            }))
            .setLoops(-1, engine::LoopType::Yoyo)
            .onKill([heldCell, heldFlag, self, p] {
                if (engine::Object* c = heldCell.get()) c->setLocalPosition(p);
                if (vx_GameBoard* board = self.get()) board->Store(heldFlag.get());
            });
        _lastPuzzleAniamtionSequences.push_back(s);
    }
}

// Killing a sequence runs its cleanup, which frees the flags for the next call; sequences no
// longer active are passed over.
void vx_GameBoard::StopLastUnfinishedPuzzle() {
    for (const engine::SequenceRef& s : _lastPuzzleAniamtionSequences)
        if (s.isActive()) s.kill();
    _lastPuzzleAniamtionSequences.clear();
}
