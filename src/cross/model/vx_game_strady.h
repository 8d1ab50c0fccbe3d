/*
 * Declares plain structs that mirror a JSON configuration document, and a singleton that answers
 * tuning questions from one stored copy of its strategy part. LoadLocalUpdateConfig yields a
 * vx_UpdateConfig, whose strategy member has the type the _strategy setter takes; the query
 * methods then work from that stored copy together with the player's country, class and level.
 * Much of the tuning exists twice, as one UserBean for paying players and one for the others.
 * Store the strategy before asking for prices or rewards, since the structs start out zero and
 * empty.
 */
#pragma once
// The Cross strategy holder: the strategy configuration read from the app's resources and the
// tuning rules (player class, prices, feature switches, rewards, rate prompt, sale days) it
// answers.

#include <optional>
#include <string>
#include <vector>

#include "cross/model/puzzle_item.h"
#include "cross/model/vx_reward_data.h"
#include "engine/core/clock.h"
#include "engine/io/json.h"
#include "frame/util/singleton.h"

namespace Model {
namespace Data {

struct PopupSaleInGame {
    int coin_lower_than = 0;
    std::vector<int> show_after_levels;
};
// Switches in these structs are ints, not bools; the starting value 0 tests as false in a
// condition.
struct WordDictionary {
    int show_button_in_game = 0;
    int show_button_in_win = 0;
};
struct CompletedDefinitionRewardVideo {
    int enable_in_payuser = 0;
    int coins_less_than = 0;
    // Single precision, unlike the double prob of the spin and daily prizes: 0.3 stored here does
    // not compare equal to the double literal 0.3.
    float prob = 0;
};
struct QuillMoorLevelTest {
    int enable = 0;
    std::string country;
};
struct TestSomething {
    QuillMoorLevelTest test_quillmoorslevels;
};
struct BigSale {
    int enable = 0;
    std::string country;
    // The struct does not tie the lengths of these two lists together, so code that pairs them by
    // index has to check both sizes.
    std::vector<int> after_day;
    std::vector<int> after_level;
};
struct NoTimeReward {
    int enable = 0, enable_pay = 0, enable_nopay = 0;
    std::string country;
};
struct StarWords {
    int enable = 0;
    std::string country;
    int after_level_show = 0;
};
struct NewLevels {
    int enable = 0;
    std::string country;
};
struct NumberTest {
    int enable = 0;
    std::string country;
};
struct WatchAndDownload {
    // coin_multiply starts at 0, not 1, so a product taken with an unfilled value is 0.
    int enable = 0, iap_enable = 0, noiap_enable = 0, coin_multiply = 0;
    float prob = 0;
    std::string country;
};
// Carries the type and num of a spin or daily prize but no prob, so nothing in the item can weight
// a draw.
struct SeventDailyBonusItem {
    int num = 0;
    std::string type;
};
struct SeventDailyBonus {
    int enable = 0;
    std::string country;
    std::vector<SeventDailyBonusItem> reward_items;
};
// Declared outside StrategyBean but held by UserBean, so paying and other players each have their
// own skip price and levels.
struct SkipLevel {
    int after_level = 0;
    std::vector<int> show_after_wrong_times_multi;
    int price = 0;
};

// Holds everything by value, so a copy duplicates every nested list; pass it by reference where
// only reading is needed.
struct StrategyBean {
    struct ReviewBean {
        int first_show_level = 0;
        int other_country_add_level = 0;
        std::vector<std::string> only_common_country;
        std::vector<std::string> first_common_country;
        std::vector<int> other_show_levels;
    };
    struct NotificationBean {
        int enable_float = 0;
        int float_daily_days = 0, float_words_days = 0, float_puzzle_days = 0;
        int normal_daily_days = 0, normal_words_days = 0, normal_puzzle_days = 0;
    };
    struct RemoveAdDialogBean {
        std::vector<int> show_at_times;
    };
    // The two player classes have different shapes here, a structured block for pay and a bare
    // list for nopay. UserBean does not contain this block, so GetUser alone cannot supply it, and
    // code reading it has to tell the classes apart itself.
    struct BonusCoinBean {
        struct PayBean {
            int level = 0;
            int repeat = 0;
            std::vector<int> before_level;
            std::vector<int> after_level;
        };
        PayBean pay;
        std::vector<int> nopay;
    };
    struct PayOrNopayBean {
        int no_pay_days = 0;
        int no_pay_levels = 0;
        // std::string comparison is case-sensitive, so a country code must be in lower case before
        // it is looked up here: "US" does not match "us".
        std::vector<std::string> pay_country;  // lower-case country codes
    };
    struct SpecialSaleBean {
        std::string special_sale_day;
        int sale_on_time_hour = 0;
        // The default pair is named in days while the holiday and weekend pairs are in hours, the
        // unit of DaySaleType; 2 days correspond to 48 hours there.
        int default_lower_day = 0, default_upper_day = 0;
        int holiday_lower_hour = 0, holiday_upper_hour = 0;
        int weekend_lower_hour = 0, weekend_upper_hour = 0;
    };
    struct UserBean {
        struct RewardVideoBean {
            int show_from_level = 0;
            int show_time_interval = 0;  // minutes
        };
        // With uncompleted_price 5, a word with three letters still hidden costs 15 by the rule of
        // GetWordMeaningCoin; once it is found or fully hinted, completed_price applies instead,
        // whatever its length.
        struct WordDefinitionBean {
            int completed_price = 0;
            int uncompleted_price = 0;  // per open letter
        };
        struct SpinRewardBean {
            struct ItemsBean {
                std::string type;
                int num = 0;
                double prob = 0;
            };
            int price = 0;
            double prob_with_video = 0;
            std::vector<ItemsBean> items;
        };
        struct DailyRewardBean {
            std::string type;
            int num = 0;
            // A weight for the draw in GetDailyReward: of two prizes weighted 1 and 3, the second
            // comes up three times in four.
            double prob = 0;
        };
        struct AdsShowBean {
            int after_level = 0;
            int every_x_levels = 0;
        };
        int init_coins = 0;
        int star_coins = 0;
        int hint_price = 0;
        RewardVideoBean reward_video;
        WordDefinitionBean word_definition;
        SpinRewardBean spin_reward;
        int ufo_reward_coins = 0;
        int letter_count_price = 0;
        int reward_video_coins = 0;
        std::vector<int> package_reward;
        std::vector<DailyRewardBean> daily_reward;
        AdsShowBean ads_show;
        SkipLevel skip_level;
        int fill_letter_price = 0;
        int facebook_reward_coin = 0;
        int super_hint_price = 0;
    };

