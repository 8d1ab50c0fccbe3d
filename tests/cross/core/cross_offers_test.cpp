// The Cross level screen's offers and extras beyond the paid helps: the level skip and what it
// saves, word meanings bought or opened before, the dictionary, the word tutorial, the sale
// offer at a level start, the reward wheel's prizes and the ask-a-friend picture.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "cross/model/vx_word_meaning_model.h"
#include "cross/screens/vx_pause_ands.h"
#include "cross/screens/vx_purchase_dialog.h"
#include "cross/screens/vx_sale_dialogs.h"
#include "cross/screens/vx_tutorial_dialogs.h"
#include "cross/screens/vx_word_meaning_dialogs.h"
#include "cross_screen.h"
#include "engine/device/ask_friend_image.h"
#include "engine/io/image.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "services/vx_coin_recorder.h"
#include "ui_input.h"

namespace {

using crosstest::CrossScreen;

// The skip test needs kLevel and the level after it in one pack, since it expects the next level
// in place. The sale test plays the level after this one. Changing the number means checking both.
constexpr int kLevel = 50;

// Opening a level this way also makes it the latest one. The skip test relies on that when it
// opens level 55 first and then goes back to level 50.
void openLevel(CrossScreen& s, int level, int coins) {
    crosstest::openWithHelpsPaid(s, level, coins);
}

// Gives null when the world holds no such object, which is how the tests below check that a dialog
// was not opened.
template <typename T>
T* find(CrossScreen& s) {
    return s.h.world().findObjectOfType<T>();
}

using crosstest::offerSkip;

// The offer depends on how many wrong words were swiped, counted against the number of words in
// the level times the strategy's first factor. The second half pays for the skip and then
// restarts, to show that the payment and the progress reach the store together.
TEST(CrossOffers, TheSkipIsOfferedAtTheStrategysCountAndSavedWithItsPayment) {
    CrossScreen s;
    openLevel(s, kLevel, 500);
    const int price = Model::vx_GameStrady::Instance()->GetUser().skip_level.price;
    // One wrong word short of the count: no offer.
    const auto& skip = Model::vx_GameStrady::Instance()->GetUser().skip_level;
    // Set two below the limit so that the one wrong swipe that follows ends one below it. With 10
    // words and a factor of 2 the limit is 20: the count starts at 18, the swipe makes it 19, and
    // no dialog may appear.
    s.control()->_connectWordErrorCount =
        static_cast<int>(s.level().PuzzleItems.size()) * skip.show_after_wrong_times_multi.front() -
        2;
    s.swipe(s.nonWord(3));
    EXPECT_EQ(find<vx_PurchaseDialog>(s), nullptr);

    vx_PurchaseDialog* dialog = offerSkip(s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->coinNum(), price);
    EXPECT_EQ(dialog->titleText->text(), "Skip Level");
    // No step runs between this click and the flush, so both the coins and the latest level have
    // to be written inside the click itself. If either waited for a later frame, one of the two
    // checks after the restart would fail.
    dialog->OnOkClick();
    // Killed before another frame: the payment and the raised latest level are both stored.
    s.prefs().flush();
    s.restart();
    s.data().languageType(vx_LanguageType::US);
    EXPECT_EQ(s.data().GetCoins(), 500 - price);
    EXPECT_EQ(s.data().GetLatestLevel(), kLevel + 1);
}

// A skip raises the latest level only when the skipped level is the latest. With latest 50,
// skipping 50 gives 51; with latest 55, skipping 50 still moves play to 51 but leaves the latest
// at 55.
TEST(CrossOffers, ASkippedLevelMovesOnWithoutAWinAndSetsThePack) {
    struct Row {
        const char* name;
        int latest;  // the latest level when the skipped level is kLevel
        bool raises;
    };
    for (const Row& row :
         {Row{"the latest level", kLevel, true}, Row{"an older level", kLevel + 5, false}}) {
        SCOPED_TRACE(row.name);
        CrossScreen s;
        openLevel(s, row.latest, 500);
        // The first open fixed the latest level; this one puts kLevel on the screen. In the first
        // row both calls open the same level.
        s.open(kLevel);
        // Read after the second open, because setting up a level raises the token. The expected
        // step of one is then the skip's alone.
        const std::uint64_t token = s.control()->levelToken();
        vx_PurchaseDialog* dialog = offerSkip(s);
        ASSERT_NE(dialog, nullptr);
        dialog->OnOkClick();
        s.h.step(1);
        EXPECT_EQ(s.control()->levelToken(), token + 1)
            << "the next level of the pack is played in place";
        EXPECT_EQ(s.level().order, kLevel + 1);
        EXPECT_EQ(vx_ShareClass::Pack, ReadPuzzle_Cro::Instance()->GetPackByLevel(kLevel + 1));
        EXPECT_EQ(s.data().GetLatestLevel(), row.raises ? kLevel + 1 : row.latest);
        // The static flag and the dialog's own object are checked separately, so a win dialog that
        // appeared without setting its flag would be noticed too.
        EXPECT_FALSE(vx_LevelCompletedDialog::showing);
        EXPECT_FALSE(s.control()->levelCompletedDialog->object().activeSelf());
    }
}

TEST(CrossOffers, ASkipAcrossAPackBorderReloadsTheScreenInTheNewPack) {
    CrossScreen s;
    ReadPuzzle_Cro& reader = *ReadPuzzle_Cro::Instance();
    int border = 0;
    // Finds the first level from 30 on whose successor lies in a higher pack. If level 34 were in
    // pack 3 and level 35 in pack 4, border would be 34. Stopping below maxLevel keeps level + 1
    // in range, and a border still at 0 means that none was found.
    for (int level = 30; level < ReadPuzzle_Cro::maxLevel() && border == 0; ++level)
        if (reader.GetPackByLevel(level) < reader.GetPackByLevel(level + 1)) border = level;
    ASSERT_GT(border, 0);
    openLevel(s, border, 500);
    vx_PurchaseDialog* dialog = offerSkip(s);
    ASSERT_NE(dialog, nullptr);
    dialog->OnOkClick();
    s.h.step(1);
    s.settle();
    // The reload replaces the screen, so the controller is fetched again here rather than kept
    // from before the skip. Its token tells the two cases apart: a level played in place raises
    // the old token, while a fresh screen starts at 1.
    ASSERT_NE(s.control(), nullptr);
    EXPECT_EQ(s.control()->levelToken(), 1u) << "a new screen set up its first level";
    EXPECT_EQ(s.level().order, border + 1);
    EXPECT_EQ(vx_ShareClass::Pack, reader.GetPackByLevel(border + 1));
    EXPECT_EQ(s.savedPlay(), "") << "the skipped level's play is not kept";
}

TEST(CrossOffers, AWordsMeaningIsBoughtOnceAndThenShownFree) {
    CrossScreen s;
    openLevel(s, kLevel, 500);
    PuzzleItem& word = s.level().PuzzleItems.front();
    // Taken while the word is still unfound, because a found word has a price of its own, as the
    // dictionary test shows. A price of 0 would make the coin checks below prove nothing.
    const int price = Model::vx_GameStrady::Instance()->GetWordMeaningCoin(word);
    ASSERT_GT(price, 0);
    s.board().PuzzleItemClickAction(&word);
    vx_PurchaseDialog* dialog = find<vx_PurchaseDialog>(s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->coinNum(), price);
    // The title shows only what the player has uncovered.
    EXPECT_EQ(dialog->titleText->text(), word.GetText());
    dialog->OnOkClick();
    s.h.step(1);
    EXPECT_EQ(s.data().GetCoins(), 500 - price);
    EXPECT_TRUE(vx_WordMeaningModel::Instance()->IsWordMeaningOpened(word.puzzle));
    vx_WordDefinationDialog* shown = vx_WordDefinationDialog::showing();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->meaningText->text().empty());
    EXPECT_EQ(shown->meaningText->text().find("No meaning"), std::string::npos)
        << word.puzzle << " has a meaning in the archive";
    // The first meaning has to be closed before the second tap. Left open, it would satisfy the
    // later showing() check even if that tap did nothing.
    ASSERT_TRUE(vx_WordDefinationDialog::CloseShowing());
    s.h.step(1);

