// The paying-user class the super-hint price depends on.

#include "cross/model/vx_game_strady.h"

#include <functional>

#include <gtest/gtest.h>

#include "cross/model/vx_bonus_word_model.h"
#include "engine/device/device_services.h"
#include "frame/state/device_link.h"
#include "frame_state_reset.h"

namespace {

// Feeds a strategy to the rules singleton and checks the prices, rewards and switches it answers
// with. Country, first-in date, latest level and purchases sort the player into the paying or the
// other class, and GetUser() then picks the half of the strategy that many rules read. The order
// is the same throughout: build a harness, set the device profile and stored values, hand the
// strategy over with _strategy(), then ask. Handing it over is itself a step with effects, since
// it can decide and store a test group. Later tests cover loading the configuration, the sale
// calendar, random draws and empty lists.
TEST(GameStrady, WillingPayUserNeedsAPayingCountryBelowTheFreeLevelsAndDays) {
    struct Case {
        const char* country;
        int latestLevel;
        const char* firstIn;  // "" = not stored
        bool payer;
    } cases[] = {
        {"us", 5, "12/30/2025", true},    // 2 days in, level 5
        {"US", 5, "12/30/2025", true},    // the code is compared in lower case
        {"cn", 5, "12/30/2025", false},   // not a paying country
        {"us", 10, "12/30/2025", false},  // at the free-level limit
        {"us", 5, "12/29/2025", false},   // 3 whole days: at the free-day limit
        {"", 5, "12/30/2025", false},     // no SIM: the code is "null"
    };
    for (const Case& c : cases) {
        enginetest::AppHarness h{frameFixtures()};  // the clock reads 1/1/2026
        h.device().android().profile().country = c.country;
        if (*c.firstIn) h.engine().prefs().setString("first_in_time", c.firstIn);
        h.engine().prefs().setInt("us_latest_level", c.latestLevel);
        Model::Data::StrategyBean strategy;
        // The limits are exclusive: fewer than 3 whole days and a level below 10, in a listed
        // country. 12/30/2025 is 2 days before the harness date and passes, 12/29/2025 is 3 days
        // before and fails.
        strategy.pay_or_nopay = {3, 10, {"us", "gb"}};
        strategy.pay_user.super_hint_price = 30;
        strategy.nopay_user.super_hint_price = 50;
        Model::vx_GameStrady* strady = Model::vx_GameStrady::Instance();
        strady->_strategy(strategy);
        EXPECT_EQ(strady->IsWillingPayUser(), c.payer) << c.country << " " << c.latestLevel;
        // GetUser() has to agree with the class just checked, so the two prices differ to show
        // which half was picked.
        EXPECT_EQ(strady->GetUser().super_hint_price, c.payer ? 30 : 50);
    }
}

}  // namespace

namespace {

using Model::Data::StrategyBean;
using Model::Data::vx_UpdateConfig;

// Points the harness at the application's own resources in place of the frame fixtures, so the
// real configuration files can be loaded.
enginetest::HarnessOptions generatedResources() {
    return {.resourceRoot = enginetest::appResourceDir()};
}

// A fresh process with the network country `country` and the app's own resources.
struct StradyWorld {
    // The country is set in the constructor body, after the harness exists and before strady() can
    // be called, so no rule is asked under another country. A world is meant to live for one case,
    // because the singletons belong to the running harness.
    explicit StradyWorld(const char* country, enginetest::HarnessOptions options = frameFixtures())
        : h(std::move(options)) {
        h.device().android().profile().country = country;
    }
    Model::vx_GameStrady& strady() { return *Model::vx_GameStrady::Instance(); }