    int facebook_enable = 0;
    ReviewBean review;
    NotificationBean notification;
    RemoveAdDialogBean remove_ad_dialog;
    BonusCoinBean bonus_coin;
    PayOrNopayBean pay_or_nopay;
    SpecialSaleBean special_sale;
    // Both classes share one type, so a caller holding the result of GetUser reads the same fields
    // without knowing which class applies.
    UserBean pay_user;
    UserBean nopay_user;
    std::vector<int> ufo_levels;
    std::vector<int> lettercnt_levels;
    std::vector<int> fillletter_levels;
    PopupSaleInGame popup_sale_in_game;
    WordDictionary dictionary;
    CompletedDefinitionRewardVideo completed_definition_reward_video;
    std::vector<int> chapter_beat;
    TestSomething test_something;
    BigSale big_sale;
    NoTimeReward no_time_reward;
    StarWords star_words;
    NewLevels new_levels;
    NumberTest number_test;
    WatchAndDownload watch_and_download;
    SeventDailyBonus seven_daily_bonus;
};

struct UpdateBean {
    int type = 0;
    std::string title_us, content_us, title_de, content_de;
    int current_version = 0;
    int diffver_suggest_update = 0;
    int diffver_must_update = 0;
    int suggest_times = 0;
    int suggest_playcnt = 0;
    std::string anotherapp;
};

// The root of the configuration document. The loader returns an optional, so test it before use:
// dereferencing an empty one is undefined behaviour.
struct vx_UpdateConfig {
    UpdateBean update;
    StrategyBean strategy;

