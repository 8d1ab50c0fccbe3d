/*
 * Tests the configuration checker from both sides: the shipped search_test.json must give an empty
 * problem list, and one edit to a fresh copy of it must give exactly one message. The lists are
 * compared whole, so an extra message or a changed wording fails a case too.
 */
#include "services/server_config_check.h"

#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "harness.h"

namespace {

// An unreadable file parses as an empty object, so the shipped-configuration test fails on the
// problem reported for it.
engine::json::Value builtIn() {
    auto text = engine::readFile(enginetest::appResourceDir() / "Config" / "search_test.json");
    return engine::json::Value::parse(text.value_or("{}"));
}

TEST(ServerConfigCheck, TheShippedConfigurationPasses) {
    EXPECT_EQ(Server::Data::configProblems(builtIn()), std::vector<std::string>{});
}

TEST(ServerConfigCheck, EachFaultIsNamedByItsMember) {
    using Edit = void (*)(engine::json::Value&);
    // The lambdas capture nothing, so they convert to the plain Edit pointer, which also fixes
    // their auto parameter as Value. InitialCoins is given a number too large for 32 bits, which
    // the message must still print in full.
    const struct {
        Edit edit;
        const char* problem;
    } cases[] = {
        {[](auto& v) { v.erase("Strategies"); }, "Strategies is missing"},
        {[](auto& v) { v["Strategies"]["Video"].erase("PayCountry"); },
         "Strategies.Video.PayCountry is missing"},
        {[](auto& v) { v["Strategies"]["HintPrice"] = 0; },
         "Strategies.HintPrice is 0, outside 1 to 1000000"},
        {[](auto& v) { v["Strategies"]["BonusWord"] = 1.5; },
         "Strategies.BonusWord is not a whole number"},
        {[](auto& v) { v["Strategies"]["InitialCoins"] = 99999999999LL; },
         "Strategies.InitialCoins is 99999999999, outside 0 to 1000000"},
        {[](auto& v) { v["Strategies"]["DailySpin"][1]["Coins"] = "a-b"; },
         "Strategies.DailySpin[1].Coins is \"a-b\", not two whole numbers joined by -"},
        {[](auto& v) { v["Strategies"]["DailySpin"][0]["Prob"] = 1000; },
         "Strategies.DailySpin[0].Prob is 1000, outside 0 to 10"},
        {[](auto& v) { v["Strategies"]["Review"]["TypeArr"].erase(2); },
         "Strategies.Review.TypeArr has 2 entries, not 3"},
        {[](auto& v) { v["Strategies"]["SpecialOffer"]["Days"] = engine::json::Value::array(); },
         "Strategies.SpecialOffer.Days has 0 entries, not 1 to 1000"},
        {[](auto& v) { v["Strategies"]["SpecialOffer"]["TimeLimitation"] = "2"; },
         "Strategies.SpecialOffer.TimeLimitation is \"2\", not \"0\" or \"1\""},
        {[](auto& v) { v["Strategies"]["Update"]["Popup"]["Title"].erase("US"); },
         "Strategies.Update.Popup.Title.US is missing"},
    };
    for (const auto& c : cases) {
        // The edit changes the document in place; a shared one would carry earlier faults into
        // later cases.
        engine::json::Value doc = builtIn();
        c.edit(doc);
        EXPECT_EQ(Server::Data::configProblems(doc), std::vector<std::string>{c.problem});
    }
}

}  // namespace
