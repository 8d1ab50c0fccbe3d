// The Search settings (puzzle language and sound flag) and the play state's stored win count.

#include <memory>

#include <gtest/gtest.h>

#include "app_harness.h"
#include "frame/language/language_service_sea.h"
#include "frame/state/keepsake_plus.h"
#include "search/model/user_setting_model.h"
#include "search/serch_data.h"

namespace {

// The app on its own resources, its statics fresh, as the first use in a run finds it.
class SearchSettingsTest : public ::testing::Test {
protected:
    // The settings as the first use in this run makes them, on a device set to `language`.
    UserSettingModel& settingsOn(const std::string& language) {
        // The device language has to be set before Instance() is called, because the first call in
        // a run creates the settings and may already read it.
        h.device().android().profile().systemLanguage = language;
        return *UserSettingModel::Instance();
    }
    // The default of -1 tells a missing key from a stored 0, which is English.
    int storedLanguage() { return h.prefs().getInt("puzzle_language", -1); }

    enginetest::AppHarness h;
};

TEST_F(SearchSettingsTest, FirstStartTakesTheDeviceLanguageAndStoresIt) {
    struct Case {
        const char* device;
        PuzzleLanguage want;
    };
    for (Case c :
         {Case{"Portuguese", PuzzleLanguage::Portuguesa}, Case{"French", PuzzleLanguage::French},
          Case{"German", PuzzleLanguage::German}, Case{"Spanish", PuzzleLanguage::Spain},
          Case{"Korean", PuzzleLanguage::English}, Case{"Japanese", PuzzleLanguage::English}}) {
        SCOPED_TRACE(c.device);
        // Without this, the language stored by the previous case would win over the new device
        // language.
        h.engine().prefs().deleteKey("puzzle_language");
        UserSettingModel& settings = settingsOn(c.device);
        settings.SearchLanguageInit();
        EXPECT_EQ(settings.CurrentPuzzleLanguage(), c.want);
        EXPECT_EQ(storedLanguage(), static_cast<int>(c.want));
        EXPECT_EQ(Language::LanguageService_Sea::Instance().Language().Name,
                  LoadingPageLanguageManager::getCurrentLanguage(c.want));
    }
    // Once stored, the device no longer decides.
    h.device().android().profile().systemLanguage = "German";
    // The last case, Japanese, left English stored, so a German device must not change it.
    UserSettingModel::Instance()->SearchLanguageInit();
    EXPECT_EQ(UserSettingModel::Instance()->CurrentPuzzleLanguage(), PuzzleLanguage::English);
}

TEST_F(SearchSettingsTest, StoredLanguageWinsAndKoreanOrUnknownValuesReadAsEnglish) {
    struct Case {
        int stored;
        PuzzleLanguage want;
    };
    // The device is set to French throughout, so an English result shows that even a stored -1
    // counts as a stored value and does not fall back to the device. The unusable values are also
    // overwritten: after 9, the key holds 0.
    for (Case c : {Case{4, PuzzleLanguage::Spain}, Case{2, PuzzleLanguage::English},
                   Case{9, PuzzleLanguage::English}, Case{-1, PuzzleLanguage::English}}) {
        SCOPED_TRACE(c.stored);
        h.engine().prefs().setInt("puzzle_language", c.stored);
        UserSettingModel& settings = settingsOn("French");
        settings.SearchLanguageInit();
        EXPECT_EQ(settings.CurrentPuzzleLanguage(), c.want);
        EXPECT_EQ(storedLanguage(), static_cast<int>(c.want));
    }
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "puzzle_language 9"));
}

// SearchLanguageInit is not called here: creating the settings must already choose and store the
// language. The flag is therefore set before settingsOn, and the French device shows that it
// overrides the device language.
TEST_F(SearchSettingsTest, ImportedPlayersWithoutAStoredLanguageStartInEnglish) {
    KeepsakePlus::SetBool("transferGameData", true);
    EXPECT_EQ(settingsOn("French").CurrentPuzzleLanguage(), PuzzleLanguage::English);
    EXPECT_EQ(storedLanguage(), 0);
}

TEST_F(SearchSettingsTest, SettingTheSameLanguageStillAppliesStoresAndTells) {
    UserSettingModel& settings = settingsOn("German");
    struct Listener {
        int told = 0;
        void heard() { ++told; }
    } listener;
    // Added once the settings exist and already stand at German, so the count covers just the call
    // below.
    settings.LanguageChange.add(DelSendMsg(&listener, &Listener::heard));
    // With the key gone, the 3 found afterwards can only have been written by the setter, although
    // the language did not change.
    h.engine().prefs().deleteKey("puzzle_language");
    settings.CurrentPuzzleLanguage(PuzzleLanguage::German);
    EXPECT_EQ(listener.told, 1);
    EXPECT_EQ(storedLanguage(), 3);
    EXPECT_EQ(Language::LanguageService_Sea::Instance().Language().Name, "German");
}

TEST_F(SearchSettingsTest, SoundFlagDefaultsOnAndIsStored) {
    UserSettingModel& settings = settingsOn("English");
    EXPECT_TRUE(settings.SoundOn());
    settings.toggleSound();
    EXPECT_FALSE(settings.SoundOn());
    EXPECT_EQ(h.engine().prefs().getInt("sound", -1), 0);

    // After the kill the flag has to come back from the preferences, so Instance() is asked again
    // instead of using the old reference.
    h.kill();
    EXPECT_FALSE(UserSettingModel::Instance()->SoundOn());
}

TEST_F(SearchSettingsTest, WinsAreCountedAndStoredAtOnce) {
    EXPECT_EQ(SerchData::TotalWinCount(), 0);
    for (int win = 1; win <= 3; ++win) {
        SerchData::AddWinCount();
        // Read after each win, so a count written only on leaving the game would fail here.
        EXPECT_EQ(h.engine().prefs().getInt("total_win_count", -1), win);
    }
    h.kill();
    EXPECT_EQ(SerchData::TotalWinCount(), 3);
}

TEST_F(SearchSettingsTest, LaunchStoresTheUnixSeconds) {
    // The time is kept as decimal text, hence getString: 1767225600 for midnight plus 43200 for
    // twelve hours.
    SerchData::Lanuch();
    // The harness's clock: 2026-01-01 12:00 UTC.
    EXPECT_EQ(h.engine().prefs().getString("lanuch_time", ""), "1767268800");
}

}  // namespace
