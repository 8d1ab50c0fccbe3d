/*
 * Reads and writes the player's lasting state through the engine's preferences store, under fixed
 * keys or keys that begin with a language name. Many setters write a value and call save() at
 * once; others only set it. Init copies some stored values into members, while coins, the language
 * and the hint sale's end are read on first use and then kept, so their setters change the member
 * and the store together. Being a new player depends on whether the first-run key exists, so
 * choices meant for new players, such as the starting language, must be made before SetFirstIn
 * writes it.
 */
#include "cross/model/vx_game_data_manager.h"

#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_game_strady.h"
#include "cross/model/vx_play_pref_constant.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/dates.h"
#include "frame/language/language_service.h"
#include "frame/state/device_link.h"

namespace {

// Dereferences the current engine unchecked, so everything that reads or writes a preference here
// needs a running engine.
engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

void save() {
    prefs().save();
}

// An absent key reads as 0 and so as false; a stored value other than 1 is false as well.
bool isOne(const char* key) {
    return prefs().getInt(key, 0) == 1;
}

void setOneAndSave(const char* key) {
    prefs().setInt(key, 1);
    save();
}

// Builds a per-language key by putting the language's name before the suffix. NONE stands for the
// player's current language, so callers may pass it instead of looking the language up.
std::string keyFor(const char* suffix, vx_LanguageType language) {
    if (language == vx_LanguageType::NONE) {
        Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
        // US is used when no manager instance is there to ask.
        language = data ? data->languageType() : vx_LanguageType::US;
    }
    return LanguageTypeExtensions::GetName(language) + suffix;
}

}  // namespace

std::string vx_PlayPrefConstant::KEY_LATEST_LEVEL(vx_LanguageType language) {
    return keyFor("_latest_level", language);
}
std::string vx_PlayPrefConstant::KEY_LATEST_SPECIAL_LEVEL(vx_LanguageType language) {
    return keyFor("_latest_special_level", language);
}
std::string vx_PlayPrefConstant::KEY_SPECIAL_WORD_FOUND(vx_LanguageType language) {
    return keyFor("_special_word_found", language);
}
std::string vx_PlayPrefConstant::KEY_BONUS_WORD_FOUND(vx_LanguageType language) {
    return keyFor("_bonus_word_found", language);
}
std::string vx_PlayPrefConstant::KEY_LAST_LEVEL_PLAY_DATA(vx_LanguageType language) {
    return keyFor("_last_play_data", language);
}

