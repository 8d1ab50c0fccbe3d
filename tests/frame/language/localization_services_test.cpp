// The four text services on small fixture tables: start languages, lookups with fallbacks and
// the exact warning texts, duplicate keys, unconfigured and empty languages.

#include <gtest/gtest.h>

#include "cross/model/text/vx_language_text.h"
#include "frame_state_reset.h"

namespace {

using engine::LogLevel;

class LocalizationTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the guard is in place before
    // the harness starts and still there when it ends. A service takes its start language at the
    // first Instance() call, so a test that stores a preference must do so before that call.
    FrameStateGuard guard;
    enginetest::Harness h{frameFixtures()};
};

TEST_F(LocalizationTest, DefaultMemberStartsTheServiceAndCountsAsALanguage) {
    auto& sp = Language::sp_LanguageService::Instance();
    EXPECT_EQ(sp.Language().Name, "French");
    EXPECT_EQ(sp.LanguageNames(), (std::vector<std::string>{"English", "French", "Thailand"}));
    // Languages() holds one entry more than the names listed above, so the two sizes must not be
    // used interchangeably.
    ASSERT_EQ(sp.Languages().size(), 4u);
    EXPECT_EQ(sp.Languages()[0].Name, "English");  // the static English comes first
    EXPECT_TRUE(h.log().contains(LogLevel::Info, "load sp_LocalizationConfig"));
    // The Connect service does not log its folder.
    EXPECT_FALSE(h.log().contains(LogLevel::Info, "sp_Localization/French"));

    auto& sea = Language::LanguageService_Sea::Instance();  // no "Default" member
    EXPECT_EQ(sea.Language().Name, "English");
    EXPECT_TRUE(h.log().contains(LogLevel::Info, "Localization_Sea/English/Language"));
}

TEST_F(LocalizationTest, RepeatedKeyKeepsTheFirstFileInStringsAndEachFileItsOwnText) {
    auto& sp = Language::sp_LanguageService::Instance();
    // The file order decides which text wins: "dup" is in both files, a_ui is read first, and so
    // the merged strings keep "from a". The table of b_more still holds its own "from b".
    EXPECT_EQ(sp.Files(), (std::vector<std::string>{"a_ui", "b_more"}));
    EXPECT_EQ(sp.GetStringByKey("dup", "x"), "from a");
    EXPECT_EQ(sp.GetFromFile("b_more", "dup", "x"), "from b");
    std::size_t duplicates = 0;
    // Counts exact matches instead of using contains, because the warning must appear once and not
    // once per lookup.
    for (const auto& line : h.log().lines())
        if (line.level == LogLevel::Warning && line.text == "Duplicate string : b_more : dup")
            ++duplicates;
    EXPECT_EQ(duplicates, 1u);
}

TEST_F(LocalizationTest, MissingTextsFallBackWithTheirWarnings) {
    auto& sp = Language::sp_LanguageService::Instance();
    // The lookups run while this array is being filled, so their warnings are already in the log
    // when the loop starts. GetStringByKey names the language and ends its warning with a space;
    // GetFromFile does neither. An empty fallback is returned as it is and still causes a warning.
    struct Case {
        std::string got, fallback, warning;
    } cases[] = {
        {sp.GetStringByKey("nope", "PLAY"), "PLAY", "Localization Key Not Found French : nope "},
        {sp.GetFromFile("c_none", "PLAY", "fb1"), "fb1", "Localization File Not Found : c_none"},
        {sp.GetFromFile("a_ui", "only_b", "fb2"), "fb2", "Localization Key Not Found : only_b"},
        {sp.GetStringByKey("gone", ""), "", "Localization Key Not Found French : gone "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.fallback);
        // Compared as whole lines, so the trailing space and the missing language name are checked
        // too.
        bool exact = false;
        for (const auto& line : h.log().lines())
            exact |= line.level == LogLevel::Warning && line.text == c.warning;
        EXPECT_TRUE(exact) << c.warning;
    }
    // The counterpart to the cases: PLAY fell back in an unknown file, but where file and key both
    // exist the stored text wins over the fallback.
    EXPECT_EQ(sp.GetFromFile("a_ui", "PLAY", "fb"), "JOUER");
}

TEST_F(LocalizationTest, EmptyFolderEmptiesTheTablesAndEveryLookupFallsBack) {
    auto& sp = Language::sp_LanguageService::Instance();
    // French was loaded by the Instance() call, so its tables must be emptied and not just left in
    // place. Otherwise PLAY would still give "JOUER" below.
    sp.Language(Language::sp_LanguageInfo("Thailand"));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "Localization Files Not Found : Thailand"));
    EXPECT_TRUE(sp.Files().empty());
    EXPECT_TRUE(sp.Strings().empty());
    EXPECT_EQ(sp.GetStringByKey("PLAY", "PLAY"), "PLAY");
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "Localization Key Not Found Thailand : PLAY "));
}

TEST_F(LocalizationTest, UnconfiguredLanguageIsLoggedAndLoadedAnyway) {
    auto& sea = Language::LanguageService_Sea::Instance();
    sea.Language(Language::LanguageInfo_Sea("Spain"));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "Invalid Language Spain"));
    EXPECT_EQ(sea.Language().Name, "Spain");
    // The fallback is empty, so this text can only come from the Spain folder.
    EXPECT_EQ(sea.GetStringByKey("Like our game?", ""), "¿Te gusta?");
}

