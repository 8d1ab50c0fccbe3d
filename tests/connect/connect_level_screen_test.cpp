// The Connect level screen's play rules through its real scene: the trace and its release, the
// back key, the progress saved and restored, the hint search order, the special word's stars and
// the bonus words of the frontier level, and the answer area on a screen wider than the reference.

#include "connect/epanl.h"
#include "connect/finish.h"
#include "connect/hint_button.h"
#include "connect/hintyd.h"
#include "connect/lines.h"
#include "connect/pause_con.h"
#include "connect/suye.h"
#include "connect/tishi.h"
#include "connect/xs_text.h"
#include "connect_screen.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/widgets/canvas_match.h"
#include "screen_rects.h"
#include "services/ad.h"
#include "services/new_celue.h"

namespace {

using connecttest::ConnectScreen;

keyBtn* keyOf(space_GameControl& game, char letter, const std::vector<keyBtn*>& skip = {}) {
    for (const auto& handle : game.keylist)
        if (keyBtn* key = handle.get(); key && key->tvalue() == std::string(1, letter) &&
                                        std::find(skip.begin(), skip.end(), key) == skip.end())
            return key;
    return nullptr;
}

TEST(ConnectLevelScreen, MovingBackDropsTheLastLetterAndAnUnjudgedReleaseStillClears) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    space_GameControl& game = s.game();
    const std::string word = game.vstr.back();
    std::vector<keyBtn*> keys;
    for (char c : word.substr(0, 3)) keys.push_back(keyOf(game, c, keys));
    for (keyBtn* k : keys) ASSERT_NE(k, nullptr);
    auto point = [&](keyBtn* k) { return s.w.ui->screenPointOf(k->object()); };
    engine::Input& input = s.h().input();
    input.pointerMove(point(keys[0]));
    input.pointerDown(point(keys[0]));
    s.h().frame();
    for (int i : {1, 2, 1}) {
        input.pointerMove(point(keys[static_cast<std::size_t>(i)]));
        s.h().frame();
    }
    EXPECT_EQ(keyBtn::keys.size(), 2u) << "back onto the second letter drops the third";
    EXPECT_EQ(game.xText->str.value_or(""), word.substr(0, 2));
    EXPECT_EQ(keyBtn::line->Nsl.size(), 1u);

    // Under the advert cover nothing is judged, but the release ends the trace.
    const std::size_t found = game.vstrF.size();
    AD::isADcovering = true;
    input.pointerUp(point(keys[1]));
    s.h().frame();
    s.h().frame();
    AD::isADcovering = false;
    EXPECT_TRUE(keyBtn::keys.empty());
    EXPECT_FALSE(keyBtn::press);
    EXPECT_FALSE(game.xText->str.has_value());
    EXPECT_EQ(game.vstrF.size(), found);

    // Under the mask too.
    input.pointerMove(point(keys[0]));
    input.pointerDown(point(keys[0]));
    s.h().frame();
    input.pointerMove(point(keys[1]));
    s.h().frame();
    game.zhepanl->setActive(true);
    input.pointerUp(point(keys[1]));
    s.h().frame();
    s.h().frame();
    game.zhepanl->setActive(false);
    EXPECT_TRUE(keyBtn::keys.empty());
    EXPECT_FALSE(keyBtn::press);
    EXPECT_FALSE(game.xText->str.has_value());
}

TEST(ConnectLevelScreen, FirstWrongWordOpensTheHintTutorialOneLetterShakes) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    space_GameControl& game = s.game();
    // One letter: no answer is that short; the display shakes even before the tutorial was seen.
    ASSERT_TRUE(s.trace(game.vstr.front().substr(0, 1)));
    EXPECT_FALSE(s.prefs().hasKey(space_GameControl::kHintTutorialKey));
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    s.h().step(0.6);
    // Two letters that are no answer: the tutorial, shown once.
    ASSERT_TRUE(s.trace(game.vstr.front().substr(0, 2)));
    s.h().step(0.2);
    EXPECT_NE(dynamic_cast<hintyd*>(DialogManager::CurrentDialog()), nullptr);
    EXPECT_EQ(s.prefs().getInt(space_GameControl::kHintTutorialKey, 0), 1);
}