    // Again: straight to the meaning, nothing paid.
    s.board().PuzzleItemClickAction(&word);
    s.h.step(1);
    EXPECT_EQ(find<vx_PurchaseDialog>(s), nullptr);
    EXPECT_NE(vx_WordDefinationDialog::showing(), nullptr);
    EXPECT_EQ(s.data().GetCoins(), 500 - price);
}

// An empty balance does not stop the purchase dialog from opening; the shortage comes to light on
// OK. The log line stands for the shop here, and the word must stay unopened so that it is not
// free next time.
TEST(CrossOffers, AMeaningTooDearOpensTheShopAndPaysNothing) {
    CrossScreen s;
    openLevel(s, kLevel, 0);
    PuzzleItem& word = s.level().PuzzleItems.front();
    s.board().PuzzleItemClickAction(&word);
    vx_PurchaseDialog* dialog = find<vx_PurchaseDialog>(s);
    ASSERT_NE(dialog, nullptr);
    dialog->OnOkClick();
    s.h.step(1);
    EXPECT_TRUE(s.h.log().contains("coins are short"));
    EXPECT_FALSE(vx_WordMeaningModel::Instance()->IsWordMeaningOpened(word.puzzle));
    EXPECT_EQ(vx_WordDefinationDialog::showing(), nullptr);
}

