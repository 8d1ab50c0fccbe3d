// The paid helps of the Cross level screen on a level where every one is offered for coins: what
// each costs at a short, an exact and an ample balance, that a quick second tap never pays again,
// and a level played to its win with every help, the coins checked after each step.

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "cross/screens/vx_purchase_dialog.h"
#include "cross_screen.h"
#include "services/vx_coin_recorder.h"

namespace {

using crosstest::CrossScreen;

// Past the first fill-letter and letter-count levels and on neither list, so both are paid; its
// fill letter completes no word, so no word's reward mixes into the coins counted.
constexpr int kLevel = 51;

void openPaidLevel(CrossScreen& s, int coins) {
    crosstest::openWithHelpsPaid(s, kLevel, coins);
}

void setCoins(CrossScreen& s, int coins) {
    s.data().SetCoins(coins);
    if (vx_CoinRecorder* counter = vx_CoinRecorder::single.get()) counter->UpdateCoins();
}

int hintedLetters(CrossScreen& s) {
    int n = 0;
    for (const PuzzleItem& word : s.level().PuzzleItems) n += word.HintCount();
    return n;
}

// The first hidden cell, picked in the super hint's picker.
void pickCell(CrossScreen& s) {
    for (const auto& c : s.board().hiddenItems())
        if (vx_GameGridItem* cell = c.get()) {
            s.h.tapAt(s.pointOf(cell->object()));
            return;
        }
}

using crosstest::offerSkip;

void skipLevel(CrossScreen& s) {
    vx_PurchaseDialog* dialog = offerSkip(s);
    ASSERT_NE(dialog, nullptr);
    dialog->OnOkClick();
}

struct Help {
    const char* name;
    std::function<int(CrossScreen&)> price;
    std::function<void(CrossScreen&)> press;
    // What the help has bought so far.
    std::function<int(CrossScreen&)> bought;
    // Two taps before anything else happens; by default the press twice.
    std::function<void(CrossScreen&)> pressTwice = {};
};

const Help kHelps[] = {
    {"hint", [](CrossScreen&) { return Model::vx_GameStrady::Instance()->GetHintPrice(); },
     [](CrossScreen& s) { s.control()->OnHintBtnClick(); }, hintedLetters},
    {"super hint",
     [](CrossScreen& s) {
         // Once used, the super hint costs the strategy's price.
         if (s.data().GetSuperHintUsedCount() == 0) s.data().AddSuperHintUsedCount();
         return s.data().GetSuperHintCoin();
     },
     [](CrossScreen& s) {
         s.control()->OnSelectHintButtonClick();
         if (vx_HintSelectDialog::_IsShowing) {
             pickCell(s);
             s.control()->OnSelectHintDialogOkClick();
         }
     },
     hintedLetters},
    {"fill letter",
     [](CrossScreen&) { return Model::vx_GameStrady::Instance()->GetUser().fill_letter_price; },
     [](CrossScreen& s) { s.control()->OnFillLetterBtnClick(); }, hintedLetters},
    {"letter counts",
     [](CrossScreen&) { return Model::vx_GameStrady::Instance()->GetLetterCountPrice(kLevel); },
     [](CrossScreen& s) { s.control()->OnLetterCountBtnClick(); },
     [](CrossScreen& s) { return s.control()->_letterLeftCountEnable ? 1 : 0; }},
    {"skip",
     [](CrossScreen&) { return Model::vx_GameStrady::Instance()->GetUser().skip_level.price; },
     skipLevel, [](CrossScreen&) { return vx_ShareClass::level - kLevel; },
     [](CrossScreen& s) {
         vx_PurchaseDialog* dialog = offerSkip(s);
         ASSERT_NE(dialog, nullptr);
         dialog->OnOkClick();
         dialog->OnOkClick();
     }},
};

TEST(CrossPaidHelps, EachHelpPaysItsPriceOnceOrOpensTheShop) {
    struct Row {
        const char* name;
        std::function<int(int price)> balance;
        bool pays;
    };
    const Row rows[] = {
        {"an empty balance", [](int) { return 0; }, false},
        {"one coin short", [](int price) { return price - 1; }, false},
        {"exactly the price", [](int price) { return price; }, true},
        {"more than the price", [](int price) { return price + 7; }, true},
    };
    for (const Help& help : kHelps)
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(help.name) + " at " + row.name);
            CrossScreen s;
            openPaidLevel(s, 0);
            const int price = help.price(s);
            ASSERT_GT(price, 0);
            const int balance = row.balance(price);
            setCoins(s, balance);
            const int before = help.bought(s);
            help.press(s);
            s.h.step(1);
            EXPECT_EQ(s.data().GetCoins(), row.pays ? balance - price : balance);
            EXPECT_EQ(help.bought(s) > before, row.pays);
            if (!row.pays) {
                EXPECT_TRUE(s.h.log().contains("coins are short"));
            }
        }
}

