/*
 * Answers the game's tuning questions, such as prices, rewards, when to show an offer and which
 * test group applies, from a strategy read out of JSON. The strategy setter comes first, since it
 * may swap in a test group's local configuration; the other rules read whatever it left. Many
 * amounts come from GetUser, which picks the paying or non-paying settings anew on each call from
 * purchases, country, level and days played. Test decisions are drawn once and stored in
 * vx_GameDataManager, while chances for offers and prizes are drawn on each call.
 */
#include "cross/model/vx_game_strady.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "cross/model/vx_bonus_word_model.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_random_util.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/dates.h"
#include "engine/io/format.h"
#include "engine/io/text.h"
#include "frame/util/vx_common_util.h"

namespace Model {
namespace Data {

// The mapJson functions pair each JSON key with its field. The quoted names are the file format,
// so renaming a field must leave its key alone. They stand in the same namespace as their types,
// where argument-dependent lookup can find them.
void mapJson(engine::json::Fields& f, PopupSaleInGame& v) {
    f("coin_lower_than", v.coin_lower_than)("show_after_levels", v.show_after_levels);
}
void mapJson(engine::json::Fields& f, WordDictionary& v) {
    f("show_button_in_game", v.show_button_in_game)("show_button_in_win", v.show_button_in_win);
}
void mapJson(engine::json::Fields& f, CompletedDefinitionRewardVideo& v) {
    f("enable_in_payuser", v.enable_in_payuser)("coins_less_than", v.coins_less_than)("prob",
                                                                                      v.prob);
}
void mapJson(engine::json::Fields& f, QuillMoorLevelTest& v) {
    f("enable", v.enable)("country", v.country);
}
void mapJson(engine::json::Fields& f, TestSomething& v) {
    f("test_quillmoorslevels", v.test_quillmoorslevels);
}
void mapJson(engine::json::Fields& f, BigSale& v) {
    f("enable", v.enable)("country", v.country)("after_day", v.after_day)("after_level",
                                                                          v.after_level);
}
void mapJson(engine::json::Fields& f, NoTimeReward& v) {
    f("enable", v.enable)("enable_pay", v.enable_pay)("enable_nopay", v.enable_nopay)("country",
                                                                                      v.country);
}
void mapJson(engine::json::Fields& f, StarWords& v) {
    f("enable", v.enable)("country", v.country)("after_level_show", v.after_level_show);
}
void mapJson(engine::json::Fields& f, NewLevels& v) {
    f("enable", v.enable)("country", v.country);
}
void mapJson(engine::json::Fields& f, NumberTest& v) {
    f("enable", v.enable)("country", v.country);
}
void mapJson(engine::json::Fields& f, WatchAndDownload& v) {
    f("enable", v.enable)("iap_enable", v.iap_enable)("noiap_enable", v.noiap_enable)(
        "coin_multiply", v.coin_multiply)("prob", v.prob)("country", v.country);
}
void mapJson(engine::json::Fields& f, SeventDailyBonusItem& v) {
    f("num", v.num)("type", v.type);
}
void mapJson(engine::json::Fields& f, SeventDailyBonus& v) {
    f("enable", v.enable)("country", v.country)("reward_items", v.reward_items);
}
void mapJson(engine::json::Fields& f, SkipLevel& v) {
    f("after_level", v.after_level)("show_after_wrong_times_multi", v.show_after_wrong_times_multi)(
        "price", v.price);
}
void mapJson(engine::json::Fields& f, StrategyBean::ReviewBean& v) {
    f("first_show_level", v.first_show_level)("other_country_add_level", v.other_country_add_level)(
        "only_common_country", v.only_common_country)(
        "first_common_country", v.first_common_country)("other_show_levels", v.other_show_levels);
}
void mapJson(engine::json::Fields& f, StrategyBean::NotificationBean& v) {
    f("enable_float", v.enable_float)("float_daily_days", v.float_daily_days)(
        "float_words_days", v.float_words_days)("float_puzzle_days", v.float_puzzle_days)(
        "normal_daily_days", v.normal_daily_days)("normal_words_days", v.normal_words_days)(
        "normal_puzzle_days", v.normal_puzzle_days);
}
void mapJson(engine::json::Fields& f, StrategyBean::RemoveAdDialogBean& v) {
    f("show_at_times", v.show_at_times);
}
void mapJson(engine::json::Fields& f, StrategyBean::BonusCoinBean::PayBean& v) {
    f("level", v.level)("repeat", v.repeat)("before_level", v.before_level)("after_level",
                                                                            v.after_level);
}
// The two parts differ in shape: pay is an object with level and repeat rules, while nopay is a
// plain list of coins by word length.
void mapJson(engine::json::Fields& f, StrategyBean::BonusCoinBean& v) {
    f("pay", v.pay)("nopay", v.nopay);
}
void mapJson(engine::json::Fields& f, StrategyBean::PayOrNopayBean& v) {
    f("no_pay_days", v.no_pay_days)("no_pay_levels", v.no_pay_levels)("pay_country", v.pay_country);
}
void mapJson(engine::json::Fields& f, StrategyBean::SpecialSaleBean& v) {
    f("special_sale_day", v.special_sale_day)("sale_on_time_hour", v.sale_on_time_hour)(
        "default_lower_day", v.default_lower_day)("default_upper_day", v.default_upper_day)(
        "holiday_lower_hour", v.holiday_lower_hour)("holiday_upper_hour", v.holiday_upper_hour)(
        "weekend_lower_hour", v.weekend_lower_hour)("weekend_upper_hour", v.weekend_upper_hour);
}
void mapJson(engine::json::Fields& f, StrategyBean::UserBean::RewardVideoBean& v) {
    f("show_from_level", v.show_from_level)("show_time_interval", v.show_time_interval);
}
void mapJson(engine::json::Fields& f, StrategyBean::UserBean::WordDefinitionBean& v) {
    f("completed_price", v.completed_price)("uncompleted_price", v.uncompleted_price);
}
void mapJson(engine::json::Fields& f, StrategyBean::UserBean::SpinRewardBean::ItemsBean& v) {
    f("type", v.type)("num", v.num)("prob", v.prob);
}
void mapJson(engine::json::Fields& f, StrategyBean::UserBean::SpinRewardBean& v) {
    f("price", v.price)("prob_with_video", v.prob_with_video)("items", v.items);
}
void mapJson(engine::json::Fields& f, StrategyBean::UserBean::DailyRewardBean& v) {
    f("type", v.type)("num", v.num)("prob", v.prob);
}
void mapJson(engine::json::Fields& f, StrategyBean::UserBean::AdsShowBean& v) {
    f("after_level", v.after_level)("every_x_levels", v.every_x_levels);
}
// Serves both pay_user and nopay_user, so a key added here can be set separately for the two
// classes.
void mapJson(engine::json::Fields& f, StrategyBean::UserBean& v) {
    f("init_coins", v.init_coins)("star_coins", v.star_coins)("hint_price", v.hint_price)(
        "reward_video", v.reward_video)("word_definition", v.word_definition)(
        "spin_reward", v.spin_reward)("ufo_reward_coins", v.ufo_reward_coins)(
        "letter_count_price", v.letter_count_price)("reward_video_coins", v.reward_video_coins)(
        "package_reward", v.package_reward)("daily_reward", v.daily_reward)("ads_show", v.ads_show)(
        "skip_level", v.skip_level)("fill_letter_price", v.fill_letter_price)(
        "facebook_reward_coin", v.facebook_reward_coin)("super_hint_price", v.super_hint_price);
}
// The root of the rules. A new section needs its own mapJson as well as an entry here.
void mapJson(engine::json::Fields& f, StrategyBean& v) {
    f("facebook_enable", v.facebook_enable)("review", v.review)("notification", v.notification)(
        "remove_ad_dialog", v.remove_ad_dialog)("bonus_coin", v.bonus_coin)(
        "pay_or_nopay", v.pay_or_nopay)("special_sale", v.special_sale)("pay_user", v.pay_user)(
        "nopay_user", v.nopay_user)("ufo_levels", v.ufo_levels)(
        "lettercnt_levels", v.lettercnt_levels)("fillletter_levels", v.fillletter_levels)(
        "popup_sale_in_game", v.popup_sale_in_game)("dictionary", v.dictionary)(
        "completed_definition_reward_video", v.completed_definition_reward_video)(
        "chapter_beat", v.chapter_beat)("test_something", v.test_something)("big_sale", v.big_sale)(
        "no_time_reward", v.no_time_reward)("star_words", v.star_words)("new_levels", v.new_levels)(
        "number_test", v.number_test)("watch_and_download", v.watch_and_download)(
        "seven_daily_bonus", v.seven_daily_bonus);
}
void mapJson(engine::json::Fields& f, UpdateBean& v) {
    f("type", v.type)("title_us", v.title_us)("content_us", v.content_us)("title_de", v.title_de)(
        "content_de", v.content_de)("current_version", v.current_version)("diffver_suggest_update",
                                                                          v.diffver_suggest_update)(
        "diffver_must_update", v.diffver_must_update)("suggest_times", v.suggest_times)(
        "suggest_playcnt", v.suggest_playcnt)("anotherapp", v.anotherapp);
}
void mapJson(engine::json::Fields& f, vx_UpdateConfig& v) {
    f("update", v.update)("strategy", v.strategy);
}

// Yields nothing, after logging an error, when no engine runs, the resource is missing or the JSON
// does not read. The caller decides what to use instead.
std::optional<vx_UpdateConfig> vx_UpdateConfig::LoadLocalUpdateConfig(const std::string& path) {
    engine::Engine* engine = engine::Engine::current();
    std::optional<std::string> text;
    if (engine) text = engine->resources().loadText(path);
    if (!text) {
        engine::log::error("Strategy configuration " + path + " is missing");
        return std::nullopt;
    }
    engine::json::Result<vx_UpdateConfig> config = engine::json::read<vx_UpdateConfig>(*text);
    if (!config) {
        engine::log::error("Strategy configuration " + path +
                           " does not read: " + config.error.describe());
        return std::nullopt;
    }
    // Moves the parsed value out, so the large configuration is not copied.
    return std::move(*config.value);
}

}  // namespace Data

namespace {

template <class T>
bool contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The network country as the rules compare it: "null" (no network country) is in no country list
// and is no test's country, even one written "null".
bool sameCountry(const std::string& ruleCountry, const std::string& code) {
    return code != "null" && ruleCountry == code;
}

// The comparison is exact, so the code must come in the same letter case as the list.
// IsWillingPayCountry lowers it first; the review rules pass it unchanged.
bool inCountries(const std::vector<std::string>& list, const std::string& code) {
    return code != "null" && contains(list, code);
}

std::string lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

engine::Random& draws() {
    return engine::Engine::currentRandom();
}

// The moment the holder's class was first used; the holiday tables belong to its year.
const engine::DateTime& classCreated() {
    // A function-local static is set on the first call and stays. Init makes that call, so a run
    // that passes midnight on New Year's Eve keeps the holiday tables of the year it began in.
    static const engine::DateTime now = engine::Engine::current()->world().clock().nowLocal();
    return now;
}

// Indexed by the drawn group 0, 1 or 2; the order must match the group numbers used in _strategy.
const char* const kGroupLabels[] = {"Our", "Moors", "Vantry"};

}  // namespace

void vx_GameStrady::Init() {
    classCreated();
    _isoCountryCode = kxUtil::vx_CommonUtil::GetISOCountryCode();
}

// Takes the strategy, settles the player's number test group if none is stored, and lets groups 1
// and 2 replace the strategy with their local file. The group is drawn from the strategy passed
// in, before any replacement.
void vx_GameStrady::_strategy(Data::StrategyBean value) {
    strategy = std::move(value);
    hasStrategy = true;
    vx_GameDataManager* data = vx_GameDataManager::Instance();
    int type = data->GetNumberTestType();
    if (type == -1) {
        // Group 0 is also stored for players who do not qualify, so they are not considered again
        // when a later strategy switches the test on.
        type = 0;
        if (strategy.number_test.enable == 1 &&
            sameCountry(strategy.number_test.country, _isoCountryCode) && data->IsFirstIn()) {
            // The upper bound is exclusive, so the draw gives 0, 1 or 2, one for each label.
            type = draws().range(0, 3);
            // Tells a player who drew group 0 from one who was never in the test, since both store
            // type 0.
            data->SetIsNumberTestUser();
            kxUtil::vx_CommonUtil::FlurryAndLog(
                true, engine::culture::format("[TestNumber][{0}][{1}]", _isoCountryCode,
                                              std::string(kGroupLabels[type])));
        }
        data->SetNumberTestType(type);
    }
    const char* variant = type == 1   ? "quillMoor/Config/cross_config_moors"
                          : type == 2 ? "quillMoor/Config/cross_config_vantry"
                                      : nullptr;
    // Group 0 keeps the strategy as it was passed in.
    if (!variant) return;
    // If the local file does not load, the passed strategy stays in force and the group remains
    // stored, so the file is tried again the next time a strategy is set.
    if (std::optional<Data::vx_UpdateConfig> config =
            Data::vx_UpdateConfig::LoadLocalUpdateConfig(variant))
        strategy = std::move(config->strategy);
}

bool vx_GameStrady::IsWillingPayCountry() const {
    // The code is lowered before the search, so pay_country has to list its codes in lower case.
    return inCountries(strategy.pay_or_nopay.pay_country, lower(_isoCountryCode));
}

// A purchase decides at once. Otherwise the player must be in a listed country, below the level
// limit and within the first days. The answer can therefore turn from true to false as the player
// advances.
bool vx_GameStrady::IsWillingPayUser() const {
    vx_GameDataManager* data = vx_GameDataManager::Instance();
    if (data->HasInAppPurchased()) return true;
    if (!IsWillingPayCountry()) return false;
    // The limit itself is already out: with no_pay_levels at 30, level 29 passes and level 30 does
    // not.
    if (data->GetLatestLevel() >= strategy.pay_or_nopay.no_pay_levels) return false;
    engine::DateTime today = world().clock().nowLocal().date();
    // A first-run date that does not read counts as today.
    std::optional<engine::DateTime> first =
        engine::culture::parseDateTime(data->GetFirstIn(), today);
    // Both sides are dates without a time, so this counts calendar days. With no_pay_days at 3 and
    // a first run on the 1st, the 3rd gives 2 and passes, while the 4th gives 3 and fails.
    int days = first ? static_cast<int>(today.daysSince(first->date())) : 0;
    return days < strategy.pay_or_nopay.no_pay_days;
}

// Returns a reference into strategy, not a copy. Setting a new strategy changes what it refers to,
// so don't hold it across that call.
const Data::StrategyBean::UserBean& vx_GameStrady::GetUser() const {
    return IsWillingPayUser() ? strategy.pay_user : strategy.nopay_user;
}

bool vx_GameStrady::IsEnglish() const {
    return static_cast<int>(vx_GameDataManager::Instance()->languageType()) == 0;
}

int vx_GameStrady::GetHintPrice() {
    // The member keeps the full price even during a sale; only the returned value is halved.
    hintPrice = GetUser().hint_price;
    engine::DateTime end = vx_GameDataManager::Instance()->GetHintSaleEndTime();
    engine::DateTime now = world().clock().nowLocal();
    // Integer division rounds down, so a price of 25 becomes 12. The end moment itself no longer
    // counts as part of the sale.
    return end.toSystem() > now.toSystem() ? hintPrice / 2 : hintPrice;
}

int vx_GameStrady::GetFillLetterPrice() const {
    return GetUser().fill_letter_price;
}

// Returns 2 on a listed level, 1 on another level after the first listed one and 0 when hidden.
// With {20, 40}, level 20 gives 2, level 25 gives 1 and level 10 gives 0. Only the player's latest
// level qualifies, so replayed levels get 0.
int vx_GameStrady::IsShowFillLetter(int level) const {
    if (!IsEnglish() || level != vx_GameDataManager::Instance()->GetLatestLevel()) return 0;
    const std::vector<int>& levels = strategy.fillletter_levels;
    if (contains(levels, level)) return 2;
    if (levels.empty()) {
        engine::log::error("fillletter_levels is empty: fill letter stays hidden");
        return 0;
    }
    // Takes the first entry as the starting level, so the list must begin with its smallest
    // number.
    return levels.front() < level ? 1 : 0;
}

// Uses the same 2, 1 and 0 as IsShowFillLetter, but for any level, not just the latest.
int vx_GameStrady::IsShowLetterLeftCount(int level) const {
    if (!IsEnglish()) return 0;
    const std::vector<int>& levels = strategy.lettercnt_levels;
    if (contains(levels, level)) return 2;
    // Comes after the listed-level test, so a listed level gives 2 even before the tutorial was
    // shown, while the levels between stay at 0 until then.
    if (!vx_GameDataManager::Instance()->IsLetterLeftCountTutorialShowed()) return 0;
    if (levels.empty()) {
        engine::log::error("lettercnt_levels is empty: letter count stays hidden");
        return 0;
    }
    return levels.front() < level ? 1 : 0;
}

// The price follows the display state: free on a listed level, the user class's price on the
// others. Call it only when the button is shown; state 0 has no price, logs an error and returns
// 120.
int vx_GameStrady::GetLetterCountPrice(int level) const {
    switch (IsShowLetterLeftCount(level)) {
        case 2: return 0;
        case 1: return GetUser().letter_count_price;
        default: engine::log::error("Unknown error"); return 120;
    }
}

bool vx_GameStrady::IsShowSkipLevel(int level, int targetWordsCount, int connectWordErrorCount,
                                    int& price) const {
    const Data::SkipLevel& skip = GetUser().skip_level;
    // Set before the checks, so the caller has a price even when the answer is false.
    price = skip.price;
    // The level named in after_level is still excluded: with 10, the offer can first appear on
    // level 11.
    if (skip.after_level >= level) return false;
    for (int multi : skip.show_after_wrong_times_multi)
        if (connectWordErrorCount == targetWordsCount * multi) return true;
    return false;
}

int vx_GameStrady::GetWordMeaningCoin(PuzzleItem& puzzle) const {
    const auto& price = GetUser().word_definition;
    const int length = puzzle.CharCount();
    // A word whose letters are all hinted counts as completed; the formula below would otherwise
    // charge nothing for it.
    if (puzzle.IsFinished || puzzle.HintCount() == length) return price.completed_price;
    // Charges for each letter not yet hinted: a 6-letter word with 2 hints at a price of 5 costs
    // 20.
    return price.uncompleted_price * (length - puzzle.HintCount());
}

int vx_GameStrady::GetSpinRewardPrice() const {
    return GetUser().spin_reward.price;
}

bool vx_GameStrady::IsShowWordFlyBonus(int level) const {
    return IsEnglish() && contains(strategy.ufo_levels, level);
}

bool vx_GameStrady::IsWordDefinationEnable() const {
    return IsEnglish();
}

bool vx_GameStrady::IsShowWordDefinationTutorial(int levelItemOrder,
                                                 int levelItemFoundCount) const {
    vx_GameDataManager* data = vx_GameDataManager::Instance();
    if (data->IsWordDefinationTutorialShowed()) return false;
    // Shown only when the found count is exactly 1, either on item 6 or once the latest level is
    // above 6, and not again after the flag is set.
    return levelItemFoundCount == 1 && IsEnglish() &&
           (levelItemOrder == 6 || data->GetLatestLevel() > 6);
}

bool vx_GameStrady::IsShowDictionaryInGame() const {
    return IsEnglish() && strategy.dictionary.show_button_in_game == 1;
}

bool vx_GameStrady::IsShowDictionaryInWin() const {
    return IsEnglish() && strategy.dictionary.show_button_in_win == 1;
}

bool vx_GameStrady::IsShowFreeCoin() const {
    // The comparison is strict: with show_from_level at 5, the offer starts when the latest level
    // is 6.
    return GetUser().reward_video.show_from_level <
           vx_GameDataManager::Instance()->GetLatestLevel();
}

bool vx_GameStrady::IsShowSale(int levelPlayedCount) const {
    // Matches the listed counts exactly, so a count that is passed without asking is not made up
    // for later.
    return contains(strategy.popup_sale_in_game.show_after_levels, levelPlayedCount);
}

bool vx_GameStrady::IsShowSaleCoinQualified(int coins) const {
    return coins < strategy.popup_sale_in_game.coin_lower_than;
}

bool vx_GameStrady::IsFacebookEnable() const {
    return strategy.facebook_enable == 1;
}

bool vx_GameStrady::IsFloatNotificationEnable() const {
    return strategy.notification.enable_float == 1;
}

int vx_GameStrady::GetInitCoin() const {
    return GetUser().init_coins;
}

int vx_GameStrady::GetRewardVideoCoins() const {
    return GetUser().reward_video_coins;
}

// Picks a tree count and an index into package_reward by pack number. Packs below 2 use entry 0,
// pack 2 entry 1, pack 3 entry 2, packs 4 to 11 entry 3, packs 12 to 23 entry 4 and later ones
// entry 5. The trees are set even when no coins can be paid.
void vx_GameStrady::GetPackReward(int pack, int& treeNumReward, int& packCompletedCoins) const {
    std::size_t entry = 0;
    if (pack < 2) {
        treeNumReward = 2;
        entry = 0;
    } else if (pack == 2) {
        treeNumReward = 3;
        entry = 1;
    } else if (pack == 3) {
        treeNumReward = 3;
        entry = 2;
    } else if (pack < 12) {
        treeNumReward = 4;
        entry = 3;
    } else if (pack < 24) {
        treeNumReward = 6;
        entry = 4;
    } else {
        treeNumReward = 8;
        entry = 5;
    }
    const std::vector<int>& rewards = GetUser().package_reward;
    // Must come before the lookup, whose fallback reads the first entry.
    if (rewards.empty()) {
        engine::log::error("package_reward is empty: a completed pack pays no coins");
        packCompletedCoins = 0;
        return;
    }
    // A list too short for the entry pays its first amount: with {50, 60}, pack 5 asks for entry 3
    // and gets 50.
    packCompletedCoins = entry < rewards.size() ? rewards[entry] : rewards[0];
}

int vx_GameStrady::GetPackTreeReward(int pack) const {
    int trees = 0, coins = 0;
    // Shares the full table so the two answers cannot drift apart; the coins are dropped.
    GetPackReward(pack, trees, coins);
    return trees;
}

int vx_GameStrady::GetBonusCoin(const std::string& bonusWord, int level) const {
    // Counts code points, not bytes, so an accented letter held as one code point counts once
    // although it takes two bytes in UTF-8.
    std::size_t length = engine::culture::codePointCount(bonusWord);
    // Three length classes index the coin lists: up to 3 letters, exactly 4, and 5 or more.
    std::size_t c = length <= 3 ? 0 : length == 4 ? 1 : 2;
    if (IsWillingPayUser()) {
        const auto& pay = strategy.bonus_coin.pay;
        // The strict comparison leaves the boundary level in before_level: with pay.level at 10,
        // level 10 uses before_level and level 11 uses after_level.
        const std::vector<int>& list = pay.level < level ? pay.after_level : pay.before_level;
        // Checked before the repeat rule, so a missing entry pays 1 coin even for a word that was
        // found before.
        if (c >= list.size()) return 1;
        if (vx_BonusWordModel::Instance()->IsBonusWordFound(bonusWord)) return pay.repeat;
        return list[c];
    }
    const std::vector<int>& list = strategy.bonus_coin.nopay;
    // Non-paying players have no repeat rule; a word found before pays the same again.
    return c >= list.size() ? 1 : list[c];
}

int vx_GameStrady::GetDailyRewardCoins() const {
    struct Row {
        int lastDraw, payMin, payMax, otherMin, otherMax;
    };
    // Each row holds the last draw it covers, then the coin range for paying and for other
    // players, both ends included. The rows cover 60, 15, 15 and 10 of the 100 draws and must stay
    // in rising order, since the first match wins.
    static constexpr Row rows[] = {{59, 30, 59, 80, 119},
                                   {74, 10, 29, 50, 79},
                                   {89, 60, 99, 120, 139},
                                   {99, 100, 119, 140, 159}};
    // Gives 0 to 99. A draw of 74, for example, falls in the second row: 10 to 29 coins for a
    // paying player, 50 to 79 for the others.
    int r = draws().range(0, 100);
    bool pays = IsWillingPayUser();
    for (const Row& row : rows) {
        if (r > row.lastDraw) continue;
        // The + 1 makes the row's maximum reachable, because range leaves out its upper bound.
        return pays ? draws().range(row.payMin, row.payMax + 1)
                    : draws().range(row.otherMin, row.otherMax + 1);
    }
    return 0;
}

namespace {

// Turns the configured items into weighted rewards and draws one. The list keeps all of them in
// configured order before the draw, so the caller has the other prizes too. It is a template
// because the daily and spin items are separate types with the same fields.
template <class Item>
std::optional<Data::vx_RewardData> drawReward(const std::vector<Item>& items, const char* name,
                                              std::vector<Data::vx_RewardData>& list) {
    list.clear();
    for (const Item& item : items) {
        Data::vx_RewardData reward;
        // Weights are whole hundredths and the rest is cut off: a prob of 0.125 becomes 12, and
        // anything below 0.01 becomes 0.
        reward.Weight(static_cast<int>(item.prob * 100));
        reward.rewardType = Data::vx_RewardData::ParseRewardType(item.type);
        reward.count = item.num;
        list.push_back(reward);
    }
    // An empty configuration ends here, so the draw is made only from a list with at least one
    // prize.
    if (list.empty()) {
        engine::log::error(std::string(name) + " is empty: the wheel has no prize");
        return std::nullopt;
    }
    std::optional<std::vector<Data::vx_RewardData>> drawn =
        kxUtil::vx_RandomUtil::GetRandomList(&list, 1);
    if (!drawn || drawn->empty()) return std::nullopt;
    return drawn->front();
}

double unitDraw() {
    return draws().fraction();
}

}  // namespace

std::optional<Data::vx_RewardData> vx_GameStrady::GetDailyReward(
    std::vector<Data::vx_RewardData>& list) const {
    return drawReward(GetUser().daily_reward, "daily_reward", list);
}

std::optional<Data::vx_RewardData> vx_GameStrady::GetSpinReward(
    std::vector<Data::vx_RewardData>& list) const {
    return drawReward(GetUser().spin_reward.items, "spin_reward.items", list);
}

// Draws anew on each call, so ask once per occasion and keep the answer.
bool vx_GameStrady::IsShowSpinReward() const {
    return unitDraw() <= GetUser().spin_reward.prob_with_video;
}

// The general switch, the switch for the user's class and the country must all agree before a
// number is drawn. The answer can differ from call to call, so the caller should keep it while the
// offer is on screen.
bool vx_GameStrady::AttractUserClickRewardVideo() const {
    const Data::WatchAndDownload& offer = strategy.watch_and_download;
    if (offer.enable != 1) return false;
    if ((IsWillingPayUser() ? offer.iap_enable : offer.noiap_enable) != 1) return false;
    // An empty country means the offer runs everywhere.
    if (!offer.country.empty() &&
        !sameCountry(offer.country, kxUtil::vx_CommonUtil::GetISOCountryCode()))
        return false;
    return unitDraw() < offer.prob;
}

bool vx_GameStrady::CanCompleteMeaningByWatchingVideo() const {
    const Data::CompletedDefinitionRewardVideo& rule = strategy.completed_definition_reward_video;
    // Only 0 shuts out paying users; this test comes before the balance and the chance.
    if (IsWillingPayUser() && rule.enable_in_payuser == 0) {
        engine::log::info("CompleteMeaningByWatchingVideo is not enable for pay user");
        return false;
    }
    // The stored balance: the coin counter of the screen mirrors it while a level runs.
    return vx_GameDataManager::Instance()->GetCoins() < rule.coins_less_than &&
           unitDraw() < rule.prob;
}

// Settles once from which level special words appear and which test group is recorded. Call it
// while the first run still lasts: afterwards IsFirstIn is false and the player is fixed at group
// 0 and level 0.
void vx_GameStrady::SpecialWordStartMinLevelTestInit() {
    vx_GameDataManager* data = vx_GameDataManager::Instance();
    if (data->IsSpecialWordStartMinLevelInit()) return;
    const Data::StarWords& test = strategy.star_words;
    int group = 0, level = 0;
    if (!data->IsFirstIn() || test.enable == 0) {
        group = 0;
        level = 0;
    } else if (test.country.empty()) {
        level = test.after_level_show;
    } else if (sameCountry(test.country, kxUtil::vx_CommonUtil::GetISOCountryCode())) {
        // An even split: "Off" is group 1 with level 0, "On" is group 2 with the configured level.
        bool off = unitDraw() < 0.5;
        group = off ? 1 : 2;
        level = off ? 0 : test.after_level_show;
        kxUtil::vx_CommonUtil::FlurryAndLog(
            true,
            engine::culture::format("[Test][StarWords][{0}]", std::string(off ? "Off" : "On")));
    }
    // A new player from another country also arrives here, still with group 0 and level 0. Storing
    // the level, even 0, creates the key that the check at the top looks for, so the decision is
    // not made twice.
    data->SetSpecialWordTestUserType(group);
    data->SetSpecialWordStartMinLevel(level);
}

bool vx_GameStrady::UseSeventDailyDialog() {
    vx_GameDataManager* data = vx_GameDataManager::Instance();
    int stored = data->IsUseSeventDailyDialogToSignIn();
    // A stored answer wins over the current strategy, so a player keeps the same dialog when the
    // test changes.
    if (stored != -1) return stored == 1;
    const Data::SeventDailyBonus& test = strategy.seven_daily_bonus;
    std::string code = kxUtil::vx_CommonUtil::GetISOCountryCode();
    bool decision = false, testUser = false;
    if (test.enable == 1 && (test.country.empty() || sameCountry(test.country, code))) {
        // Existing players take part in the split as well, but only those on their first run are
        // marked and logged as test users.
        decision = unitDraw() < 0.5;
        testUser = data->IsFirstIn();
    }
    // Stored even when the test is off or the country does not match, which fixes "no" for that
    // player from then on.
    data->SetUseSeventDailyDialogToSignIn(decision);
    data->SetIsSeventDailyDialogTestUser(testUser);
    if (testUser)
        kxUtil::vx_CommonUtil::FlurryAndLog(
            true, engine::culture::format("[TestSevenDaily][{0}][{1}]", code,
                                          std::string(decision ? "New" : "Old")));
    return decision;
}

int vx_GameStrady::GetRewardVideoInterval() const {
    // The configured interval is multiplied by 60, so 5 becomes 300. A return of 0 means no
    // waiting time.
    int normal = GetUser().reward_video.show_time_interval * 60;
    const Data::NoTimeReward& rule = strategy.no_time_reward;
    if (rule.enable != 1) return normal;
    if (!rule.country.empty() &&
        !sameCountry(rule.country, kxUtil::vx_CommonUtil::GetISOCountryCode()))
        return normal;
    bool pays = IsWillingPayUser();
    // Each user class has its own switch: with enable_pay at 1 and enable_nopay at 0, paying users
    // get 0 and the others keep the normal interval.
    if (rule.enable_pay == 1 && pays) return 0;
    if (rule.enable_nopay == 1 && !pays) return 0;
    return normal;
}

// Adds up the shares through the given chapter and returns them as a percentage of the total. With
// {10, 30, 60} and chapter 1, that is 40 of 100, so 40.
float vx_GameStrady::GetDefeatedPeoplePercent(int latestFinishedChapter) const {
    const std::vector<int>& beat = strategy.chapter_beat;
    long whole = std::accumulate(beat.begin(), beat.end(), 0L);
    // Guards the division below; an empty list sums to 0 as well.
    if (whole == 0) {
        engine::log::error("chapter_beat sums to 0: no share of players beaten");
        return 0;
    }
    long part = 0;
    // Chapters count from 0 and that chapter is included. A chapter past the end gives 100, a
    // negative one gives 0.
    for (int i = 0; i <= latestFinishedChapter && i < static_cast<int>(beat.size()); ++i)
        part += beat[static_cast<std::size_t>(i)];
    return static_cast<float>(part * 100) / static_cast<float>(whole);
}

bool vx_GameStrady::IsOnlyShowCommonRate() const {
    // Searches with the code just as Init stored it, without lowering it, so this list must use
    // the case the device reports.
    return inCountries(strategy.review.only_common_country, _isoCountryCode);
}

bool vx_GameStrady::IsFirstCommonRateCountry() const {
    return inCountries(strategy.review.first_common_country, _isoCountryCode);
}

// First decides whether the level asks for a rating at all, then which kind. The "only" countries
// get COMMON_NO_FIVE_STAR at any asking level; the "first" countries get COMMON at
// first_show_level and BONUS at the listed later ones; all others get BONUS.
RateMode vx_GameStrady::GetReviewType(int level) const {
    const auto& review = strategy.review;
    bool only = IsOnlyShowCommonRate();
    bool first = IsFirstCommonRateCountry();
    bool listed = false;
    if (level == review.first_show_level ||
        (level == review.other_country_add_level && !only && !first)) {
        listed = false;
    } else if (contains(review.other_show_levels, level)) {
        listed = true;
    } else {
        return RateMode::NONE;
    }
    if (only) return RateMode::COMMON_NO_FIVE_STAR;
    if (listed || !first) return RateMode::BONUS;
    return RateMode::COMMON;
}

int vx_GameStrady::GetSaleOnTime() const {
    return strategy.special_sale.sale_on_time_hour;
}

namespace {

// The holiday windows and lists are fixed for the year in which they are first needed.
struct Holidays {
    engine::DateTime usStart, usEnd, deStart, deEnd;
    std::vector<engine::DateTime> us, de, fr;

