#pragma once
// One record of everything the device layer was asked and everything it answered: every call and
// callback of the phone services, with the frame, the game time and the thread it happened on.
// Tests read the flows back from it; it can be copied to a file for a look after a run.
//
// Thread-safe: ad, analytics and UI-thread callbacks write to it from their own threads.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

enum class JournalKind { Call, Callback, Screen, Note };

struct JournalEntry {
    std::int64_t frame = 0;
    double time = 0;     // game seconds at the last frame start
    std::string thread;  // "main", "ui", "ad-library", "analytics-pool", ...
    std::thread::id threadId;
    std::string service;  // "android", "ads", "store", "analytics", "notifications", ...
    JournalKind kind = JournalKind::Call;
    std::string name;    // the call or callback ("showReward", "onFinishWithReward")
    std::string detail;  // its arguments or result, never a secret

    bool onMainThread() const { return thread == "main"; }
};

// The name journal entries give the calling thread; threads of the device layer set their own.
void setDeviceThreadName(std::string name);
const std::string& deviceThreadName();

class DeviceJournal {
public:
    // The thread that makes the journal is the main thread.
    DeviceJournal();

    // The frame loop's time, read by entries written from any thread until the next call.
    void setFrame(std::int64_t frame, double time);

    void record(std::string_view service, JournalKind kind, std::string_view name,
                std::string_view detail = {});
    void call(std::string_view service, std::string_view name, std::string_view detail = {}) {
        record(service, JournalKind::Call, name, detail);
    }
    void callback(std::string_view service, std::string_view name, std::string_view detail = {}) {
        record(service, JournalKind::Callback, name, detail);
    }

    std::vector<JournalEntry> entries() const;
    // Entries of one service (and one name, when given), in order.
    std::vector<JournalEntry> find(std::string_view service, std::string_view name = {}) const;
    std::size_t count(std::string_view service, std::string_view name) const;
    // "name" or "name detail" of one service's entries, in order: a flow to compare with a list.
    std::vector<std::string> flow(std::string_view service, bool withDetail = false) const;
    void clear();

    // JSON lines, written atomically; false (logged) when the file cannot be written.
    bool writeTo(const std::filesystem::path& path) const;

private:
    mutable std::mutex mutex_;
    std::vector<JournalEntry> entries_;
    std::atomic<std::int64_t> frame_{0};
    std::atomic<double> time_{0};
};

const char* journalKindName(JournalKind kind);

}  // namespace engine
