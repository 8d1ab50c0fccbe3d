/*
 * Feeds JSON strategy documents to a NewCelue holder and checks what its readers return, what goes
 * to the log and what is kept in preferences. Most tests start from one complete document, change
 * a part of it before applying it or edit the mapped tree afterwards, and then call the static
 * readers. Those readers go through the single live holder, so one has to exist before they give
 * real values. The matching and drawing rules are also tested on their own, with plain lists and
 * fixed draws.
 */
#include "services/new_celue.h"

#include <set>

#include <gtest/gtest.h>

#include "app_harness.h"

namespace {

using engine::json::Value;

// A complete document; tests change what they look at.
Value baseDocument() {
    // Each text carries its own code, as in text-DE, so a test can tell from the string alone
    // which language was picked.
    Value texts = Value::object();
    for (const char* code : {"US", "DE", "FR", "IT", "ES", "DK", "NL", "PT", "PL", "SE", "HU", "CZ",
                             "NO", "FI", "RU", "JP", "TH"})
        texts[code] = std::string("text-") + code;
    // The quotes are part of the region string: matching compares the quoted form, so a bare US in
    // the list would not match.
    Value typeArr = {{"Country", {"\"US\""}}, {"Level", {3, 10}}, {"Type", {0, 1, 1}}};
    // Braces decide the shape here: pairs of key and value form an object, and one more pair of
    // braces around them makes a list holding that object, as in DailySpin.
    return {{"Strategies",
             {{"InitialCoins", 200},
              {"HintPrice", 50},
              {"Package_reward", "20-40"},
              {"RemoveADS_Level", {15, 40}},
              {"FullScreenADS", {{{"LevelRange", 10}, {"Show_Frequency", 0}}}},
              {"BonusWord", 2},
              {"Video",
               {{"PayCountry", {"\"US\""}}, {"Pay_TimesPerDay", 10}, {"NoPay_TimesPerDay", 5}}},
              {"SpecialOffer", {{"TimeLimitation", "0"}, {"Levels", {20}}, {"Days", {0}}}},
              {"SpecialWordcoins", 5},
              {"Review", {{"TypeArr", {typeArr, typeArr, typeArr}}}},
              {"DailySpin", {{{"Coins", "10-21"}, {"Prob", 10}}}},
              {"Update",
               {{"Popup", {{"Title", texts}, {"Content", texts}, {"Button", texts}}},
                {"Type", {{{"RemindTimes", 2}, {"RemindVersion", "11,12"}}}},
                {"NewAppID", "com.example.next"}}}}}};
}

// The member order matters: the statics guard comes before the harness and the holder, and the
// holder, declared last, is destroyed first, while the harness is still alive.
class NewCelueTest : public ::testing::Test {
protected:
    // Goes through text, so the document takes the same parse and map steps as a loaded one. A
    // failed assertion here leaves this helper but not the calling test, which carries on with the
    // old tree.
    void apply(const Value& document) { ASSERT_TRUE(holder.Apply(document.dump(), "test")); }
    // Gives the live tree, so a test can set a value without the mapper; the next successful apply
    // overwrites it.
    Server::Data::Strategies& strategies() { return holder.config.Strategies; }

