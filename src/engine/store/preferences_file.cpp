#include "engine/store/preferences_file.h"

#include <bit>
#include <chrono>
#include <cstdint>
#include <limits>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/store/preferences_sync.h"

namespace engine {
namespace {

// The value column has no declared type, so SQLite keeps each value exactly as bound. A float is
// kept as its IEEE bits: a REAL would turn NaN into NULL and drop the sign of -0.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL," /* 0 int, 1 float bits, 2 text */
    " value NOT NULL"
    ") WITHOUT ROWID";

enum ValueType { kInt = 0, kFloat = 1, kText = 2 };

// Rows per insert statement. Starting and finishing a statement for every row cost a big flush
// about a third of its time; 32 rows to a statement win most of that back.
constexpr std::size_t kBatchRows = 32;

// How long a commit waits for a lock before it fails and the next flush tries again. The worker
// takes the lock a commit needs only while it holds commits off (PreferencesSync::beginCommit);
// this covers a brief overlap with its checkpoints and another process that holds the file.
constexpr int kCommitWaitMs = 5;

std::string putManySql() {
    std::string sql = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)";
    for (std::size_t i = 1; i < kBatchRows; ++i) sql += ", (?, ?, ?)";
    return sql;
}

// Binds one row to the parameters first, first + 1 and first + 2. The text is not copied.
void bindRow(sqlite3_stmt* statement, int first, std::string_view key, const PrefValue& value) {
    sqlite3_bind_text(statement, first, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, first + 1, kInt);
        sqlite3_bind_int(statement, first + 2, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(statement, first + 1, kFloat);
        sqlite3_bind_int64(statement, first + 2, std::bit_cast<std::uint32_t>(*f));
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(statement, first + 1, kText);
        sqlite3_bind_text(statement, first + 2, text.data(), static_cast<int>(text.size()),
                          SQLITE_STATIC);
    }
}

bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool hasTable(sqlite3* db, const char* name) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1", -1,
                           &statement, nullptr) != SQLITE_OK)
        return true;  // unknown: rather treat the file as not ours than write into it
    sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

}  // namespace

PreferencesFile::PreferencesFile(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    if (ec) {
        log::error("Preferences: cannot create the folder " + path_.parent_path().string() + " (" +
                   ec.message() + "); preferences are kept in memory only");
        return;
    }
    if (!std::filesystem::exists(path_, ec)) createNew();
    Outcome outcome = isEmptyFile() ? Outcome::Damaged : open();
    if (outcome == Outcome::Damaged) {
        const std::string reason = lastError_;
        // Keep the damaged file and its WAL exactly as found, for whoever looks into it later.
        close(/*keepWal=*/true);
        std::filesystem::path aside;
        if (!moveAside(aside)) {
            log::error("Preferences: " + path_.string() + " is damaged (" + reason +
                       ") and cannot be moved aside (" + lastError_ +
                       "); preferences are kept in memory only");
            return;
        }
        log::error("Preferences: " + path_.string() + " is damaged (" + reason + "); moved it to " +
                   aside.string() + " and starting with empty preferences");
        outcome = open();
    }
    if (outcome != Outcome::Open) {
        const std::string reason = lastError_;
        close(/*keepWal=*/true);
        log::error("Preferences: cannot use " + path_.string() + " (" + reason +
                   "); preferences are kept in memory only");
        return;
    }
    if (wal_) startSync();
}

PreferencesFile::~PreferencesFile() {
    // A log emptied and opened again by the last wait is kept for the next start, which then has
    // no new log to open; otherwise closing copies it into the file and removes it.
    close(/*keepWal=*/sync_ && sync_->emptied());
}

PreferencesFile::Outcome PreferencesFile::fail(int code, std::string_view what) {
    lastError_ = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    return isDamage(code) ? Outcome::Damaged : Outcome::Failed;
}

void PreferencesFile::createNew() {
    namespace fs = std::filesystem;
    // SQLite creates a file empty and writes its header only later; a kill in between would leave
    // a 0-byte store, which cannot be told from one cut short. The header is written aside first.
    const fs::path fresh = path_.string() + ".new";
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(fresh.string() + suffix, ec);
    sqlite3* db = nullptr;
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    bool made = sqlite3_open_v2(fresh.c_str(), &db, kFlags, nullptr) == SQLITE_OK &&
                // An empty store loses nothing to a power cut, so nothing here waits for the disk.
                sqlite3_exec(db, "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL", nullptr,
                             nullptr, nullptr) == SQLITE_OK &&
                sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closing the last connection folds the log into the file and removes it.
    made = sqlite3_close(db) == SQLITE_OK && made;
    if (made) fs::rename(fresh, path_, ec);
    if (!made || ec) fs::remove(fresh, ec);
}

