// A writer process killed at random moments must leave a store that opens cleanly and holds
// exactly the last batch it flushed, or the one after it if that commit landed before the kill
// but the report of it did not.

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/store/preferences.h"
#include "store_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 200;
// Long enough that one batch spans many pages, so a torn commit would show.
const std::string kPadding(64, '#');

std::string keyName(int i) {
    return "key " + std::to_string(i);
}
std::string textFor(int generation) {
    return std::to_string(generation) + kPadding;
}
float floatFor(int generation) {
    return static_cast<float>(generation) + 0.25f;
}

// Generation g writes g to every key in one flush; every 5th starts with deleteAll, every 7th is
// a save and every 11th waits for the disk as a pause does (emptying the log and opening the next),
// so kills land in those paths too. After each flush it reports g down the pipe.
[[noreturn]] void runWriter(const fs::path& file, int reportFd) {
    Preferences prefs(file);
    for (int generation = prefs.getInt("gen") + 1;; ++generation) {
        if (generation % 5 == 0) prefs.deleteAll();
        for (int i = 0; i < kKeys; ++i) prefs.setString(keyName(i), textFor(generation));
        prefs.setFloat("f", floatFor(generation));
        prefs.setInt("gen", generation);
        if (generation % 11 == 0)
            prefs.saveAndWait();
        else if (generation % 7 == 0)
            prefs.save();
        else
            prefs.flush();
        if (::write(reportFd, &generation, sizeof generation) != sizeof generation) ::_exit(1);
    }
}

std::string integrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        else
            verdict = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return verdict;
}

class StoreCrashTest : public test::StoreDir {
protected:
    void expectSavesKept(const fs::path& file, bool pauseBeforeLast);
};

TEST_F(StoreCrashTest, KilledWriterNeverLeavesATornOrDamagedStore) {
    const fs::path file = dir_ / "prefs.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // From before the store is open to several batches in. A slow machine (the sanitizers, a
    // loaded CI) may not reach a flush in that time: until one round has, the range widens.
    auto delayMicros = [&random](int round, bool flushed) {
        const int upper = flushed ? 12000 : 12000 * (1 + round);
        return std::uniform_int_distribution<int>(0, upper)(random);
    };

    int known = 0;  // the newest generation known to be flushed
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipeFds[0]);
            runWriter(file, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(round, known > 0)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        for (int reported = 0; ::read(pipeFds[0], &reported, sizeof reported) == sizeof reported;)
            known = reported;
        ::close(pipeFds[0]);

        if (!fs::exists(file)) continue;  // killed before it created the file
        ASSERT_EQ(integrityCheck(file), "ok");

        LogCapture log;
        Preferences prefs(file);
        for (const auto& line : log.lines()) ASSERT_NE(line.level, LogLevel::Error) << line.text;
        const int generation = prefs.getInt("gen");
        ASSERT_GE(generation, known) << "a flushed batch was lost";
        ASSERT_LE(generation, known + 1);
        if (generation == 0) continue;  // nothing committed yet
        for (int i = 0; i < kKeys; ++i)
            ASSERT_EQ(prefs.getString(keyName(i)), textFor(generation)) << keyName(i);
        ASSERT_EQ(prefs.getFloat("f"), floatFor(generation));
        known = generation;
    }
    EXPECT_GT(known, 0) << "no round got as far as a flush";
}

// A process that ends without its destructor (no waiting for the disk) right after its saves,
// likely while the worker is in the middle of a checkpoint: every saved value was committed on
// the main thread, so a fresh store reads them all. Also with a pause before the last save, whose
// commit is then the first into the log the worker opened.
TEST_F(StoreCrashTest, AProcessEndingRightAfterItsSavesKeepsThemAll) {
    for (const bool pauseBeforeLast : {false, true}) {
        SCOPED_TRACE(pauseBeforeLast ? "a pause before the last save" : "no pause");
        expectSavesKept(dir_ / (pauseBeforeLast ? "paused.db" : "prefs.db"), pauseBeforeLast);
    }
}

void StoreCrashTest::expectSavesKept(const fs::path& file, bool pauseBeforeLast) {
    constexpr int kSaves = 50;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto* prefs = new Preferences(file);  // never deleted: the process just ends
        for (int i = 1; i <= kSaves; ++i) {
            if (pauseBeforeLast && i == kSaves) prefs->saveAndWait();
            prefs->setString(keyName(i), textFor(i));
            prefs->setInt("gen", i);
            prefs->save();
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(integrityCheck(file), "ok");
    LogCapture log;
    Preferences prefs(file);
    for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    EXPECT_EQ(prefs.getInt("gen"), kSaves);
    for (int i = 1; i <= kSaves; ++i) EXPECT_EQ(prefs.getString(keyName(i)), textFor(i)) << i;
}

}  // namespace
}  // namespace engine