    // The configuration at the text resource `path`; nothing (with a log line) when it is missing
    // or does not map.
    static std::optional<vx_UpdateConfig> LoadLocalUpdateConfig(const std::string& path);
};

// These overloads live in the namespace of the structs so that argument-dependent lookup finds
// them from the JSON code; moving one elsewhere can hide it. Each takes its value by non-const
// reference, as the vx_LevelData overload does when it passes a key and a member to f. A new
// struct field needs an entry in its overload as well.
void mapJson(engine::json::Fields& f, PopupSaleInGame& v);
void mapJson(engine::json::Fields& f, WordDictionary& v);
void mapJson(engine::json::Fields& f, CompletedDefinitionRewardVideo& v);
void mapJson(engine::json::Fields& f, QuillMoorLevelTest& v);
void mapJson(engine::json::Fields& f, TestSomething& v);
void mapJson(engine::json::Fields& f, BigSale& v);
void mapJson(engine::json::Fields& f, NoTimeReward& v);
void mapJson(engine::json::Fields& f, StarWords& v);
void mapJson(engine::json::Fields& f, NewLevels& v);
void mapJson(engine::json::Fields& f, NumberTest& v);
void mapJson(engine::json::Fields& f, WatchAndDownload& v);
void mapJson(engine::json::Fields& f, SeventDailyBonusItem& v);
void mapJson(engine::json::Fields& f, SeventDailyBonus& v);
void mapJson(engine::json::Fields& f, SkipLevel& v);
// Nested beans need the full qualified name, yet lookup still finds their overloads, because the
// associated namespace of a nested class is the one enclosing its outer class.
void mapJson(engine::json::Fields& f, StrategyBean::ReviewBean& v);
void mapJson(engine::json::Fields& f, StrategyBean::NotificationBean& v);
void mapJson(engine::json::Fields& f, StrategyBean::RemoveAdDialogBean& v);
void mapJson(engine::json::Fields& f, StrategyBean::BonusCoinBean::PayBean& v);
void mapJson(engine::json::Fields& f, StrategyBean::BonusCoinBean& v);
void mapJson(engine::json::Fields& f, StrategyBean::PayOrNopayBean& v);
void mapJson(engine::json::Fields& f, StrategyBean::SpecialSaleBean& v);
void mapJson(engine::json::Fields& f, StrategyBean::UserBean::RewardVideoBean& v);
void mapJson(engine::json::Fields& f, StrategyBean::UserBean::WordDefinitionBean& v);
void mapJson(engine::json::Fields& f, StrategyBean::UserBean::SpinRewardBean::ItemsBean& v);
void mapJson(engine::json::Fields& f, StrategyBean::UserBean::SpinRewardBean& v);
void mapJson(engine::json::Fields& f, StrategyBean::UserBean::DailyRewardBean& v);
void mapJson(engine::json::Fields& f, StrategyBean::UserBean::AdsShowBean& v);
void mapJson(engine::json::Fields& f, StrategyBean::UserBean& v);
void mapJson(engine::json::Fields& f, StrategyBean& v);
void mapJson(engine::json::Fields& f, UpdateBean& v);
void mapJson(engine::json::Fields& f, vx_UpdateConfig& v);

}  // namespace Data

// Pause bounds, in hours, from which the sale dialog draws the wait until the next sale.
struct DaySaleType {
    // The upper bound is declared first, so a positional initialiser reads {48, 24}, the reverse
    // of the lower-then-upper order in SpecialSaleBean.
    int SaleIntervalUpperLimit = 0;
    int SaleIntervalLowerLimit = 0;
};

// NONE is 0, so a value-initialised RateMode{} means no prompt.
enum class RateMode { NONE = 0, COMMON = 1, BONUS = 2, COMMON_NO_FIVE_STAR = 3 };

class vx_GameStrady : public kxUtil::vx_Singleton<vx_GameStrady> {
    ENGINE_COMPONENT("vx_GameStrady", "Model.vx_GameStrady")

public:
    // The Cross coin balance before anything was stored.
    static constexpr int COIN_INIT_COUNT = 200;

    // The _strategy setter receives only the StrategyBean, so this half of a loaded
    // vx_UpdateConfig has to be assigned separately.
    Data::UpdateBean UpdateBean;
    int hintPrice = 0;

    // Returns a reference to the live member: one kept across a call of the setter shows the new
    // contents, and iterators into its lists may dangle. Copy what must outlast a change.
    const Data::StrategyBean& _strategy() const { return strategy; }
    // False until a strategy was written: the Cross rules then answer from empty values.
    bool HasStrategy() const { return hasStrategy; }
    // Stores the strategy, decides the player's number-test group once and applies its variant.
    void _strategy(Data::StrategyBean value);

    // Only part of the test in IsWillingPayUser: a buyer from another country still counts there,
    // while a player from a paying country without a purchase stops counting once past the free
    // levels or days.
    bool IsWillingPayCountry() const;
    // A buyer, or a player of a paying country still below the free levels and days.
    bool IsWillingPayUser() const;
    // Ask again rather than keeping the reference, since a purchase, a finished level or a passing
    // day can change the player's class.
    const Data::StrategyBean::UserBean& GetUser() const;