bool PreferencesFile::isEmptyFile() {
    // Opening writes the header at once, so only a file cut short by something else is empty.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path_, ec) ||
        std::filesystem::file_size(path_, ec) != 0 || ec)
        return false;
    lastError_ = "the file is empty (0 bytes)";
    return true;
}

PreferencesFile::Outcome PreferencesFile::open() {
    rows_.clear();
    unreadable_.clear();
    constexpr int kFlags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    if (int rc = sqlite3_open_v2(path_.c_str(), &db_, kFlags, nullptr); rc != SQLITE_OK)
        return fail(rc, "open");
    // Only matters when another process holds the file (a second copy of the app, a tool). Opening
    // may wait for it; a flush hardly does (see the end), it fails and the next frame tries again.
    sqlite3_busy_timeout(db_, 200);

    // Checked and read before anything below writes to the file, so a damaged file is moved aside
    // as it was found.
    if (Outcome o = check(); o != Outcome::Open) return o;
    if (Outcome o = readRows(); o != Outcome::Open) return o;

    // WAL: a commit appends its pages to the -wal file and readers ignore anything after the last
    // complete commit, so a process killed at any moment leaves the last committed state and never
    // a torn one. A commit does not fsync, which keeps the end-of-frame flush cheap; the sync
    // worker fsyncs the WAL at each save, checkpoints it when long and at pause and quit, and
    // opens each new log itself, the one commit that would fsync (startSync). A killed process
    // loses nothing committed; a power cut may lose the commits since the last finished sync,
    // never the file.
    sqlite3_stmt* mode = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "journal mode");
    rc = sqlite3_step(mode);
    const bool wal =
        rc == SQLITE_ROW &&
        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))) == "wal";
    sqlite3_finalize(mode);
    if (rc != SQLITE_ROW) return fail(rc, "journal mode");
    wal_ = wal;
    if (!wal)
        log::warning("Preferences: " + path_.string() +
                     " cannot use a write-ahead log; every flush will sync instead");
    // Without WAL a rollback journal is only safe against power cuts with FULL.
    rc = sqlite3_exec(db_, wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", nullptr,
                      nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "sync mode");
    if (rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return fail(rc, "create table");
    if (Outcome o = prepareAll(); o != Outcome::Open) return o;
    sqlite3_busy_timeout(db_, kCommitWaitMs);
    return Outcome::Open;
}

void PreferencesFile::startSync() {
    sync_ = std::make_unique<PreferencesSync>(path_);
    // For a commit that starts the log over itself, where the worker could not open the new one.
    sqlite3_exec(db_, PreferencesSync::kLogSizeLimit, nullptr, nullptr, nullptr);
    // Replaces SQLite's automatic checkpoint, which would run inside a commit on the main thread:
    // past PreferencesSync::kLongLog pages the worker is asked for one, so the log is started
    // over (by the worker) and does not grow for ever.
    sqlite3_wal_hook(db_, &PreferencesFile::onWalCommit, this);
}

int PreferencesFile::onWalCommit(void* self, sqlite3*, const char*, int pages) {
    static_cast<PreferencesFile*>(self)->walPages_ = pages;
    return SQLITE_OK;
}

// quick_check instead of integrity_check: it runs in linear time and leaves out only the check of
// secondary indexes against their tables. The store has no secondary index (its key is the
// table's own b-tree), so it finds every fault integrity_check would, at a fraction of the cost.
PreferencesFile::Outcome PreferencesFile::check() {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &statement, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "integrity check");
    rc = sqlite3_step(statement);
    std::string verdict;
    if (rc == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW) return fail(rc, "integrity check");
    if (verdict != "ok") {
        lastError_ = "integrity check: " + verdict;
        return Outcome::Damaged;
    }
    return Outcome::Open;
}

PreferencesFile::Outcome PreferencesFile::prepareAll() {
    const std::string putMany = putManySql();
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&put_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
        {&putMany_, putMany.c_str()},
        {&erase_, "DELETE FROM prefs WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "prepare");
    }
    return Outcome::Open;
}