TEST(CrossPaidHelps, ASecondQuickTapPaysNothing) {
    for (const Help& help : kHelps) {
        SCOPED_TRACE(help.name);
        CrossScreen s;
        openPaidLevel(s, 0);
        const int price = help.price(s);
        setCoins(s, 2 * price + 5);
        if (help.pressTwice) {
            help.pressTwice(s);
        } else {
            help.press(s);
            help.press(s);
        }
        s.h.step(1);
        EXPECT_EQ(s.data().GetCoins(), price + 5);
        EXPECT_GT(help.bought(s), 0);
    }
}

TEST(CrossPaidHelps, AHintLabelThatReadsNoPriceCostsTheStandardPrice) {
    for (const char* label : {"0", "", "free", "12x"}) {
        SCOPED_TRACE(label);
        CrossScreen s;
        openPaidLevel(s, 500);
        s.control()->HintBtn->PriceText->setText(label);
        s.control()->OnHintBtnClick();
        EXPECT_EQ(s.data().GetCoins(), 380);
    }
}

TEST(CrossPaidHelps, AFillLetterWithNothingLeftToFillTakesNoCoinsAndGoes) {
    CrossScreen s;
    openPaidLevel(s, 500);
    vx_GameController& c = *s.control();
    ASSERT_TRUE(c.FillLetterBtn->activeSelf());
    const char32_t letter = c._fillLetter;
    for (vx_GameGridItem* cell : s.board().GetTargetLetterPositions(letter))
        s.board().ShowHintLetter(*cell);
    c.OnFillLetterBtnClick();
    s.h.step(1);
    EXPECT_EQ(s.data().GetCoins(), 500);
    EXPECT_FALSE(c.FillLetterBtn->activeSelf());
}

TEST(CrossPaidHelps, AHintAndASuperHintInFlightTogetherOpenTwoCells) {
    CrossScreen s;
    openPaidLevel(s, 1000);
    s.data().AddSuperHintUsedCount();
    const int before = hintedLetters(s);
    s.control()->OnHintBtnClick();
    // The hint's cell is booked; the picker's first hidden cell may be the same one, and then
    // nothing more is paid.
    s.control()->OnSelectHintButtonClick();
    for (const auto& cell : s.board().hiddenItems()) {
        vx_GameGridItem* item = cell.get();
        if (!item) continue;
        const auto words = s.board().GetPuzzleByGrid(item);
        bool booked = false;
        for (PuzzleItem* w : words) {
            const auto cells = s.board().cellsOf(w);
            for (std::size_t i = 0; i < cells.size(); ++i)
                booked = booked || (cells[i] == item && w->HintArray()[i]);
        }
        if (booked) continue;
        s.h.tapAt(s.pointOf(item->object()));
        break;
    }
    s.control()->OnSelectHintDialogOkClick();
    s.h.step(1);
    const Model::Data::StrategyBean::UserBean& user = Model::vx_GameStrady::Instance()->GetUser();
    EXPECT_EQ(s.data().GetCoins(),
              1000 - Model::vx_GameStrady::Instance()->GetHintPrice() - user.super_hint_price);
    EXPECT_GE(hintedLetters(s) - before, 2);
}