    // The year matters only on the first call; later calls return the same tables whatever they
    // pass.
    static const Holidays& get(int year) {
        static const Holidays holidays = make(year);
        return holidays;
    }

    static Holidays make(int y) {
        Holidays h;
        // The windows cross New Year, so they end in the following year. The end carries 23:59:59
        // because within compares moments, and a bare date would drop most of the last day.
        h.usStart = {y, 12, 23};
        h.usEnd = {y + 1, 1, 5, 23, 59, 59};
        h.deStart = {y, 12, 31};
        h.deEnd = {y + 1, 1, 2, 23, 59, 59};
        using G = vx_GameStrady;
        // Weekdays count from Sunday as 0, so (2, 3, 1) is the third Monday of February, (9, 1, 1)
        // the first Monday of September and (10, 2, 1) the second Monday of October.
        h.us = {{y, 11, 11},
                {y, 7, 4},
                {y, 1, 15},
                G::GetSpecficWeekDayInMonth(y, 2, 3, 1),
                G::GetSpecficWeekDayInMonth(y, 9, 1, 1),
                G::GetSpecficWeekDayInMonth(y, 10, 2, 1),
                G::GetSpecficWeekDayInMonth(y, 5, -1, 1),
                G::GetSpecficWeekDayInMonth(y, 11, -1, 4)};
        // These dates carry their own year, so each matches only in that year. They are shared by
        // the German and French lists.
        const std::vector<engine::DateTime> fixed = {{2018, 4, 2},  {2018, 5, 10}, {2018, 5, 21},
                                                     {2019, 4, 22}, {2019, 5, 30}, {2019, 6, 10},
                                                     {2020, 4, 13}, {2020, 5, 21}, {2020, 6, 1}};
        h.de = {{y, 5, 1}, {y, 10, 3}, {y, 1, 15}, {y, 12, 24}, {y, 12, 25}, {y, 12, 26}};
        h.fr = {{y, 5, 1},   {y, 5, 8},   {y, 7, 14},  {y, 8, 15}, {y, 11, 1},
                {y, 11, 11}, {y, 12, 24}, {y, 12, 25}, {y, 12, 26}};
        h.de.insert(h.de.end(), fixed.begin(), fixed.end());
        h.fr.insert(h.fr.end(), fixed.begin(), fixed.end());
        return h;
    }
};

// Both ends belong to the window.
bool within(const engine::DateTime& day, const engine::DateTime& start,
            const engine::DateTime& end) {
    return day.toSystem() >= start.toSystem() && day.toSystem() <= end.toSystem();
}

}  // namespace

// Builds the three sale types from the strategy on the first need and then keeps them. Set the
// strategy before the first call, because a later one no longer changes these hours.
void vx_GameStrady::MakeDaySaleTypes() {
    if (_holidayDaySaleType) return;
    const auto& sale = strategy.special_sale;
    _holidayDaySaleType = DaySaleType{sale.holiday_upper_hour, sale.holiday_lower_hour};
    _weekendDaySaleType = DaySaleType{sale.weekend_upper_hour, sale.weekend_lower_hour};
    // The default limits are configured in days, the other two in hours; times 24 brings them to
    // one unit, so 3 days become 72.
    _defaultDaySaleType = DaySaleType{sale.default_upper_day * 24, sale.default_lower_day * 24};
}

const DaySaleType& vx_GameStrady::DefaultDaySaleType() {
    MakeDaySaleTypes();
    return *_defaultDaySaleType;
}

// The first match decides: the configured special day, then a holiday of the player's country,
// then the weekend, then the default. A holiday that falls on a Saturday therefore gets the
// holiday hours.
const DaySaleType& vx_GameStrady::GetDaySaleType(const engine::DateTime& day) {
    const auto& sale = strategy.special_sale;
    MakeDaySaleTypes();
    const Holidays& h = Holidays::get(classCreated().year);
    bool holiday = false;
    if (std::optional<engine::DateTime> special =
            engine::culture::parseDateTime(sale.special_sale_day))
        holiday = special->date() == day.date();
    if (!holiday) {
        std::string code = lower(kxUtil::vx_CommonUtil::GetISOCountryCode());
        engine::DateTime date = day.date();
        if (code == "us")
            holiday = within(day, h.usStart, h.usEnd) || contains(h.us, date);
        else if (code == "de")
            holiday = within(day, h.deStart, h.deEnd) || contains(h.de, date);
        else if (code == "fr")
            holiday = within(day, h.deStart, h.deEnd) || contains(h.fr, date);
    }
    if (holiday) return *_holidayDaySaleType;
    int weekday = day.dayOfWeek();
    // 0 is Sunday and 6 is Saturday.
    return weekday == 0 || weekday == 6 ? *_weekendDaySaleType : *_defaultDaySaleType;
}

// Finds a weekday by its position in a month. A positive weekIndex counts from 1 at the month's
// start, a negative one works back from its last day; dayOfWeek runs from 0 for Sunday.
engine::DateTime vx_GameStrady::GetSpecficWeekDayInMonth(int year, int month, int weekIndex,
                                                         int dayOfWeek) {
    engine::DateTime base{year, month, 1};
    int offset = 0;
    if (weekIndex >= 0) {
        int a = base.dayOfWeek();
        // When the month starts on a later weekday than the wanted one, that day first comes in
        // the following week, so one week is added. Third Monday of February 2018: the 1st is a
        // Thursday (4), so the offset is 21, and 21 + 1 - 4 moves 18 days on to the 19th.
        offset = a > dayOfWeek ? 7 * weekIndex : 7 * weekIndex - 7;
        return base.addDays(offset + dayOfWeek - a);
    }
    // No month is longer than 31 days, so this lands in the next month; going to its first day and
    // back one gives the last day of the wanted month, leap years included.
    base = engine::DateTime{year, month, 1}.addDays(31);
    base = engine::DateTime{base.year, base.month, 1}.addDays(-1).date();
    int a = base.dayOfWeek();
    offset = a > dayOfWeek ? 7 * weekIndex + 7 : 7 * weekIndex;
    return base.addDays(offset + dayOfWeek - a);
}

}  // namespace Model
