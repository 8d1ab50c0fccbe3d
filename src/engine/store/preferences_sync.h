#pragma once
// Makes what the store file's main connection committed durable, on a thread of its own with a
// SQLite connection of its own: an fsync of the write-ahead log, or a WAL checkpoint (the log
// fsynced, copied into the file, that fsynced), milliseconds on a disk, far more than a frame
// has. Only PreferencesFile uses it.
//
// It also opens every new log. The first commit into a log that was emptied writes the log's
// header and fsyncs it before anything else goes in, so that no page of the old log can be read
// back as new after a power cut. The thread makes that commit itself (one that changes nothing
// the store reads) right after it empties the log, and at start when the log is new, so commits
// of the main connection only ever append to a log and never wait for the disk. While it does,
// the main connection's commits are held off (beginCommit): at pause and quit, where nothing
// commits anyway, at the start of a new store, and once per long log.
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
    // A log this many pages long is copied into the file and started over, once a copy catches
    // up with the commits; one this long, whether or not. The second is about the size a log is
    // cut back to (4 KiB pages), since cutting megabytes off it with commits held off costs them
    // milliseconds.
    static constexpr int kLongLog = 1000;
    static constexpr int kOverlongLog = 2 * kLongLog;
    // What a log started over is cut back to by the commit that opens the next one.
    static constexpr const char* kLogSizeLimit = "PRAGMA journal_size_limit=8388608";

    // The file must exist and be in WAL mode; the connection is opened on the thread.
    explicit PreferencesSync(std::filesystem::path path);
    // Serves a request still pending, closes the connection and joins.
    ~PreferencesSync();
    PreferencesSync(const PreferencesSync&) = delete;
    PreferencesSync& operator=(const PreferencesSync&) = delete;

    // Around every transaction of the main connection: beginCommit() waits while the thread opens
    // a new log; endCommit() says whether the transaction committed, and how many frames the log
    // then held.
    void beginCommit();
    void endCommit(bool committed, int logFrames);

    // Asks for everything committed so far to be made durable, and returns at once; with `copy`,
    // for the log to be copied into the file and started over too. Requests made while one runs
    // are served together by one more. Nothing is asked when nothing was committed since the last
    // request and the last step did not fail.
    void request(bool copy = false);
    // The same, also emptying the log, and waits until it is done. Only while nothing else
    // commits (pause, quit): the emptying holds off writers. False when it failed. Returns at
    // once when nothing was committed since the last emptying that worked.
    bool requestAndWait();
    // Nothing was committed since the last emptying that worked: the file itself holds
    // everything, and the log only the commit that opened it.
    bool emptied() const { return !unemptied_; }

private:
    // What a request asks for, the larger serving the smaller.
    enum class Step { SyncLog, Copy, Empty };

    void run();
    // Thread only (or the caller's, without a thread). A failure is logged once while it lasts.
    bool serve(Step step);
    bool tryServe(Step step, std::string& reason);
    bool syncLog(std::string& reason);
    bool emptyLog(Step step, std::string& reason);  // with commits held; releases them
    bool openLog(std::string& reason);
    bool openConnection(std::string& reason);
    // A read transaction on a connection of its own: while it lasts, no commit starts the log
    // over, even once it is wholly copied (the log is in use), and no copy goes past where it
    // began.
    void pin();
    void unpin();
    // Holds off the main connection's commits, once the one under way (if any) has ended, and
    // gives the frames the log held after the last of them.
    int holdCommits();
    void releaseCommits();

    const std::filesystem::path path_;
    sqlite3* db_ = nullptr;   // the thread's own
    sqlite3* pin_ = nullptr;  // the thread's own
    bool failing_ = false;    // the thread's own
    int openedFrames_ = 0;    // the thread's own: in the log after its last commit
    bool unsynced_ = false;   // main thread's: committed since the last request
    bool unemptied_ = true;   // main thread's: committed since the last emptying that worked

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable served_;
    std::condition_variable commitsFree_;  // held_ or committing_ went false
    std::uint64_t requests_ = 0;           // requests made so far
    std::uint64_t done_ = 0;               // requests covered by a step that has finished
    Step step_ = Step::SyncLog;            // the most any pending request asks for
    bool lastOk_ = true;                   // how the last finished step went
    bool held_ = false;                    // commits are held off while the thread opens a log
    bool committing_ = false;              // the main connection is in a transaction
    int logFrames_ = 0;                    // in the log after the main connection's last commit
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above is there
};

}  // namespace engine
