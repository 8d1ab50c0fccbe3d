// The Cross level screen drawn offscreen in both themes on its largest board: what the player
// reads and touches lies whole on the screen, clear of the banner and of each other; a held trace
// and the level-complete dialog are drawn too. The pictures go to the temporary folder for a look.

#include <cstdlib>

#include <gtest/gtest.h>

#include "cross/screens/vx_purchase_dialog.h"
#include "cross/screens/vx_word_meaning_dialogs.h"
#include "cross_screen.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_image.h"
#include "engine/ui/rect.h"
#include "screen_rects.h"
#include "screen_shots.h"
#include "theme_name.h"

namespace {

using crosstest::CrossScreen;
using engine::Rect;
using enginetest::inside;
using enginetest::overlap;
using enginetest::themeName;

// The first level with the largest grid of the current language.
int largestLevel() {
    // A grid replaces the best so far only when it is strictly larger, so the earliest of equals
    // stays: areas 48, 64, 64 give the second level. An empty list gives level 1. The list belongs
    // to the language in force, so a CrossScreen must exist before this is called.
    int best = 1, cells = 0;
    for (const LevelItem& level : ReadPuzzle_Cro::Instance()->levelData().LevelItems)
        if (level.rowLength * level.columnLength > cells) {
            cells = level.rowLength * level.columnLength;
            best = level.order;
        }
    return best;
}

class CrossRender : public ::testing::TestWithParam<Theme> {
protected:
    // GoogleTest runs this once before it constructs the first fixture, so the drivers are chosen
    // before any screen or renderer exists.
    static void SetUpTestSuite() { enginetest::useDummyDrivers(); }
    void SetUp() override {
        // Built here and not in a constructor because a fatal assertion needs a void function;
        // when it fails in SetUp, the test body does not run.
        renderer = enginetest::phoneRenderer(screen.h.engine(), *screen.ui);
        ASSERT_TRUE(renderer->ok());
    }
    Rect onScreen(const engine::Object& o) const { return enginetest::onScreen(*screen.ui, o); }
    Rect at(const std::string& path) {
        return enginetest::rectAt(screen.h.world(), *screen.ui, path);
    }
    // The theme is part of the file name, so the second parameter's run does not overwrite the
    // first one's pictures.
    void save(const std::string& name) {
        EXPECT_TRUE(enginetest::saveShot(renderer->capture(), "wordgames-cross",
                                         name + "_" + themeName(GetParam()) + ".png"));
    }