    enginetest::FreshStatics fresh;
    enginetest::Harness h;
    NewCelue holder;
};

// Holds the document among the app's own resources against the base document, so a key missing
// from either the file or its mapping shows up here.
TEST_F(NewCelueTest, TheShippedFallbackIsACompleteDocument) {
    enginetest::HarnessOptions options;
    options.resourceRoot = enginetest::appResourceDir();
    enginetest::Harness shipped{options};
    std::optional<std::string> text = shipped.engine().resources().loadText("Config/search_test");
    ASSERT_TRUE(text);

    // Every key the document must carry, as the mapper sees it.
    Value root = *engine::json::parse(*text);
    Value expected = baseDocument();
    // Compares the direct children of Strategies by presence and JSON type, not by value; extra
    // keys in the file are accepted.
    for (const auto& [key, value] : expected["Strategies"].items()) {
        ASSERT_TRUE(root["Strategies"].contains(key)) << key;
        EXPECT_EQ(root["Strategies"][key].type_name(), std::string(value.type_name())) << key;
    }
    // The loop above sees Popup's parent merely as an object, so a missing language has to be
    // looked for separately.
    for (const char* part : {"Title", "Content", "Button"})
        for (const auto& [code, value] : expected["Strategies"]["Update"]["Popup"][part].items())
            EXPECT_TRUE(root["Strategies"]["Update"]["Popup"][part].contains(code))
                << part << " " << code;

    ASSERT_TRUE(holder.Apply(*text, "Config/search_test"));
    EXPECT_EQ(strategies().Review.TypeArr.size(), 3u);
    // Weights count in tenths and have to total 10; with a total of 8, draws 80 to 99 would pick
    // no entry.
    int weights = 0;
    for (const auto& spin : NewCelue::DailySpins()) {
        weights += spin.Prob;
        EXPECT_TRUE(NewCelue::ParseRange(spin.Coins)) << spin.Coins;
    }
    EXPECT_EQ(weights, 10);
    EXPECT_TRUE(NewCelue::ParseRange(strategies().Package_reward));
    EXPECT_GE(NewCelue::getRemindTimes(), 0);
    EXPECT_FALSE(h.log().contains(engine::LogLevel::Error, "NewCelue"));
}

// The second document changes a price and empties a list, which a merge into the old tree would
// leave filled. The bad texts then have to be refused with the price still at 70.
TEST_F(NewCelueTest, ADocumentReplacesTheTreeWholeAndABadOneKeepsIt) {
    apply(baseDocument());
    Value second = baseDocument();
    second["Strategies"]["HintPrice"] = 70;
    second["Strategies"]["FullScreenADS"] = Value::array();
    apply(second);
    EXPECT_EQ(NewCelue::HintPrice(), 70);
    EXPECT_TRUE(strategies().FullScreenADS.empty());

    struct Case {
        const char* text;
        const char* logged;
    };
    for (const Case& c :
         {Case{"not json", "does not read"}, Case{"{}", "has no Strategies"},
          Case{R"({"Strategies": null})", "has no Strategies"}, Case{"[1, 2]", "has no Strategies"},
          Case{R"({"Strategies": {"HintPrice": "cheap"}})", "does not map"}}) {
        // Three cases expect the same message, so without clearing, an earlier case's line could
        // satisfy a later one.
        h.log().clear();
        EXPECT_FALSE(holder.Apply(c.text, "cache")) << c.text;
        EXPECT_TRUE(h.log().contains(c.logged)) << c.text;
        EXPECT_EQ(NewCelue::HintPrice(), 70) << c.text;
    }
}

// Both ends of the range can be drawn: 20-40 gives 40 - 20 + 1 = 21 different values.
TEST_F(NewCelueTest, PackRewardCoversBothEndsAndIsParsedOncePerRun) {
    apply(baseDocument());
    std::set<int> seen;
    // Gives about 95 draws for each of the 21 values, so missing one by chance is practically
    // ruled out.
    for (int i = 0; i < 2000; ++i) seen.insert(NewCelue::RandReward());
    EXPECT_EQ(*seen.begin(), 20);
    EXPECT_EQ(*seen.rbegin(), 40);
    EXPECT_EQ(seen.size(), 21u);

    // The range read first outlives a new document: a fresh parse of 1-2 would give values below
    // 20.
    Value later = baseDocument();
    later["Strategies"]["Package_reward"] = "1-2";
    apply(later);
    for (int i = 0; i < 200; ++i) EXPECT_GE(NewCelue::RandReward(), 20);
}

// A text that does not parse yields 0 and is not remembered as the parsed range, so a corrected
// value works on the next call.
TEST_F(NewCelueTest, AMalformedPackRewardIsLoggedAndRetried) {
    Value document = baseDocument();
    document["Strategies"]["Package_reward"] = "twenty";
    apply(document);
    EXPECT_EQ(NewCelue::RandReward(), 0);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "Package_reward"));
    // Equal ends leave one possible value, which makes the result exact.
    strategies().Package_reward = "5-5";
    EXPECT_EQ(NewCelue::RandReward(), 5);
}

