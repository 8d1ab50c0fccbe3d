// The store's durable step runs on a worker thread: a save returns after its commit, a slow or
// failing disk never holds up the caller, and whatever waits (the destructor, pause and quit) finds
// everything in the file itself.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/store/preferences.h"
#include "store_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The SQLite default file system with a hand on fsync: it can fail every fsync or hold them until
// released, and counts those of write-ahead logs and those made on the thread that made it (the
// test's, where the store is used). Registered as the default while it lives, so every connection
// opened meanwhile goes through it.
class SyncShim {
public:
    enum class Mode { Pass, Fail, Hold };

    SyncShim() : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
        instance_ = this;
        vfs_.zName = "wg-sync-shim";
        vfs_.szOsFile = static_cast<int>(extraOffset() + sizeof(Extra));
        vfs_.xOpen = &open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~SyncShim() {
        setMode(Mode::Pass);
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
        instance_ = nullptr;
    }

    void setMode(Mode mode) {
        {
            std::lock_guard lock(mutex_);
            mode_ = mode;
            held_ = 0;
        }
        changed_.notify_all();
    }
    // Waits until some fsync is held, since the mode was last set.
    bool waitUntilHeld(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [this] { return held_ > 0; });
    }
    int logSyncs() const { return logSyncs_; }
    int syncsOnThisThread() const { return ownerSyncs_; }

private:
    // Kept after the real file's own fields.
    struct Extra {
        const sqlite3_io_methods* real;
        bool log;
    };
    static std::size_t extraOffset() {
        return (static_cast<std::size_t>(instance_->real_->szOsFile) + 7) / 8 * 8;
    }
    static Extra& extra(sqlite3_file* file) {
        return *reinterpret_cast<Extra*>(reinterpret_cast<char*>(file) + extraOffset());
    }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        SyncShim& shim = *instance_;
        const int rc = shim.real_->xOpen(shim.real_, name, file, flags, outFlags);
        if (rc != SQLITE_OK || !file->pMethods) return rc;
        // The real file system has one table of methods for each kind of file; each gets a copy
        // with the fsync replaced.
        std::lock_guard lock(shim.mutex_);
        for (auto& [real, ours] : shim.methods_) {
            if (!real) {
                real = file->pMethods;
                ours = *real;
                ours.xSync = &sync;
            }
            if (real != file->pMethods) continue;
            extra(file) = {real, (flags & SQLITE_OPEN_WAL) != 0};
            file->pMethods = &ours;
            break;
        }
        return rc;
    }

    static int sync(sqlite3_file* file, int flags) {
        SyncShim& shim = *instance_;
        const Extra& about = extra(file);
        if (about.log) ++shim.logSyncs_;
        if (std::this_thread::get_id() == shim.owner_) ++shim.ownerSyncs_;
        std::unique_lock lock(shim.mutex_);
        if (shim.mode_ == Mode::Hold) {
            ++shim.held_;
            shim.changed_.notify_all();
            shim.changed_.wait(lock, [&] { return shim.mode_ != Mode::Hold; });
        }
        if (shim.mode_ == Mode::Fail) return SQLITE_IOERR_FSYNC;
        lock.unlock();
        return about.real->xSync(file, flags);
    }

    static inline SyncShim* instance_ = nullptr;
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    std::pair<const sqlite3_io_methods*, sqlite3_io_methods> methods_[4]{};
    std::mutex mutex_;
    std::condition_variable changed_;
    Mode mode_ = Mode::Pass;
    int held_ = 0;
    std::atomic<int> logSyncs_{0};
    const std::thread::id owner_ = std::this_thread::get_id();
    std::atomic<int> ownerSyncs_{0};
};

class PreferencesSyncTest : public test::StoreDir {
protected:
    fs::path file() const { return dir_ / "prefs.db"; }
    fs::path log() const { return dir_ / "prefs.db-wal"; }