    // Declared before the renderer, which is built on this screen's engine and ui: members are
    // destroyed in reverse order, so the renderer goes first.
    CrossScreen screen{GetParam()};
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_P(CrossRender, TheLargestBoardAndTheWheelFitTheScreenClearOfEachOther) {
    // The two-letter trace released further down may count as a wrong word, and the first of those
    // would open the hint tutorial over the screen.
    screen.data().SetHintTutorialShowed();
    const int number = largestLevel();
    screen.data().SetLatestLevel(number);
    screen.open(number);
    screen.h.step(0.5);
    const Rect display = enginetest::kDisplay;
    const Rect banner = enginetest::kBanner;
    // Every side button too, also those a level shows only at times.
    engine::Object* canvas = screen.h.find("UICanvas");
    for (const char* path : crosstest::kSideButtons)
        if (engine::Object* button = canvas->find(path)) button->setActive(true);
    screen.h.frame();
    // Each rectangle already includes the button's price tag or badge, so a tag that sticks out
    // over a neighbour counts as an overlap too.
    enginetest::NamedRects fixed = crosstest::sideButtonRects(screen);
    for (const char* path :
         {"UICanvas/Header/Pause", "UICanvas/Header/Title", "UICanvas/Header/Coins",
          "UICanvas/Header/Trees", "UICanvas/BoardArea", "UICanvas/KeyPanel"})
        fixed.emplace_back(path, at(path));
    enginetest::expectApart(fixed);
    const Rect area = at("UICanvas/BoardArea");
    for (vx_GameGridItem* cell : screen.board().allCells())
        EXPECT_TRUE(inside(onScreen(cell->object()), area));
    for (vx_LetterBtn* button : screen.buttons()) {
        const Rect r = onScreen(button->object());
        EXPECT_TRUE(inside(r, display));
        EXPECT_FALSE(overlap(r, banner));
    }
    save("board");

    // A held trace over two letters, with the word above the wheel.
    std::vector<vx_LetterBtn*> b = screen.buttons();
    screen.h.input().pointerMove(screen.pointOf(b[0]->object()));
    screen.h.input().pointerDown(screen.pointOf(b[0]->object()));
    // The press gets a frame of its own on the first letter before the finger moves to the second.
    screen.h.frame();
    screen.h.input().pointerMove(screen.pointOf(b[1]->object()));
    screen.h.step(0.3);
    // Measured while the finger is still down, since letting go ends the trace and the word is
    // cleared from the display.
    const Rect word = onScreen(screen.display().rect->object());
    EXPECT_FALSE(overlap(word, area));
    EXPECT_FALSE(overlap(word, at("UICanvas/KeyPanel")));
    save("trace");
    screen.h.input().pointerUp(screen.pointOf(b[1]->object()));
    screen.h.step(0.6);

    // The win: the level-complete dialog over the dimmed screen.
    for (PuzzleItem& w : screen.level().PuzzleItems)
        if (!w.IsFinished) {
            // The word is placed in the display by hand for the test control to solve, with no
            // swipe and no time passing between words.
            screen.display().str = w.puzzle;
            screen.control()->OnTestBtnClick();
        }
    // Covers the last letters' flight and the dialog's entrance. The playthrough test allows 0.5 s
    // plus 0.1 s a letter, then 2.5 s: 3.7 s for seven letters.
    screen.h.step(4);
    ASSERT_TRUE(screen.control()->levelCompletedDialog->waitingForNext);
    EXPECT_TRUE(inside(at("UICanvas/DialogCanvas/LevelCompleted/Content"), display));
    save("complete");
}

// The win of the last level of a pack, from the last word to "Chapter Clear", and the meaning
// of a found word from the dialog's dictionary.
TEST_P(CrossRender, TheWinOfAPackIsDrawnFromTheLastWordToTheDictionary) {
    const ReadPuzzle_Cro& reader = *ReadPuzzle_Cro::Instance();
    int border = 0;
    // Stops at the first level whose successor is in a later pack. The bound keeps level + 1
    // within the last level, and a border still 0 means that none was found.
    for (int level = 30; level < ReadPuzzle_Cro::maxLevel() && border == 0; ++level)
        if (reader.GetPackByLevel(level) < reader.GetPackByLevel(level + 1)) border = level;
    ASSERT_GT(border, 0);
    screen.data().SetHintTutorialShowed();
    // This tutorial can appear as words are found and must be tapped away before the wheel is
    // used, which would block the swipe of the last word.
    screen.data().SetSuperHintTutorialShowed();
    screen.data().SetLatestLevel(border);
    screen.open(border);
    const Rect display = Rect::fromMinMax({0, 0}, {540, 960});
    std::vector<PuzzleItem*> left;
    for (PuzzleItem& w : screen.level().PuzzleItems) left.push_back(&w);
    // Leaves out the last word: of five, indexes 0 to 3 are solved here and index 4 is swiped.
    for (std::size_t i = 0; i + 1 < left.size(); ++i) {
        screen.display().str = left[i]->puzzle;
        screen.control()->OnTestBtnClick();
    }
    screen.h.step(3);
    // The last word: its letters fly to the cells, which turn found one by one.
    screen.swipe(left.back()->puzzle);
    // Short enough to catch letters in the air: a five-letter word is given 1.0 s to land in the
    // playthrough test.
    screen.h.step(0.5);
    save("win_letters");
    screen.h.step(1.2);
    save("win_praise");
    screen.h.step(3);
    vx_LevelCompletedDialog& dialog = *screen.control()->levelCompletedDialog;
    ASSERT_TRUE(dialog.waitingForNext);
    EXPECT_EQ(dialog.heading->text(), "Chapter Clear");
    const Rect content = at("UICanvas/DialogCanvas/LevelCompleted/Content");
    EXPECT_TRUE(inside(content, display));
    for (const char* part : {"Title", "Details", "Next", "Dictionary"})
        EXPECT_TRUE(inside(at(std::string("UICanvas/DialogCanvas/LevelCompleted/Content/") + part),
                           content))
            << part;
    const std::string parts = "UICanvas/DialogCanvas/LevelCompleted/Content/";
    // Lying inside the content does not stop two parts from covering each other, so the dictionary
    // button is compared with its neighbours.
    EXPECT_FALSE(overlap(at(parts + "Next"), at(parts + "Dictionary")));
    EXPECT_FALSE(overlap(at(parts + "Details"), at(parts + "Dictionary")));
    save("win_chapter");

    dialog.OnDictionaryBtnClick();
    screen.h.step(0.6);
    auto* dictionary = screen.h.world().findObjectOfType<vx_WordDictionaryDialog>();
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->wordCount(), left.size());
    EXPECT_TRUE(inside(at("UICanvas/vx_WordDictionaryDialog/Content"), display));
    save("win_dictionary");
    // The meaning does not open at once: a purchase offer comes first, and accepting it brings up
    // the definition.
    dictionary->OnWordClick(0);
    screen.h.step(0.6);
    auto* purchase = screen.h.world().findObjectOfType<vx_PurchaseDialog>();
    ASSERT_NE(purchase, nullptr);
    save("win_meaning_offer");
    purchase->OnOkClick();
    screen.h.step(0.6);
    ASSERT_NE(vx_WordDefinationDialog::showing(), nullptr);
    EXPECT_TRUE(inside(at("UICanvas/WordDefination/Content"), display));
    save("win_meaning");
}

TEST(CrossRenderThemes, TheTwoThemesLookApart) {
    enginetest::useDummyDrivers();
    // Indexed by the theme's enum value, so the two themes must be 0 and 1.
    engine::Color top[2];
    for (Theme theme : {Theme::Space, Theme::Ocean}) {
        // A new screen for each theme, because the theme is applied when the screen is
        // constructed.
        CrossScreen screen(theme);
        engine::Renderer renderer(screen.h.engine(), *screen.ui, 540, 960);
        ASSERT_TRUE(renderer.ok());
        screen.open(3);
        renderer.drawFrame();
        top[static_cast<int>(theme)] = renderer.capture().at(270, 400);
    }
    // Blue and green differences are added and red is ignored: 0.15 in blue and 0.10 in green make
    // 0.25, which passes.
    EXPECT_GT(std::abs(top[0].b - top[1].b) + std::abs(top[0].g - top[1].g), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(BothThemes, CrossRender, ::testing::Values(Theme::Space, Theme::Ocean),
                         [](const ::testing::TestParamInfo<Theme>& p) {
                             // Becomes the suffix of the test's name, so it must be unique for
                             // each theme and hold only letters, digits or underscores.
                             return themeName(p.param);
                         });

}  // namespace
