// The Search game screen played as a finger plays it, from the selection's Search card through the
// home and a pack: every word found by drags with the clock running, the stars its time earns, the
// next puzzle, hints, the pause and the back key, the puzzle language switched in the home's
// settings, the win dialog's ways out, and the progress surviving a new start of the app.

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/line.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/game_resources.h"
#include "search/game_score.h"
#include "search/hint_panel.h"
#include "search/line_board.h"
#include "search/model/user_setting_model.h"
#include "search/ui_color.h"
#include "search/ui_directory.h"
#include "search/ui_pause.h"
#include "search/ui_setting_dialog.h"
#include "search/ui_win.h"
#include "search_game_screen.h"
#include "services/ad.h"

namespace {

using searchtest::SearchGameScreen;

// The lasting lines of the found words, in the order drawn.
std::vector<engine::LineWidget*> answerLines(SearchGameScreen& s) {
    std::vector<engine::LineWidget*> out;
    engine::Object* layer = s.h.world().findWithTag("lineBoard");
    for (engine::Object* o : layer->children())
        if (o->name() == "AnswerLine") out.push_back(o->getComponent<engine::LineWidget>());
    return out;
}

std::vector<std::string> hintItems(SearchGameScreen& s) {
    std::vector<std::string> out;
    HintPanel* panel = s.current<HintPanel>();
    if (!panel) return out;
    for (engine::Object* item : panel->Content->children())
        out.push_back(item->find("hint_text/Text")->getComponent<engine::Text>()->text());
    return out;
}

// The pack screen shows a pack's puzzles rather than the packs.
bool showsPuzzleList(SearchGameScreen& s) {
    const UIDirectory* directory = s.h.world().findObjectOfType<UIDirectory>();
    return directory && directory->hasBack;
}

// Taps the word button of the hint dialog's item `index`.
bool tapHintItem(SearchGameScreen& s, std::size_t index) {
    HintPanel* panel = s.current<HintPanel>();
    if (!panel || panel->Content->children().size() <= index) return false;
    // The items share one name, so the tap goes by place.
    s.h.tapAt(s.h.ui().screenPointOf(*panel->Content->children()[index]->find("hint_text")));
    return true;
}

// Taps the win dialog's Next once it has scaled in, and waits until the game scene was built
// again for the next puzzle.
bool nextPuzzle(SearchGameScreen& s) {
    s.h.step(0.4);
    int loads = 0;
    engine::Connection changed =
        s.h.world().onSceneChanged([&loads](const std::string&, const std::string&) { ++loads; });
    if (!s.tapInDialog("Body/Next")) return false;
    for (int i = 0; i < 30 && loads == 0; ++i) s.h.frame();
    s.h.frame();
    changed.disconnect();
    return loads == 1 && s.game() && !s.game()->AnswerWords().empty();
}

TEST(SearchGameScreen, EveryWordFoundByDragsWinsWithStarsByTimeAndTheNextPuzzleFollows) {
    SearchGameScreen s;
    // From the selection's Search card through the home and the first pack to its first puzzle.
    ASSERT_TRUE(s.h.tap("Canvas/Games/Search"));
    ASSERT_TRUE(s.h.runUntilScene("Home_Sea"));
    // The first visit of the day signs in first.
    DialogManager::CloseCurrent();
    s.h.step(2.5);
    ASSERT_TRUE(s.h.tap("Canvas/Footer/Play"));
    ASSERT_TRUE(s.h.runUntilScene("Level_Sea"));
    s.h.frame();
    ASSERT_TRUE(s.h.tap("Canvas/listview/Content/PackItem"));
    s.h.frame();
    ASSERT_TRUE(s.h.tap("Canvas/listview/Content/PuzzleItem"));
    ASSERT_TRUE(s.waitForGame());
    EXPECT_EQ(SerchData::GroupIndex, 0);
    EXPECT_EQ(SerchData::ChildIndex, 0);
    UIGame& game = *s.game();
    const std::vector<std::string> answers = game.AnswerWords();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(GameGenerator::NUM, 6);
    EXPECT_EQ(s.clock(), "00:01");
    EXPECT_EQ(s.text("gameView/gameTool/wordFoundInfo/wordFound"), "0/3");
    EXPECT_EQ(s.text("gameView/gameTool/bestTimeInfo/time"), "\xE2\x80\x94");
    ASSERT_EQ(game.answerWordsTextList.size(), 3u);
    for (std::size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(game.answerWordsTextList[i]->text(), answers[i]);
    // The shop button follows the words in the list.
    EXPECT_EQ(s.h.find("gameView/gameBottom/targetWords/Shop")->parent()->name(), "targetWords");

    s.h.step(60);
    EXPECT_EQ(s.clock(), "01:01");

    for (std::size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(answers[i]);
        s.dragWord(answers[i]);
        EXPECT_EQ(s.text("gameView/gameTool/wordFoundInfo/wordFound"),
                  std::to_string(i + 1) + "/3");
        EXPECT_EQ(s.text("gameView/movingCharsBox/movingChars"), answers[i]);
        const engine::Color found = game.answerWordsTextList[i]->color();
        EXPECT_FLOAT_EQ(found.r, game.foundTextColor.r);
        // Each found word takes the next colour of the table.
        const auto lines = answerLines(s);
        ASSERT_EQ(lines.size(), i + 1);
        EXPECT_FLOAT_EQ(lines.back()->color().g, UIColor::answerColors[i].g);
    }
    const int won = SerchData::GameTime;
    EXPECT_GE(won, 61);
    EXPECT_LE(won, 63);

    // One frame later the win dialog shows the time and the stars of 60 to 89 seconds.
    s.h.step(0.1);
    UIWin* win = s.current<UIWin>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->time->text(), UIGame::formatTime(won));
    EXPECT_EQ(GameScore::scoreSteps(won), (std::array<int, 3>{3, 3, 2}));
    EXPECT_EQ(win->xing[0]->sprite(), GameResources::Load("star_3_1"));
    EXPECT_EQ(win->xing[2]->sprite(), GameResources::Load("star_2_1"));
    EXPECT_EQ(ReadPuzzle_Sea::Instance()->GetBestTime(0, 0), won);

    ASSERT_TRUE(nextPuzzle(s));
    EXPECT_EQ(SerchData::ChildIndex, 1);
    EXPECT_EQ(s.game()->AnswerWords().size(), 4u);
    EXPECT_EQ(s.clock(), "00:01");
    EXPECT_FALSE(ShareClass::Pause);

    // The progress file and the best time outlast the process.
    s.restartApp();
    EXPECT_TRUE(std::filesystem::exists(s.h.dataDir() / "playerData_puzzle_en.pack"));
    EXPECT_EQ(ReadPuzzle_Sea::Instance()->GetBestTime(0, 0), won);
    ASSERT_TRUE(s.open(0));
    EXPECT_EQ(s.text("gameView/gameTool/bestTimeInfo/time"), UIGame::formatTime(won));
    EXPECT_EQ(s.h.errorLines(), "");
}

TEST(SearchGameScreen, HintsRevealTheChosenWordAndThePauseHoldsTheClock) {
    SearchGameScreen s;
    ASSERT_TRUE(s.open(1));
    UIGame& game = *s.game();
    const std::vector<std::string> answers = game.AnswerWords();
    ASSERT_EQ(answers.size(), 4u);
    const int before = s.balance();
    ASSERT_GT(before, 0);

    ASSERT_TRUE(s.h.tap("gameView/gameHeader/Hint"));
    s.h.step(0.4);
    EXPECT_EQ(hintItems(s), answers);
    // The last item has no divider under it.
    EXPECT_FALSE(s.current<HintPanel>()
                     ->Content->children()
                     .back()
                     ->find("hint_item_divider")
                     ->activeSelf());
    ASSERT_TRUE(tapHintItem(s, 1));
    s.h.step(0.5);
    EXPECT_EQ(s.balance(), before - 1);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    EXPECT_EQ(game.AnswerWords(), (std::vector<std::string>{answers[0], answers[2], answers[3]}));
    EXPECT_EQ(s.text("gameView/gameTool/wordFoundInfo/wordFound"), "1/4");
    ASSERT_TRUE(s.h.tap("gameView/gameHeader/Hint"));
    s.h.step(0.4);
    EXPECT_EQ(hintItems(s).size(), 3u);
    ASSERT_TRUE(s.tapInDialog("Body/Close"));
    s.h.step(0.4);

    // With no hint left the button asks for a video; its reward opens the panel.
    jinbi::single->Setcoin(-before);
    ASSERT_EQ(s.balance(), 0);
    ASSERT_TRUE(s.h.tap("gameView/gameHeader/Hint"));
    EXPECT_EQ(AD::rewardType, RewardType::Hint_Sea);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    // The scripted advert library plays the video to its end and pays.
    for (int i = 0; i < 60 && !s.current<HintPanel>(); ++i) s.h.step(0.25);
    ASSERT_NE(s.current<HintPanel>(), nullptr);
    s.h.step(0.4);
    ASSERT_TRUE(tapHintItem(s, 0));
    s.h.step(0.4);
    EXPECT_EQ(game.AnswerWords().size(), 2u);
    EXPECT_EQ(s.balance(), 0);

    // The pause button stops the clock; continuing starts it with one tick at once.
    const std::string held = s.clock();
    ASSERT_TRUE(s.h.tap("gameView/gameHeader/Pause"));
    s.h.step(5);
    ASSERT_NE(s.current<UIPause>(), nullptr);
    EXPECT_EQ(s.clock(), held);
    const int paused = game.gameTime;
    ASSERT_TRUE(s.tapInDialog("Body/Continue"));
    s.h.step(0.4);
    EXPECT_EQ(game.gameTime, paused + 1);

    // The back key opens the pause dialog and closes it again; under an advert cover it does
    // nothing.
    s.h.input().backKey();
    s.h.step(0.4);
    EXPECT_NE(s.current<UIPause>(), nullptr);
    s.h.input().backKey();
    s.h.step(0.4);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    AD::isADcovering = true;
    s.h.input().backKey();
    s.h.step(0.4);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    AD::isADcovering = false;

    // The last words by drags win.
    const std::vector<std::string> rest = game.AnswerWords();
    for (const std::string& word : rest) s.dragWord(word);
    s.h.step(0.1);
    EXPECT_NE(s.current<UIWin>(), nullptr);
    EXPECT_EQ(s.h.errorLines(), "");
}

TEST(SearchGameScreen, TheSettingsOnTheHomeSwitchThePuzzleLanguageAndItsPacks) {
    SearchGameScreen s;
    // One English puzzle solved: the home shows the first pack begun.
    ReadPuzzle_Sea::Instance()->saveBestTime(0, 0, 30);
    SceneLoader::LoadScene("Home_Sea");
    ASSERT_TRUE(s.h.runUntilScene("Home_Sea"));
    s.h.step(2);
    // The day's sign-in comes up first on the home.
    DialogManager::CloseCurrent();
    s.h.step(0.5);
    EXPECT_EQ(s.text("Canvas/PackRing/PercentText"), "3%");
    // Korean has no item of its own: English's tick stands for it.
    UserSettingModel::Instance()->CurrentPuzzleLanguage(PuzzleLanguage::Korean);
    ASSERT_TRUE(s.h.tap("Canvas/Header/Setting"));
    s.h.step(0.4);
    UISettingDialog* settings = s.current<UISettingDialog>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->Language[0]->activeSelf());
    EXPECT_FALSE(settings->Language[2]);
    EXPECT_FLOAT_EQ(settings->Content->anchoredPosition().x, 0);

