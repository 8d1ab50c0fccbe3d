#pragma once
// The SQLite file behind Preferences: opens it (moving a damaged file aside), hands over the stored
// rows once, writes batches of changes in one transaction each, and has them made durable by a
// PreferencesSync. Only Preferences uses it.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferencesSync;

using PrefValue = std::variant<int, float, std::string>;

class PreferencesFile {
public:
    // Opens or creates the file and its folder. A file SQLite cannot read as a sound store is
    // renamed to <name>.corrupt-<unix time> (with its -wal, -shm and -journal companions) and
    // replaced by an empty one. When no file can be used at all, isOpen() is false. Every such
    // case is logged as an error.
    explicit PreferencesFile(std::filesystem::path path);
    ~PreferencesFile();
    PreferencesFile(const PreferencesFile&) = delete;
    PreferencesFile& operator=(const PreferencesFile&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }

    // The rows read while opening; the second call gives nothing.
    std::vector<std::pair<std::string, PrefValue>> takeRows() { return std::move(rows_); }
    // The keys of rows that are there but whose value cannot be read (a type the row does not
    // hold); the second call gives nothing.
    std::vector<std::string> takeUnreadableKeys() { return std::move(unreadable_); }

    // One transaction: begin(), any number of put/erase/eraseAll, then commit(). The first failed
    // step makes commit() roll back and return false, with the reason in lastError(). Puts are
    // written in groups, so the key and value given to put() must stay alive until commit().
    // begin() waits while the store's worker opens a new log (see PreferencesSync).
    void begin();
    void put(std::string_view key, const PrefValue& value);
    void erase(std::string_view key);
    void eraseAll();
    bool commit();

    // Has every committed transaction made durable off this thread, and returns at once. Asks
    // for nothing when nothing was committed since the last time and nothing failed.
    void requestSync();
    // Makes every committed transaction durable and empties the log before it returns, which
    // holds off commits meanwhile: for pause and quit. False when it failed (the failure is
    // logged there).
    bool syncAndWait();

    const std::string& lastError() const { return lastError_; }

private:
    enum class Outcome { Open, Damaged, Failed };

    Outcome open();
    // A store file of 0 bytes: SQLite would take it for a new, empty store.
    bool isEmptyFile();
    // Makes a new store aside and renames it into place, so no kill ever leaves an empty file.
    void createNew();
    Outcome check();
    Outcome prepareAll();
    Outcome readRows();
    void close(bool keepWal);
    bool moveAside(std::filesystem::path& aside);
    Outcome fail(int code, std::string_view what);
    void step(sqlite3_stmt* statement);
    void writeQueued();
    void startSync();
    static int onWalCommit(void* self, sqlite3* db, const char* name, int pages);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* putMany_ = nullptr;  // kBatchRows rows in one statement
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    std::vector<std::pair<std::string, PrefValue>> rows_;
    std::vector<std::string> unreadable_;
    std::vector<std::pair<std::string_view, const PrefValue*>> queued_;  // puts not yet stepped
    std::string lastError_;
    bool failed_ = false;  // a step of the open transaction failed
    bool wal_ = false;     // commits go to a write-ahead log (else each one syncs)
    int walPages_ = 0;     // pages in the log after the last commit
    std::unique_ptr<PreferencesSync> sync_;  // with a log only
};

}  // namespace engine