PreferencesFile::Outcome PreferencesFile::readRows() {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &statement, nullptr);
    if ((rc & 0xff) == SQLITE_ERROR && !hasTable(db_, "prefs")) return Outcome::Open;  // new file
    // Our SQL is fixed, so a plain error here means a prefs table of some other shape.
    if ((rc & 0xff) == SQLITE_ERROR) {
        fail(rc, "not a preferences store");
        return Outcome::Damaged;
    }
    if (rc != SQLITE_OK) return fail(rc, "read");
    int skipped = 0;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (sqlite3_column_type(statement, 0) != SQLITE_TEXT) {
            ++skipped;
            continue;
        }
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        const int type = sqlite3_column_int(statement, 1);
        const int storage = sqlite3_column_type(statement, 2);
        const sqlite3_int64 number = sqlite3_column_int64(statement, 2);
        if (type == kInt && storage == SQLITE_INTEGER &&
            number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            rows_.emplace_back(std::move(key), static_cast<int>(number));
        } else if (type == kFloat && storage == SQLITE_INTEGER && number >= 0 &&
                   number <= std::numeric_limits<std::uint32_t>::max()) {
            rows_.emplace_back(std::move(key),
                               std::bit_cast<float>(static_cast<std::uint32_t>(number)));
        } else if (type == kText && storage == SQLITE_TEXT) {
            rows_.emplace_back(
                std::move(key),
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)),
                            static_cast<std::size_t>(sqlite3_column_bytes(statement, 2))));
        } else {
            unreadable_.push_back(std::move(key));
        }
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return fail(rc, "read");
    if (skipped > 0)
        log::warning("Preferences: skipped " + std::to_string(skipped) + " unreadable rows in " +
                     path_.string());
    return Outcome::Open;
}

void PreferencesFile::close(bool keepWal) {
    sync_.reset();
    for (sqlite3_stmt** statement :
         {&begin_, &commit_, &rollback_, &put_, &putMany_, &erase_, &eraseAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (!db_) return;
    if (keepWal) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool PreferencesFile::moveAside(std::filesystem::path& aside) {
    namespace fs = std::filesystem;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string base = path_.string() + ".corrupt-" +
                             std::to_string(std::chrono::floor<std::chrono::seconds>(now).count());
    std::error_code ec;
    aside = base;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path_, aside, ec);
    if (ec) {
        lastError_ = ec.message();
        return false;
    }
    // A companion left in place would be read back into the fresh store.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path companion = path_.string() + suffix;
        if (!fs::exists(companion, ec)) continue;
        fs::rename(companion, aside.string() + suffix, ec);
        if (ec && !fs::remove(companion, ec)) {
            lastError_ = companion.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

void PreferencesFile::step(sqlite3_stmt* statement) {
    if (failed_) return;
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        failed_ = true;
        lastError_ = sqlite3_errmsg(db_);
    }
    sqlite3_reset(statement);
}

void PreferencesFile::begin() {
    if (sync_) sync_->beginCommit();
    failed_ = false;
    queued_.clear();
    step(begin_);
}

void PreferencesFile::put(std::string_view key, const PrefValue& value) {
    if (failed_) return;
    queued_.emplace_back(key, &value);
    if (queued_.size() < kBatchRows) return;
    int first = 1;
    for (const auto& [queuedKey, queuedValue] : queued_) {
        bindRow(putMany_, first, queuedKey, *queuedValue);
        first += 3;
    }
    queued_.clear();
    step(putMany_);
}

// Writes the puts still queued one by one, so what comes next runs after them.
void PreferencesFile::writeQueued() {
    for (const auto& [key, value] : queued_) {
        if (failed_) break;
        bindRow(put_, 1, key, *value);
        step(put_);
    }
    queued_.clear();
}

void PreferencesFile::erase(std::string_view key) {
    writeQueued();
    if (failed_) return;
    sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    step(erase_);
}

void PreferencesFile::eraseAll() {
    writeQueued();
    step(eraseAll_);
}

bool PreferencesFile::commit() {
    writeQueued();
    step(commit_);
    // A failed COMMIT can leave the transaction open; a failed write may already have ended it.
    if (failed_ && !sqlite3_get_autocommit(db_)) {
        sqlite3_step(rollback_);
        sqlite3_reset(rollback_);
    }
    if (sync_) {
        sync_->endCommit(!failed_, walPages_);
        if (!failed_ && walPages_ >= PreferencesSync::kLongLog) sync_->request(/*copy=*/true);
    }
    return !failed_;
}

void PreferencesFile::requestSync() {
    if (sync_) sync_->request();
}

// Without a log every commit was synced (synchronous=FULL).
bool PreferencesFile::syncAndWait() {
    return !sync_ || sync_->requestAndWait();
}

}  // namespace engine
