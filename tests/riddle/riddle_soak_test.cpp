// The program killed with SIGKILL at random moments while it plays the Riddle level with its
// lottery wheel and hints, and started again on the same data folder each time, with its
// configuration served on loopback. After every kill the store must open as it is, the hints
// paid for and the prize won must add up with the balance, and no half-written file may stay.
//
// Level 12 (answers ACUMEN and MUM, lottery word ACUMEN):   A M N
//                                                            U C E
//                                                            M U M
// The script traces ACUMEN, spins the wheel and then asks for hints, which fill MUM's slots.

#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/files.h"
#include "engine/store/preferences.h"
#include "riddle/choujiang.h"
#include "riddle_screen.h"
#include "services/jinbi.h"
#include "test_server.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using riddletest::RiddleScreen;

constexpr int kKills = 20;
constexpr int kStartBalance = 100;
// Game seconds: the start-up and the board's build are over well before the script begins.
constexpr double kScriptStart = 3.2;
constexpr double kRunSeconds = 15;
const std::set<int> kPrizes{1, 2, 3, 5, 10};

// Where the script touches, in the headless program's 540 x 960 pixels: the harness screen is
// 1080 x 1920, and the canvas scales with it.
struct Touches {
    std::vector<engine::Vec2> lotteryWord;
    engine::Vec2 spin, hint;
};

Touches measureTouches() {
    RiddleScreen screen;
    screen.prefs().setInt("finishnum", 12);
    screen.open(12);
    EXPECT_TRUE(screen.settle());
    Touches t;
    const int path[][2] = {{0, 0}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {2, 0}};
    std::vector<Ablock*> blocks;
    for (const auto& cell : path) blocks.push_back(screen.block(cell[0], cell[1]));
    for (Ablock* b : blocks) t.lotteryWord.push_back(screen.screenPoint(*b) * 0.5f);
    t.hint = screen.ui->screenPointOf(*screen.control()->hintbtn) * 0.5f;
    screen.trace(blocks);
    screen.h.step(1.4);
    auto* wheel = dynamic_cast<choujiang*>(DialogManager::CurrentDialog());
    EXPECT_NE(wheel, nullptr);
    if (wheel) t.spin = screen.ui->screenPointOf(*wheel->clickbtn) * 0.5f;
    return t;
}

std::string script(const Touches& t) {
    std::ostringstream out;
    double at = kScriptStart;
    auto event = [&](const char* what, engine::Vec2 p) {
        out << at << ' ' << what << ' ' << p.x << ' ' << p.y << '\n';
        at += 0.05;
    };
    event("down", t.lotteryWord.front());
    for (const engine::Vec2& p : t.lotteryWord) event("move", p);
    event("up", t.lotteryWord.back());
    at += 1.5;  // the fall, then the wheel opens
    event("down", t.spin);
    event("up", t.spin);
    at += 7.5;  // the spin and the prize's flight
    for (int i = 0; i < 4; ++i) {
        event("down", t.hint);
        event("up", t.hint);
        at += 0.4;
    }
    return out.str();
}

std::string httpOk(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The app's resources with level 12 as the screen tests describe it (RiddleScreen pins the same
// content in memory), for the program to read.
fs::path resourcesWithLevel12(const fs::path& under) {
    const fs::path real = enginetest::appResourceDir();
    const fs::path root = under / "resources";
    fs::create_directories(root / "Cindermoss" / "Level");
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "Cindermoss")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(real / "Cindermoss"))
        if (entry.path().filename() != "Level")
            fs::create_symlink(entry.path(), root / "Cindermoss" / entry.path().filename());
    const std::map<std::string, std::pair<std::size_t, std::string>> replaced = {
        {"puzzle.txt", {12, "13;ACUMEN,MUM;AMN,UCE,MUM"}}, {"pailie.txt", {2, "10:6"}}};
    for (const char* name : {"puzzle.txt", "pailie.txt", "themes.txt", "chouj.txt"}) {
        std::vector<std::string> lines = ReadPuzzle_Rid::splitLines(
            engine::readFile(real / "Cindermoss" / "Level" / name).value_or(""));
        if (auto it = replaced.find(name); it != replaced.end())
            lines[it->second.first] = it->second.second;
        std::ofstream out(root / "Cindermoss" / "Level" / name);
        for (const std::string& line : lines)
            if (std::string(name) != "chouj.txt" || line.rfind("12;", 0) != 0) out << line << '\n';
        if (std::string(name) == "chouj.txt") out << "12;ACUMEN\n";
    }
    return root;
}

pid_t startProgram(const fs::path& data, const fs::path& input, const fs::path& resources) {
    const std::string bin = WORDGAMES_BIN;
    std::vector<std::string> args = {bin,
                                     "--headless",
                                     "--seconds",
                                     std::to_string(kRunSeconds),
                                     "--data-dir",
                                     data.string(),
                                     "--input",
                                     input.string(),
                                     "--riddle-level",
                                     "12",
                                     "--resources",
                                     resources.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, bin.c_str(), &quiet, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&quiet);
    return pid;
}

// Waits for the program at most `limit`, then kills it; true when it ended by itself with 0.
bool finish(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) && !WEXITSTATUS(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return false;
}