TEST(CrossPaidHelps, APaidHintSurvivesAKillBeforeItsLetterLands) {
    CrossScreen s;
    openPaidLevel(s, 300);
    const int price = Model::vx_GameStrady::Instance()->GetHintPrice();
    s.control()->OnHintBtnClick();
    // Killed in the hint's flight: the store holds both the payment and the booked letter.
    s.prefs().flush();
    s.restart();
    s.data().languageType(vx_LanguageType::US);
    s.open(kLevel);
    EXPECT_EQ(s.data().GetCoins(), 300 - price);
    EXPECT_EQ(hintedLetters(s), 1);
}

// A fly-bonus level with a star word, both helps offered for coins, the next two levels in its
// pack; and the last level of a later pack.
struct ScenarioLevels {
    int every = 0;
    int border = 0;
};

ScenarioLevels scenarioLevels(CrossScreen& s) {
    Model::vx_GameStrady& strategy = *Model::vx_GameStrady::Instance();
    ReadPuzzle_Cro& reader = *ReadPuzzle_Cro::Instance();
    ScenarioLevels out;
    s.data().SetFillLetterTutorialShowed();
    s.data().SetLetterLeftCountTutorialShowed();
    for (int level : strategy._strategy().ufo_levels) {
        if (level < s.data().GetSpecialWordStartMinLevel() || level <= 20) continue;
        // The fill letter is offered on the latest level only.
        s.data().SetLatestLevel(level);
        if (strategy.IsShowFillLetter(level) != 1 || strategy.IsShowLetterLeftCount(level) != 1)
            continue;
        const std::optional<std::string> star = reader.GetSpecialWord(level);
        if (!star || star->empty()) continue;
        if (reader.GetPackByLevel(level) != reader.GetPackByLevel(level + 2)) continue;
        out.every = level;
        break;
    }
    for (int level = out.every + 3; level < ReadPuzzle_Cro::maxLevel() && out.border == 0; ++level)
        if (reader.GetPackByLevel(level) < reader.GetPackByLevel(level + 1)) out.border = level;
    return out;
}

