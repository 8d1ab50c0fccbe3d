/*
 * Checks what the analytics and attribution services write to their files, the journal and the
 * log. Events are stored one JSON object per line, and the tests read the files back and compare
 * fields. The second service accepts events only once it is ready and reports that on a thread of
 * its own. The last test sends secrets from the settings through the services and then searches
 * the log and each file in the data folder for them.
 */
#include <atomic>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "device_fixture.h"
#include "engine/assets/files.h"
#include "engine/io/json.h"

namespace {

using devicetest::DeviceFixture;

// Expects one JSON value on each line and keeps file order. A file that cannot be opened gives an
// empty list.
std::vector<engine::json::Value> readLines(const std::filesystem::path& path) {
    std::vector<engine::json::Value> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(*engine::json::parse(line));
    return out;
}

TEST(DeviceAnalytics, PrimaryEventsAreJsonLinesInOrder) {
    DeviceFixture f;
    auto& primary = f.device->analytics();
    primary.startSession({}, engine::Secret("KEY"));
    primary.logEvent("LAUNCH");
    primary.logEvent("[Shangc]Totalbuysuccess-5", {{"b", "2"}, {"a", "1"}});

    auto lines = readLines(primary.file());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "LAUNCH");
    // An event without parameters has no such key at all, not an empty object.
    EXPECT_FALSE(lines[0].contains("parameters"));
    EXPECT_EQ(lines[1]["event"], "[Shangc]Totalbuysuccess-5");
    EXPECT_EQ(lines[1]["parameters"]["a"], "1");
    // The harness clock moves only when the test steps it, so the logged time can be compared
    // exactly.
    EXPECT_EQ(lines[0]["time"], f.harness.clock().unixMilliseconds());
}

TEST(DeviceAnalytics, SecondServiceDropsEventsUntilItIsReady) {
    DeviceFixture f;
    auto& second = f.device->secondAnalytics();
    // Both values are written on the service's thread and read here. The thread id is stored
    // first, so it is already in place when the flag turns true.
    std::atomic<bool> inited{false};
    std::atomic<std::thread::id> readyThread;
    second.initialize([&](const std::string& status) {
        readyThread = std::this_thread::get_id();
        inited = status == engine::SecondAnalytics::kAvailable;
    });
    second.logEvent("AdjustStatus", {{"levelcomplete15", "yes"}});
    // The event is refused but leaves a trace in the journal, with its parameters. No file is
    // created for it.
    EXPECT_EQ(f.journal().flow("analytics2", true),
              (std::vector<std::string>{"initialize", "dropped AdjustStatus levelcomplete15=yes"}));
    EXPECT_FALSE(std::filesystem::exists(second.file()));

    second.makeReady();
    // Read with no wait in between: the ready callback has run by the time makeReady() returns.
    EXPECT_TRUE(inited);
    EXPECT_NE(readyThread.load(), std::this_thread::get_id());
    EXPECT_EQ(readyThread.load(), second.poolThreadId());
    second.logEvent("AdjustStatus", {{"levelcomplete15", "no"}});
    auto lines = readLines(second.file());
    // Only the event sent after readiness is in the file; the dropped one is not kept and sent
    // later.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["parameters"]["levelcomplete15"], "no");
}

TEST(DeviceAnalytics, NoSecretReachesALogLineTheJournalOrAFile) {
    const char* kKey = "Q7K9DASOCCKAUKR40OOC";
    const char* kToken = "ab12cd";
    const char* kPassword = "zip-password-9";
    // The secrets go in through the settings parser, so the test covers the path from the settings
    // to the services.
    auto settings = engine::Settings::fromJson(*engine::json::parse(
        std::string(R"({"archivePassword": ")") + kPassword +
        R"(", "analytics": {"primaryApiKey": ")" + kKey + R"(", "attributionTokens": {"15": ")" +
        kToken + R"(", "30": "zz99yy"}}})"));
    ASSERT_TRUE(settings);

    DeviceFixture f(*settings);
    f.device->analytics().startSession({}, settings->analytics.primaryApiKey);
    f.device->analytics().logEvent("LAUNCH");
    f.device->attribution().trackEvent(settings->analytics.attributionTokens.at(15));
    // This token is not in the settings, so it cannot be matched to a level. The event is recorded
    // as "unknown" with a warning.
    f.device->attribution().trackEvent(engine::Secret("not-a-token"));
    // Written inside the data folder so that the recursive search at the end covers the journal
    // too.
    const auto journalFile = f.harness.dataDir() / "journal.jsonl";
    ASSERT_TRUE(f.journal().writeTo(journalFile));

    auto journalLines = readLines(journalFile);
    // An empty journal would let the search below pass without having checked anything.
    ASSERT_FALSE(journalLines.empty());
    EXPECT_EQ(journalLines[0]["service"], "analytics");
    EXPECT_EQ(journalLines[0]["name"], "startSession");
    EXPECT_EQ(journalLines[0]["thread"], "main");

    auto attributed = readLines(f.device->attribution().file());
    ASSERT_EQ(attributed.size(), 2u);
    // The file holds the level the token was configured for, 15, in place of the token itself.
    EXPECT_EQ(attributed[0]["level"], 15);
    EXPECT_EQ(attributed[1]["event"], "unknown");
    EXPECT_TRUE(f.harness.log().contains(engine::LogLevel::Warning, "event token"));

    for (const char* secret : {kKey, kToken, kPassword}) {
        SCOPED_TRACE(secret);
        // The log is searched in memory, line by line, with the offending line printed on failure.
        for (const engine::LogLine& line : f.harness.log().lines())
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(f.harness.dataDir())) {
            if (!entry.is_regular_file()) continue;
            std::string text = engine::readFile(entry.path()).value_or("");
            EXPECT_EQ(text.find(secret), std::string::npos) << entry.path();
        }
    }
}

}  // namespace
