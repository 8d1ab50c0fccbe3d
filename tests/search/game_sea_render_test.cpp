// The Search game screen drawn offscreen in both themes on grids of every size: everything the
// player reads lies whole on the screen, nothing overlaps, every letter fits its cell at a size
// that reads, and a held drag and the dialogs are drawn too. The pictures go to the temporary
// folder for a look.

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/render/screen_image.h"
#include "engine/ui/rect.h"
#include "frame/scenes/startup_art.h"
#include "screen_rects.h"
#include "screen_shots.h"
#include "search/model/user_setting_model.h"
#include "search/scenes/game_sea_look.h"
#include "search_game_screen.h"
#include "theme_name.h"

namespace {

using engine::Rect;
using enginetest::inside;
using enginetest::overlap;
using enginetest::themeName;
using searchtest::SearchGameScreen;

// The level picks the puzzle and with it the grid size; theme and level also go into the names of
// the saved pictures.
struct Shot {
    Theme theme;
    int level;
    PuzzleLanguage language;
};

class GameSeaRender : public ::testing::TestWithParam<Shot> {
protected:
    // Runs once before the first fixture object exists, so the dummy drivers are in place when the
    // screen member is constructed.
    static void SetUpTestSuite() { enginetest::useDummyDrivers(); }
    void SetUp() override {
        renderer = enginetest::phoneRenderer(s.h.engine(), s.h.ui());
        ASSERT_TRUE(renderer->ok());
        // Both the saved setting and the puzzle reader have to change language before the level is
        // opened, because opening it reads the puzzle.
        if (GetParam().language != PuzzleLanguage::English) {
            UserSettingModel::Instance()->CurrentPuzzleLanguage(GetParam().language);
            ReadPuzzle_Sea::Instance()->Init(GetParam().language);
        }
        ASSERT_TRUE(s.open(GetParam().level));
        s.h.step(0.5);
    }

    Rect onScreen(const engine::Object& o) const { return enginetest::onScreen(s.h.ui(), o); }
    Rect at(const std::string& path) { return enginetest::rectAt(s.h.world(), s.h.ui(), path); }
    // The language is not part of the file name. In each suite a theme and level pair occurs once,
    // so no picture overwrites another; a new shot that repeats a pair in a second language would.
    void save(const std::string& name) {
        EXPECT_TRUE(enginetest::saveShot(renderer->capture(), "wordgames-search",
                                         name + "_" + themeName(GetParam().theme) + "_" +
                                             std::to_string(GetParam().level) + ".png"));
    }