TEST(CrossPaidHelps, ALevelIsWonWithEveryHelpAndTheCoinsFollowThePrices) {
    CrossScreen s;
    const ScenarioLevels levels = scenarioLevels(s);
    ASSERT_GT(levels.every, 0) << "no fly-bonus level with a star word";
    ASSERT_GT(levels.border, 0);
    crosstest::openWithHelpsPaid(s, levels.every, 5000);
    s.data().AddSuperHintUsedCount();
    ASSERT_TRUE(s.level().SpecialWord.has_value());
    Model::vx_GameStrady& strategy = *Model::vx_GameStrady::Instance();
    const Model::Data::StrategyBean::UserBean& user = strategy.GetUser();
    int coins = 5000;
    // The star letters and the fly bonus a revealed letter takes pay their own rewards.
    int stars = 0, flyBonuses = 0;
    const auto countRewards = [&] {
        auto paysRewards = s.board().SpecialHandler;
        s.board().SpecialHandler = [&, paysRewards](vx_GameBoard* board,
                                                    const SpecialWordEventArgs& a) {
            if (a.TypeOfChar == CharType::vx_Special) ++stars, coins += user.star_coins;
            if (a.TypeOfChar == CharType::FlyBonus) ++flyBonuses, coins += user.ufo_reward_coins;
            paysRewards(board, a);
        };
    };
    countRewards();
    const auto step = [&](const char* what, int price, const std::function<void()>& press) {
        SCOPED_TRACE(what);
        coins -= price;
        press();
        s.h.step(1);
        EXPECT_EQ(s.data().GetCoins(), coins);
    };
    const auto hintToTheWin = [&] {
        for (int guard = 0; guard < 60 && !s.level().IsFinished(); ++guard)
            step("hint", strategy.GetHintPrice(), [&] { s.control()->OnHintBtnClick(); });
        s.h.step(3);
        EXPECT_TRUE(s.level().IsFinished());
        EXPECT_TRUE(vx_LevelCompletedDialog::showing);
    };
    step("hint", strategy.GetHintPrice(), [&] { s.control()->OnHintBtnClick(); });
    step("super hint", s.data().GetSuperHintCoin(), [&] {
        s.control()->OnSelectHintButtonClick();
        pickCell(s);
        s.control()->OnSelectHintDialogOkClick();
    });
    step("letter counts", strategy.GetLetterCountPrice(levels.every),
         [&] { s.control()->OnLetterCountBtnClick(); });
    int counted = 0;
    for (const auto& b : s.control()->_letterBtnList)
        if (vx_LetterBtn* button = b.get())
            if (engine::Text* label = button->LeftCounText.get(); label && !label->text().empty())
                ++counted;
    EXPECT_GT(counted, 0);
    step("fill letter", user.fill_letter_price, [&] { s.control()->OnFillLetterBtnClick(); });
    s.h.step(2);
    hintToTheWin();
    EXPECT_EQ(s.data().GetLatestLevel(), levels.every + 1);
    EXPECT_GT(flyBonuses, 0) << "the fly bonus was taken";
    EXPECT_GT(stars, 0) << "the star letters paid";
    EXPECT_EQ(s.data().GetCoins(), coins);

    // Next plays the following level of the same chapter in place.
    const std::uint64_t token = s.control()->levelToken();
    s.control()->levelCompletedDialog->OnNextButtonClick();
    s.h.step(2);
    EXPECT_EQ(s.control()->levelToken(), token + 1);
    EXPECT_EQ(s.level().order, levels.every + 1);

    // A skip of that level pays its price and plays the one after, in place, with no win.
    step("skip", user.skip_level.price, [&] { skipLevel(s); });
    EXPECT_EQ(s.level().order, levels.every + 2);
    EXPECT_EQ(s.data().GetLatestLevel(), levels.every + 2);
    EXPECT_FALSE(vx_LevelCompletedDialog::showing);

    // The last level of a pack: Next pays the pack's coins and reloads the screen in the next.
    s.data().SetLatestLevel(levels.border);
    s.open(levels.border);
    countRewards();
    hintToTheWin();
    const int packCoins = s.control()->packCompletedCoins;
    EXPECT_GT(packCoins, 0);
    s.control()->levelCompletedDialog->OnNextButtonClick();
    coins += packCoins;
    s.h.step(3);
    s.settle();
    EXPECT_EQ(s.data().GetCoins(), coins);
    ASSERT_NE(s.control(), nullptr);
    EXPECT_EQ(s.control()->levelToken(), 1u) << "a new screen";
    EXPECT_EQ(s.level().order, levels.border + 1);
    EXPECT_EQ(vx_ShareClass::Pack, ReadPuzzle_Cro::Instance()->GetPackByLevel(levels.border + 1));
}

TEST(CrossPaidHelps, TheHintSaleCountsDownOnTheButtonAndNeverShowsMoreThanAnHour) {
    CrossScreen s;
    openPaidLevel(s, 500);
    vx_GameHintBtn& button = *s.control()->HintBtn.get();
    const engine::Text& countdown = *button.SaleTimeText.get();
    const int full = Model::vx_GameStrady::Instance()->GetUser().hint_price;
    const auto now = [&] { return s.h.clock().nowLocal(); };

    s.data().SetHintSaleEndTime(now().addSeconds(2 * 3600));
    button.UpdateHintInfo();
    EXPECT_EQ(countdown.text(), "60:00");
    EXPECT_EQ(s.data().GetHintSaleEndTime(), now().addSeconds(3600));

    s.data().SetHintSaleEndTime(now().addSeconds(61));
    button.UpdateHintInfo();
    EXPECT_EQ(countdown.text(), "01:01");
    EXPECT_EQ(button.PriceText->text(), std::to_string(full / 2));
    s.h.step(1);
    EXPECT_EQ(countdown.text(), "01:00");
    s.h.step(60.5);
    EXPECT_EQ(countdown.text(), "");
    EXPECT_EQ(button.PriceText->text(), std::to_string(full));
}

}  // namespace