TEST(CrossOffers, TheDictionaryListsTheFoundWordsOnceOneIsFound) {
    CrossScreen s;
    openLevel(s, kLevel, 500);
    engine::Object& button = s.control()->DictionaryBtn->object();
    EXPECT_FALSE(button.activeSelf());
    const std::string first = s.level().PuzzleItems.front().puzzle;
    s.swipe(first);
    // Time for the found word to be played out on the board before the button is checked.
    s.h.step(3);
    EXPECT_TRUE(button.activeSelf());
    s.control()->OnDictionaryBtnClick();
    auto* dictionary = find<vx_WordDictionaryDialog>(s);
    ASSERT_NE(dictionary, nullptr);
    // The level has other words, but the list holds the found one alone, so index 0 below is that
    // word.
    EXPECT_EQ(dictionary->wordCount(), 1u);
    // A found word's meaning costs the strategy's price for found words.
    dictionary->OnWordClick(0);
    vx_PurchaseDialog* dialog = find<vx_PurchaseDialog>(s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleText->text(), first);
    EXPECT_EQ(dialog->coinNum(),
              Model::vx_GameStrady::Instance()->GetUser().word_definition.completed_price);
}

TEST(CrossOffers, AWordTapOnAFinishedLevelDoesNothing) {
    CrossScreen s;
    openLevel(s, kLevel, 500);
    // The words are marked found in the level's data without a swipe, so no win is played and the
    // tap handler meets a finished level by itself. Without a check there, the tap would offer a
    // meaning for sale.
    for (PuzzleItem& word : s.level().PuzzleItems) s.level().SetPuzzleFound(word);
    s.board().PuzzleItemClickAction(&s.level().PuzzleItems.front());
    EXPECT_EQ(find<vx_PurchaseDialog>(s), nullptr);
    EXPECT_EQ(s.data().GetCoins(), 500);
}