    // What a copy of the store file alone holds under `key`, as a power cut that lost the log
    // would leave it: only what a finished checkpoint made durable. "" when there is no such row.
    std::string durableValue(const std::string& key) const {
        const fs::path copy = dir_ / "copy.db";
        fs::copy_file(file(), copy, fs::copy_options::overwrite_existing);
        std::string value = valueIn(copy, key);
        fs::remove(copy);
        return value;
    }
    // What another reader of the file finds now: everything committed.
    std::string committedValue(const std::string& key) const { return valueIn(file(), key); }

private:
    static std::string valueIn(const fs::path& path, const std::string& key) {
        sqlite3* db = nullptr;
        std::string value;
        if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement,
                                   nullptr) == SQLITE_OK) {
                sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(statement) == SQLITE_ROW)
                    value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return value;
    }
};

// A log's header and one frame of a 4 KiB page: what the worker leaves in a log it opened.
constexpr std::uintmax_t kOpenedLogSize = 32 + 24 + 4096;

// The error lines holding the text, so a failure shows what was logged.
std::string errorsWith(const LogCapture& capture, const std::string& text) {
    std::string errors;
    for (const auto& line : capture.lines())
        if (line.level == LogLevel::Error && line.text.find(text) != std::string::npos)
            errors += line.text + "\n";
    return errors;
}

// Saves in quick succession, sets after them, and the store going away: the waiting steps leave
// every value in the file itself, and the log empty.
TEST_F(PreferencesSyncTest, WhatWaitsFindsEverythingInTheFileItself) {
    LogCapture capture;
    {
        Preferences prefs(file());
        prefs.setString("level", "12");
        prefs.save();
        prefs.setString("level", "13");
        prefs.setString("coin", "40");
        prefs.save();
        prefs.saveAndWait();
        EXPECT_EQ(fs::file_size(log()), kOpenedLogSize) << "emptied, then opened again";
        EXPECT_EQ(durableValue("level"), "13");
        EXPECT_EQ(durableValue("coin"), "40");

        prefs.setString("coin", "35");
        prefs.save();
        prefs.setString("hinted", "1");
        prefs.deleteKey("level");
    }
    EXPECT_EQ(durableValue("coin"), "35");
    EXPECT_EQ(durableValue("hinted"), "1");
    EXPECT_EQ(durableValue("level"), "");
    Preferences reopened(file());
    EXPECT_EQ(reopened.getString("coin"), "35");
    EXPECT_EQ(reopened.getString("hinted"), "1");
    EXPECT_FALSE(reopened.hasKey("level"));
    EXPECT_EQ(errorsWith(capture, "Preferences"), "");
}

// While the worker's fsync hangs, saves still commit and return, and those made meanwhile are
// served by one more fsync, not one each.
TEST_F(PreferencesSyncTest, SavesDuringASlowSyncReturnAndAreServedTogether) {
    SyncShim shim;
    LogCapture capture;
    Preferences prefs(file());
    // Waits until the worker has opened the new store's log, so that what is held is the save's.
    prefs.setInt("coin", 0);
    prefs.flush();
    shim.setMode(SyncShim::Mode::Hold);
    prefs.setInt("coin", 1);
    prefs.save();
    ASSERT_TRUE(shim.waitUntilHeld());
    for (int coin = 2; coin <= 10; ++coin) {
        prefs.setInt("coin", coin);
        prefs.save();
    }
    EXPECT_EQ(committedValue("coin"), "10") << "every save committed at once";
    const int syncsBefore = shim.logSyncs();
    shim.setMode(SyncShim::Mode::Pass);
    prefs.saveAndWait();
    // After the held one: one more for the nine saves, and the emptying's.
    EXPECT_GE(shim.logSyncs() - syncsBefore, 1);
    EXPECT_LE(shim.logSyncs() - syncsBefore, 2);
    EXPECT_EQ(durableValue("coin"), "10");
    EXPECT_EQ(errorsWith(capture, "Preferences"), "");
}

