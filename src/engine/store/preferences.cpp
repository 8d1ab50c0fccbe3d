/*
 * Keeps all preferences in a map in memory, filled once from the store file, so reads never touch
 * the disk. A set or delete changes the map and queues the entry in dirty_; flush() hands that
 * queue to the file as one transaction and empties it only when the commit succeeds. save() and
 * saveAndWait() flush first and then ask for durability. While a hold is open all three only note
 * that a save is owed.
 */
#include "engine/store/preferences.h"

#include "engine/core/log.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    auto rows = file_.takeRows();
    entries_.reserve(rows.size());
    // Loaded rows start clean, so the first flush does not write them back.
    for (auto& [key, value] : rows)
        entries_.emplace(std::move(key), Entry{std::move(value), false});
    for (std::string& key : file_.takeUnreadableKeys()) {
        log::error("Preferences: the value of \"" + key + "\" in " + file_.path().string() +
                   " cannot be read; it reads as its default until it is written again");
        unreadable_.insert(std::move(key));
    }
}

Preferences::~Preferences() {
    saveAndWait();
}

const PrefValue* Preferences::find(std::string_view key) const {
    const auto it = entries_.find(key);
    // An entry without a value is a deletion the file has yet to hear of, so it reads as absent.
    if (it == entries_.end() || !it->second.value) return nullptr;
    return &*it->second.value;
}

int Preferences::getInt(std::string_view key, int defaultValue) const {
    const PrefValue* value = find(key);
    const int* i = value ? std::get_if<int>(value) : nullptr;
    return i ? *i : defaultValue;
}

float Preferences::getFloat(std::string_view key, float defaultValue) const {
    const PrefValue* value = find(key);
    const float* f = value ? std::get_if<float>(value) : nullptr;
    return f ? *f : defaultValue;
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
    const PrefValue* value = find(key);
    const std::string* s = value ? std::get_if<std::string>(value) : nullptr;
    return s ? *s : std::string(defaultValue);
}

bool Preferences::hasKey(std::string_view key) const {
    return find(key) != nullptr || unreadable_.find(key) != unreadable_.end();
}

void Preferences::markDirty(Entries::value_type& entry) {
    // The flag keeps an entry in dirty_ at most once: three sets of one key between flushes cost
    // one put, with the last value. flush() relies on this when it erases entries.
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty_.push_back(&entry);
}

void Preferences::set(std::string_view key, PrefValue value) {
    if (const auto it = unreadable_.find(key); it != unreadable_.end()) unreadable_.erase(it);
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
    it->second.value = std::move(value);
    markDirty(*it);
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}
void Preferences::setFloat(std::string_view key, float value) {
    set(key, value);
}
void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Preferences::deleteKey(std::string_view key) {
    if (const auto bad = unreadable_.find(key); bad != unreadable_.end()) {
        unreadable_.erase(bad);
        // The file still holds the row; a placeholder makes the next flush delete it.
        auto [it, added] = entries_.emplace(std::string(key), Entry{});
        (void)added;
        markDirty(*it);
        return;
    }
    const auto it = entries_.find(key);
    // A key already deleted keeps its pending placeholder, and an unknown key needs no write.
    if (it == entries_.end() || !it->second.value) return;
    it->second.value.reset();
    markDirty(*it);
}

void Preferences::deleteAll() {
    entries_.clear();
    unreadable_.clear();
    // These pointers led into the entries just cleared, so they must go too.
    dirty_.clear();
    eraseAllPending_ = true;
}

bool Preferences::writePending() {
    file_.begin();
    // Runs before the puts: after deleteAll() and a set of one key, the file ends with just that
    // key.
    if (eraseAllPending_) file_.eraseAll();
    // The file may hold on to these keys and values by reference until the commit, so entries must
    // not change in between.
    for (const auto* entry : dirty_) {
        if (entry->second.value)
            file_.put(entry->first, *entry->second.value);
        else
            file_.erase(entry->first);
    }
    if (!file_.commit()) {
        // Logged once, not every frame, while the disk stays full or the file unwritable.
        if (!writeFailing_)
            log::error("Preferences: cannot write " + file_.path().string() + " (" +
                       file_.lastError() + "); keeping the changes and retrying");
        writeFailing_ = true;
        // dirty_ and eraseAllPending_ stay as they are, so the next flush repeats the whole
        // transaction.
        return false;
    }
    if (writeFailing_) log::info("Preferences: writing " + file_.path().string() + " works again");
    writeFailing_ = false;
    return true;
}

void Preferences::flush() {
    if (dirty_.empty() && !eraseAllPending_) return;
    if (holdDepth_ > 0) {
        // Even a plain flush during a hold makes the end of the hold save.
        heldSave_ = true;
        return;
    }
    // In memory only there is nowhere to write, so the changes count as written.
    if (file_.isOpen() && !writePending()) return;
    for (auto* entry : dirty_) {
        entry->second.dirty = false;
        if (entry->second.value) continue;
        // The file has it deleted now, so the placeholder can go (it is always found).
        if (const auto it = entries_.find(entry->first); it != entries_.end()) entries_.erase(it);
    }
    dirty_.clear();
    eraseAllPending_ = false;
}

void Preferences::save() {
    if (holdDepth_ > 0) {
        heldSave_ = true;
        return;
    }
    flush();
    // Even after a failed flush: what earlier ones committed still gets its sync.
    if (file_.isOpen()) file_.requestSync();
}

void Preferences::saveAndWait() {
    if (holdDepth_ > 0) {
        // heldWait_ stays set through later plain saves, so one call here makes the end of the
        // hold wait.
        heldSave_ = heldWait_ = true;
        return;
    }
    flush();
    if (file_.isOpen()) file_.syncAndWait();
}

}  // namespace engine
