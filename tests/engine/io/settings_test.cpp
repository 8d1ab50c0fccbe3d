/*
 * Checks how Settings::load combines a shipped settings file with a user's overrides, and that
 * passwords, keys and tokens stay out of the log. The shipped file is read from the resources
 * folder and the override file of the same name from the data folder, then merged member by member
 * over the defaults. A missing file is silent; a broken one is logged with its path and set aside
 * as a whole. Secret values come out only through reveal(), and the raw document kept for other
 * readers leaves out the members that hold them.
 */
#include "engine/io/settings.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/zip.h"
#include "temp_folder.h"

namespace engine {
namespace {

// These three strings appear nowhere else in the test data, so finding one in a log line can only
// mean that it leaked.
constexpr const char* kPassword = "Qx7!mZ2p";
constexpr const char* kApiKey = "ABVP0565PSPA5546TWXV";
constexpr const char* kToken = "h7x2k9";

// The constants are spliced into the raw text so that the file and the leak check use the same
// values.
const std::string kShipped = std::string(R"({
  "platform": "android",
  "servers": {"config": "http://config.example:8080", "promotion": "http://promo.example",
              "promotionAppCode": "wg"},
  "archivePassword": ")") + kPassword +
                             R"(",
  "analytics": {"primaryApiKey": ")" +
                             kApiKey + R"(", "attributionTokens": {"15": ")" + kToken + R"("}},
  "device": {"country": "us", "simRegion": "US", "installedPackages": ["com.other.game"]},
  "adverts": {"rewardedFill": false},
  "store": {"purchaseOutcome": "cancel"},
  "extra": {"kept": 1}
})";

class SettingsTest : public ::testing::Test {
protected:
    testing::TempFolder resources;
    testing::TempFolder data;
    LogCapture log;

    Settings load() { return Settings::load(resources.path(), data.path()); }