    // Not const, unlike the other price getters, so it cannot be called through a const reference
    // to the singleton.
    int GetHintPrice();
    int GetFillLetterPrice() const;
    // 0 hidden, 1 shown, 2 shown as its tutorial.
    int IsShowFillLetter(int level) const;
    // An int like IsShowFillLetter, not a bool; keep the number, because narrowing to bool would
    // merge 1 and 2.
    int IsShowLetterLeftCount(int level) const;
    int GetLetterCountPrice(int level) const;
    // price is an output. Initialise it before the call and use it only when the answer is true,
    // as the signature promises nothing about it otherwise.
    bool IsShowSkipLevel(int level, int targetWordsCount, int connectWordErrorCount,
                         int& price) const;
    // A found or fully hinted word costs the flat price; otherwise each letter still hidden.
    int GetWordMeaningCoin(PuzzleItem& puzzle) const;
    int GetSpinRewardPrice() const;
    bool IsShowWordFlyBonus(int level) const;
    bool IsWordDefinationEnable() const;
    bool IsShowWordDefinationTutorial(int levelItemOrder, int levelItemFoundCount) const;
    bool IsShowDictionaryInGame() const;
    bool IsShowDictionaryInWin() const;
    bool IsShowFreeCoin() const;
    bool IsShowSale(int levelPlayedCount) const;
    bool IsShowSaleCoinQualified(int coins) const;
    bool IsFacebookEnable() const;
    bool IsFloatNotificationEnable() const;
    int GetInitCoin() const;
    int GetRewardVideoCoins() const;
    // Hands back both results through the reference parameters, since it returns void.
    void GetPackReward(int pack, int& treeNumReward, int& packCompletedCoins) const;
    int GetPackTreeReward(int pack) const;
    int GetBonusCoin(const std::string& bonusWord, int level) const;
    int GetDailyRewardCoins() const;
    // One prize drawn by weight; `list` receives every prize of the wheel. Nothing, with a log
    // line, when the strategy lists no prizes.
    std::optional<Data::vx_RewardData> GetDailyReward(std::vector<Data::vx_RewardData>& list) const;
    // Works like GetDailyReward for the caller, with the full prize list in `list` and an optional
    // winner to test before use.
    std::optional<Data::vx_RewardData> GetSpinReward(std::vector<Data::vx_RewardData>& list) const;
    bool IsShowSpinReward() const;
    int GetRewardVideoInterval() const;
    bool AttractUserClickRewardVideo() const;
    bool CanCompleteMeaningByWatchingVideo() const;
    void SpecialWordStartMinLevelTestInit();
    bool UseSeventDailyDialog();
    float GetDefeatedPeoplePercent(int latestFinishedChapter) const;
    bool IsOnlyShowCommonRate() const;
    bool IsFirstCommonRateCountry() const;
    RateMode GetReviewType(int level) const;
    int GetSaleOnTime() const;
    // The identity of the returned object matters as well as its bounds: a copy, or an equal
    // object elsewhere, would defeat the address comparison described for DefaultDaySaleType.
    const DaySaleType& GetDaySaleType(const engine::DateTime& day);
    // The default bounds; the sale dialog tells a default day by comparing addresses.
    const DaySaleType& DefaultDaySaleType();
    // The weekIndex-th dayOfWeek (Sunday 0) of the month; -1 is the last one.
    static engine::DateTime GetSpecficWeekDayInMonth(int year, int month, int weekIndex,
                                                     int dayOfWeek);

protected:
    // Takes the network country code once.
    void Init() override;

private:
    bool IsEnglish() const;
    void MakeDaySaleTypes();
    // Kept apart from strategy because a default StrategyBean is a valid object, which its values
    // alone cannot tell from a loaded one full of zeros.
    bool hasStrategy = false;
    // Three separate objects, so the default type keeps its own address even when its bounds equal
    // the holiday ones. Each is empty until assigned, and resetting one ends the life of the
    // object that earlier references point to.
    std::optional<DaySaleType> _defaultDaySaleType, _holidayDaySaleType, _weekendDaySaleType;
    Data::StrategyBean strategy;
    // Empty until Init has run, and an empty string equals no non-empty entry of a country list.
    std::string _isoCountryCode;
};

}  // namespace Model