// The version is looked up as a number: 1.3 as 13 and 0.1.0 as 1. A version in no entry yields 0
// and also sets the stored count back to 0.
TEST_F(NewCelueTest, RemindTimesFollowTheRunningVersion) {
    Value document = baseDocument();
    document["Strategies"]["Update"]["Type"] = {{{"RemindTimes", 2}, {"RemindVersion", "11,12"}},
                                                {{"RemindTimes", 100}, {"RemindVersion", "13"}},
                                                {{"RemindTimes", 4}, {"RemindVersion", "1"}}};
    apply(document);
    struct Case {
        const char* version;
        int times;
        bool resets;
    };
    for (const Case& c : {Case{"1.3", 100, false}, Case{"1.1", 2, false}, Case{"1.2", 2, false},
                          Case{"0.1.0", 4, false}, Case{"1.4", 0, true}, Case{"2", 0, true}}) {
        // A fresh 5 before each call tells a kept count from a reset one, and the -1 default below
        // tells a missing key from a stored 0.
        h.engine().prefs().setInt(NewCelue::kRemindVersionKey, 5);
        EXPECT_EQ(NewCelue::getRemindTimes(c.version), c.times) << c.version;
        EXPECT_EQ(h.engine().prefs().getInt(NewCelue::kRemindVersionKey, -1), c.resets ? 0 : 5)
            << c.version;
    }

    // An unreadable list also yields 0, but the stored 5 has to stay: with a readable list, the
    // unlisted 1.4 would have reset it.
    strategies().Update.Type = {{7, "11,x"}};
    h.engine().prefs().setInt(NewCelue::kRemindVersionKey, 5);
    EXPECT_EQ(NewCelue::getRemindTimes("1.4"), 0);
    EXPECT_EQ(h.engine().prefs().getInt(NewCelue::kRemindVersionKey, -1), 5);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "RemindVersion"));
}

// The region is upper-cased and quoted before the lookup, so us finds the quoted US. An empty
// region matches a list with the quoted CN.
TEST(NewCelueRegion, TheQuotedUpperCaseRegionMustBeListed) {
    struct Case {
        std::vector<std::string> list;
        const char* region;
        bool matches;
    };
    const Case cases[] = {
        {{"\"GB\"", "\"US\""}, "us", true},
        {{"US"}, "US", false},
        {{"\"US\""}, "GB", false},
        {{"\"CN\""}, "", true},
        {{}, "US", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewCelue::RegionMatches(c.list, c.region), c.matches) << c.region;
}

// Draws run from 0 to 99 and each weight covers ten times its number: 5, 3 and 2 give 0 to 49, 50
// to 79 and 80 to 99.
TEST(NewCelueDailySpin, WeightsInTenthsPickTheEntry) {
    std::vector<Server::Data::DailySpin> spins = {{"1-2", 5}, {"3-4", 3}, {"5-6", 2}};
    const std::pair<int, int> cases[] = {{0, 0}, {49, 0}, {50, 1}, {79, 1}, {80, 2}, {99, 2}};
    for (auto [r, index] : cases) EXPECT_EQ(NewCelue::DailySpinIndex(spins, r), index) << r;
    // The remaining weights end at 79, so a draw of 80 falls past them and gives -1.
    spins.pop_back();
    EXPECT_EQ(NewCelue::DailySpinIndex(spins, 80), -1);
}

// Unlike the pack reward, the upper end is left out: 10-12 pays 10 or 11. Without a usable entry
// the prize falls back to 50 to 64.
TEST_F(NewCelueTest, DailySpinPrizeStaysInItsRange) {
    apply(baseDocument());
    // A fixed seed makes the draws repeatable.
    engine::Random random{7};
    struct Case {
        std::vector<Server::Data::DailySpin> spins;
        int low, highExclusive;
    };
    const Case cases[] = {
        {{{"10-12", 10}}, 10, 12},
        {{}, 50, 65},              // no entry wins
        {{{"lots", 10}}, 50, 65},  // a range that does not read
    };
    for (const Case& c : cases) {
        strategies().DailySpin = c.spins;
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(NewCelue::DailySpinPrize(random));
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.highExclusive - 1);
    }
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "\"lots\""));
}