    ASSERT_TRUE(s.tapInDialog("Body/LanguageList/Content/Language3"));
    EXPECT_EQ(UserSettingModel::Instance()->CurrentPuzzleLanguage(), PuzzleLanguage::German);
    EXPECT_EQ(ReadPuzzle_Sea::Instance()->CurrentPuzzleLanguage(), PuzzleLanguage::German);
    EXPECT_EQ(ReadPuzzle_Sea::Instance()->PuzzlePackList().front().Name, "Tiere");
    EXPECT_FALSE(settings->Language[0]->activeSelf());
    EXPECT_TRUE(settings->Language[3]->activeSelf());

    const int sound = s.prefs().getInt("Sound", 1);
    ASSERT_TRUE(s.tapInDialog("Body/Sound"));
    EXPECT_EQ(s.prefs().getInt("Sound", -1), sound == 1 ? 0 : 1);
    EXPECT_EQ(settings->SoundImage->activeSelf(), sound != 1);

    // Closed, the home shows the German packs, none begun.
    ASSERT_TRUE(s.tapInDialog("Body/Close"));
    s.h.step(2);
    EXPECT_EQ(s.text("Canvas/PackRing/PercentText"), "0%");

    // Reopened, the German item is ticked and scrolled into view.
    ASSERT_TRUE(s.h.tap("Canvas/Header/Setting"));
    s.h.step(0.4);
    EXPECT_FLOAT_EQ(settings->Content->anchoredPosition().x, -160);