TEST(CrossOffers, TheWordTutorialFollowsTheFirstWordAndNeverHoldsAWin) {
    {
        SCOPED_TRACE("the first word of level 6");
        CrossScreen s(Theme::Ocean, false);
        openLevel(s, 6, 100);
        s.swipe(s.level().PuzzleItems.front().puzzle);
        s.h.step(2);
        auto* tutorial = find<vx_WordDefinationTutorialDialog>(s);
        ASSERT_NE(tutorial, nullptr);
        // Epanlf is set while the tutorial is open and cleared by Close. The tutorial counts as
        // shown from its opening, not from its closing.
        EXPECT_TRUE(vx_ShareClass::Epanlf) << "the wheel waits";
        EXPECT_TRUE(s.data().IsWordDefinationTutorialShowed());
        tutorial->Close();
        EXPECT_FALSE(vx_ShareClass::Epanlf);
    }
    {
        SCOPED_TRACE("a level of one word");
        CrossScreen s(Theme::Ocean, false);
        // The level data has no one-word level; level 6 is cut down to its first word.
        auto& levels = const_cast<vx_LevelData&>(ReadPuzzle_Cro::Instance()->levelData());
        // The loop variable must be a reference; a copy would be shortened and thrown away, and
        // the size check after opening would stop the test.
        for (LevelItem& level : levels.LevelItems)
            if (level.order == 6) level.PuzzleItems.resize(1);
        openLevel(s, 6, 100);
        ASSERT_EQ(s.level().PuzzleItems.size(), 1u);
        s.swipe(s.level().PuzzleItems.front().puzzle);
        s.h.step(3);
        // The single word is both the first word found and the end of the level. The win takes
        // precedence, and the tutorial is not marked as shown, so it is not used up.
        EXPECT_EQ(find<vx_WordDefinationTutorialDialog>(s), nullptr);
        EXPECT_TRUE(vx_LevelCompletedDialog::showing);
        EXPECT_FALSE(s.data().IsWordDefinationTutorialShowed()) << "it waits for a later level";
        ReadPuzzle_Cro::Instance()->LanguageChanged();
    }
}