// The offer lasts until a listed day is reached: with 3 and 7, day 5 still passes because of the
// 7, and 7.5 does not. A 0 lifts the limit, while an empty list means no offer.
TEST_F(NewCelueTest, SpecialOfferDaysSinceInstall) {
    apply(baseDocument());
    struct Case {
        std::vector<int> days;
        double since;
        bool available;
    };
    const Case cases[] = {{{0}, 0, true},    {{0}, 400, true},  {{3}, 2.9, true},
                          {{3}, 3.0, false}, {{3, 7}, 5, true}, {{3, 7}, 7.5, false},
                          {{}, 0, false}};
    for (const Case& c : cases) {
        strategies().SpecialOffer.Days = c.days;
        EXPECT_EQ(NewCelue::SpecialOfferAvailable(c.since), c.available) << c.since;
    }
}

TEST_F(NewCelueTest, ReadersFollowTheLoadedTree) {
    apply(baseDocument());
    EXPECT_EQ(NewCelue::SpecialWordReward(), 5);
    EXPECT_EQ(NewCelue::BounsWordREward(), 2);
    EXPECT_EQ(NewCelue::GetAppid(), "com.example.next");
    EXPECT_EQ(NewCelue::specialOfferShowLevels(), std::vector<int>{20});

    // The shop's write lasts until the document is applied again.
    NewCelue::specialOfferTimeLimitation("1");
    EXPECT_EQ(NewCelue::specialOfferTimeLimitation(), "1");
    apply(baseDocument());
    EXPECT_EQ(NewCelue::specialOfferTimeLimitation(), "0");

    // With one entry left, the normal country list can still be read, while the rate-pay list lies
    // past the end and has to come back empty with an error logged.
    strategies().Review.TypeArr.resize(1);
    EXPECT_EQ(NewCelue::NormalCountryList(), std::vector<std::string>{"\"US\""});
    EXPECT_TRUE(NewCelue::RatePayCountryList().empty());
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "rate-pay"));
}

// Language names map to country codes, and names without a text of their own, such as Chinese or
// an empty one, fall back to US.
TEST_F(NewCelueTest, UpdateTextsFollowTheSystemLanguage) {
    apply(baseDocument());
    const Server::Data::Title& title = strategies().Update.Popup.Title;
    const std::pair<const char*, const char*> cases[] = {
        {"German", "text-DE"},  {"Portuguese", "text-PT"},
        {"Danish", "text-DK"},  {"Japanese", "text-JP"},
        {"Thai", "text-TH"},    {"English", "text-US"},
        {"Chinese", "text-US"}, {"", "text-US"}};
    for (auto [language, text] : cases) EXPECT_EQ(title.valueFor(language), text) << language;

    // No device registered: the settings' profile (English).
    auto [t, c, b] = NewCelue::getUpdateContent();
    // The three parts share the same texts, so this checks the language, not the order of the
    // parts.
    EXPECT_EQ(t + c + b, "text-UStext-UStext-US");
}

// The constructor sets the shared pointer and the destructor clears it. Without a holder a reader
// returns 0 and logs an error instead of dereferencing null.
TEST(NewCelueHolder, ReadsBeforeAnyHolderAreLoggedNotFatal) {
    enginetest::Harness h;
    EXPECT_EQ(NewCelue::single, nullptr);
    EXPECT_EQ(NewCelue::HintPrice(), 0);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "before it is set"));
    {
        NewCelue holder;
        EXPECT_EQ(NewCelue::single, &holder);
    }
    EXPECT_EQ(NewCelue::single, nullptr);
}

}  // namespace
