/*
 * Runs posted callbacks one at a time, by due time, on a thread the object owns. Callers add work
 * under the mutex and wake the loop in run(), which takes the earliest piece, unlocks while it
 * runs, then locks again. flush() waits on its own condition, signalled when the queue runs dry.
 */
#include "engine/device/worker_thread.h"

#include "engine/core/guard.h"
#include "engine/device/journal.h"

namespace engine {

WorkerThread::WorkerThread(std::string name) : name_(std::move(name)) {
    thread_ = std::thread([this] { run(); });
}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // With the hold left on, work already due would keep the loop waiting and join() would
        // never return.
        held_ = false;
    }
    wake_.notify_all();
    thread_.join();
}

void WorkerThread::postAfter(std::chrono::milliseconds delay, std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.emplace(Clock::now() + delay, std::move(work));
    }
    wake_.notify_all();
}

bool WorkerThread::flush(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, limit, [this] { return queue_.empty() && !running_; });
}

void WorkerThread::hold(bool held) {
    {
        std::lock_guard lock(mutex_);
        held_ = held;
    }
    wake_.notify_all();
}

void WorkerThread::run() {
    setDeviceThreadName(name_);
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopping_ && (queue_.empty() || queue_.begin()->first > Clock::now())) break;
        if (held_ || queue_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = queue_.begin();
        if (first->first > Clock::now()) {
            wake_.wait_until(lock, first->first);
            continue;
        }
        std::function<void()> work = std::move(first->second);
        // Erased before unlocking, so the work may itself post here. running_ keeps flush() from
        // taking the empty queue as finished.
        queue_.erase(first);
        running_ = true;
        lock.unlock();
        // A throwing callback must not take the thread (and with it the process) down.
        guarded([this] { return "the " + name_ + " thread"; }, work);
        lock.lock();
        running_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    queue_.clear();
    running_ = false;
    idle_.notify_all();
}

}  // namespace engine