TEST(ConnectLevelScreen, BackKeyActsOncePerGapAndClosesWhatIsOpenFirst) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    space_GameControl& game = s.game();
    DialogManager::Show("Connect/Sales_Con");
    s.h().step(0.5);
    s.h().input().backKey();
    s.h().frame();
    s.h().input().backKey();
    s.h().frame();
    s.h().step(0.5);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    // The second press came within 0.3 s: it did not open the pause.
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    // With nothing open the pause opens; the next press closes it and play goes on.
    s.h().input().backKey();
    s.h().frame();
    EXPECT_NE(dynamic_cast<PauseAnds*>(DialogManager::CurrentDialog()), nullptr);
    s.h().step(0.5);
    s.h().input().backKey();
    s.h().frame();
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    s.h().step(0.5);
    EXPECT_TRUE(s.trace(game.vstr.front()));
    s.h().step(0.5);
    EXPECT_EQ(game.vstrF.size(), 1u);
}

TEST(ConnectLevelScreen, ProgressIsSavedAndRestoredAndAForeignRecordIsDropped) {
    ConnectScreen s;
    const int level = 40;
    s.prefs().setInt(ShareClass::FINISHNUM(), level);
    ASSERT_TRUE(s.open(level));
    space_GameControl& game = s.game();
    const std::size_t n = game.vstr.size();
    game.jiluJINdu();
    EXPECT_EQ(s.prefs().getString(ShareClass::FinishWord()), ";" + std::string(n, ','));
    EXPECT_EQ(s.prefs().getInt(ShareClass::NOWL(), -1), level);

    // One answer found and one letter revealed are restored on the next visit.
    const std::string first = game.vstr[0];
    ASSERT_TRUE(s.trace(first));
    s.h().step(1);
    s.prefs().setInt(scjinbi::kBalanceKey, 500);
    scjinbi::jinbinum = 500;
    game.hintbtn();
    s.h().step(0.6);
    game.jiluJINdu();
    const std::string record = s.prefs().getString(ShareClass::FinishWord());
    EXPECT_EQ(record.substr(0, record.find(';')), first);
    game.sucClear();
    game.initGame();
    s.h().step(1);
    EXPECT_EQ(game.vstrF, std::vector<std::string>{first});
    EXPECT_EQ(game.valuearr[0][0]->Vtype, 2);
    EXPECT_EQ(game.valuearr[1][0]->Vtype, 1);

    // A record naming a word that is no answer goes, with the found bonus words.
    s.prefs().setString(ShareClass::FinishWord(), "NOTAWORD;" + std::string(n, ','));
    s.prefs().setString(ShareClass::EWKEY(), "SOME");
    game.sucClear();
    game.initGame();
    EXPECT_TRUE(game.vstrF.empty());
    EXPECT_FALSE(s.prefs().hasKey(ShareClass::FinishWord()));
    EXPECT_FALSE(s.prefs().hasKey(ShareClass::EWKEY()));

    // A win never stores a level beyond the last English one.
    game.sucflag = true;
    ShareClass::guan = 2914;
    game.jiluJINdu();
    EXPECT_EQ(s.prefs().getInt(ShareClass::NOWL(), 0), 2914);
}

TEST(ConnectLevelScreen, HintsRevealLetterByLetterAcrossTheAnswers) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    space_GameControl& game = s.game();
    s.prefs().setInt(scjinbi::kBalanceKey, 100000);
    scjinbi::jinbinum = 100000;
    std::vector<std::pair<int, int>> order;
    std::size_t tiles = 0;
    for (const auto& row : game.valuearr) tiles += row.size();
    for (std::size_t k = 0; k < tiles + 1; ++k) {
        game.hintbtn();
        order.emplace_back(game.hintPosition.x, game.hintPosition.y);
    }
    s.h().step(0.6);
    // First letters of every answer, then second letters, and so on.
    for (std::size_t k = 1; k < tiles; ++k)
        EXPECT_TRUE(order[k].first > order[k - 1].first ||
                    (order[k].first == order[k - 1].first && order[k].second > order[k - 1].second))
            << k;
    // Revealed tiles do not count as found, and a hint with nothing left charges nothing.
    EXPECT_TRUE(game.vstrF.empty());
    EXPECT_EQ(s.balance(), 100000 - static_cast<int>(tiles) * NewCelue::HintPrice());
}

