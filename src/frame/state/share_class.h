#pragma once
// The app-wide state every game and the frame share: the theme, the flags around leaving the
// app, the rewarded-video amount, the SIM region, the Connect language, level and chapter with
// the Connect game's 17-row per-language tables, and three shared button actions. Nothing here is
// saved as such; what must last lives in the preferences under the keys of the tables.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "frame/events/del_send_msg.h"
#include "frame/state/theme.h"

class ShareClass {
public:
    static constexpr int kLanguageCount = 17;
    using LanguageTable = std::array<std::string_view, kLanguageCount>;

    static inline bool isTestMode = false;
    static inline bool Pause = false;
    // Set just before the player leaves the app through one of its own actions, so the return
    // shows no advert.
    static inline bool isSuccessAd = false;
    static inline int EncourageVedioReward = 20;
    static inline int payCountryEncourageVedioReward = 20;
    static inline int NopayCountryEncourageVedioReward = 40;
    static inline engine::Handle<engine::Object> zhepanl;
    static inline std::string scen;
    static inline int guan = -1;
    static inline int Pack = 0;
    static inline bool Epanlf = false;
    static inline Theme theme = Theme::Ocean;
    static inline std::string SimRegionStr = "CN";
    static inline float testtime = 0;
    // Written only through languageNow.
    static inline int languenow = 0;
    // Raised after every change of languageNow.
    static inline DelSendMsgEvent changeEvent;
    static inline std::vector<int> Maxletter;
    static inline std::array<std::string, 1> language_level_words_path{"Tanglewick/level words"};
    static inline std::array<std::string, 1> language_extra_words_path{"Tanglewick/extra words"};
    static inline std::array<std::string, 1> language_special_words_path{
        "Tanglewick/special words"};
    static constexpr const char* isCopyOldEnglishLevel = "isCopyOldEnglishLevel";
    static constexpr const char* showChangLangYD = "showchanglangyd";
    static constexpr const char* space4_6NewUser = "space4_6newuser";

    // The per-language tables, indexed by languenow. Row 10's keys spell "Hungray".
    static const LanguageTable languestr;
    static const LanguageTable FinishWarr;
    static const LanguageTable EwkeyArr;
    static const LanguageTable EwkeyNumArr;
    static const LanguageTable FinishnumArr;
    static const LanguageTable NowlArr;
    static const LanguageTable FinishitishiArr;
    static const std::array<int, kLanguageCount> language_MaxGuanArr;
    static const std::array<int, kLanguageCount> PacknumArr;

    static int languageNow() { return languenow; }
    // Stores the index, switches the Connect text service to its folder, then raises
    // changeEvent. An index outside 0 to 16 is refused with an error.
    static void languageNow(int value);

    // The current row's preferences keys; "" (with an error) while languenow is out of range.
    static std::string FinishWord();
    static std::string EWKEY();
    static std::string EWKEYNUM();
    static std::string FINISHNUM();
    static std::string NOWL();
    static std::string NOWFIN();
    // 485 and 31 outside 0 to 16.
    static int language_MaxGuan();
    static int Packnum();

    // The stored remove-ads state is above 0.
    static bool IsRemoveAD();

    // Store page for rating (true when it opened), support mail, privacy page: each sets
    // isSuccessAd first.
    static bool rate();
    static void Email();
    static void Policy();
};
