#pragma once
// The one scrolling list of the Search pack screen: pack rows, or the puzzle rows of one pack,
// each a copy of its row template filled from a plain row record. Rows find their parts by child
// path under the row's root, which carries a button and a canvas group.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "frame/state/language_type.h"
#include "search/game_score.h"

// One pack row.
struct PrimaryDirectory {
    bool CanPlay = false;
    // Solved share of the pack's puzzles, 0 to 1.
    float CompletedRadio = 0;
    int Size = 0;
    std::string Name;
};

// One puzzle row.
struct SecondDirectory {
    std::string Name;
    // Best time in seconds; 0 or less: never solved.
    int Time = 0;
    bool CanPlay = false;
};

class ScrollViewAdapter : public engine::Component {
    ENGINE_COMPONENT("ScrollViewAdapter", "ScrollViewAdapter")

public:
    using PrimaryClick = std::function<void(const PrimaryDirectory&, int)>;
    using SecondClick = std::function<void(const SecondDirectory&, int)>;

    // The parts of a row, found under its root.
    struct ItemView {
        engine::Handle<engine::Object> root;
        engine::Handle<engine::Button> button;
        engine::Handle<engine::CanvasGroup> group;
        explicit ItemView(engine::Object& row);
    };
    struct PuzzlePackView : ItemView {
        engine::Handle<engine::Image> icon, bg, lock;
        engine::Handle<engine::Text> progress, packName, counts;
        explicit PuzzlePackView(engine::Object& row);
    };
    struct PuzzleView : ItemView {
        engine::Handle<engine::Text> number;
        engine::Handle<engine::Image> bg;
        explicit PuzzleView(engine::Object& row);
    };
    struct PuzzleUnLockView : PuzzleView {
        engine::Handle<engine::Text> score, puzzleName;
        engine::Handle<engine::Object> lock, playing, starsPanel;
        std::array<engine::Handle<engine::Image>, 3> stars;
        explicit PuzzleUnLockView(engine::Object& row);
    };

    PrimaryClick onPrimaryItemClickDelegate;
    SecondClick onSecondDirectoryDelegate;

    // --- scene data
    engine::Handle<engine::ScrollView> scrollRect;
    engine::Handle<engine::RectTransform> content;
    // Template paths of the pack row and the puzzle row.
    std::string primaryItemTemplate, secondItemTemplate;

    GameScore gameScore;
    int selectedIndex = 0;
    std::array<engine::SpritePtr, 11> icons;
    std::array<engine::SpritePtr, 10> bjsprite;
    std::vector<PuzzlePackView> puzzlePackViews;

    // Icon number per row index, by puzzle language; Korean has no row.
    static const std::map<PuzzleLanguage, std::array<int, 11>>& IconSort();
    // The row of that language, English's when it has none.
    static const std::array<int, 11>& iconOrder(PuzzleLanguage language);

    void onReceivePuzzlePacks(const std::vector<PrimaryDirectory>& list);
    void onReceivePuzzles(const std::vector<SecondDirectory>& list);
    void initPrimaryItemView(engine::Object& row, const PrimaryDirectory& pack, int itemIndex);
    void initSecondItemUnlockView(engine::Object& row, const SecondDirectory& puzzle,
                                  int itemIndex);
    void initSecondItemLockView(engine::Object& row, const SecondDirectory& puzzle, int itemIndex);
    // "m:ss", minutes unpadded.
    static std::string getTimeString(int seconds);
    void setOnPrimaryItemClick(PrimaryClick click) {
        onPrimaryItemClickDelegate = std::move(click);
    }
    void setOnSecondDirectoryItemClick(SecondClick click) {
        onSecondDirectoryDelegate = std::move(click);
    }

    // The pack row's progress label, coloured green only when the pack is whole.
    static std::string progressText(float completedRadio);

protected:
    void awake() override;

private:
    // Scrolling off and the rows gone, before a list is built.
    void clearList();
    engine::Object* newRow(const std::string& templatePath);
    void placeContent(float y);
    // The row set-up the puzzle rows share: number and background.
    PuzzleUnLockView initPuzzleRow(engine::Object& row, const SecondDirectory& puzzle,
                                   int itemIndex, engine::SpritePtr background);
};