TEST(ConnectLevelScreen, BonusWordsCountOnlyOnTheFrontierLevel) {
    ConnectScreen s;
    const int level = connecttest::levelWithSpecialAndBonus(20);
    ASSERT_GE(level, 0);
    s.prefs().setInt(space_GameControl::kHintTutorialKey, 1);
    // A replayed level: no bonus button, and a bonus word is a wrong word.
    s.prefs().setInt(ShareClass::FINISHNUM(), level + 5);
    ASSERT_TRUE(s.open(level));
    space_GameControl& game = s.game();
    EXPECT_FALSE(game.Ewordtran->activeSelf());
    EXPECT_TRUE(game.ep->Ew.empty());

    // The frontier: the bonus word is new once, then a duplicate that counts as an error.
    s.prefs().setInt(ShareClass::FINISHNUM(), level);
    game.sucClear();
    game.initGame();
    s.h().step(1);
    EXPECT_TRUE(game.Ewordtran->activeSelf());
    std::string bonus;
    for (const std::string& w : game.ep->Ew)
        if (bonus.empty() && std::find(game.vstr.begin(), game.vstr.end(), w) == game.vstr.end())
            bonus = w;
    ASSERT_TRUE(s.trace(bonus));
    EXPECT_EQ(Epanl::Ewnum, 1);
    EXPECT_EQ(hintBtnshake::cuowunum, 0);
    s.h().step(1.5);
    ASSERT_EQ(game.ep->dangq.size(), 1u);
    ASSERT_TRUE(s.trace(bonus));
    EXPECT_EQ(Epanl::Ewnum, 1);
    EXPECT_EQ(hintBtnshake::cuowunum, 1);
    // The panel blocks the wheel while open; a tap outside closes it.
    game.ep->dianji(true);
    s.h().step(0.5);
    EXPECT_TRUE(ShareClass::Epanlf);
    s.h().tapAt({20, 20});
    s.h().step(0.5);
    EXPECT_FALSE(ShareClass::Epanlf);
    // The sixth row starts the second column.
    for (int i = 0; i < 5; ++i) game.ep->addT("W" + std::to_string(i));
    EXPECT_EQ(engine::RectTransform::of(game.ep->dangq[5]->object()).anchoredPosition(),
              (engine::Vec2{304, -220}));
}

TEST(ConnectLevelScreen, TheSpecialWordStarsItsTilesAndPaysOnce) {
    ConnectScreen s;
    const int level = connecttest::levelWithSpecialAndBonus(20);
    ASSERT_GE(level, 0);
    ASSERT_TRUE(s.open(level));
    space_GameControl& game = s.game();
    ASSERT_GE(game.spWnum, 0);
    const auto& tiles = game.valuearr[static_cast<std::size_t>(game.spWnum)];
    const bool latin = std::any_of(ReadPuzzle_Con::sW->begin(), ReadPuzzle_Con::sW->end(),
                                   [](char c) { return c >= 'a' && c <= 'z'; });
    EXPECT_TRUE(tiles[0]->xingpanl->activeSelf());
    EXPECT_EQ(tiles.back()->xingpanl->activeSelf(), !latin || tiles.size() == 1);
    const int before = s.balance();
    ASSERT_TRUE(s.trace(game.vstr[static_cast<std::size_t>(game.spWnum)]));
    s.h().step(3);
    const int reward = latin ? NewCelue::SpecialWordReward()
                             : NewCelue::SpecialWordReward() * static_cast<int>(tiles.size());
    EXPECT_EQ(s.balance(), before + reward);
    // Replaying the level offers no special word any more.
    game.sucClear();
    game.initGame();
    EXPECT_EQ(game.spWnum, -1);
}

