#include "engine/store/preferences_sync.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "engine/core/log.h"

namespace engine {

PreferencesSync::PreferencesSync(std::filesystem::path path) : path_(std::move(path)) {
    // A log with nothing in it yet (a new store, or the last run's was emptied and removed) is
    // opened by the thread before the first commit goes in.
    std::error_code ec;
    const auto logSize = std::filesystem::file_size(path_.string() + "-wal", ec);
    held_ = ec || logSize == 0;
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error& e) {
        held_ = false;  // the first commit writes the log's header itself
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
    sqlite3_close_v2(pin_);
    sqlite3_close_v2(db_);
}

void PreferencesSync::beginCommit() {
    std::unique_lock lock(mutex_);
    commitsFree_.wait(lock, [this] { return !held_; });
    committing_ = true;
}

void PreferencesSync::endCommit(bool committed, int logFrames) {
    {
        std::lock_guard lock(mutex_);
        committing_ = false;
        if (committed) logFrames_ = logFrames;
    }
    commitsFree_.notify_all();
    if (committed) unsynced_ = unemptied_ = true;
}

int PreferencesSync::holdCommits() {
    std::unique_lock lock(mutex_);
    held_ = true;
    commitsFree_.wait(lock, [this] { return !committing_; });
    return logFrames_;
}

void PreferencesSync::releaseCommits() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    commitsFree_.notify_all();
}

void PreferencesSync::request(bool copy) {
    std::unique_lock lock(mutex_);
    // A failed step is retried even when nothing is new: what it was to make durable still is not.
    if (!copy && !unsynced_ && lastOk_) return;
    unsynced_ = false;
    if (!thread_.joinable()) {
        lock.unlock();
        const bool ok = serve(copy ? Step::Copy : Step::SyncLog);
        lock.lock();
        lastOk_ = ok;
        return;
    }
    ++requests_;
    step_ = std::max(step_, copy ? Step::Copy : Step::SyncLog);
    lock.unlock();
    wake_.notify_one();
}

bool PreferencesSync::requestAndWait() {
    if (!unemptied_) return true;
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) {
        lock.unlock();
        const bool ok = serve(Step::Empty);
        lock.lock();
        lastOk_ = ok;
    } else {
        const std::uint64_t mine = ++requests_;
        step_ = Step::Empty;
        wake_.notify_one();
        served_.wait(lock, [&] { return done_ >= mine; });
    }
    if (lastOk_) unsynced_ = unemptied_ = false;
    return lastOk_;
}

void PreferencesSync::run() {
    std::unique_lock lock(mutex_);
    if (held_) {
        lock.unlock();
        std::string reason;
        // Without it the first commit writes the log's header itself, and waits for it.
        if (!(openConnection(reason) && openLog(reason)))
            log::warning("Preferences: cannot open a new log for " + path_.string() + " (" +
                         reason + "); the first save waits for the disk");
        releaseCommits();
        lock.lock();
    }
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
        sqlite3_exec(db_, kLogSizeLimit, nullptr, nullptr, nullptr);
        // Only this thread's own commit (openLog) goes through it.
        sqlite3_wal_hook(
            db_,
            [](void* self, sqlite3*, const char*, int frames) {
                static_cast<PreferencesSync*>(self)->openedFrames_ = frames;
                return SQLITE_OK;
            },
            this);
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

void PreferencesSync::pin() {
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (!pin_ && sqlite3_open_v2(path_.c_str(), &pin_, kFlags, nullptr) == SQLITE_OK)
        sqlite3_db_config(pin_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Without it a commit may start the log over itself, and wait for the disk: nothing is lost.
    sqlite3_exec(pin_, "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
}

void PreferencesSync::unpin() {
    if (pin_ && !sqlite3_get_autocommit(pin_))
        sqlite3_exec(pin_, "COMMIT", nullptr, nullptr, nullptr);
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
    // the file is left for a long log, and for pause and quit, because each time the log is
    // started over a new one has to be opened (openLog).
    if (step == Step::SyncLog) return syncLog(reason);
    if (step == Step::Copy) {
        // PASSIVE takes no lock a commit needs, so the main thread's commits go on while it copies
        // the bulk. Once it has copied up to the newest commit, the log is started over with
        // commits held off, which then costs them no more than opening the next log. Until then
        // a reader of its own (pin) keeps a commit from starting a log wholly copied over itself.
        // One caught writing the log's index makes the copy give up (busy), which the next
        // attempt mends. Commits coming faster than the copies leave the log for the next
        // request, up to a point past which they are held off until all is copied.
        int logFrames = holdCommits();
        releaseCommits();
        // Asked for before the log was last started over: copying the short log there is now
        // would leave it wholly copied, for the next commit to start over itself.
        if (logFrames < kLongLog) return syncLog(reason);
        pin();
        for (int attempt = 0; attempt < 4; ++attempt) {
            int copied = 0;
            const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                                     &logFrames, &copied);
            if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
                unpin();
                reason = sqlite3_errmsg(db_);
                return false;
            }
            const bool caughtUp = rc == SQLITE_OK && copied == logFrames;
            if (holdCommits() == logFrames && caughtUp) {
                unpin();
                return emptyLog(step, reason);
            }
            // Committed meanwhile: copy that too, the reader moved up to it.
            unpin();
            pin();
            releaseCommits();
        }
        holdCommits();
        unpin();  // the log holds commits not copied yet, so none starts it over
        if (logFrames < kOverlongLog) {
            releaseCommits();
            return syncLog(reason);
        }
        return emptyLog(step, reason);
    }
    holdCommits();
    return emptyLog(step, reason);
}

// With commits held off: copies the log into the file, empties it and opens the next one, then
// lets commits go on. A commit between the emptying and the opening would open the log itself.
// At pause and quit the file is cut to nothing; a long log is only started over, its file kept
// for the next one (cutting megabytes off a file takes milliseconds, with commits held off),
// and cut back to its limit by the opening's commit.
bool PreferencesSync::emptyLog(Step step, std::string& reason) {
    int logFrames = 0;
    int copied = 0;
    const int mode = step == Step::Empty ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_RESTART;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, mode, &logFrames, &copied);
    // An emptying that cannot outwait another process's reader or writer has still copied and
    // synced what it could; what was not copied is durable all the same once the log is.
    bool ok = rc == SQLITE_OK || (rc & 0xff) == SQLITE_BUSY;
    if (!ok)
        reason = sqlite3_errmsg(db_);
    else if (copied != logFrames)
        ok = syncLog(reason);
    // After a failed copy the log is kept as it was, so commits go on appending to it.
    if (ok) ok = openLog(reason);
    {
        std::lock_guard lock(mutex_);
        logFrames_ = openedFrames_;
    }
    releaseCommits();
    return ok;
}

// The commit that opens a log: a rewrite of the file's user version, which nothing else uses,
// so it changes nothing. It writes the log's header and fsyncs it (synchronous=NORMAL), and its
// frame leaves the log not wholly copied, so the next commit appends instead of starting over.
bool PreferencesSync::openLog(std::string& reason) {
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_stmt* read = nullptr;
        rc = sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &read, nullptr);
        int version = 0;
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(read);
            version = sqlite3_column_int(read, 0);
            rc = rc == SQLITE_ROW ? SQLITE_OK : rc;
        }
        sqlite3_finalize(read);
        const std::string write = "PRAGMA user_version=" + std::to_string(version);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, write.c_str(), nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) return true;
    reason = std::string("opening a new log: ") + sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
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
