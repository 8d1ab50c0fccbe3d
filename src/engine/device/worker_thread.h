#pragma once
// A named thread of its own with a queue of work: the Android UI thread, the ad library's callback
// thread and the analytics pool thread of the stand-ins. Work can wait a while of wall time before
// it runs, the way a library answers after a network round trip.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class WorkerThread {
public:
    using Clock = std::chrono::steady_clock;

    explicit WorkerThread(std::string name);
    // Runs what is due, drops what is still waiting, and joins.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void post(std::function<void()> work) {
        postAfter(std::chrono::milliseconds(0), std::move(work));
    }
    void postAfter(std::chrono::milliseconds delay, std::function<void()> work);

    // Blocks until everything posted so far (delayed work included) has run, or `limit` passes.
    // True when the queue ran dry in time. Must not be called from the thread itself.
    bool flush(std::chrono::milliseconds limit = std::chrono::seconds(5));

    // A held thread runs nothing until released: a stalled UI thread, for bounded-wait tests.
    void hold(bool held);

    bool isThisThread() const { return std::this_thread::get_id() == thread_.get_id(); }
    std::thread::id id() const { return thread_.get_id(); }
    const std::string& name() const { return name_; }

private:
    void run();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // By due time, then by order posted.
    std::multimap<Clock::time_point, std::function<void()>> queue_;
    bool running_ = false;  // a piece of work is running now
    bool held_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