    // The language stays chosen in a new process, and the next game is German.
    s.restartApp();
    EXPECT_EQ(UserSettingModel::Instance()->CurrentPuzzleLanguage(), PuzzleLanguage::German);
    ASSERT_TRUE(s.open(0));
    EXPECT_EQ(ReadPuzzle_Sea::Instance()->GetPuzzles(0, 0),
              ReadPuzzle_Sea::Instance()->PuzzlePackList()[0].Puzzles()[0].Words());
    EXPECT_EQ(s.h.errorLines(), "");
}

TEST(SearchWinDialog, TheBackKeyAfterAnInterstitialLeavesThePauseClearedForThePuzzleList) {
    SearchGameScreen s;
    ASSERT_TRUE(s.open(0));
    s.game()->autoWin();
    s.h.step(0.1);
    ASSERT_NE(s.current<UIWin>(), nullptr);
    // The scripted advert library had an interstitial ready.
    EXPECT_TRUE(ShareClass::Pause);
    EXPECT_GT(UIGame::Adt, 0);

    s.h.input().backKey();
    s.h.step(0.5);
    EXPECT_FALSE(ShareClass::Pause);
    EXPECT_EQ(s.h.world().sceneName(), "Level_Sea_1");
    EXPECT_TRUE(showsPuzzleList(s));
    // The position did not move past the won puzzle.
    EXPECT_EQ(SerchData::ChildIndex, 0);
}

