// The Cross player state on a fresh preferences store: defaults, the level bound, the hint sale,
// the language setter and its first-run choice, the two-mode switch.

#include <gtest/gtest.h>

#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_play_pref_constant.h"
#include "engine/device/device_services.h"
#include "engine/io/dates.h"
#include "frame/state/device_link.h"
#include "frame_state_reset.h"

namespace {

using Model::vx_GameDataManager;

// Drives the player state singleton through its setters and getters, and checks both the answers
// and the raw values that land in the preferences store. A test gets its own fixture object and
// with it a harness that starts on an empty store. data() asks for the singleton at the moment of
// the call, so it still answers after h.restart(). A value the state reads once and then keeps
// must be in the store before the first question about it, which is why some tests seed
// preferences first or build a second harness.
class GameDataManagerTest : public ::testing::Test {
protected:
    vx_GameDataManager& data() { return *vx_GameDataManager::Instance(); }
    engine::Preferences& prefs() { return h.engine().prefs(); }

    enginetest::AppHarness h{frameFixtures()};
};

TEST_F(GameDataManagerTest, FreshStoreDefaults) {
    EXPECT_EQ(data().GetCoins(), 200);
    EXPECT_EQ(data().GetLatestLevel(), 1);
    EXPECT_TRUE(data().IsSoundOn());
    // -1 means not decided yet and is kept apart from 0, which is a stored "no".
    EXPECT_EQ(data().GetNumberTestType(), -1);
    EXPECT_EQ(data().IsUseSeventDailyDialogToSignIn(), -1);
    EXPECT_EQ(data().HasBuyBigSale(), -1);
    EXPECT_TRUE(data().IsFirstIn());
    EXPECT_EQ(data().languageType(), vx_LanguageType::US);
    EXPECT_EQ(data().GetFirstIn(), "");
    EXPECT_FALSE(data().HasInAppPurchased());
    EXPECT_EQ(h.find("(singleton) Model.vx_GameDataManager"), &data().object());
}

TEST_F(GameDataManagerTest, PerLanguageKeysUseTheLanguageCode) {
    data().languageType(vx_LanguageType::DK);
    // NONE stands for the current language, here DK, so the prefix is "da" and not "us".
    EXPECT_EQ(vx_PlayPrefConstant::KEY_LATEST_LEVEL(vx_LanguageType::NONE), "da_latest_level");
    EXPECT_EQ(vx_PlayPrefConstant::KEY_BONUS_WORD_FOUND(vx_LanguageType::TH),
              "th_bonus_word_found");
    // 30 names no language with a code of its own, so the key falls back to the "us" prefix.
    EXPECT_EQ(vx_PlayPrefConstant::KEY_LAST_LEVEL_PLAY_DATA(static_cast<vx_LanguageType>(30)),
              "us_last_play_data");
    data().SetLatestLevel(7);
    EXPECT_EQ(prefs().getInt("da_latest_level"), 7);
    // Progress is kept per language: the 7 written under DK leaves US at its default of 1.
    EXPECT_EQ(data().GetLatestLevel(vx_LanguageType::US), 1);
}

TEST_F(GameDataManagerTest, LatestLevelStopsOneAboveThePlayableLevels) {
    data().languageType(vx_LanguageType::TH);  // 646 playable levels
    // One above the last playable level is accepted, so a player who finished all 646 levels can
    // be told from one still on the last.
    data().SetLatestLevel(647);
    EXPECT_EQ(data().GetLatestLevel(), 647);
    data().SetLatestLevel(648);
    EXPECT_EQ(data().GetLatestLevel(), 647);
    data().SetLatestLevel(900, vx_LanguageType::TH);  // the language form has no bound
    EXPECT_EQ(data().GetLatestLevel(), 900);
}

TEST_F(GameDataManagerTest, FirstSuperHintIsFreeThenTheUserClassPays) {
    Model::Data::StrategyBean strategy;
    strategy.pay_user.super_hint_price = 30;
    strategy.nopay_user.super_hint_price = 50;
    Model::vx_GameStrady::Instance()->_strategy(strategy);
    // The price is 0 while the used count is 0, whatever the strategy says; one use is enough to
    // end that.
    EXPECT_EQ(data().GetSuperHintCoin(), 0);
    data().AddSuperHintUsedCount();
    EXPECT_EQ(data().GetSuperHintCoin(), 50);  // no country off a phone: not a paying user

    prefs().setInt(vx_PlayPrefConstant::KEY_NO_AD, 1);
    h.restart();  // the purchase is seen from the next start
    // The strategy is handed over again after the restart, before a price is asked for.
    Model::vx_GameStrady::Instance()->_strategy(strategy);
    EXPECT_TRUE(data().HasInAppPurchased());
    // The stored purchase shows up in HasInAppPurchased() alone; RemoveAd is separate state and
    // stays false.
    EXPECT_FALSE(data().RemoveAd);
    // The used count survived the restart, or the price would be 0 again. The purchase moves the
    // player from the 50 price to the 30 price.
    EXPECT_EQ(data().GetSuperHintCoin(), 30);
}

TEST_F(GameDataManagerTest, HintSaleExtendsFromARunningEnd) {
    engine::DateTime start = h.clock().nowLocal();
    data().UpdateHintSaleEndTime(30);
    h.clock().advance(20);
    // The first sale still runs here, so the second 30 minutes are added to its end and not to the
    // current time: start + 30 + 30 = start + 60.
    data().UpdateHintSaleEndTime(30);
    EXPECT_EQ(data().GetHintSaleEndTime(), start.addMinutes(60));
    EXPECT_EQ(prefs().getString(vx_PlayPrefConstant::KEY_HINT_SALE_END_TIME),
              engine::culture::formatDateTime(start.addMinutes(60), "yyyy-MM-dd HH:mm:ss"));
}

TEST_F(GameDataManagerTest, StoredHintSaleEndReadsBackAndADamagedOneReadsAsNow) {
    struct Case {
        const char* stored;
        bool isNow;
    } cases[] = {{"2021-03-07 16:05:09", false}, {"", true}, {"07.03.2021 16:05", true}};
    for (const Case& c : cases) {
        // The fixture's own harness is already up, so the shared state is reset before another one
        // is built for the row.
        resetFrameState();
        enginetest::Harness fresh{frameFixtures()};
        // Has to be stored before the first GetHintSaleEndTime(), because later changes to the
        // text are not looked at.
        fresh.engine().prefs().setString(vx_PlayPrefConstant::KEY_HINT_SALE_END_TIME, c.stored);
        engine::DateTime now = fresh.clock().nowLocal();
        engine::DateTime end = vx_GameDataManager::Instance()->GetHintSaleEndTime();
        if (c.isNow)
            EXPECT_EQ(end, now) << c.stored;
        else
            EXPECT_EQ(end, (engine::DateTime{2021, 3, 7, 16, 5, 9})) << c.stored;
        fresh.clock().advance(90);  // read once, then kept
        // For the damaged rows this shows that "now" is fixed at the first read and does not move
        // with the clock.
        EXPECT_EQ(vx_GameDataManager::Instance()->GetHintSaleEndTime(), end);
    }
}

TEST_F(GameDataManagerTest, SettingTheSameLanguageStillWritesAndRaises) {
    int raised = 0;
    struct Listener {
        int* count;
        void heard() { ++*count; }
    } listener{&raised};
    vx_GameDataManager::changeEvent.add(DelSendMsg(&listener, &Listener::heard));
    // US is already the current language on a fresh store, so both calls in this part set an
    // unchanged value.
    data().languageType(vx_LanguageType::US);
    // With the key gone, finding it again below can only come from the second call.
    prefs().deleteKey(vx_PlayPrefConstant::KEY_LANGUAGE_TYPE);
    data().languageType(vx_LanguageType::US);
    // Counted before the switch to Thai, which calls the setter once more.
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(prefs().hasKey(vx_PlayPrefConstant::KEY_LANGUAGE_TYPE));
    // The shared text service follows, Thai included.
    data().languageType(vx_LanguageType::TH);
    EXPECT_EQ(Language::LanguageService::Instance().Language().Name, "Thailand");
    EXPECT_EQ(Language::LanguageService::Instance().GetStringByKey("PLAY", ""), "เล่น");
}

TEST_F(GameDataManagerTest, FirstRunTakesTheSystemLanguageLaterRunsTheStoredOne) {
    engine::AndroidStandIn& android = h.device().android();
    struct Case {
        const char* system;
        vx_LanguageType expected;
    } cases[] = {{"Japanese", vx_LanguageType::US},
                 {"Thai", vx_LanguageType::US},
                 {"German", vx_LanguageType::DE},
                 {"Portuguese", vx_LanguageType::PO},
                 {"Swedish", vx_LanguageType::SE}};
    for (const Case& c : cases) {
        android.profile().systemLanguage = c.system;
        // Nothing in this loop stores a first-in date, so each pass is still a first run and the
        // system language decides again. Languages that are not taken over, Thai among them, give
        // US.
        data().CrossLanguageInit();
        EXPECT_EQ(data().languageType(), c.expected) << c.system;
        // -5 is no language value, so a key that was not written fails the comparison.
        EXPECT_EQ(prefs().getInt(vx_PlayPrefConstant::KEY_LANGUAGE_TYPE, -5),
                  static_cast<int>(c.expected));
    }
    // A stored first-in date ends the first run: the stored 15 (RU) now wins over the French
    // system language.
    data().SetFirstIn("3/7/2021");
    prefs().setInt(vx_PlayPrefConstant::KEY_LANGUAGE_TYPE, 15);
    android.profile().systemLanguage = "French";
    data().CrossLanguageInit();
    EXPECT_EQ(data().languageType(), vx_LanguageType::RU);
}

TEST_F(GameDataManagerTest, TwoModeSwitch) {
    EXPECT_FALSE(data().IsShowTwoMode());  // first run without "Totalcoin": decided for good
    EXPECT_TRUE(prefs().hasKey(vx_PlayPrefConstant::KEY_ONLY_SHOW_BRACKENFOLD));
    data().SetFirstIn("3/7/2021");
    EXPECT_FALSE(data().IsShowTwoMode());

    resetFrameState();
    enginetest::Harness other{frameFixtures()};
    // "Totalcoin" must be there before the first question, since the answer is decided then and
    // stored.
    other.engine().prefs().setInt("Totalcoin", 8);
    EXPECT_TRUE(vx_GameDataManager::Instance()->IsShowTwoMode());
}

TEST_F(GameDataManagerTest, FlagsAndCountersUseTheirKeys) {
    data().SetSound(false);
    EXPECT_FALSE(data().IsSoundOn());
    // The fallback of -1 separates a stored 0 from a missing key.
    EXPECT_EQ(prefs().getInt("Sound", -1), 0);
    data().SetRated();
    EXPECT_EQ(prefs().getInt("rted"), 1);
    EXPECT_TRUE(data().IsRate());
    EXPECT_FALSE(data().IsSuperHintTutorialShowed());
    data().SetSuperHintTutorialShowed();
    EXPECT_TRUE(data().IsSuperHintTutorialShowed());
    data().SetWordDefinationShowed();
    EXPECT_TRUE(data().IsWordDefinationTutorialShowed());
    data().PlusOpenShopCount();
    data().PlusOpenShopCount();
    EXPECT_EQ(data().GetOpenShopCount(), 2);
    data().AddCurrentLevelUsedHintCount();
    data().AddCurrentLevelUsedHintCount();
    data().ResetCurrentLevelUsedHintCount();
    EXPECT_EQ(data().GetCurrentLevelUsedHintCount(), 0);
    data().SetUseSeventDailyDialogToSignIn(false);
    EXPECT_EQ(data().IsUseSeventDailyDialogToSignIn(), 0);
    data().SetCoins(350);
    EXPECT_EQ(prefs().getInt("coin"), 350);
    EXPECT_EQ(data().GetCoins(), 350);
}

}  // namespace