// A level start with too few coins adds one to a static counter, and the sale opens when the
// counter reaches the first entry of show_after_levels. The balance of 0 makes these starts
// qualify.
TEST(CrossOffers, TheSaleOpensAtTheStrategysCountOfLowBalanceStarts) {
    // Not a fly-bonus level, whose tutorial would come first.
    constexpr int kSaleLevel = kLevel + 1;
    CrossScreen s;
    openLevel(s, kSaleLevel, 0);
    const std::vector<int>& after =
        Model::vx_GameStrady::Instance()->_strategy().popup_sale_in_game.show_after_levels;
    ASSERT_FALSE(after.empty());
    // The first start counted one; the count before the offer is reached by more starts.
    vx_GameController::_levelsPlayedInQualifiedShowSale = after.front() - 2;
    // If the first entry were 3, the counter would be set to 1: this start makes it 2 and shows
    // nothing, and the next makes it 3 and opens the sale.
    s.open(kSaleLevel);
    EXPECT_EQ(find<vx_SaleDialog>(s), nullptr);
    s.open(kSaleLevel);
    auto* dialog = find<vx_SaleDialog>(s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(vx_SaleDialog::isAutoPopup);
    EXPECT_EQ(vx_SaleDialog::showing.get(), dialog);
    dialog->Close();
    s.h.step(1);

    // Enough coins reset the count.
    s.data().SetCoins(1000);
    // A start with 1000 coins puts the counter back to 0 instead of leaving it where it was, so an
    // earlier run of poor starts does not carry over.
    s.open(kSaleLevel);
    EXPECT_EQ(vx_GameController::_levelsPlayedInQualifiedShowSale, 0);
}

TEST(CrossOffers, TheWheelsPrizesPayCoinsAHintOrAHintSale) {
    CrossScreen s;
    openLevel(s, kLevel, 100);
    auto* billing = vx_BillingModel::Instance();
    // The open level screen is what provides this callback; the prizes below go through it, so an
    // unset one has to end the test here.
    ASSERT_TRUE(billing->OnSpinRewardFirmAction);
    using Type = Model::Data::vx_RewardData::RewardType;
    // Hands a prize straight to the callback, with no wheel shown or spun.
    const auto prize = [&](Type type, int count) {
        Model::Data::vx_SpinReward reward;
        reward.Reward.rewardType = type;
        reward.Reward.count = count;
        billing->OnSpinRewardFirmAction(reward);
    };
    prize(Type::COIN, 40);
    EXPECT_EQ(s.data().GetCoins(), 140);

    int hinted = 0;
    for (const PuzzleItem& w : s.level().PuzzleItems) hinted += w.HintCount();
    // A won hint while one is in flight waits for it instead of being lost.
    s.control()->OnHintBtnClick();
    // Read right after the tap, since the price is taken at once and not when the letter lands.
    // Any later change would therefore come from the won hint.
    const int afterPaidHint = s.data().GetCoins();
    prize(Type::HINT, 1);
    s.h.step(1.5);
    int now = 0;
    for (const PuzzleItem& w : s.level().PuzzleItems) now += w.HintCount();
    // Both land in the first word, one on the letter the second word crosses, which counts in
    // both words.
    EXPECT_EQ(s.level().PuzzleItems[0].HintCount(), 2);
    EXPECT_EQ(now, hinted + 3);
    EXPECT_EQ(s.data().GetCoins(), afterPaidHint) << "the won hint is free";

    const int full = Model::vx_GameStrady::Instance()->GetUser().hint_price;
    prize(Type::HINT_SALE_TIME, 30);
    // Checked before time moves on, while the badge is still in the air. The button's price is
    // read a second later, once the sale shows there.
    EXPECT_NE(s.h.world().find("UICanvas/HintSaleBadge"), nullptr) << "the badge flies";
    s.h.step(1);
    // The half is a whole-number division, so an odd price of 125 would read 62.
    EXPECT_EQ(s.control()->HintBtn->PriceText->text(), std::to_string(full / 2));
    EXPECT_FALSE(s.control()->HintBtn->SaleTimeText->text().empty());
}

TEST(CrossOffers, AskingAFriendClosesThePauseAndSharesThePuzzlesPicture) {
    CrossScreen s;
    openLevel(s, kLevel, 500);
    // Set before the share, because the picture is written below this folder and looked up there
    // again at the end.
    s.device->android().profile().externalFilesFolder = "external";
    // One word found, so the picture holds letters, empty cells and the wheel.
    s.swipe(s.level().PuzzleItems.front().puzzle);
    s.h.step(3);
    vx_PauseAnds& pause = *s.control()->pause;
    pause.Opentn();
    s.h.step(1);
    ASSERT_TRUE(enginetest::tap(s.h, *s.ui, "UICanvas/DialogCanvas/Pause/AskFriend"));
    s.h.step(0.5);
    // Three separate states have to be cleared: the pause's own flag, its object and the dialog
    // manager's flag.
    EXPECT_FALSE(pause.IsShowing);
    EXPECT_FALSE(pause.object().activeSelf());
    EXPECT_FALSE(quillMoor::UI::dialog::vx_DialogManager::dialogIsShow);
    ASSERT_EQ(s.device->android().startedIntents().size(), 1u);
    const engine::Intent& share = s.device->android().startedIntents()[0];
    EXPECT_EQ(share.extras.at(engine::Intent::kExtraSubject), "Help me out on Tanglewick!");
    EXPECT_TRUE(ShareClass::isSuccessAd) << "the return shows no resume advert";
    const std::vector<std::string> calls = s.device->journal().flow("askFriend", true);
    ASSERT_FALSE(calls.empty());
    // The picture is laid out from the board's columns, rows and wheel letters. Letters are
    // counted as code points, so an accented letter that takes two bytes still counts once.
    EXPECT_EQ(calls.front(), "new 0," + std::to_string(s.level().columnLength) + "," +
                                 std::to_string(s.level().rowLength) + "," +
                                 std::to_string(engine::culture::codePointCount(s.level().words)));
    const auto picture =
        std::filesystem::path(*s.device->android().externalFilesDir()) / "share_temp.jpg";
    EXPECT_TRUE(std::filesystem::exists(picture));
    // An optional way to look at the picture: with the variable set to a path, a copy is put there
    // and replaces an older one. Unset, nothing is copied.
    if (const char* out = std::getenv("WG_ASK_FRIEND_OUT"))
        std::filesystem::copy_file(picture, out, std::filesystem::copy_options::overwrite_existing);

    // Back from sharing, the wheel takes words again.
    s.swipe(s.level().PuzzleItems[1].puzzle);
    EXPECT_TRUE(s.level().PuzzleItems[1].IsFinished);
}

}  // namespace
