/*
 * Gathers the texts under which the Cross game stores its lasting values, so that writers and
 * readers of a value agree on one spelling. Fixed keys are compile-time constants; state that
 * differs by language goes through functions that take the language and return the key. The texts
 * themselves are the link to data already stored: changing one makes the old value unreachable,
 * and the game then sees the key as absent.
 */
#pragma once
// The preferences keys of the Cross game's lasting state, and the per-language keys built from
// the language code ("us_latest_level"). Keys marked shared are read under the same text by the
// other games and the mode selection.

#include <string>

#include "frame/state/language_type.h"
#include "frame/state/shared_keys.h"

class vx_PlayPrefConstant {
public:
    static constexpr const char* KEY_COIN = "coin";
    static constexpr const char* KEY_FIRST_IN = "first_in_time";
    static constexpr const char* KEY_TOTAL_LOGIN_COUNT = "total_login_count";
    // The text is spelled "lanuch" like the name; correcting it would cut the link to stored
    // counts. The same holds for the other unusual spellings below, such as "defination",
    // "stragdy" and "sevent".
    static constexpr const char* KEY_LANUCH_COUNT = "lanuch_count";
    static constexpr const char* KEY_ONLY_SHOW_BRACKENFOLD = "only_show_brackenfold";
    static constexpr const char* KEY_WORD_DEFINATION_TUTORIAL = "word_defination_tutorial";
    static constexpr const char* KEY_NEW_BONUS_STRAGDY = "new_bonus_stragdy";
    static constexpr const char* KEY_HINT_SALE_END_TIME = "hint_sale_end_time";
    // The one remove-ads state of the whole app (0 none, 1 purchased, 2 ad-free), shared.
    static constexpr const char* KEY_NO_AD = frame::keys::RemoveAds;
    // The text has "sales" where the name has SALE, so the key can't be derived from the
    // constant's name.
    static constexpr const char* KEY_SALE_ITEM_INDEX = "sales_item_index";
    static constexpr const char* KEY_NO_HINT_TIMES = "no_hint_times";
    static constexpr const char* KEY_OPEN_SHOP = "open_shop";
    // Takes its text from the shared keys, as do the rated and language keys, so a change there
    // reaches this game too.
    static constexpr const char* KEY_SOUND = frame::keys::Sound;
    static constexpr const char* KEY_RATED = frame::keys::Rated;
    static constexpr const char* KEY_CURRENT_LEVEL_USED_HINT_COUNT =
        "current_level_used_hint_count";
    static constexpr const char* KEY_SUPER_HINT_USED_COUNT = "super_hint_used_count";
    static constexpr const char* KEY_IS_SUPER_HINT_TUTORIAL_SHOWED =
        "is_super_hint_tutorial_showed";
    static constexpr const char* KEY_SPECIAL_WORD_MIN_START_LEVEL = "special_word_min_start_level";
    static constexpr const char* KEY_IS_SPECIAL_WORD_TEST_USER = "is_special_word_test_user";
    static constexpr const char* KEY_HAS_BUY_BIG_SALE = "has_buy_big_sale";
    static constexpr const char* KEY_PAY_FOR_SPIN_TIMES = "pay_for_spin_times";
    static constexpr const char* KEY_HELP_SHOW = "help_show";
    static constexpr const char* KEY_USE_SEVENT_DAILY_DIALOG_FOR_SIGN_IN =
        "use_sevent_daily_dialog_for_sign_in";
    static constexpr const char* KEY_IS_SEVENT_DAILY_DIALOG_TEST_USER =
        "is_sevent_daily_dialog_test_user";
    static constexpr const char* KEY_NUMBER_TEST_TYPE = "number_test_type";
    static constexpr const char* KEY_IS_NUMBER_TEST_USER = "is_number_test_user";
    static constexpr const char* KEY_HINT_TUTORIAL_SHOW = "hint_tutorial_show";
    // The stored text puts "bonus" before "fly", the reverse of the name.
    static constexpr const char* KEY_FLY_BONUS_TUTORIAL_SHOW = "bonus_fly_tutorial_show";
    static constexpr const char* KEY_FILL_LETTER_TUTORIAL_SHOW = "fill_letter_tutorial_show";
    static constexpr const char* KEY_FACEBOOK_LOGIN_ID = "facebook_login_id";
    static constexpr const char* KEY_LETTER_LEFT_COUNT_TUTORIAL_SHOW =
        "letter_left_count_tutorial_show";
    static constexpr const char* KEY_LAST_SALE_ON_TIME = "last_sale_on_time";
    static constexpr const char* KEY_SALE_DATE = "sale_date";
    static constexpr const char* KEY_SHOP_SHOW_TIME = "shop_show_time";
    static constexpr const char* KEY_FREE_HINT_SHOW_TIME = "free_hint_show_time";
    static constexpr const char* KEY_DAILY_REWARD_TIME = "daily_reward_time";
    static constexpr const char* KEY_RATE_LEVEL = "rate_level";
    static constexpr const char* KEY_VERSION = "version";
    static constexpr const char* KEY_LANGUAGE_TYPE = frame::keys::LanguageType;
    // Unlike the other texts written out here, this one carries the "key_" prefix as part of the
    // stored key.
    static constexpr const char* KEY_LAST_FILL_LETTER_LEVEL = "key_last_fill_letter_level";

    // Per-language keys; NONE (-1) stands for the current Cross language.
    static std::string KEY_LATEST_LEVEL(vx_LanguageType language);
    static std::string KEY_LATEST_SPECIAL_LEVEL(vx_LanguageType language);
    // Holds one star word and its letter flags, so within a language saving another word replaces
    // the earlier one.
    static std::string KEY_SPECIAL_WORD_FOUND(vx_LanguageType language);
    // Holds the level number and its bonus words; the number tells the reader whether the words
    // belong to the level at hand.
    static std::string KEY_BONUS_WORD_FOUND(vx_LanguageType language);
    // Holds one level's progress per language, so saving a second level in that language
    // overwrites the first.
    static std::string KEY_LAST_LEVEL_PLAY_DATA(vx_LanguageType language);
};
