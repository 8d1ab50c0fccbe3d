#pragma once
// Makes what the store file's main connection committed durable, on a thread of its own with a
// SQLite connection of its own: an fsync of the write-ahead log, or a WAL checkpoint (the log
// fsynced, copied into the file, that fsynced), milliseconds on a disk, far more than a frame
// has. Only PreferencesFile uses it.
//
// The API is the main thread's; the thread touches only its connection and the state under
// mutex_. Where no thread can be started, the same steps run on the caller's thread.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class PreferencesSync {
public:
    // A log this many pages long is copied into the file, so that the next commit starts it over.
    static constexpr int kLongLog = 1000;

    // The file must exist and be in WAL mode; the connection is opened on the thread.
    explicit PreferencesSync(std::filesystem::path path);
    // Serves a request still pending, closes the connection and joins.
    ~PreferencesSync();
    PreferencesSync(const PreferencesSync&) = delete;
    PreferencesSync& operator=(const PreferencesSync&) = delete;

    // Asks for everything committed so far to be made durable, and returns at once; with `copy`,
    // for the log to be copied into the file too (a PASSIVE checkpoint). Requests made while one
    // runs are served together by one more.
    void request(bool copy = false);
    // The same, also emptying the log, and waits until it is done. Only while nothing else
    // commits (pause, quit): the emptying holds off writers. False when it failed.
    bool requestAndWait();

private:
    // What a request asks for, the larger serving the smaller.
    enum class Step { SyncLog, Copy, Empty };

    void run();
    // Thread only (or the caller's, without a thread). A failure is logged once while it lasts.
    bool serve(Step step);
    bool tryServe(Step step, std::string& reason);
    bool syncLog(std::string& reason);
    bool openConnection(std::string& reason);

    const std::filesystem::path path_;
    sqlite3* db_ = nullptr;  // the thread's own
    bool failing_ = false;   // the thread's own

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable served_;
    std::uint64_t requests_ = 0;  // requests made so far
    std::uint64_t done_ = 0;      // requests covered by a step that has finished
    Step step_ = Step::SyncLog;   // the most any pending request asks for
    bool lastOk_ = true;          // how the last finished step went
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above is there
};

}  // namespace engine
