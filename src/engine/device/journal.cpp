/*
 * Builds stamped entries on whichever thread reports something and keeps them in one list behind a
 * mutex. The frame loop publishes frame and time through atomics, and record joins them with the
 * calling thread's name, held in a thread-local slot. Queries that return entries hand out copies;
 * flow and writeTo work from such copies, so their text is built without holding the lock.
 */
#include "engine/device/journal.h"

#include <nlohmann/json.hpp>

#include "engine/assets/files.h"

namespace engine {
namespace {

std::string& threadNameSlot() {
    thread_local std::string name;
    return name;
}

std::thread::id& mainThreadId() {
    // Starts as the first thread that asks; each DeviceJournal constructor then overwrites it.
    static std::thread::id id = std::this_thread::get_id();
    return id;
}

}  // namespace

void setDeviceThreadName(std::string name) {
    threadNameSlot() = std::move(name);
}

const std::string& deviceThreadName() {
    std::string& name = threadNameSlot();
    // The answer is stored in the slot, so a later change of main thread does not alter it; the
    // constructor therefore has to replace an "other" already left on its own thread.
    if (name.empty()) name = std::this_thread::get_id() == mainThreadId() ? "main" : "other";
    return name;
}

const char* journalKindName(JournalKind kind) {
    switch (kind) {
        case JournalKind::Call: return "call";
        case JournalKind::Callback: return "callback";
        case JournalKind::Screen: return "screen";
        case JournalKind::Note: return "note";
    }
    return "?";
}

DeviceJournal::DeviceJournal() {
    // The engine and its services are made on the main thread; tests make several in turn, all on
    // the test's thread.
    mainThreadId() = std::this_thread::get_id();
    if (threadNameSlot().empty() || threadNameSlot() == "other") threadNameSlot() = "main";
}

void DeviceJournal::setFrame(std::int64_t frame, double time) {
    // Each store is atomic but the pair is not: an entry written by another thread between them
    // can carry the new frame with the old time.
    frame_.store(frame);
    time_.store(time);
}

void DeviceJournal::record(std::string_view service, JournalKind kind, std::string_view name,
                           std::string_view detail) {
    JournalEntry entry{
        frame_.load(),        time_.load(), deviceThreadName(), std::this_thread::get_id(),
        std::string(service), kind,         std::string(name),  std::string(detail)};
    std::lock_guard lock(mutex_);
    // The order is that of taking the lock, not of reading the frame above, so entries from
    // different threads can stand slightly out of frame order.
    entries_.push_back(std::move(entry));
}

std::vector<JournalEntry> DeviceJournal::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<JournalEntry> DeviceJournal::find(std::string_view service,
                                              std::string_view name) const {
    std::lock_guard lock(mutex_);
    std::vector<JournalEntry> out;
    for (const JournalEntry& e : entries_)
        if (e.service == service && (name.empty() || e.name == name)) out.push_back(e);
    return out;
}

std::size_t DeviceJournal::count(std::string_view service, std::string_view name) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const JournalEntry& e : entries_)
        if (e.service == service && e.name == name) ++n;
    return n;
}

std::vector<std::string> DeviceJournal::flow(std::string_view service, bool withDetail) const {
    std::vector<std::string> out;
    for (const JournalEntry& e : find(service)) {
        if (withDetail && !e.detail.empty())
            out.push_back(e.name + " " + e.detail);
        else
            out.push_back(e.name);
    }
    return out;
}

void DeviceJournal::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

bool DeviceJournal::writeTo(const std::filesystem::path& path) const {
    std::string text;
    for (const JournalEntry& e : entries()) {
        nlohmann::ordered_json line = {{"frame", e.frame},
                                       {"time", e.time},
                                       {"thread", e.thread},
                                       {"service", e.service},
                                       {"kind", journalKindName(e.kind)},
                                       {"name", e.name},
                                       {"detail", e.detail}};
        // Indent -1 keeps each entry on one line, and the replace handler substitutes invalid
        // UTF-8 where the default handler would throw.
        text += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        text += '\n';
    }
    return writeFileAtomic(path, text);
}

}  // namespace engine