TEST(SearchWinDialog, NextAfterAPacksLastPuzzleOpensTheNextPackAndAfterTheLastThePackList) {
    SearchGameScreen s;
    ReadPuzzle_Sea& store = *ReadPuzzle_Sea::Instance();
    const int firstPack = store.PuzzlePackList()[0].GetSize();
    ASSERT_TRUE(s.open(firstPack - 1));
    EXPECT_EQ(GameGenerator::NUM, 9);
    EXPECT_FALSE(store.PuzzlePackList()[1].CanPlay);
    s.game()->autoWin();
    s.h.step(0.1);
    ASSERT_TRUE(nextPuzzle(s));
    EXPECT_EQ(SerchData::GroupIndex, 1);
    EXPECT_EQ(SerchData::ChildIndex, 0);
    EXPECT_EQ(GameGenerator::NUM, 11);
    EXPECT_EQ(s.game()->AnswerWords().size(), 8u);
    EXPECT_TRUE(store.PuzzlePackList()[1].CanPlay);
    // Saved: the progress file read again has the pack unlocked.
    store.Init(PuzzleLanguage::English);
    EXPECT_TRUE(store.PuzzlePackList()[1].CanPlay);

    // The very last puzzle: Next leads to the pack list and the position stays on it.
    int total = 0;
    for (const auto& pack : store.PuzzlePackList()) total += pack.GetSize();
    // A number beyond the packs opens their last puzzle.
    ASSERT_TRUE(s.open(total + 5));
    const int lastGroup = SerchData::GroupIndex, lastChild = SerchData::ChildIndex;
    EXPECT_EQ(lastGroup + 1, static_cast<int>(store.PuzzlePackList().size()));
    EXPECT_EQ(lastChild + 1, store.PuzzlePackList().back().GetSize());
    s.game()->autoWin();
    s.h.step(0.5);
    ASSERT_TRUE(s.tapInDialog("Body/Next"));
    s.h.step(0.1);
    EXPECT_EQ(s.h.world().sceneName(), "Level_Sea_1");
    EXPECT_FALSE(showsPuzzleList(s));
    EXPECT_EQ(SerchData::GroupIndex, lastGroup);
    EXPECT_EQ(SerchData::ChildIndex, lastChild);
}

TEST(SearchWinDialog, HomeAfterAPacksLastPuzzleOpensItsPuzzleListWithTheNextPackUnlocked) {
    SearchGameScreen s;
    ReadPuzzle_Sea& store = *ReadPuzzle_Sea::Instance();
    const int secondPackEnd =
        store.PuzzlePackList()[0].GetSize() + store.PuzzlePackList()[1].GetSize() - 1;
    ASSERT_TRUE(s.open(secondPackEnd));
    ASSERT_EQ(SerchData::GroupIndex, 1);
    s.game()->autoWin();
    s.h.step(0.5);
    ASSERT_TRUE(s.tapInDialog("Body/Home"));
    s.h.step(0.1);
    EXPECT_EQ(s.h.world().sceneName(), "Level_Sea_1");
    EXPECT_TRUE(showsPuzzleList(s));
    // The list opens on the won puzzle's pack; the next one is already playable.
    EXPECT_EQ(SerchData::GroupIndex, 1);
    EXPECT_TRUE(store.PuzzlePackList()[2].CanPlay);
    EXPECT_FALSE(ShareClass::Pause);
}

}  // namespace