    // Declared before the renderer, which is made from this screen's engine and interface. Members
    // are destroyed in reverse order, so the renderer goes first.
    SearchGameScreen s{GetParam().theme};
    std::unique_ptr<engine::Renderer> renderer;
};

using GameSeaBoardRender = GameSeaRender;
using GameSeaDialogRender = GameSeaRender;

TEST_P(GameSeaBoardRender, EverythingFitsTheScreenAndEveryLetterItsCell) {
    enginetest::NamedRects fixed;
    for (const char* path :
         {"gameView/gameHeader/Pause", "gameView/gameHeader/Hint", "gameView/gameTool/gameToolInfo",
          "gameView/gameTool/wordFoundInfo", "gameView/gameTool/bestTimeInfo",
          "gameView/gameContainer/BoardFrame", "gameView/gameBottom/targetWords"})
        fixed.emplace_back(path, at(path));
    enginetest::expectApart(fixed);

    const Rect frame = at("gameView/gameContainer/BoardFrame");
    // Read after SetUp has opened the level, which sets the static grid size.
    const int num = GameGenerator::NUM;
    for (int x = 0; x < num; ++x)
        for (int y = 0; y < num; ++y) {
            CharView& cell = s.cell(x, y);
            const Rect box = onScreen(cell.object());
            ASSERT_TRUE(inside(box, frame)) << x << "," << y;
            engine::Text& letter = *cell.text;
            // Whole in its cell, and at least 20 pixels high on a 960-pixel screen.
            EXPECT_LE(letter.preferredWidth(), engine::RectTransform::of(cell.object()).size().x)
                << letter.text();
            // The letter's height is taken as 0.6 of its cell. A cell of 40 pixels gives 24 and
            // passes, while one of 33 gives 19.8 and fails.
            EXPECT_GE(box.height * 0.6f, 20) << x << "," << y;
            // A letter without a glyph has no width and would pass the upper limit above, so this
            // lower limit is needed too.
            EXPECT_GT(letter.preferredWidth(), 0) << "no glyph for " << letter.text();
        }
    // The words to find and the shop button stay in their 3 x 3 cells.
    const Rect list = at("gameView/gameBottom/targetWords");
    for (const auto& label : s.game()->answerWordsTextList) {
        EXPECT_TRUE(inside(onScreen(label->object()), list)) << label->text();
        // Scales the width from the label's full font size to the size it was laid out at. A word
        // 120 wide at size 30 but laid out at 20 takes 120 * 20 / 30 = 80. The extra 1 allows for
        // rounding.
        EXPECT_LE(label->preferredWidth() * static_cast<float>(label->layoutFontSize()) /
                      static_cast<float>(label->fontSize()),
                  engine::RectTransform::of(label->object()).size().x + 1)
            << label->text();
    }
    EXPECT_TRUE(inside(at("gameView/gameBottom/targetWords/Shop"), list));

    // The theme shows in the sky at the top of the screen.
    const engine::Color sky = renderer->capture().at(270, 2);
    const engine::Color expected = frame::scenes::startupStyle(GetParam().theme).skyTop;
    EXPECT_NEAR(sky.b, expected.b, 0.1f);
    save("board");
}

TEST_P(GameSeaDialogRender, AHeldDragAFoundWordAndTheDialogsAreDrawn) {
    const std::string word = s.game()->AnswerWords().front();
    // The position holds the start cell in its first two numbers and the end cell in the last two.
    // The word comes from the answer list, so it has a position.
    const auto cells = *s.generator().GetAnswerPosition(word);
    s.h.input().pointerMove(s.screenOf(cells[0], cells[1]));
    s.h.input().pointerDown(s.screenOf(cells[0], cells[1]));
    // The frame lets the press be handled at the first cell before the pointer moves on to the
    // last.
    s.h.frame();
    s.h.input().pointerMove(s.screenOf(cells[2], cells[3]));
    s.h.step(0.2);
    EXPECT_EQ(s.text("gameView/movingCharsBox/movingChars"), word);
    // The selection's box sits between the info row and the board.
    const Rect box = at("gameView/movingCharsBox");
    EXPECT_FALSE(overlap(box, at("gameView/gameContainer/BoardFrame")));
    EXPECT_FALSE(overlap(box, at("gameView/gameTool/wordFoundInfo")));
    // Saved before the pointer is released, while the selection and its box are still shown.
    save("drag");
    s.h.input().pointerUp(s.screenOf(cells[2], cells[3]));
    s.h.step(0.3);
    save("found");
    s.h.step(1);

    for (const char* dialog : {"Search/Pause_Sea", "Search/HintPanel_Sea", "Search/Setting_Sea",
                               "Search/Shop_Sea", "Search/Finish_Sea"}) {
        // Set just before the finish dialog opens, since the dialog shows this time: 125 seconds
        // is 2 * 60 + 5, so 02:05.
        if (std::string(dialog) == "Search/Finish_Sea") SerchData::GameTime = 125;
        ASSERT_TRUE(DialogManager::Show(dialog)) << dialog;
        s.h.step(0.4);
        const Rect body = onScreen(*DialogManager::CurrentDialog()->object().find("Body"));
        EXPECT_TRUE(inside(body, Rect::fromMinMax({0, 0}, {540, 960}))) << dialog;
        // Drops the folder from the dialog's name, so Search/Shop_Sea is saved under Shop_Sea.
        save(std::string(dialog).substr(std::string(dialog).find('/') + 1));
        if (std::string(dialog) == "Search/Finish_Sea") {
            EXPECT_EQ(s.text(searchtest::SearchGameScreen::pathOf(
                          *DialogManager::CurrentDialog()->object().find("Body/Time"))),
                      "02:05");
        }
        // Each pass ends on the pause dialog, so every dialog after the first is opened from that
        // same state.
        DialogManager::Show("Search/Pause_Sea");
        s.h.step(0.4);
    }
}

// The test framework needs names that are unique within a suite and made of letters and digits.
// The suffix keeps a shot in another language apart from an English one with the same theme and
// level.
std::string shotName(const ::testing::TestParamInfo<Shot>& p) {
    return themeName(p.param.theme) + std::to_string(p.param.level) +
           (p.param.language == PuzzleLanguage::English ? "" : "German");
}

// One puzzle of each grid size (6, 8, 9 and 11 cells a side), both themes among them, and the
// largest grid in German, whose capitals carry umlauts.
INSTANTIATE_TEST_SUITE_P(EveryGridSize, GameSeaBoardRender,
                         ::testing::Values(Shot{Theme::Ocean, 0, PuzzleLanguage::English},
                                           Shot{Theme::Space, 10, PuzzleLanguage::English},
                                           Shot{Theme::Ocean, 20, PuzzleLanguage::English},
                                           Shot{Theme::Space, 30, PuzzleLanguage::English},
                                           Shot{Theme::Space, 0, PuzzleLanguage::English},
                                           Shot{Theme::Ocean, 30, PuzzleLanguage::German}),
                         shotName);
// The dialog suite is an alias of the same fixture with its own shorter list: the largest grid in
// one theme and the smallest in the other.
INSTANTIATE_TEST_SUITE_P(BothThemes, GameSeaDialogRender,
                         ::testing::Values(Shot{Theme::Ocean, 30, PuzzleLanguage::English},
                                           Shot{Theme::Space, 0, PuzzleLanguage::English}),
                         shotName);

}  // namespace