// Temporary files and stores kept aside. A write cut short by the last kill may leave its
// temporary file (named with that run's pid) until the next start removes it; any other is left
// behind for good.
std::vector<std::string> leftovers(const fs::path& data, pid_t killed = -1) {
    const std::string mine = ".tmp-" + std::to_string(killed) + "-";
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        const bool temporary = name.find(".tmp-") != std::string::npos;
        if ((temporary && name.find(mine) == std::string::npos) ||
            name.find(".corrupt-") != std::string::npos)
            found.push_back(name);
    }
    return found;
}

// The store as the next start opens it; the hint letters it holds in MUM's slots (6 to 8).
struct Seen {
    int balance = 0, hintLetters = 0, lotteryLevel = 0;
    bool streakKept = false;
    bool opened = false;
};

Seen look(const fs::path& data) {
    Seen s;
    engine::LogCapture log;
    {
        engine::Preferences prefs(data / "prefs.db");
        s.balance = prefs.getInt(jinbi::kBalanceKey, -1);
        s.lotteryLevel = prefs.getInt(GameControl::kLotteryLevelKey, -1);
        s.streakKept = prefs.hasKey(choujiang::kStreakKey);
        const auto slots = ReadPuzzle_Rid::split(prefs.getString(GameControl::kSavedSlotsKey), ',');
        for (std::size_t i = 6; i < slots.size(); ++i) s.hintLetters += slots[i] != " ";
    }
    s.opened = !log.contains(engine::LogLevel::Error, "");
    return s;
}

// A player with hints to spend, on the Riddle level with the wheel due, in the Ocean theme.
void seed(const fs::path& data) {
    engine::Preferences prefs(data / "prefs.db");
    prefs.setInt(jinbi::kBalanceKey, kStartBalance);
    prefs.setInt("finishnum", 12);
    prefs.setInt(GameControl::kTutorialKey, 1);
    prefs.setInt(GameControl::kLotteryLevelKey, -1);
    prefs.setInt("Theme", 1);
}

TEST(RiddleSoak, KillsAtRandomMomentsLoseNothingPaid) {
    const Touches touches = measureTouches();
    ASSERT_EQ(touches.lotteryWord.size(), 6u);

    const fs::path data = enginetest::makeTempDir("riddle-soak");
    const fs::path input = data.parent_path() / (data.filename().string() + "-input.txt");
    const fs::path scratch = enginetest::makeTempDir("riddle-soak-resources");
    const fs::path resources = resourcesWithLevel12(scratch);
    std::ofstream(input) << script(touches);
    engine::testing::CannedServer config(
        httpOk(*engine::readFile(enginetest::appResourceDir() / "Config" / "search_test.json")));
    const std::string url = config.url();
    std::ofstream(data / "settings.json")
        << R"({"servers": {"config": ")" << url.substr(0, url.find('/', 7)) << R"("}})";
    seed(data);

    // One whole run first: how long it takes, and that the script plays what it should.
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = startProgram(data, input, resources);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(finish(pid, std::chrono::seconds(120))) << "the unkilled run did not end well";
    const auto whole = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    Seen first = look(data);
    ASSERT_EQ(first.lotteryLevel, 12) << "the script never won the wheel";
    ASSERT_EQ(first.hintLetters, 3) << "the script's hints never landed";
    const int prize = first.balance + first.hintLetters - kStartBalance;
    ASSERT_TRUE(kPrizes.count(prize)) << prize;

    // Then the same from the start again, killed at random moments of it.
    fs::remove(data / "prefs.db");
    fs::remove(data / "prefs.db-wal");
    fs::remove(data / "prefs.db-shm");
    seed(data);
    std::mt19937 random(18);
    std::uniform_int_distribution<long> moment(0, whole.count());
    std::optional<int> won;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        pid = startProgram(data, input, resources);
        ASSERT_GT(pid, 0);
        finish(pid, std::chrono::milliseconds(moment(random)));
        const Seen seen = look(data);
        EXPECT_TRUE(seen.opened) << "the store did not open cleanly";
        EXPECT_EQ(leftovers(data, pid), std::vector<std::string>{});
        const int paid = seen.balance + seen.hintLetters - kStartBalance;
        if (seen.lotteryLevel == 12) {
            EXPECT_TRUE(seen.streakKept);
            EXPECT_TRUE(kPrizes.count(paid))
                << "balance " << seen.balance << ", hint letters " << seen.hintLetters;
            if (!won) won = paid;
            EXPECT_EQ(paid, *won) << "the prize is paid once";
        } else {
            EXPECT_FALSE(seen.streakKept);
            EXPECT_EQ(paid, 0) << "balance " << seen.balance << ", hint letters "
                               << seen.hintLetters;
        }
    }
    // A last whole run on what the kills left: it ends well and leaves nothing behind.
    pid = startProgram(data, input, resources);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(finish(pid, std::chrono::seconds(120)));
    const Seen last = look(data);
    EXPECT_TRUE(last.opened);
    EXPECT_EQ(leftovers(data), std::vector<std::string>{});
    EXPECT_EQ(last.lotteryLevel, 12);
    EXPECT_EQ(last.balance + last.hintLetters - kStartBalance,
              won.value_or(last.balance + last.hintLetters - kStartBalance));
    EXPECT_TRUE(kPrizes.count(last.balance + last.hintLetters - kStartBalance));
    fs::remove_all(data);
    fs::remove_all(scratch);
    fs::remove(input);
}

}  // namespace