TEST_F(LocalizationTest, SettingTheCurrentLanguageRereadsAndLogsTheFolderAgain) {
    auto& service = Language::LanguageService::Instance();
    EXPECT_EQ(service.Language().Name, "German");
    // A marker planted in the live table. If setting the same language returned early, or merged
    // into the old table, the marker would survive.
    service.Strings()["stale"] = "left over";
    // Removes the lines of the first load, so the folder line checked below must come from the
    // second one.
    h.log().clear();
    service.Language(Language::LanguageInfo("German"));
    EXPECT_FALSE(service.Strings().contains("stale"));
    EXPECT_EQ(service.GetStringByKey("PLAY", ""), "SPIELEN");
    EXPECT_TRUE(h.log().contains(LogLevel::Info, "Localization/German/Language"));
    EXPECT_FALSE(h.log().contains(LogLevel::Error, "Invalid Language"));
}

TEST_F(LocalizationTest, CrossServiceStartsInTheCrossLanguageWithoutThai) {
    struct Case {
        int stored;
        std::string folder;
    } cases[] = {
        {16, "English"}, {-1, "English"}, {0, "English"}, {15, "Russian"}, {40, "English"}};
    // 16 is Thai and 0 is US; -1 and 40 lie outside the known types and end in English as well. 15
    // shows that a valid number is really used.
    for (const Case& c : cases) {
        // The service keeps its language between calls, so without a reset each pass would see the
        // result of the first.
        resetFrameState();
        enginetest::Harness fresh{frameFixtures()};
        // Stored before the first Instance() call of this pass, which is when the start language
        // is chosen.
        fresh.engine().prefs().setInt("language_type", c.stored);
        auto& vx = Language::vx_LanguageService::Instance();
        EXPECT_EQ(vx.Language().Name, c.folder) << c.stored;
        // The "Default" member (German) is not consulted.
        EXPECT_TRUE(fresh.log().contains(LogLevel::Info, "Localization/" + c.folder + "/"));
    }
}

TEST_F(LocalizationTest, BrokenFileIsLoggedAndTheOtherFilesStillServe) {
    // 15 selects Russian, the fixture folder that holds a broken file beside a good one.
    h.engine().prefs().setInt("language_type", 15);
    auto& vx = Language::vx_LanguageService::Instance();
    EXPECT_EQ(vx.GetStringByKey("level_clear", "Level Clear"), "Уровень пройден");
    // The broken file is left out of the list, so Files() names just what could be read.
    EXPECT_EQ(vx.Files(), std::vector<std::string>{"strings"});
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "zz_broken"));
}

TEST_F(LocalizationTest, LanguageTypeToLanguageInfoTable) {
    using T = vx_LanguageType;
    // Thai and NONE map to English, and so does 17, one past the last type, which stands for a
    // number outside the enum.
    struct Case {
        T type;
        const char* name;
    } cases[] = {{T::US, "English"},    {T::DE, "German"},    {T::DK, "Denmark"},
                 {T::PO, "Portuguesa"}, {T::HU, "Hungary"},   {T::RU, "Russian"},
                 {T::TH, "English"},    {T::NONE, "English"}, {static_cast<T>(17), "English"}};
    for (const Case& c : cases)
        EXPECT_EQ(Language::vx_LanguageService::LanguageTypeToLanguageInfo(c.type).Name, c.name);
}

class RecordingText final : public Language::vx_LanguageText {
    ENGINE_COMPONENT("RecordingText", "RecordingText")

public:
    void UpdateText() override {
        // While order is null a refresh is not recorded. That keeps the labels' first refresh at
        // start-up out of the result.
        if (order) order->push_back(id);
    }
    std::vector<int>* order = nullptr;
    int id = 0;
};

TEST_F(LocalizationTest, UpdateTextRefreshesRegisteredLabelsInOrderAndSkipsDestroyedOnes) {
    auto& vx = Language::vx_LanguageService::Instance();
    std::vector<int> order;
    std::vector<RecordingText*> texts;
    for (int id = 1; id <= 3; ++id) {
        // Each registers itself when it is created.
        auto* t = h.world().createObject("t" + std::to_string(id))->addComponent<RecordingText>();
        t->id = id;
        texts.push_back(t);
    }
    // Must run before order is set; otherwise the start-up refreshes would add ids of their own.
    h.frame();  // their own first refresh, when they start
    for (RecordingText* t : texts) t->order = &order;
    // Two ways for a label to leave: the second is removed from the service but still exists, the
    // third is destroyed without being removed. The frame that follows lets the destruction take
    // effect before the service walks its labels.
    vx.RemoveLanguageText(texts[1]);
    h.world().destroy(&texts[2]->object());
    h.frame();
    vx.UpdateText();
    // Label 1 is refreshed once; ids 2 and 3 must be absent, and a stale entry for the third must
    // not be called.
    EXPECT_EQ(order, std::vector<int>{1});
}

}  // namespace
