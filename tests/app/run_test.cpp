// The program itself, run as a player's script would run it.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "app/data_folder_lock.h"
#include "harness.h"

namespace {

struct Result {
    int exitCode;
    std::string output;
};

Result runProgram(const std::string& args, const std::string& env = "") {
    std::string cmd = env + std::string(WORDGAMES_BIN) + " " + args + " 2>&1";
    Result r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.output += buf;
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

struct RunTest : ::testing::Test {
    std::filesystem::path data = enginetest::makeTempDir("wordgames-run");
    std::string common = " --resources " + (enginetest::fixturesDir() / "resources").string() +
                         " --data-dir " + data.string();
    void TearDown() override { std::filesystem::remove_all(data); }
};

TEST_F(RunTest, BadArgumentExitsNonZeroWithMessage) {
    Result r = runProgram("--headless --seconds nope" + common);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("--seconds needs a number of seconds"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("usage:"), std::string::npos);
}

TEST_F(RunTest, HeadlessRunEndsCleanlyAndKeepsTheStore) {
    Result r = runProgram("--headless --seconds 0.5" + common);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.db"));
}

// A second copy of the game on a folder in use says so, exits non-zero and writes nothing there.
TEST_F(RunTest, ASecondCopyOnTheSameDataFolderExitsWritingNothing) {
    bool busy = false;
    auto held = app::DataFolderLock::take(data, busy);
    ASSERT_TRUE(held);
    Result r = runProgram("--headless --seconds 0.5" + common);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.output.find("the game is already running with the data folder '" + data.string()),
              std::string::npos)
        << r.output;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{app::DataFolderLock::kFileName});
    held.reset();
    EXPECT_EQ(runProgram("--headless --seconds 0.5" + common).exitCode, 0);
}

TEST_F(RunTest, BadInputScriptIsReportedWithItsLine) {
    auto script = data / "input.txt";
    std::ofstream(script) << "0.1 down 10 10\n0.2 jump 1 1\n";
    Result r = runProgram("--headless --seconds 0.5 --input " + script.string() + common);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("line 2: unknown event 'jump'"), std::string::npos) << r.output;
}

// With no display the window cannot open; the game says so and points at the headless run,
// instead of running on with nothing on screen.
TEST_F(RunTest, NoDisplayEndsTheWindowedRunWithAClearWord) {
    // Bounded in time, should some display be found after all.
    Result r =
        runProgram(common, "timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    EXPECT_NE(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("no window can be opened"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

}  // namespace