TEST_F(PreferencesSyncTest, AFailingSyncIsLoggedOnceAndRetriedByTheNextSave) {
    SyncShim shim;
    LogCapture capture;
    Preferences prefs(file());
    prefs.setInt("coin", 4);
    prefs.flush();
    shim.setMode(SyncShim::Mode::Fail);
    prefs.setInt("coin", 5);
    prefs.save();
    prefs.setInt("coin", 6);
    prefs.save();
    prefs.saveAndWait();
    prefs.saveAndWait();
    const std::string failures = errorsWith(capture, "cannot make " + file().string() + " durable");
    EXPECT_EQ(std::count(failures.begin(), failures.end(), '\n'), 1) << failures;
    EXPECT_EQ(committedValue("coin"), "6") << "committed all the same";

    shim.setMode(SyncShim::Mode::Pass);
    prefs.save();
    prefs.saveAndWait();
    EXPECT_TRUE(capture.contains(LogLevel::Info, "durable works again"));
    EXPECT_EQ(durableValue("coin"), "6");
}

// A game that only flushes, never saving: the worker checkpoints once the log is long, and a
// later commit starts it over, cut back to its limit.
TEST_F(PreferencesSyncTest, TheLogStaysBoundedWithoutSaves) {
    constexpr std::uintmax_t kLimit = 8 << 20;
    const std::string big(1000, 'x');
    SyncShim shim;
    LogCapture capture;
    Preferences prefs(file());
    std::uintmax_t written = 0;
    for (int round = 0; written < 3 * kLimit; ++round) {
        for (int i = 0; i < 100; ++i)
            prefs.setString("key " + std::to_string(i), std::to_string(round) + big);
        prefs.flush();
        written += 100 * big.size();
    }
    // A frame now and then, until a checkpoint has caught up with them.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int frame = 0; fs::file_size(log()) > kLimit; ++frame) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << fs::file_size(log());
        prefs.setInt("frame", frame);
        prefs.flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(errorsWith(capture, "Preferences"), "") << "no commit ran into a checkpoint";
    EXPECT_EQ(shim.syncsOnThisThread(), 0) << "the worker opened the new log";
}

// The commits that open a log (the first into a new store, the first after a pause, the first
// after a restart) fsync its header; the worker makes them, so none of the game's does.
TEST_F(PreferencesSyncTest, NoSaveWaitsForTheDiskOnTheCallersThread) {
    SyncShim shim;
    LogCapture capture;
    {
        Preferences prefs(file());
        prefs.setInt("coin", 1);
        prefs.save();
        EXPECT_EQ(shim.syncsOnThisThread(), 0) << "the first save of a new store";
        prefs.saveAndWait();
        prefs.setInt("coin", 2);
        prefs.save();
        EXPECT_EQ(shim.syncsOnThisThread(), 0) << "the first save after a pause";
    }
    EXPECT_EQ(shim.syncsOnThisThread(), 0) << "closing";
    {
        Preferences prefs(file());
        prefs.setInt("coin", 3);
        prefs.save();
        EXPECT_EQ(shim.syncsOnThisThread(), 0) << "the first save after a restart";
    }
    EXPECT_EQ(durableValue("coin"), "3");
    EXPECT_EQ(errorsWith(capture, "Preferences"), "");
}

// A save asks the worker for an fsync when something was committed since the last one (by a
// flush, say) or the last one failed, and otherwise for none.
TEST_F(PreferencesSyncTest, ASaveWithNothingNewSyncsOnlyToRetryAFailure) {
    SyncShim shim;
    LogCapture capture;
    Preferences prefs(file());
    prefs.setInt("coin", 1);
    prefs.saveAndWait();
    shim.setMode(SyncShim::Mode::Hold);
    prefs.save();
    // Asked for, the worker would be at its fsync in microseconds.
    EXPECT_FALSE(shim.waitUntilHeld(std::chrono::milliseconds(300)))
        << "nothing new and nothing failed";
    prefs.setInt("coin", 2);
    prefs.flush();
    prefs.save();
    ASSERT_TRUE(shim.waitUntilHeld()) << "what the flush committed";
    shim.setMode(SyncShim::Mode::Fail);  // the held fsync fails
    prefs.saveAndWait();
    ASSERT_NE(errorsWith(capture, "durable"), "");
    shim.setMode(SyncShim::Mode::Hold);
    prefs.save();
    EXPECT_TRUE(shim.waitUntilHeld()) << "the failed fsync is retried";
    shim.setMode(SyncShim::Mode::Pass);
    prefs.saveAndWait();
    EXPECT_EQ(durableValue("coin"), "2");
}

}  // namespace
}  // namespace engine