namespace Model {

using K = vx_PlayPrefConstant;

DelSendMsgEvent vx_GameDataManager::changeEvent;

// Fills the members that are answered from memory later. A setter for one of these values must
// also change the member, as SetWordDefinationShowed does, or its getter keeps the old answer
// until the next start.
void vx_GameDataManager::Init() {
    // One number holds two facts: 0 means nothing was bought, a value above 0 counts as a
    // purchase, and only 2 removes the ads as well. A stored 1 therefore gives hasPurchased true
    // and RemoveAd false.
    int removeAds = prefs().getInt(K::KEY_NO_AD, 0);
    RemoveAd = removeAds == 2;
    hasPurchased = removeAds > 0;
    _openShopCount = GetOpenShopCount();
    _wordDefinationTutorialShow = isOne(K::KEY_WORD_DEFINATION_TUTORIAL);
    _loginId = prefs().getString(K::KEY_FACEBOOK_LOGIN_ID, "");
}

// --- coins, levels and language

int vx_GameDataManager::GetCoins() {
    // -1 marks a balance that has not been read yet. A player without a stored balance starts with
    // COIN_INIT_COUNT, which is not written until SetCoins runs.
    if (_coins == -1) _coins = prefs().getInt(K::KEY_COIN, vx_GameStrady::COIN_INIT_COUNT);
    return _coins;
}

void vx_GameDataManager::SetCoins(int coins) {
    // Member and store change together, because GetCoins does not go back to the store once the
    // member is filled.
    _coins = coins;
    prefs().setInt(K::KEY_COIN, coins);
    save();
}

int vx_GameDataManager::GetLatestLevel() {
    return GetLatestLevel(languageType());
}

int vx_GameDataManager::GetLatestLevel(vx_LanguageType language) {
    // A language that was never played starts at level 1.
    return prefs().getInt(K::KEY_LATEST_LEVEL(language), 1);
}

void vx_GameDataManager::SetLatestLevel(int level) {
    // One level past the last playable one is accepted, which marks the whole set as finished:
    // with 100 levels, 101 is stored and 102 is dropped silently. The overload that takes a
    // language makes no such check.
    if (level > ReadPuzzle_Cro::maxLevel() + 1) return;
    SetLatestLevel(level, languageType());
}

void vx_GameDataManager::SetLatestLevel(int level, vx_LanguageType language) {
    prefs().setInt(K::KEY_LATEST_LEVEL(language), level);
    save();
}

int vx_GameDataManager::GetLatestSpecialLevel() {
    return prefs().getInt(K::KEY_LATEST_SPECIAL_LEVEL(languageType()), 0);
}

void vx_GameDataManager::SetLatestSpecialLevel(int level) {
    prefs().setInt(K::KEY_LATEST_SPECIAL_LEVEL(languageType()), level);
    save();
}

bool vx_GameDataManager::IsSpecialWordStartMinLevelInit() {
    // Asks for the key and not its value, since a stored 0 is a real decision. vx_GameStrady uses
    // this to make that decision only once.
    return prefs().hasKey(K::KEY_SPECIAL_WORD_MIN_START_LEVEL);
}

int vx_GameDataManager::GetSpecialWordStartMinLevel() {
    // -1 means not read yet; an absent key then reads as 0 and is kept as 0.
    if (specialWordStartMinLevel == -1)
        specialWordStartMinLevel = prefs().getInt(K::KEY_SPECIAL_WORD_MIN_START_LEVEL, 0);
    return specialWordStartMinLevel;
}

void vx_GameDataManager::SetSpecialWordStartMinLevel(int level) {
    specialWordStartMinLevel = level;
    prefs().setInt(K::KEY_SPECIAL_WORD_MIN_START_LEVEL, level);
}

int vx_GameDataManager::GetLastFillLetterLevel() {
    return prefs().getInt(K::KEY_LAST_FILL_LETTER_LEVEL, 0);
}

void vx_GameDataManager::SetLastFillLetterLevel(int level) {
    prefs().setInt(K::KEY_LAST_FILL_LETTER_LEVEL, level);
    save();
}

vx_LanguageType vx_GameDataManager::languageType() {
    // A separate flag records the first read, because 0 is a real language (vx_GameStrady takes it
    // as English) and could not mark an unread value.
    if (!_languageTypeRead) {
        _languageType = prefs().getInt(K::KEY_LANGUAGE_TYPE, 0);
        _languageTypeRead = true;
    }
    return static_cast<vx_LanguageType>(_languageType);
}

// The order matters: the member changes first and the event is raised last, so a subscriber that
// calls languageType(), or builds a key for NONE, already gets the new language.
void vx_GameDataManager::languageType(vx_LanguageType value) {
    _languageType = static_cast<int>(value);
    _languageTypeRead = true;
    Language::LanguageService::Instance().Language(
        Language::LanguageInfo(LoadingPageLanguageManager::getCurrentLanguage(value)));
    prefs().setInt(K::KEY_LANGUAGE_TYPE, static_cast<int>(value));
    if (changeEvent.hasSubscribers()) changeEvent.raise();
}

// Both branches go through the setter, so the text service is switched and changeEvent raised on
// later runs too. It has to run before SetFirstIn, or a new player would get the stored default 0
// instead of the system language.
void vx_GameDataManager::CrossLanguageInit() {
    if (IsFirstIn()) {
        // Used when no device service is there to report a language.
        std::string systemLanguage = "English";
        if (engine::DeviceServices* device = frame::DeviceLink::current())
            systemLanguage = device->system().systemLanguage();
        languageType(LoadingPageLanguageManager::firstStartLanguage(systemLanguage));
    } else {
        languageType(static_cast<vx_LanguageType>(prefs().getInt(K::KEY_LANGUAGE_TYPE, 0)));
    }
}

// --- tutorials and flags

bool vx_GameDataManager::IsHintTutorialShowed() {
    return isOne(K::KEY_HINT_TUTORIAL_SHOW);
}
void vx_GameDataManager::SetHintTutorialShowed() {
    setOneAndSave(K::KEY_HINT_TUTORIAL_SHOW);
}
bool vx_GameDataManager::IsFlyBonusTutorialShowed() {
    return isOne(K::KEY_FLY_BONUS_TUTORIAL_SHOW);
}
void vx_GameDataManager::SetFlyBonusTutorialShowed() {
    setOneAndSave(K::KEY_FLY_BONUS_TUTORIAL_SHOW);
}
bool vx_GameDataManager::IsFillLetterTutorialShowed() {
    return isOne(K::KEY_FILL_LETTER_TUTORIAL_SHOW);
}
void vx_GameDataManager::SetFillLetterTutorialShowed() {
    setOneAndSave(K::KEY_FILL_LETTER_TUTORIAL_SHOW);
}
bool vx_GameDataManager::IsLetterLeftCountTutorialShowed() {
    return isOne(K::KEY_LETTER_LEFT_COUNT_TUTORIAL_SHOW);
}
void vx_GameDataManager::SetLetterLeftCountTutorialShowed() {
    setOneAndSave(K::KEY_LETTER_LEFT_COUNT_TUTORIAL_SHOW);
}
bool vx_GameDataManager::IsSuperHintTutorialShowed() {
    // Counts as shown once the key exists, whatever its value.
    return prefs().hasKey(K::KEY_IS_SUPER_HINT_TUTORIAL_SHOWED);
}
void vx_GameDataManager::SetSuperHintTutorialShowed() {
    setOneAndSave(K::KEY_IS_SUPER_HINT_TUTORIAL_SHOWED);
}
bool vx_GameDataManager::IsHelpShow() {
    return isOne(K::KEY_HELP_SHOW);
}
void vx_GameDataManager::SetHelpShowed() {
    setOneAndSave(K::KEY_HELP_SHOW);
}
void vx_GameDataManager::SetWordDefinationShowed() {
    // The getter in the header reads only this member, so writing the preference alone would show
    // the tutorial again in this run.
    _wordDefinationTutorialShow = true;
    setOneAndSave(K::KEY_WORD_DEFINATION_TUTORIAL);
}
bool vx_GameDataManager::IsNewBonusCoinStragdy() {
    return prefs().hasKey(K::KEY_NEW_BONUS_STRAGDY);
}
void vx_GameDataManager::setNewBonusCoinStragdy() {
    setOneAndSave(K::KEY_NEW_BONUS_STRAGDY);
}
bool vx_GameDataManager::IsRate() {
    return isOne(K::KEY_RATED);
}
void vx_GameDataManager::SetRated() {
    setOneAndSave(K::KEY_RATED);
}
bool vx_GameDataManager::IsSoundOn() {
    // Sound is on until the player turns it off, hence the default of 1.
    return prefs().getInt(K::KEY_SOUND, 1) == 1;
}
void vx_GameDataManager::SetSound(bool sound) {
    prefs().setInt(K::KEY_SOUND, sound ? 1 : 0);
    save();
}

// --- counters

int vx_GameDataManager::GetCurrentLevelUsedHintCount() {
    return prefs().getInt(K::KEY_CURRENT_LEVEL_USED_HINT_COUNT, 0);
}
void vx_GameDataManager::AddCurrentLevelUsedHintCount() {
    // Reads the stored count and writes it back one higher; the value is not cached, so a reset
    // takes effect at once.
    prefs().setInt(K::KEY_CURRENT_LEVEL_USED_HINT_COUNT, GetCurrentLevelUsedHintCount() + 1);
    save();
}
void vx_GameDataManager::ResetCurrentLevelUsedHintCount() {
    prefs().setInt(K::KEY_CURRENT_LEVEL_USED_HINT_COUNT, 0);
    save();
}
int vx_GameDataManager::GetSuperHintUsedCount() {
    return prefs().getInt(K::KEY_SUPER_HINT_USED_COUNT, 0);
}
void vx_GameDataManager::AddSuperHintUsedCount() {
    prefs().setInt(K::KEY_SUPER_HINT_USED_COUNT, GetSuperHintUsedCount() + 1);
    save();
}
int vx_GameDataManager::GetSuperHintCoin() {
    // The price follows the stored use count, so a caller must ask for it before
    // AddSuperHintUsedCount; otherwise the free first use would already be charged.
    if (GetSuperHintUsedCount() == 0) return 0;
    return vx_GameStrady::Instance()->GetUser().super_hint_price;
}
int vx_GameDataManager::GetOpenShopCount() {
    return prefs().getInt(K::KEY_OPEN_SHOP, 0);
}
void vx_GameDataManager::PlusOpenShopCount() {
    // Counts on from the member that Init filled, so Init must have run or the stored count
    // restarts from 1.
    ++_openShopCount;
    prefs().setInt(K::KEY_OPEN_SHOP, _openShopCount);
    save();
}
int vx_GameDataManager::GetLanuchCount() {
    return prefs().getInt(K::KEY_LANUCH_COUNT, 0);
}
void vx_GameDataManager::SetLanuchCount(int count) {
    prefs().setInt(K::KEY_LANUCH_COUNT, count);
}
int vx_GameDataManager::GetPayForSpinTimes() {
    return prefs().getInt(K::KEY_PAY_FOR_SPIN_TIMES, 0);
}
void vx_GameDataManager::AddPayForSpinTimes() {
    prefs().setInt(K::KEY_PAY_FOR_SPIN_TIMES, GetPayForSpinTimes() + 1);
    save();
}
int vx_GameDataManager::GetNoHintCount() {
    return prefs().getInt(K::KEY_NO_HINT_TIMES, 0);
}
void vx_GameDataManager::SetNoHintCount(int count) {
    prefs().setInt(K::KEY_NO_HINT_TIMES, count);
    save();
}
int vx_GameDataManager::GetRateLevel() {
    return prefs().getInt(K::KEY_RATE_LEVEL, 0);
}
void vx_GameDataManager::SetRateLevel(int level) {
    prefs().setInt(K::KEY_RATE_LEVEL, level);
    save();
}
void vx_GameDataManager::SaleItemIndex(int value) {
    _saleItemIndex = value;
    prefs().setInt(K::KEY_SALE_ITEM_INDEX, value);
}

// --- dates and the first run

namespace {

// An absent text reads as empty, so a caller cannot tell "never set" from "set to empty" through
// it.
std::string text(const char* key) {
    return prefs().getString(key, "");
}

void setTextAndSave(const char* key, const std::string& value) {
    prefs().setString(key, value);
    save();
}

}  // namespace

bool vx_GameDataManager::IsFirstIn() {
    // Only the key's presence counts. Storing even an empty text through SetFirstIn ends the first
    // run.
    return !prefs().hasKey(K::KEY_FIRST_IN);
}
std::string vx_GameDataManager::GetFirstIn() {
    return text(K::KEY_FIRST_IN);
}
void vx_GameDataManager::SetFirstIn(const std::string& value) {
    setTextAndSave(K::KEY_FIRST_IN, value);
}
std::string vx_GameDataManager::GetSaleDate() {
    return text(K::KEY_SALE_DATE);
}
void vx_GameDataManager::SetSaleDatee(const std::string& value) {
    setTextAndSave(K::KEY_SALE_DATE, value);
}
std::string vx_GameDataManager::GetShopShowTime() {
    return text(K::KEY_SHOP_SHOW_TIME);
}
void vx_GameDataManager::SetShopShowTime(const std::string& value) {
    setTextAndSave(K::KEY_SHOP_SHOW_TIME, value);
}
std::string vx_GameDataManager::GetFreeHintShowTime() {
    return text(K::KEY_FREE_HINT_SHOW_TIME);
}
void vx_GameDataManager::SetFreeHintShowTime(const std::string& value) {
    setTextAndSave(K::KEY_FREE_HINT_SHOW_TIME, value);
}
std::string vx_GameDataManager::GetDailyRewardTime() {
    return text(K::KEY_DAILY_REWARD_TIME);
}
void vx_GameDataManager::SetDailyRewardTime(const std::string& value) {
    setTextAndSave(K::KEY_DAILY_REWARD_TIME, value);
}
std::string vx_GameDataManager::GetLastSalesOnTime() {
    return text(K::KEY_LAST_SALE_ON_TIME);
}
void vx_GameDataManager::SetLastSalesOnTime(const std::string& value) {
    setTextAndSave(K::KEY_LAST_SALE_ON_TIME, value);
}

engine::DateTime vx_GameDataManager::GetHintSaleEndTime() {
    // The minimum date marks a value not read yet. Whatever the first read yields is kept,
    // including the current moment used for a missing or unreadable text, so that fallback does
    // not move forward with later calls.
    if (_hintSaleEndTime == minimumDateTime()) {
        engine::DateTime now = world().clock().nowLocal();
        std::optional<engine::DateTime> stored;
        if (prefs().hasKey(K::KEY_HINT_SALE_END_TIME))
            stored = engine::culture::parseDateTime(text(K::KEY_HINT_SALE_END_TIME), now.date());
        _hintSaleEndTime = stored ? *stored : now;
    }
    return _hintSaleEndTime;
}

void vx_GameDataManager::SetHintSaleEndTime(const engine::DateTime& t) {
    // The member keeps t as given, while the stored text holds whole seconds only.
    _hintSaleEndTime = t;
    prefs().setString(K::KEY_HINT_SALE_END_TIME,
                      engine::culture::formatDateTime(t, "yyyy-MM-dd HH:mm:ss"));
}

void vx_GameDataManager::UpdateHintSaleEndTime(double mins) {
    engine::DateTime now = world().clock().nowLocal();
    engine::DateTime end = GetHintSaleEndTime();
    // Extends from the later of the two moments. At 12:00, adding 20 minutes to a sale that ends
    // at 12:30 gives 12:50; if it had ended at 11:00, the new end is 12:20.
    engine::DateTime base = end.toSystem() > now.toSystem() ? end : now;
    SetHintSaleEndTime(base.addMinutes(mins));
}

void vx_GameDataManager::SetVersion(const std::string& value) {
    setTextAndSave(K::KEY_VERSION, value);
}

// --- A/B test groups, purchases, login

int vx_GameDataManager::GetNumberTestType() {
    // -1 means no group has been drawn yet; vx_GameStrady draws one and stores it when it sees
    // this value.
    return prefs().getInt(K::KEY_NUMBER_TEST_TYPE, -1);
}
void vx_GameDataManager::SetNumberTestType(int type) {
    prefs().setInt(K::KEY_NUMBER_TEST_TYPE, type);
}
void vx_GameDataManager::SetIsNumberTestUser() {
    prefs().setInt(K::KEY_IS_NUMBER_TEST_USER, 1);
}
void vx_GameDataManager::SetSpecialWordTestUserType(int group) {
    prefs().setInt(K::KEY_IS_SPECIAL_WORD_TEST_USER, group);
}
int vx_GameDataManager::IsUseSeventDailyDialogToSignIn() {
    // Three answers, hence an int: -1 for not decided, 0 for no and 1 for yes.
    return prefs().getInt(K::KEY_USE_SEVENT_DAILY_DIALOG_FOR_SIGN_IN, -1);
}
void vx_GameDataManager::SetUseSeventDailyDialogToSignIn(bool use) {
    prefs().setInt(K::KEY_USE_SEVENT_DAILY_DIALOG_FOR_SIGN_IN, use ? 1 : 0);
}
void vx_GameDataManager::SetIsSeventDailyDialogTestUser(bool testUser) {
    prefs().setInt(K::KEY_IS_SEVENT_DAILY_DIALOG_TEST_USER, testUser ? 1 : 0);
}
int vx_GameDataManager::HasBuyBigSale() {
    return prefs().getInt(K::KEY_HAS_BUY_BIG_SALE, -1);
}
int vx_GameDataManager::GetTotalLoginCount() {
    return prefs().getInt(K::KEY_TOTAL_LOGIN_COUNT, 0);
}

// The first call for a new player without a "Totalcoin" entry stores a lasting "no". Players who
// already have the first-run key or that entry get "yes", as long as the lasting "no" is not
// stored.
bool vx_GameDataManager::IsShowTwoMode() {
    // Must be checked first: after the first run IsFirstIn turns false, and the next test would
    // then answer "yes" to a player who was already given "no".
    if (prefs().hasKey(K::KEY_ONLY_SHOW_BRACKENFOLD)) return false;
    if (!IsFirstIn() || prefs().hasKey("Totalcoin")) return true;
    prefs().setInt(K::KEY_ONLY_SHOW_BRACKENFOLD, 1);
    save();
    return false;
}

}  // namespace Model
