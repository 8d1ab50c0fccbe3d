// The game as a child process, stopped by SIGINT or SIGTERM as a player's Ctrl-C or a desktop
// would stop it: headless and in a window under Xvfb, it quits the usual way within 5 seconds,
// exits 0 and leaves its preferences saved. It starts with SIGINT ignored, as a game started with
// "&" from a script does.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/preferences.h"
#include "harness.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// A child with its output in a file; killed if the test leaves it running.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::filesystem::path& output,
          const std::vector<std::string>& extraEnvironment = {}) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<std::string> env(extraEnvironment);
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    pid_t pid() const { return pid_; }
    // The wait status once the child has ended within `limit`; nullopt if it still runs.
    std::optional<int> waitFor(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return status;
            }
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

private:
    pid_t pid_ = -1;
};

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool onPath(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// An Xvfb of its own: the display number it reported, or nullopt.
class Xvfb {
public:
    Xvfb() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              "1080x1920x24", "-nolisten",  "tcp",      nullptr};
        if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = -1;
        ::close(fds[1]);
        std::string number;
        char c = 0;
        while (pid_ > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) display = ":" + number;
    }
    ~Xvfb() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    std::optional<std::string> display;

private:
    pid_t pid_ = -1;
};

struct Stop {
    const char* name;
    int signal;
    bool window;
};

class StopSignalTest : public ::testing::TestWithParam<Stop> {
protected:
    void TearDown() override { std::filesystem::remove_all(data); }
    std::filesystem::path data = enginetest::makeTempDir("wordgames-stop");
};

TEST_P(StopSignalTest, TheGameQuitsCleanlyAndKeepsItsPreferences) {
    const Stop& stop = GetParam();
    std::optional<Xvfb> xvfb;
    std::vector<std::string> environment = {"SDL_AUDIODRIVER=dummy"};
    std::vector<std::string> args = {WORDGAMES_BIN, "--data-dir", (data / "player").string(),
                                     "--resources", enginetest::appResourceDir().string()};
    if (stop.window) {
        if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
        xvfb.emplace();
        ASSERT_TRUE(xvfb->display) << "Xvfb did not start";
        environment.push_back("DISPLAY=" + *xvfb->display);
    } else {
        // Unpaced headless frames: far longer than the test waits.
        args.insert(args.end(), {"--headless", "--seconds", "100000"});
    }
    const std::filesystem::path output = data / "output.txt";
    struct sigaction ignore {
    }, kept{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGINT, &ignore, &kept);
    Child game(args, output, environment);
    sigaction(SIGINT, &kept, nullptr);
    ASSERT_GT(game.pid(), 0);
    // Up once the mode selection has started its (stand-in) adverts, long after the start-up
    // wrote the first run's preferences.
    const std::filesystem::path store = data / "player" / "prefs.db";
    for (int i = 0; i < 1500 && readAll(output).find("banner ad loaded") == std::string::npos; ++i)
        std::this_thread::sleep_for(20ms);
    ASSERT_NE(readAll(output).find("banner ad loaded"), std::string::npos) << readAll(output);
    ASSERT_FALSE(game.waitFor(0ms)) << "the game ended by itself: " << readAll(output);

    ::kill(game.pid(), stop.signal);
    const std::optional<int> status = game.waitFor(5s);
    ASSERT_TRUE(status) << "still running 5 s after the signal: " << readAll(output);
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by the signal itself: " << readAll(output);
    EXPECT_EQ(WEXITSTATUS(*status), 0) << readAll(output);
    const std::string log = readAll(output);
    EXPECT_NE(log.find(std::string("wordgames: stopping on ") + stop.name), std::string::npos)
        << log;

    engine::Preferences prefs(store);
    EXPECT_EQ(prefs.getInt("Theme", -1), 1);
    EXPECT_EQ(prefs.getInt("Sound", -1), 1);
    EXPECT_FALSE(std::filesystem::exists(data / "player" / "prefs.db-journal"));
}

INSTANTIATE_TEST_SUITE_P(
    HeadlessAndWindow, StopSignalTest,
    ::testing::Values(Stop{"SIGINT", SIGINT, false}, Stop{"SIGTERM", SIGTERM, false},
                      Stop{"SIGINT", SIGINT, true}, Stop{"SIGTERM", SIGTERM, true}),
    [](const ::testing::TestParamInfo<Stop>& p) {
        return std::string(p.param.window ? "Window" : "Headless") + p.param.name;
    });

}  // namespace
