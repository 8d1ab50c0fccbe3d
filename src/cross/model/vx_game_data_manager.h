#pragma once
// The Cross game's lasting player state: coins, the latest level per language, tutorial flags,
// counters, stored dates, A/B test groups, the remove-ads state and the Cross language with its
// change notification. Everything lives in the preferences store; a few values are cached after
// their first read.

#include <string>

#include "cross/model/vx_level_progress.h"
#include "engine/core/clock.h"
#include "frame/events/del_send_msg.h"
#include "frame/state/language_type.h"
#include "frame/util/singleton.h"

namespace Model {

class vx_GameDataManager : public kxUtil::vx_Singleton<vx_GameDataManager> {
    ENGINE_COMPONENT("vx_GameDataManager", "Model.vx_GameDataManager")

public:
    // --- saved play of the level in progress (kept in vx_LevelProgress)
    void SetLastPlayData(LevelItem* levelItem) { vx_LevelProgress::SetLastPlayData(levelItem); }
    void GetLastPlayData(LevelItem& levelItem, bool deleteOther) {
        vx_LevelProgress::GetLastPlayData(levelItem, deleteOther);
    }
    void ClearLastPlayData(vx_LanguageType languageType) {
        vx_LevelProgress::ClearLastPlayData(languageType);
    }
    void SetLastSpecailWordFound(PuzzleItem& item) {
        vx_LevelProgress::SetLastSpecailWordFound(item);
    }
    std::vector<bool> GetLastSpecailWordFound(const std::string& specialWord) {
        return vx_LevelProgress::GetLastSpecailWordFound(specialWord);
    }
    void SetLastBonusWordFound(const LevelItem& levelItem) {
        vx_LevelProgress::SetLastBonusWordFound(levelItem);
    }
    void GetLastBonusWordFound(LevelItem& levelItem) {
        vx_LevelProgress::GetLastBonusWordFound(levelItem);
    }

    // --- coins, levels and language
    int GetCoins();
    void SetCoins(int coins);
    int GetLatestLevel();
    int GetLatestLevel(vx_LanguageType language);
    // Refuses a level above the current language's playable levels + 1.
    void SetLatestLevel(int level);
    void SetLatestLevel(int level, vx_LanguageType language);
    int GetLatestSpecialLevel();
    void SetLatestSpecialLevel(int level);
    bool IsSpecialWordStartMinLevelInit();
    int GetSpecialWordStartMinLevel();
    void SetSpecialWordStartMinLevel(int level);
    int GetLastFillLetterLevel();
    void SetLastFillLetterLevel(int level);

    vx_LanguageType languageType();
    // Switches the shared text service, stores the value and raises changeEvent, also when the
    // value is the current one.
    void languageType(vx_LanguageType value);
    // Raised after every language set.
    static DelSendMsgEvent changeEvent;
    // The first run takes the system language, later runs the stored one.
    void CrossLanguageInit();

    // --- tutorials and flags
    bool IsHintTutorialShowed();
    void SetHintTutorialShowed();
    bool IsFlyBonusTutorialShowed();
    void SetFlyBonusTutorialShowed();
    bool IsFillLetterTutorialShowed();
    void SetFillLetterTutorialShowed();
    bool IsLetterLeftCountTutorialShowed();
    void SetLetterLeftCountTutorialShowed();
    bool IsSuperHintTutorialShowed();
    void SetSuperHintTutorialShowed();
    bool IsHelpShow();
    void SetHelpShowed();
    bool IsWordDefinationTutorialShowed() const { return _wordDefinationTutorialShow; }
    void SetWordDefinationShowed();
    bool IsNewBonusCoinStragdy();
    void setNewBonusCoinStragdy();
    bool IsRate();
    void SetRated();
    bool IsSoundOn();
    void SetSound(bool sound);

    // --- counters
    int GetCurrentLevelUsedHintCount();
    void AddCurrentLevelUsedHintCount();
    void ResetCurrentLevelUsedHintCount();
    int GetSuperHintUsedCount();
    void AddSuperHintUsedCount();
    // The first super hint is free; later ones cost the user class's price.
    int GetSuperHintCoin();
    int GetOpenShopCount();
    void PlusOpenShopCount();
    int GetLanuchCount();
    void SetLanuchCount(int count);
    int GetPayForSpinTimes();
    void AddPayForSpinTimes();
    int GetNoHintCount();
    void SetNoHintCount(int count);
    int GetRateLevel();
    void SetRateLevel(int level);
    void SaleItemIndex(int value);

    // --- dates and the first run
    bool IsFirstIn();
    std::string GetFirstIn();
    void SetFirstIn(const std::string& text);
    std::string GetSaleDate();
    void SetSaleDatee(const std::string& text);
    std::string GetShopShowTime();
    void SetShopShowTime(const std::string& text);
    std::string GetFreeHintShowTime();
    void SetFreeHintShowTime(const std::string& text);
    std::string GetDailyRewardTime();
    void SetDailyRewardTime(const std::string& text);
    std::string GetLastSalesOnTime();
    void SetLastSalesOnTime(const std::string& text);
    // The end of the half-price hint sale; an absent or damaged text reads as the moment of the
    // first read, so no sale runs.
    engine::DateTime GetHintSaleEndTime();
    void SetHintSaleEndTime(const engine::DateTime& t);
    // Extends a running sale, or starts one from now.
    void UpdateHintSaleEndTime(double mins);
    void SetVersion(const std::string& text);

    // --- A/B test groups, purchases, login
    int GetNumberTestType();
    void SetNumberTestType(int type);
    void SetIsNumberTestUser();
    void SetSpecialWordTestUserType(int group);
    int IsUseSeventDailyDialogToSignIn();
    void SetUseSeventDailyDialogToSignIn(bool use);
    void SetIsSeventDailyDialogTestUser(bool testUser);
    int HasBuyBigSale();
    bool HasInAppPurchased() const { return hasPurchased; }
    bool IsLogined() const { return !_loginId.empty(); }
    int GetTotalLoginCount();
    // Whether the Cross home offers the way back to the game selection.
    bool IsShowTwoMode();

    bool hasPurchased = false;
    bool RemoveAd = false;

protected:
    // Reads the remove-ads state, the shop count, the word-meaning tutorial flag and the login
    // id once; a purchase during the run shows in them after the next start.
    void Init() override;

private:
    static engine::DateTime minimumDateTime() { return {1, 1, 1}; }

    int _openShopCount = 0;
    bool _wordDefinationTutorialShow = false;
    int _saleItemIndex = -1;
    int _coins = -1;
    std::string _loginId;
    int specialWordStartMinLevel = -1;
    int _languageType = 0;
    bool _languageTypeRead = false;
    engine::DateTime _hintSaleEndTime = minimumDateTime();
};

}  // namespace Model
