#pragma once
// The games' preferences: typed int, float and text values under text keys, kept in a SQLite file
// in the data folder. Every change is seen at once; the file gets it at the next flush or save.
//
// Who waits for the disk: nobody during play. A flush or a save commits on the main thread without
// an fsync, so a killed process keeps it at once; a save then has a worker thread of the store, on
// a connection of its own, make it durable (an fsync of the write-ahead log) while the frames go
// on, and the worker copies a long log into the file (a checkpoint) and opens the next log (the
// one commit that would fsync). Only saveAndWait() (the destructor, and the engine on pause and
// quit) waits until everything is on the disk. A flush waits only while the worker opens a log
// with commits held off: at the start of a new store, and once per long log.
//
// Main thread only: there is no locking, and none is needed while only the frame loop touches it.
// The worker shares nothing with it but the file and a small synchronized request state.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/store/preferences_file.h"

namespace engine {

class Preferences {
public:
    // Opens (or creates) the store file, creating its folder. A damaged file is moved aside and
    // the store starts empty; when no file can be used the store lives in memory only. Both are
    // logged as errors; neither stops the app.
    explicit Preferences(std::filesystem::path file);
    // Saves and waits for the disk, as quitting does, so nothing set before the store goes away
    // is lost.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // A key stored with another type reads as the default, as on the games' first platform.
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;

    // A set replaces the key's value whatever type it had.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // Also true for a stored row whose value cannot be read: it is there, so it is no first run.
    // Until it is written again it reads as the default the caller gives.
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes every change since the last flush in one transaction, without waiting for the disk
    // (a write-ahead log, no fsync): a killed process keeps it, a power cut may lose it but never
    // damages the file. The engine calls it at the end of every frame; a failed write is logged
    // once and retried by the next flush.
    void flush();
    // Flushes, then has everything written made durable (the log fsynced) by the store's worker,
    // and returns without waiting for it. Saves made while the worker is busy are served by one
    // more fsync; a save with nothing written since the last asks for none. A failure there is
    // logged once and retried by the next save, new writes or not. Game code calls it after
    // every payment, reward and win.
    void save();
    // Flushes and waits until everything written is durable and the log emptied into the file (a
    // WAL checkpoint, TRUNCATE). The engine calls it on pause, on quit and when it goes away; game
    // code has no need to.
    void saveAndWait();

    // Holds every save() and saveAndWait() for its life and saves once at its end (waiting if one
    // of them would have), so changes that only make sense together (a payment and what it
    // bought) reach the file in one transaction or not at all.
    class OneSave {
    public:
        explicit OneSave(Preferences& prefs) : prefs_(prefs) { ++prefs_.holdDepth_; }
        ~OneSave() {
            if (--prefs_.holdDepth_ != 0 || !prefs_.heldSave_) return;
            prefs_.heldSave_ = false;
            if (std::exchange(prefs_.heldWait_, false))
                prefs_.saveAndWait();
            else
                prefs_.save();
        }
        OneSave(const OneSave&) = delete;
        OneSave& operator=(const OneSave&) = delete;

    private:
        Preferences& prefs_;
    };

private:
    struct Entry {
        std::optional<PrefValue> value;  // empty: deleted, and the file has yet to hear of it
        bool dirty = false;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    const PrefValue* find(std::string_view key) const;
    void set(std::string_view key, PrefValue value);
    void markDirty(Entries::value_type& entry);
    bool writePending();

    PreferencesFile file_;
    Entries entries_;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> unreadable_;
    // Entries changed since the last flush; map nodes keep their address while the map grows.
    std::vector<Entries::value_type*> dirty_;
    bool eraseAllPending_ = false;
    bool writeFailing_ = false;
    int holdDepth_ = 0;
    bool heldSave_ = false;
    bool heldWait_ = false;
};

}  // namespace engine