    enginetest::AppHarness h;
};

TEST(GameStradyConfig, EveryVariantLoadsWithTheListsTheRulesIndex) {
    StradyWorld w{"us", generatedResources()};
    for (const char* path : {"quillMoor/Config/cross_config", "quillMoor/Config/cross_config_moors",
                             "quillMoor/Config/cross_config_vantry"}) {
        std::optional<vx_UpdateConfig> config = vx_UpdateConfig::LoadLocalUpdateConfig(path);
        // Stops the test before the empty optional would be dereferenced below.
        ASSERT_TRUE(config) << path;
        const StrategyBean& s = config->strategy;
        EXPECT_FALSE(s.fillletter_levels.empty()) << path;
        EXPECT_FALSE(s.lettercnt_levels.empty()) << path;
        EXPECT_FALSE(s.chapter_beat.empty()) << path;
        EXPECT_FALSE(s.ufo_levels.empty()) << path;
        for (const StrategyBean::UserBean* user : {&s.pay_user, &s.nopay_user}) {
            // Pack rewards come in six steps, entries 0 to 5. A shorter list would not crash but
            // would pay entry 0 for the higher packs, so its length is checked here.
            EXPECT_GE(user->package_reward.size(), 6u) << path;
            EXPECT_FALSE(user->daily_reward.empty()) << path;
            EXPECT_FALSE(user->spin_reward.items.empty()) << path;
            EXPECT_GT(user->hint_price, 0) << path;
        }
        EXPECT_FALSE(s.special_sale.special_sale_day.empty()) << path;
        EXPECT_GT(config->update.current_version, 0) << path;
    }
}

TEST(GameStradyConfig, AMissingKeyLeavesAnEmptyObjectAndAMissingFileIsLogged) {
    // Just one key is present; the nested objects and lists that the rules read must still exist
    // with zero or empty values.
    auto config = engine::json::read<vx_UpdateConfig>(R"({"strategy":{"facebook_enable":1}})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->strategy.facebook_enable, 1);
    EXPECT_TRUE(config->strategy.review.other_show_levels.empty());
    EXPECT_EQ(config->strategy.pay_user.skip_level.price, 0);
    EXPECT_TRUE(config->update.anotherapp.empty());

    StradyWorld w{"us"};
    // The loader answers with an empty optional and a log line naming the path, so callers have to
    // test the result before using it.
    EXPECT_FALSE(vx_UpdateConfig::LoadLocalUpdateConfig("quillMoor/Config/nothing_here"));
    EXPECT_TRUE(w.h.log().contains("nothing_here"));
}

TEST(GameStradyConfig, TheNumberTestGroupIsDecidedOnceAndPicksItsVariant) {
    struct Case {
        const char* country;
        const char* testCountry;
        bool enteredBefore;
        bool joins;
    } cases[] = {
        {"us", "us", false, true},
        {"us", "us", true, false},   // played Cross before the test: group 0 for good
        {"us", "", false, false},    // no test country: nobody joins
        {"", "null", false, false},  // no network country ("null") is no test's country
        {"de", "us", false, false},
    };
    for (const Case& c : cases) {
        StradyWorld w{c.country, generatedResources()};
        // The stored date marks a player who was here before the test began, and it must be in
        // place before the strategy is handed over.
        if (c.enteredBefore) w.h.engine().prefs().setString("first_in_time", "12/30/2025");
        auto base = vx_UpdateConfig::LoadLocalUpdateConfig("quillMoor/Config/cross_config");
        ASSERT_TRUE(base);
        base->strategy.number_test = {1, c.testCountry};
        // This call makes the group decision and writes it to the store; there is no separate step
        // to start it.
        w.strady()._strategy(base->strategy);
        // -1 as the fallback shows whether a decision was stored at all, because not joining is
        // stored as 0 and not left out.
        int type = w.h.engine().prefs().getInt("number_test_type", -1);
        if (c.joins) {
            // The group is drawn at random, so a range is all that can be checked. Group 0 is also
            // possible for someone who joined, which is why the separate is_number_test_user flag
            // is checked too.
            EXPECT_GE(type, 0);
            EXPECT_LE(type, 2);
            EXPECT_EQ(w.h.engine().prefs().getInt("is_number_test_user", 0), 1);
            EXPECT_TRUE(w.h.log().contains("[TestNumber]"));
        } else {
            EXPECT_EQ(type, 0) << c.country << "/" << c.testCountry;
        }
    }

    // A stored group 1 answers from the "moors" strategy; the update part stays the base one.
    StradyWorld w{"us", generatedResources()};
    // A stored group is respected, not drawn again, so writing 1 beforehand makes the outcome
    // certain.
    w.h.engine().prefs().setInt("number_test_type", 1);
    auto base = vx_UpdateConfig::LoadLocalUpdateConfig("quillMoor/Config/cross_config");
    auto moors = vx_UpdateConfig::LoadLocalUpdateConfig("quillMoor/Config/cross_config_moors");
    ASSERT_TRUE(base && moors);
    // If both variants had the same hint price, the comparison below would pass without showing
    // which one answered.
    ASSERT_NE(base->strategy.pay_user.hint_price, moors->strategy.pay_user.hint_price);
    w.strady().UpdateBean = base->update;
    w.strady()._strategy(base->strategy);
    // The base strategy went in and the variant's comes out: the getter does not simply return
    // what the setter was given.
    EXPECT_EQ(w.strady()._strategy().pay_user.hint_price, moors->strategy.pay_user.hint_price);
    EXPECT_EQ(w.strady().UpdateBean.current_version, base->update.current_version);
}

// The common strategy for the rule tests. Its values are small and mostly different from each
// other, so a result shows which entry it came from. Tests change a copy before handing it over;
// fields not set here keep their defaults.
StrategyBean ruleStrategy() {
    StrategyBean s;
    s.pay_or_nopay = {3, 10, {"us"}};
    s.pay_user.hint_price = 25;
    s.nopay_user.hint_price = 40;
    s.pay_user.package_reward = {10, 20, 30, 40, 50, 60};
    // Deliberately shorter than the paying list, to reach the fallback for a missing entry.
    s.nopay_user.package_reward = {5, 7};
    // In order: the last level of the early rewards, the coins for a repeated word, the rewards by
    // word length up to that level, and those after it.
    s.bonus_coin.pay = {10, 3, {2, 4, 6}, {1, 2}};
    s.bonus_coin.nopay = {1, 2, 3};
    s.lettercnt_levels = {20, 30};
    s.fillletter_levels = {8, 12};
    s.pay_user.letter_count_price = 45;
    // Level 15 is the first review level and 5 an added one for other countries. "gb" gets the
    // form without five stars, "us" and "de" start with the common one, and 40 and 80 are the
    // later levels.
    s.review = {15, 5, {"gb"}, {"us", "de"}, {40, 80}};
    // After the special day, the values 4 and 6 come back as the upper interval limits of a
    // holiday and a weekend.
    s.special_sale = {"3/14/2026", 2, 1, 2, 3, 4, 5, 6};
    s.chapter_beat = {1, 1, 2};
    return s;
}

TEST(GameStradyRules, PricesAndRewardsFollowTheUserClass) {
    {
        StradyWorld w{"us"};
        // One day before the harness date, and level 5 is below 10, so this "us" player is in the
        // paying class.
        w.h.engine().prefs().setString("first_in_time", "12/31/2025");
        w.h.engine().prefs().setInt("us_latest_level", 5);
        w.strady()._strategy(ruleStrategy());
        // The numbers that follow belong to the paying half, so nothing below is worth checking if
        // the class is wrong.
        ASSERT_TRUE(w.strady().IsWillingPayUser());
        EXPECT_EQ(w.strady().GetHintPrice(), 25);
        Model::vx_GameDataManager::Instance()->UpdateHintSaleEndTime(30);
        EXPECT_EQ(w.strady().GetHintPrice(), 12);  // half, rounded down, while the sale runs
        // The field keeps the full price while the sale runs; only GetHintPrice() halves it, 25 /
        // 2 = 12.
        EXPECT_EQ(w.strady().hintPrice, 25);

        struct Bonus {
            const char* word;
            int level;
            int coins;
        } bonuses[] = {
            {"cat", 5, 2},    {"cats", 5, 4},
            {"castle", 5, 6}, {"castle", 11, 1},  // after level 10 a two-entry list has no class 2
            {"tea", 11, 1},   {"née", 5, 2},      // three letters, four bytes
        };
        // Three letters take entry 0, four take entry 1 and six take entry 2. At level 5 the list
        // is {2, 4, 6}; at level 11 it is {1, 2}, so "castle" finds no entry 2 and gets entry 0,
        // which is 1. Counting bytes would put "née" among the four-letter words and pay 4.
        for (const Bonus& b : bonuses)
            EXPECT_EQ(w.strady().GetBonusCoin(b.word, b.level), b.coins) << b.word << b.level;

        struct Pack {
            int pack, trees, coins;
        } packs[] = {{0, 2, 10}, {2, 3, 20}, {3, 3, 30}, {11, 4, 40}, {12, 6, 50}, {30, 8, 60}};
        // Trees and coins change at different packs: packs 2 and 3 both need 3 trees but pay 20
        // and 30. The last row shows the top step, 8 trees and 60 coins.
        for (const Pack& p : packs) {
            int trees = 0, coins = 0;
            w.strady().GetPackReward(p.pack, trees, coins);
            EXPECT_EQ(trees, p.trees) << p.pack;
            EXPECT_EQ(coins, p.coins) << p.pack;
        }
        // The beat list is {1, 1, 2}: the entries up to index 1 hold 2 of the total of 4, which is
        // 50 percent. An index of -1 lies before the list and gives 0.
        EXPECT_FLOAT_EQ(w.strady().GetDefeatedPeoplePercent(1), 50.0f);
        EXPECT_FLOAT_EQ(w.strady().GetDefeatedPeoplePercent(-1), 0.0f);
    }
    {
        StradyWorld w{"cn"};  // not a paying country
        w.strady()._strategy(ruleStrategy());
        EXPECT_EQ(w.strady().GetHintPrice(), 40);
        int trees = 0, coins = 0;
        w.strady().GetPackReward(3, trees, coins);
        EXPECT_EQ(coins, 5);  // the two-entry list falls back to entry 0
        // The other class has a single list, {1, 2, 3}, with no level limit, so six letters pay 3
        // at level 5 and at level 50 alike.
        EXPECT_EQ(w.strady().GetBonusCoin("castle", 5), 3);
        EXPECT_EQ(w.strady().GetBonusCoin("castle", 50), 3);
    }
    {
        StradyWorld w{"cn"};  // a buyer pays everywhere
        // Level 500 and the country would each rule this player out; the purchase overrides both.
        // It is stored before the singletons are first used, because a purchase is seen from the
        // start on.
        w.h.engine().prefs().setInt("us_latest_level", 500);
        w.h.engine().prefs().setInt("remove_ads", 1);
        w.strady()._strategy(ruleStrategy());
        EXPECT_TRUE(w.strady().IsWillingPayUser());
    }
}

// The rules that read one switch or list each, for a paying player ("us", two days in, level 5)
// or another ("cn"): one row per branch.
struct RuleCase {
    const char* name;
    bool payer;
    // Runs after the default date and level are stored and before the strategy is handed over, so
    // it can override either of them.
    std::function<void(StrategyBean&, engine::Preferences&)> prepare;
    std::function<bool(Model::vx_GameStrady&)> holds;
};

TEST(GameStradyRules, OneSwitchOrListRulesTakeEachBranch) {
    using Model::vx_GameStrady;
    // Wants the skip offered and the price filled in.
    auto skip = [](int level, int words, int errors) {
        return [=](vx_GameStrady& r) {
            int price = 0;
            return r.IsShowSkipLevel(level, words, errors, price) && price == 77;
        };
    };
    // The price comes through the out parameter even when the answer is no, so 77 is expected here
    // too.
    auto noSkip = [](int level, int words, int errors) {
        return [=](vx_GameStrady& r) {
            int price = 0;
            return !r.IsShowSkipLevel(level, words, errors, price) && price == 77;
        };
    };
    auto skipRule = [](StrategyBean& s, engine::Preferences&) {
        // Level 5, the multiples 2 and 3, and the price. The offer starts above level 5; with 4
        // words it comes at 8 or 12 wrong ones, and not at 10.
        s.pay_user.skip_level = {5, {2, 3}, 77};
    };
    auto latest = [](int level) {
        // Replaces the default level 5. A value of 7 stays below the limit of 10, so the player
        // remains in the paying class.
        return [=](StrategyBean&, engine::Preferences& p) { p.setInt("us_latest_level", level); };
    };
    auto interval = [](int enable, const char* country, int pay, int nopay) {
        return [=](StrategyBean& s, engine::Preferences&) {
            // The setting is in minutes and the rule answers in seconds: 2 becomes 120. Both
            // classes get the same value, so a difference can only come from no_time_reward.
            s.pay_user.reward_video.show_time_interval = 2;
            s.nopay_user.reward_video.show_time_interval = 2;
            // The two class switches stand before the country here. An empty country means
            // everywhere, and another country than the player's turns the exemption off.
            s.no_time_reward = {enable, pay, nopay, country};
        };
    };
    auto seconds = [](int expected) {
        return [=](vx_GameStrady& r) { return r.GetRewardVideoInterval() == expected; };
    };
    auto offer = [](int enable, int iap, int noiap, const char* country) {
        return [=](StrategyBean& s, engine::Preferences&) {
            s.watch_and_download = {enable, iap, noiap, 2, 1.0f, country};
        };
    };
    auto offered = [](vx_GameStrady& r) { return r.AttractUserClickRewardVideo(); };
    auto notOffered = [](vx_GameStrady& r) { return !r.AttractUserClickRewardVideo(); };
    auto meaning = [](int coins) {
        return [=](StrategyBean& s, engine::Preferences& p) {
            // The limit of 100 coins is exclusive: 50 qualifies and 100 does not.
            s.completed_definition_reward_video = {0, 100, 1.0f};
            p.setInt("coin", coins);
        };
    };
    auto spin = [](double prob) {
        return [=](StrategyBean& s, engine::Preferences&) {
            // 1 and -1 make the random answer certain, so the rows need no seed.
            s.pay_user.spin_reward.prob_with_video = prob;
        };
    };
    auto none = [](StrategyBean&, engine::Preferences&) {};
    const RuleCase cases[] = {
        // skip a level: the price always; shown after a whole multiple of wrong words
        {"skip at its first level", true, skipRule, noSkip(5, 4, 8)},
        {"skip after twice the words", true, skipRule, skip(6, 4, 8)},
        {"skip after three times", true, skipRule, skip(6, 4, 12)},
        {"no skip between multiples", true, skipRule, noSkip(6, 4, 10)},
        // the word-definition tutorial
        {"tutorial on level 6", true, none,
         [](vx_GameStrady& r) { return r.IsShowWordDefinationTutorial(6, 1); }},
        {"no tutorial before level 6", true, none,
         [](vx_GameStrady& r) { return !r.IsShowWordDefinationTutorial(5, 1); }},
        {"tutorial past level 6", true, latest(7),
         [](vx_GameStrady& r) { return r.IsShowWordDefinationTutorial(3, 1); }},
        {"no tutorial for a second word", true, latest(7),
         [](vx_GameStrady& r) { return !r.IsShowWordDefinationTutorial(6, 2); }},
        {"no tutorial once shown", true,
         [](StrategyBean&, engine::Preferences& p) { p.setInt("word_defination_tutorial", 1); },
         [](vx_GameStrady& r) { return !r.IsShowWordDefinationTutorial(6, 1); }},
        // free coins from the reward video's level on
        {"no free coins at the level", false,
         [](StrategyBean& s, engine::Preferences& p) {
             // The level itself is not enough: with 5 set, level 5 gets nothing and level 6 is the
             // first with free coins.
             s.nopay_user.reward_video.show_from_level = 5;
             p.setInt("us_latest_level", 5);
         },
         [](vx_GameStrady& r) { return !r.IsShowFreeCoin(); }},
        {"free coins past it", false,
         [](StrategyBean& s, engine::Preferences& p) {
             s.nopay_user.reward_video.show_from_level = 5;
             p.setInt("us_latest_level", 6);
         },
         [](vx_GameStrady& r) { return r.IsShowFreeCoin(); }},
        // the sale popup: its levels and its coin limit
        {"sale at a listed level, under the coins", false,
         [](StrategyBean& s, engine::Preferences&) {
             // Only the exact levels listed count, and the coins must be under 100, so 99
             // qualifies and 100 does not.
             s.popup_sale_in_game = {100, {3, 7}};
         },
         [](vx_GameStrady& r) {
             return r.IsShowSale(7) && !r.IsShowSale(4) && r.IsShowSaleCoinQualified(99) &&
                    !r.IsShowSaleCoinQualified(100);
         }},
        // a bonus word found before pays the repeat reward
        {"repeated bonus word", true,
         [](StrategyBean&, engine::Preferences&) {
             // Found in an earlier level: counted once saved.
             Model::vx_BonusWordModel::Instance()->AddBonusWord("cats");
             // The repeat pays 3, where a new four-letter word at this level would earn 4.
             Model::vx_BonusWordModel::Instance()->Save();
         },
         // Kept in capitals and compared as passed, as the level passes its words.
         [](vx_GameStrady& r) { return r.GetBonusCoin("CATS", 5) == 3; }},
        // the spin after a video
        {"spin always", true, spin(1), [](vx_GameStrady& r) { return r.IsShowSpinReward(); }},
        {"spin never", true, spin(-1), [](vx_GameStrady& r) { return !r.IsShowSpinReward(); }},
        // free videos without waiting
        {"interval as set", true, interval(0, "", 1, 1), seconds(120)},
        {"no wait for a payer", true, interval(1, "us", 1, 0), seconds(0)},
        {"another country waits", true, interval(1, "de", 1, 1), seconds(120)},
        {"no wait for a non-payer", false, interval(1, "", 0, 1), seconds(0)},
        {"a non-payer waits", false, interval(1, "", 1, 0), seconds(120)},
        // the watch-and-download offer
        {"offer for a payer", true, offer(1, 1, 0, ""), offered},
        {"no offer off", true, offer(0, 1, 1, ""), notOffered},
        {"no offer for its class", false, offer(1, 1, 0, ""), notOffered},
        {"no offer elsewhere", true, offer(1, 1, 1, "de"), notOffered},
        // a word meaning completed by a video
        {"no meaning video for a payer", true, meaning(50),
         [](vx_GameStrady& r) { return !r.CanCompleteMeaningByWatchingVideo(); }},
        {"meaning video under the coins", false, meaning(50),
         [](vx_GameStrady& r) { return r.CanCompleteMeaningByWatchingVideo(); }},
        {"no meaning video at the coins", false, meaning(100),
         [](vx_GameStrady& r) { return !r.CanCompleteMeaningByWatchingVideo(); }},
    };
    for (const RuleCase& c : cases) {
        // The conditions are lambdas and print nothing useful when they fail, so the row's name is
        // attached to the failure.
        SCOPED_TRACE(c.name);
        // A new world per row keeps stored values and singletons of one row out of the next.
        StradyWorld w{c.payer ? "us" : "cn"};
        engine::Preferences& prefs = w.h.engine().prefs();
        // Defaults come first so that prepare can replace them; the other way round, the level a
        // row asks for would be lost.
        prefs.setString("first_in_time", "12/31/2025");
        prefs.setInt("us_latest_level", 5);
        StrategyBean s = ruleStrategy();
        c.prepare(s, prefs);
        w.strady()._strategy(s);
        // Catches a prepare that moved the player to the other class by accident, where the rule
        // could hold for the wrong reason. A failure here ends the whole test, so later rows do
        // not run.
        ASSERT_EQ(w.strady().IsWillingPayUser(), c.payer);
        EXPECT_TRUE(c.holds(w.strady()));
    }
}

TEST(GameStradyRules, WordMeaningPriceCountsTheLettersStillHidden) {
    StradyWorld w{"cn"};
    StrategyBean s = ruleStrategy();
    // 30 is the fixed price and 8 the price of a hidden letter. "house" with 2 letters hinted
    // costs 3 * 8 = 24, so 30 is not a minimum. It applies when nothing is left to count: the word
    // is finished, or all 5 letters are hinted.
    s.nopay_user.word_definition = {30, 8};
    w.strady()._strategy(s);
    struct Case {
        const char* word;
        int hinted;
        bool finished;
        int price;
    } cases[] = {
        {"house", 0, false, 40}, {"house", 2, false, 24}, {"house", 5, false, 30},
        {"house", 1, true, 30},  {"née", 1, false, 16},  // letters, not bytes
    };
    for (const Case& c : cases) {
        PuzzleItem item;
        item.puzzle = c.word;
        item.IsFinished = c.finished;
        item.HintCount(c.hinted);
        EXPECT_EQ(w.strady().GetWordMeaningCoin(item), c.price) << c.word << c.hinted;
    }
}

TEST(GameStradyRules, ReviewTypeByCountryList) {
    struct Case {
        const char* country;
        int level;
        Model::RateMode mode;
    } cases[] = {
        {"us", 15, Model::RateMode::COMMON},  // first-common country at the first level
        {"it", 15, Model::RateMode::BONUS},  {"gb", 15, Model::RateMode::COMMON_NO_FIVE_STAR},
        {"it", 5, Model::RateMode::BONUS},  // the added level of other countries
        {"us", 5, Model::RateMode::NONE},    {"us", 40, Model::RateMode::BONUS},  // listed level
        {"it", 41, Model::RateMode::NONE},
    };
    // At level 15 the country picks the kind of review. At level 5 "it" is asked but "us" is not,
    // and the later levels match exactly: 40 asks, 41 does not.
    for (const Case& c : cases) {
        StradyWorld w{c.country};
        w.strady()._strategy(ruleStrategy());
        EXPECT_EQ(w.strady().GetReviewType(c.level), c.mode) << c.country << " " << c.level;
    }
}

TEST(GameStradyRules, SaleDaysFollowTheCountryCalendar) {
    using engine::DateTime;
    // The three kinds in order of precedence. October 3 and March 14, 2026 are both Saturdays, yet
    // the national holiday and the special day are expected to win over the weekend.
    enum Kind { Holiday, Weekend, Default };
    // The holder's year is that of the harness clock: 2026.
    struct Case {
        const char* country;
        DateTime day;
        Kind kind;
    } cases[] = {
        {"us", {2026, 7, 4}, Holiday},   {"us", {2027, 1, 1}, Holiday},
        {"us", {2027, 1, 6}, Default},   {"us", {2026, 11, 26}, Holiday},  // last Thursday
        {"us", {2026, 2, 16}, Holiday},  {"US", {2026, 12, 23}, Holiday},
        {"de", {2026, 10, 3}, Holiday},  {"de", {2026, 7, 4}, Weekend},  // a Saturday
        {"fr", {2026, 7, 14}, Holiday},  {"fr", {2026, 7, 15}, Default},
        {"it", {2026, 3, 14}, Holiday},  // the special sale day
        {"it", {2026, 12, 25}, Default},
    };
    for (const Case& c : cases) {
        StradyWorld w{c.country};
        w.strady()._strategy(ruleStrategy());
        const Model::DaySaleType& got = w.strady().GetDaySaleType(c.day);
        // 4 and 6 come from special_sale in the strategy; 48 belongs to the default type, which
        // does not depend on it.
        int upper = c.kind == Holiday ? 4 : c.kind == Weekend ? 6 : 48;
        EXPECT_EQ(got.SaleIntervalUpperLimit, upper)
            << c.country << " " << c.day.month << "/" << c.day.day;
        // Compares addresses, not values: a caller may hold the reference and ask again without
        // getting a second object.
        EXPECT_EQ(&got, &w.strady().GetDaySaleType(c.day));  // made once, then reused
        // The default object is shared by the days without a sale, and is never returned for a
        // holiday or weekend.
        EXPECT_EQ(&got == &w.strady().DefaultDaySaleType(), c.kind == Default);
    }
    // A positive index counts from the start of the month and -1 takes the last match; day 1 is
    // Monday and 4 is Thursday. September 2026 starts on a Tuesday, so its first Monday is as late
    // as the 7th.
    struct Weekday {
        int month, index, dayOfWeek, expectedDay;
    } weekdays[] = {{11, -1, 4, 26}, {2, 3, 1, 16}, {9, 1, 1, 7}, {5, -1, 1, 25}, {10, 2, 1, 12}};
    for (const Weekday& d : weekdays) {
        DateTime got =
            Model::vx_GameStrady::GetSpecficWeekDayInMonth(2026, d.month, d.index, d.dayOfWeek);
        EXPECT_EQ(got.month, d.month);
        EXPECT_EQ(got.day, d.expectedDay) << d.month << " " << d.index;
    }
}

TEST(GameStradyRules, LevelFeaturesAndEmptyListsAreLoggedNotFatal) {
    StradyWorld w{"us"};
    // The fill-letter rule compares against this level, so it is stored before any question is
    // asked.
    w.h.engine().prefs().setInt("us_latest_level", 12);
    w.strady()._strategy(ruleStrategy());
    // 12 is both the latest level and an entry of {8, 12}. Level 11 is neither, and gets 0.
    EXPECT_EQ(w.strady().IsShowFillLetter(12), 2);
    EXPECT_EQ(w.strady().IsShowFillLetter(11), 0);  // not the latest level
    EXPECT_EQ(w.strady().IsShowLetterLeftCount(20), 2);
    // The first listed level, 20, introduces the feature, so nothing is charged there.
    EXPECT_EQ(w.strady().GetLetterCountPrice(20), 0);
    // The strategy's price of 45 is not used in this state; the rule answers with 120 and logs an
    // error.
    EXPECT_EQ(w.strady().GetLetterCountPrice(25), 120);  // tutorial not shown yet
    EXPECT_TRUE(w.h.log().contains("Unknown error"));
    // The tutorial flag has to be set before the next call: it is what lets level 25, past the
    // first listed one, answer 1.
    Model::vx_GameDataManager::Instance()->SetLetterLeftCountTutorialShowed();
    EXPECT_EQ(w.strady().IsShowLetterLeftCount(25), 1);
    EXPECT_EQ(w.strady().IsShowLetterLeftCount(15), 0);

    StrategyBean empty;
    // Replaces the strategy in the same world, so the lists are empty while the level and the
    // tutorial flag from above remain.
    w.strady()._strategy(empty);
    EXPECT_EQ(w.strady().IsShowFillLetter(12), 0);
    EXPECT_EQ(w.strady().IsShowLetterLeftCount(25), 0);
    // Starting at -1 shows that the rule wrote the 0 itself. The number of trees does not come
    // from the strategy, so pack 3 still gives 3.
    int trees = 0, coins = -1;
    w.strady().GetPackReward(3, trees, coins);
    EXPECT_EQ(trees, 3);
    EXPECT_EQ(coins, 0);
    EXPECT_FLOAT_EQ(w.strady().GetDefeatedPeoplePercent(2), 0.0f);
    // One prize is put in beforehand to show that the rule clears the caller's list even when it
    // has nothing to draw from.
    std::vector<Model::Data::vx_RewardData> prizes{Model::Data::vx_RewardData{}};
    EXPECT_FALSE(w.strady().GetDailyReward(prizes));
    EXPECT_TRUE(prizes.empty());
    EXPECT_FALSE(w.strady().GetSpinReward(prizes));
    // An empty list must leave its name in the log, because the harmless answers above would
    // otherwise hide a bad configuration.
    for (const char* list : {"fillletter_levels", "lettercnt_levels", "package_reward",
                             "chapter_beat", "daily_reward", "spin_reward.items"})
        EXPECT_TRUE(w.h.log().contains(list)) << list;
}

TEST(GameStradyRules, WheelsDrawFromTheStrategyPrizes) {
    StradyWorld w{"cn"};
    StrategyBean s = ruleStrategy();
    s.nopay_user.daily_reward = {{"coin", 50, 0.5}, {"time", 30, 0.3}, {"hint", 2, 0.2}};
    w.strady()._strategy(s);
    std::vector<Model::Data::vx_RewardData> prizes;
    // The draws are random, so the checks are ones that hold for any result, repeated to reach
    // different prizes.
    for (int i = 0; i < 20; ++i) {
        std::optional<Model::Data::vx_RewardData> prize = w.strady().GetDailyReward(prizes);
        ASSERT_TRUE(prize);
        // The same vector is passed every time; a size that stays at 3 shows it is refilled and
        // not appended to.
        ASSERT_EQ(prizes.size(), 3u);
        // Prizes keep the order of the strategy rows, and the name "time" becomes the hint sale
        // type.
        EXPECT_EQ(prizes[1].rewardType, Model::Data::vx_RewardData::RewardType::HINT_SALE_TIME);
        // The probability is turned into a whole percentage: 0.2 becomes 20.
        EXPECT_EQ(prizes[2].Weight(), 20);
        EXPECT_TRUE(prize->count == 50 || prize->count == 30 || prize->count == 2);
        int coins = w.strady().GetDailyRewardCoins();  // the other user's rows: 50 to 159
        EXPECT_GE(coins, 50);
        EXPECT_LE(coins, 159);
    }
}

// The Cross draws come from the engine's random source, so a fixed seed gives the same prizes.
TEST(GameStradyRules, AFixedEngineSeedGivesTheSameDraws) {
    StradyWorld w{"cn"};
    StrategyBean s = ruleStrategy();
    s.nopay_user.daily_reward = {{"coin", 50, 0.5}, {"time", 30, 0.3}, {"hint", 2, 0.2}};
    s.nopay_user.spin_reward.items = {{"coin", 10, 0.4}, {"coin", 20, 0.3}, {"hint", 1, 0.3}};
    // At 0.5 both answers can occur, so the spin switch adds something to compare between seeds.
    s.nopay_user.spin_reward.prob_with_video = 0.5;
    w.strady()._strategy(s);
    auto draws = [&](std::uint64_t seed) {
        // Every run starts from a reset source. The four questions below share it, so changing
        // their order or adding a draw between them changes the whole sequence for a seed.
        w.h.engine().world().random().reseed(seed);
        std::vector<int> out;
        std::vector<Model::Data::vx_RewardData> prizes;
        for (int i = 0; i < 12; ++i) {
            std::optional<Model::Data::vx_RewardData> daily = w.strady().GetDailyReward(prizes);
            std::optional<Model::Data::vx_RewardData> spin = w.strady().GetSpinReward(prizes);
            // EXPECT is used because a fatal ASSERT needs a function returning void, and this
            // lambda returns the results. The -1 below fills the place of a missing prize, so the
            // run continues.
            EXPECT_TRUE(daily && spin);
            out.push_back(daily ? daily->count : -1);
            out.push_back(spin ? spin->count : -1);
            out.push_back(w.strady().GetDailyRewardCoins());
            out.push_back(w.strady().IsShowSpinReward() ? 1 : 0);
        }
        return out;
    };
    const std::vector<int> first = draws(20260101);
    EXPECT_EQ(draws(20260101), first);
    // Compares 48 values, 4 for each of 12 passes, so a different seed giving the same sequence by
    // chance is very unlikely.
    EXPECT_NE(draws(7), first);
}

TEST(GameStradyRules, TestGroupsAreDecidedOnceAndStored) {
    StradyWorld w{"us"};
    StrategyBean s = ruleStrategy();
    s.seven_daily_bonus.enable = 1;
    s.star_words = {1, "", 25};
    w.strady()._strategy(s);
    // Either answer is acceptable, since the group is drawn; what counts is that it is stored and
    // stays the same.
    bool first = w.strady().UseSeventDailyDialog();
    EXPECT_TRUE(w.h.log().contains("[TestSevenDaily][us]"));
    // Turning the feature off in the strategy does not undo the decision already made for this
    // player.
    s.seven_daily_bonus.enable = 0;
    w.strady()._strategy(s);
    EXPECT_EQ(w.strady().UseSeventDailyDialog(), first);  // the stored decision stands

    w.strady().SpecialWordStartMinLevelTestInit();
    auto* data = Model::vx_GameDataManager::Instance();
    EXPECT_EQ(data->GetSpecialWordStartMinLevel(), 25);  // no test country: everyone from 25
    // A later change of the starting level comes too late: the 25 stored by the first init is
    // kept, and the second init does not replace it with 40.
    s.star_words.after_level_show = 40;
    w.strady()._strategy(s);
    w.strady().SpecialWordStartMinLevelTestInit();
    EXPECT_EQ(data->GetSpecialWordStartMinLevel(), 25);
}

}  // namespace
