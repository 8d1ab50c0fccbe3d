#include "engine/store/preferences_sync.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "engine/core/log.h"

namespace engine {

PreferencesSync::PreferencesSync(std::filesystem::path path) : path_(std::move(path)) {
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error& e) {
        log::warning("Preferences: no thread to make " + path_.string() + " durable (" + e.what() +
                     "); every save waits for the disk");
    }
}

PreferencesSync::~PreferencesSync() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    sqlite3_close_v2(db_);
}

void PreferencesSync::request(bool copy) {
    if (!thread_.joinable()) {
        serve(copy ? Step::Copy : Step::SyncLog);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        ++requests_;
        step_ = std::max(step_, copy ? Step::Copy : Step::SyncLog);
    }
    wake_.notify_one();
}

bool PreferencesSync::requestAndWait() {
    if (!thread_.joinable()) return serve(Step::Empty);
    std::unique_lock lock(mutex_);
    const std::uint64_t mine = ++requests_;
    step_ = Step::Empty;
    wake_.notify_one();
    served_.wait(lock, [&] { return done_ >= mine; });
    return lastOk_;
}

void PreferencesSync::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || requests_ != done_; });
        if (requests_ == done_) return;
        // Everything requested until now was committed before this step starts, so one step
        // serves all of it.
        const std::uint64_t serving = requests_;
        const Step step = std::exchange(step_, Step::SyncLog);
        lock.unlock();
        const bool ok = serve(step);
        lock.lock();
        done_ = serving;
        lastOk_ = ok;
        served_.notify_all();
    }
}

bool PreferencesSync::openConnection(std::string& reason) {
    // Never creates the file: a store moved away or deleted is not brought back empty here.
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, kFlags, nullptr);
    if (rc == SQLITE_OK) {
        // Emptying the log at pause or quit may wait a little for another process's reader.
        sqlite3_busy_timeout(db_, 200);
        // Closing this connection never checkpoints: that is the main connection's, at its close.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // NORMAL makes a checkpoint fsync the log before it copies it into the file, and the file
        // after. The read opens the log, which both steps need before they can find it.
        rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL; SELECT count(*) FROM sqlite_schema",
                          nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) return true;
    reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
}

bool PreferencesSync::syncLog(std::string& reason) {
    sqlite3_file* log = nullptr;
    int rc = sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    if (rc == SQLITE_OK && (!log || !log->pMethods)) rc = SQLITE_CANTOPEN;
    if (rc == SQLITE_OK) rc = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
    if (rc == SQLITE_OK) return true;
    reason = std::string("the log: ") + sqlite3_errstr(rc);
    return false;
}

bool PreferencesSync::tryServe(Step step, std::string& reason) {
    if (!db_ && !openConnection(reason)) return false;
    // A commit is durable once the log holding it is: recovery replays it. Copying the log into
    // the file is left for a long log, and for pause and quit, because the first commit into a
    // log wholly copied starts it over and fsyncs its new header, on the main thread.
    if (step == Step::SyncLog) return syncLog(reason);
    // PASSIVE takes no lock a writer needs, so the main thread's commits go on while it copies;
    // TRUNCATE takes the writer's lock for the whole copy, which is why only a waiting caller
    // asks for it. A commit that has just ended still holds back, for a moment, what it wrote; a
    // reader of another process may hold it back for longer.
    const bool truncate = step == Step::Empty;
    for (int attempt = 0;; ++attempt) {
        int logFrames = 0;
        int copied = 0;
        const int rc = sqlite3_wal_checkpoint_v2(
            db_, nullptr, truncate ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE,
            &logFrames, &copied);
        // An emptying that cannot outwait another process's reader has still copied and synced.
        const bool ran = rc == SQLITE_OK || (truncate && (rc & 0xff) == SQLITE_BUSY);
        if (!ran) {
            reason = sqlite3_errmsg(db_);
            return false;
        }
        if (copied == logFrames) return true;
        if (attempt == 3) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1 << attempt));
    }
    // What was not copied is durable all the same once the log is.
    return syncLog(reason);
}

bool PreferencesSync::serve(Step step) {
    std::string reason;
    const bool ok = tryServe(step, reason);
    // Logged once, not at every save, while the disk stays full or the file unwritable.
    if (!ok && !failing_)
        log::error("Preferences: cannot make " + path_.string() + " durable (" + reason +
                   "); what was saved stays committed and the next save tries again");
    if (ok && failing_) log::info("Preferences: making " + path_.string() + " durable works again");
    failing_ = !ok;
    return ok;
}

}  // namespace engine