    // Passes trivially on an empty log, so the tests that call it also check that something was
    // logged.
    void expectNoSecretLogged() {
        for (const LogLine& line : log.lines())
            for (const char* secret : {kPassword, kApiKey, kToken})
                EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
};

TEST_F(SettingsTest, ReadsTheShippedFile) {
    resources.write(Settings::kFileName, kShipped);
    Settings s = load();
    EXPECT_EQ(s.platform, Platform::Android);
    EXPECT_EQ(s.servers.config, "http://config.example:8080");
    EXPECT_EQ(s.servers.promotionAppCode, "wg");
    EXPECT_EQ(s.archivePassword.reveal(), kPassword);
    EXPECT_EQ(s.analytics.primaryApiKey.reveal(), kApiKey);
    // An assertion, because at(15) below would throw without the entry. The JSON key is the string
    // "15" and the map key the number.
    ASSERT_EQ(s.analytics.attributionTokens.count(15), 1u);
    EXPECT_EQ(s.analytics.attributionTokens.at(15).reveal(), kToken);
    EXPECT_EQ(s.device.country, "us");
    EXPECT_EQ(s.device.systemLanguage, "English") << "a default";
    EXPECT_EQ(s.device.installedPackages, std::vector<std::string>{"com.other.game"});
    EXPECT_TRUE(s.adverts.interstitialFill);
    EXPECT_FALSE(s.adverts.rewardedFill);
    EXPECT_EQ(s.store.purchaseOutcome, "cancel");
    // Members that have no field of their own stay reachable through the raw document.
    EXPECT_EQ(s.document["extra"]["kept"], 1);
    EXPECT_FALSE(s.document.contains("archivePassword")) << "the raw document holds no secret";
    EXPECT_FALSE(s.document.contains("analytics"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsTest, UserOverridesMergeMemberByMember) {
    resources.write(Settings::kFileName, kShipped);
    // Objects merge by member, so promotion survives a new config address. Arrays are replaced
    // whole, so the empty list clears the shipped package, and null puts a member back to its
    // default.
    data.write(Settings::kFileName, R"({
      "platform": "editor",
      "servers": {"config": "http://127.0.0.1:9000"},
      "archivePassword": null,
      "device": {"installedPackages": []}
    })");
    Settings s = load();
    EXPECT_EQ(s.platform, Platform::Editor);
    EXPECT_EQ(s.servers.config, "http://127.0.0.1:9000");
    EXPECT_EQ(s.servers.promotion, "http://promo.example") << "kept from the shipped file";
    EXPECT_TRUE(s.archivePassword.empty()) << "null removes the member";
    EXPECT_EQ(s.device.country, "us");
    EXPECT_TRUE(s.device.installedPackages.empty());
}

TEST_F(SettingsTest, MissingFilesGiveTheDefaultsQuietly) {
    Settings s = load();
    EXPECT_EQ(s.platform, Platform::Android);
    EXPECT_TRUE(s.archivePassword.empty());
    EXPECT_EQ(s.servers.config, "");
    EXPECT_TRUE(s.adverts.bannerFill);
    EXPECT_EQ(s.store.purchaseOutcome, "confirm");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsTest, BrokenFilesAreLoggedWithoutTheirSecrets) {
    resources.write(Settings::kFileName, kShipped);
    struct Case {
        std::string overrides;
        const char* logged;
    };
    // The cases cover broken syntax, wrong types, an unknown platform, a token key that is not a
    // number, and a root that is no object. The first two hold the password right beside the
    // fault.
    const Case cases[] = {
        // The parser's own message would quote the text around the fault.
        {std::string(R"({"archivePassword": ")") + kPassword + R"(" "analytics": 1})",
         "not valid JSON at line 1, column"},
        {std::string(R"({"archivePassword": ")") + kPassword, "not valid JSON"},
        {R"({"servers": 5})", "member servers: expected an object, found number"},
        {R"({"platform": "ios"})", "member platform"},
        {R"({"analytics": {"primaryApiKey": 7}})", "analytics.primaryApiKey"},
        {R"({"analytics": {"attributionTokens": {"fifteen": "x"}}})", "attributionTokens"},
        {R"([1, 2])", "does not hold a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overrides);
        // Without this, a line logged for an earlier case could satisfy the checks of the next.
        log.clear();
        auto path = data.write(Settings::kFileName, c.overrides);
        Settings s = load();
        // One bad member discards the whole override file, not just that member.
        EXPECT_EQ(s.archivePassword.reveal(), kPassword) << "the shipped settings stay";
        EXPECT_TRUE(log.contains(LogLevel::Error, c.logged)) << c.logged;
        EXPECT_TRUE(log.contains(LogLevel::Error, path.string()));
        expectNoSecretLogged();
    }
}

TEST_F(SettingsTest, NoSecretReachesTheLogWhileTheyAreUsed) {
    // Here the shipped file itself is broken: one brace too many follows a complete object. The
    // password stands before the fault, yet nothing of the file is used and the default stays
    // empty.
    resources.write(Settings::kFileName, std::string("{\"archivePassword\": \"") + kPassword +
                                             "\", \"analytics\": {\"primaryApiKey\": \"" + kApiKey +
                                             "\"}}\n}");  // trailing junk
    Settings broken = load();
    EXPECT_TRUE(broken.archivePassword.empty());

    resources.write(Settings::kFileName, kShipped);
    Settings s = load();
    std::vector<ZipFileToWrite> files{{"us.txt", "levels"}};
    std::string error;
    // The archive is locked with a different password, so reading it with the one from the
    // settings must fail and leave an error to log.
    auto archive = writeZip(files, "other-password", ZipEncryption::Aes256, &error);
    ASSERT_TRUE(archive) << error;
    ZipReader reader(*archive, s.archivePassword.reveal());
    EXPECT_FALSE(reader.read(0));
    log::info(reader.error());  // what a caller logs on failure
    // Makes sure there are lines to search before the leak check runs.
    EXPECT_FALSE(log.lines().empty());
    expectNoSecretLogged();
}

}  // namespace
}  // namespace engine