TEST(ConnectLevelScreen, TheStagePanelCountsLeavesAcrossAStage) {
    ConnectScreen s;
    ASSERT_TRUE(s.open(40));
    jindu* panel = jindu::single.get();
    ASSERT_NE(panel, nullptr);
    // 16 leaves: stage 3 (size 10, 8 gathered); three more run the bar over into stage 4.
    suye::num = 16;
    suye::Grownum = 3;
    panel->add(3);
    EXPECT_EQ(panel->sujdText->text(), "8/10");
    s.h().step(0.65);
    EXPECT_EQ(panel->sujdText->text(), "9/10");
    s.h().step(0.2);
    EXPECT_EQ(panel->sujdText->text(), "1/10");
    suye::num = 19;
    EXPECT_TRUE(suye::Growchange());
    panel->added();
    EXPECT_EQ(panel->sujdText->text(), "1/10");
    // A tap on the tree shows the new stage's figures for a moment.
    panel->object().setActive(false);
    panel->jindubtn();
    EXPECT_EQ(panel->sujdText->text(), "1/23");
    EXPECT_TRUE(panel->object().activeSelf());
    s.h().step(3.5);
    EXPECT_FALSE(panel->object().activeSelf());
    suye::num = -1;
    suye::Grownum = 1;
}

// A screen wider than 9:16 keeps the canvas's height and grows it wide.
TEST(ConnectLevelScreen, TheAnswerAreaGrowsWithTheCanvasAndTheGridStaysCentred) {
    ConnectScreen s;
    // A 3:4 screen, measured as the start-up measures it.
    const engine::Vec2 screen{1440, 1920};
    s.h().input().setScreenSize(screen);
    CanvasMatch::canvasSize = screen;
    // The level with the widest grid: two columns of the longest words.
    int widest = 0;
    std::size_t most = 0;
    for (std::size_t level = 0; level < ReadPuzzle_Con::levelword.size(); ++level) {
        const std::string& line = ReadPuzzle_Con::levelword[level];
        if (line.size() > most) {
            most = line.size();
            widest = static_cast<int>(level);
        }
    }
    ASSERT_TRUE(s.open(widest));
    space_GameControl& game = s.game();
    EXPECT_FLOAT_EQ(game.KPANX, 954.f * 1440 / 1080);
    const engine::Rect area =
        enginetest::onScreen(*s.w.ui, *s.h().find("Canvas/Answers/ValuePanl"));
    EXPECT_NEAR(area.size().x, game.KPANX, 1);
    float left = screen.x, right = 0;
    for (const auto& row : game.valuearr)
        for (const auto& tile : row) {
            const engine::Rect r = enginetest::onScreen(*s.w.ui, tile->object());
            left = std::min(left, r.min().x);
            right = std::max(right, r.max().x);
            EXPECT_TRUE(enginetest::inside(r, engine::Rect::fromMinMax({0, 0}, screen)));
        }
    // The tiles are set 35 right of the area's centre, which the area's place makes up for.
    EXPECT_NEAR((left + right) / 2, screen.x / 2, 40) << left << " " << right;
    CanvasMatch::canvasSize = {};
}

// A bonus word's row lands after its letters' flight; a level built before then keeps its panel
// to its own words.
TEST(ConnectLevelScreen, ABonusRowDueWhenTheNextLevelBuildsStaysOut) {
    ConnectScreen s;
    const int level = connecttest::levelWithSpecialAndBonus(20);
    ASSERT_GE(level, 0);
    s.prefs().setInt(ShareClass::FINISHNUM(), level);
    ASSERT_TRUE(s.open(level));
    space_GameControl& game = s.game();
    std::string bonus;
    for (const std::string& word : game.ep->Ew)
        if (bonus.empty() && std::find(game.vstr.begin(), game.vstr.end(), word) == game.vstr.end())
            bonus = word;
    ASSERT_FALSE(bonus.empty());
    ASSERT_TRUE(s.trace(bonus));
    EXPECT_TRUE(game.ep->dangq.empty()) << "the row waits for the letters";
    // The level is won and the next one built before the row is due, as the level-complete
    // dialog does it: the found bonus words go, the frontier moves on.
    game.sucClear();
    s.prefs().deleteKey(ShareClass::EWKEY());
    ShareClass::guan = level + 1;
    s.prefs().setInt(ShareClass::FINISHNUM(), level + 1);
    game.initGame();
    s.h().step(3);
    EXPECT_TRUE(game.ep->dangq.empty());
    EXPECT_EQ(Epanl::Ewnum, 0);
}

}  // namespace
