/*
 * Exercises Preferences, a store of int, float and string values by key in an SQLite file. Most
 * tests change values through one Preferences, let it flush or be destroyed, then open another on
 * the same file, so the checks see what reached the file and not what the first held in memory.
 * Some open the file with sqlite3 themselves, to hold its lock, spoil a row or read what is
 * committed. A LogCapture alive at the time gathers the lines the store logs, and several tests
 * check those too.
 */
#include "engine/store/preferences.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/log.h"
#include "store_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public test::StoreDir {
protected:
    // One folder below dir_, so the store has to make that folder itself, and a test can block it
    // by putting a file in its place.
    fs::path file() const { return dir_ / "data" / "prefs.db"; }

    // Every file moved aside next to the store, companions included.
    std::vector<std::string> asideFiles() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(file().parent_path()))
            if (entry.path().filename().string().starts_with("prefs.db.corrupt-"))
                found.push_back(entry.path().filename().string());
        // A folder is listed in no fixed order. Sorted, the moved store comes before its own
        // companions, whose names are its name with a suffix such as "-wal", so callers can take
        // the first entry as the store.
        std::sort(found.begin(), found.end());
        return found;
    }
};

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The size is asked first and the whole file read in one go; file_size throws if the file is
    // not there.
    std::string bytes(fs::file_size(path), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The unnamed stream closes at the end of the statement, so the bytes are in the file when
    // this returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

void expectNoErrors(const LogCapture& log) {
    for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

// The alternative that value holds is also the type the key is stored under.
struct TypedCase {
    std::string key;
    PrefValue value;
};

// Values a careless round trip would change: both ends of int, the smallest float above zero,
// minus zero, NaN, an empty string and an empty key. The string with a zero byte is given its
// length, 3, or the constructor would stop after the "a".
const std::vector<TypedCase>& typedCases() {
    static const std::vector<TypedCase> cases = {
        {"0", 200},
        {"200", -7},
        {"com.example.words", std::numeric_limits<int>::min()},
        {"ADjust_Level_Complete_15", std::numeric_limits<int>::max()},
        {"volume", 2.17f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"minus zero", -0.f},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"name", std::string("Ülkü 🎉")},
        {"", std::string("empty key")},
        {"empty", std::string()},
        {"zero byte", std::string("a\0b", 3)},
    };
    return cases;
}

void setCase(Preferences& prefs, const TypedCase& c) {
    if (const int* i = std::get_if<int>(&c.value))
        prefs.setInt(c.key, *i);
    else if (const float* f = std::get_if<float>(&c.value))
        prefs.setFloat(c.key, *f);
    else
        prefs.setString(c.key, std::get<std::string>(c.value));
}

// Reads every case with all three getters: its own type gives the value bit for bit, the other
// two give the default they were passed.
void expectCases(const Preferences& prefs) {
    for (const auto& c : typedCases()) {
        SCOPED_TRACE("key '" + c.key + "'");
        EXPECT_TRUE(prefs.hasKey(c.key));
        if (const int* i = std::get_if<int>(&c.value)) {
            // None of the cases holds 42, 4.5 or "dflt", so getting one of these back can only
            // mean the default was used.
            EXPECT_EQ(prefs.getInt(c.key, 42), *i);
            EXPECT_EQ(prefs.getFloat(c.key, 4.5f), 4.5f);
            EXPECT_EQ(prefs.getString(c.key, "dflt"), "dflt");
        } else if (const float* f = std::get_if<float>(&c.value)) {
            // Compared as bits, because NaN is not equal even to itself, and minus zero is equal
            // to plain zero.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs.getFloat(c.key, 4.5f)),
                      std::bit_cast<std::uint32_t>(*f));
            EXPECT_EQ(prefs.getInt(c.key, 42), 42);
            EXPECT_EQ(prefs.getString(c.key, "dflt"), "dflt");
        } else {
            EXPECT_EQ(prefs.getString(c.key, "dflt"), std::get<std::string>(c.value));
            EXPECT_EQ(prefs.getInt(c.key, 42), 42);
            EXPECT_EQ(prefs.getFloat(c.key, 4.5f), 4.5f);
        }
    }
}

TEST_F(PreferencesTest, TypedValuesRoundTripThroughTheFile) {
    LogCapture log;
    {
        Preferences prefs(file());
        EXPECT_EQ(prefs.getInt("missing"), 0);
        EXPECT_EQ(prefs.getFloat("missing"), 0.f);
        EXPECT_EQ(prefs.getString("missing"), "");
        EXPECT_FALSE(prefs.hasKey("missing"));

        for (const auto& c : typedCases()) setCase(prefs, c);
        // Read before the flush as well: a value must be there for its getter as soon as it is
        // set.
        expectCases(prefs);
        prefs.flush();
    }
    Preferences reopened(file());
    expectCases(reopened);
    expectNoErrors(log);
}

TEST_F(PreferencesTest, SetReplacesTheTypeOfAKey) {
    {
        Preferences prefs(file());
        prefs.setInt("k", 3);
        // Puts an int row in the file first, so the string set next has to replace a stored row
        // and not just a change still in memory.
        prefs.flush();
        prefs.setString("k", "three");
        EXPECT_EQ(prefs.getInt("k", -1), -1);
        EXPECT_EQ(prefs.getString("k"), "three");
        prefs.flush();
    }
    Preferences reopened(file());
    EXPECT_EQ(reopened.getString("k"), "three");
    EXPECT_EQ(reopened.getInt("k", -1), -1);
}

TEST_F(PreferencesTest, DeletesReachTheFile) {
    {
        Preferences prefs(file());
        prefs.setInt("a", 1);
        prefs.setInt("b", 2);
        prefs.setInt("c", 3);
        prefs.flush();

        prefs.deleteKey("a");
        EXPECT_FALSE(prefs.hasKey("a"));
        EXPECT_EQ(prefs.getInt("a", 9), 9);
        // Deleting a key that was never there must not disturb the other changes of the same
        // flush.
        prefs.deleteKey("never set");
        // Set and deleted within one frame: the file must not keep it.
        prefs.setInt("brief", 5);
        prefs.deleteKey("brief");
        // Deleted and set again within one frame: the file must keep it.
        prefs.deleteKey("c");
        prefs.setInt("c", 30);
        prefs.flush();
    }
    {
        Preferences prefs(file());
        EXPECT_FALSE(prefs.hasKey("a"));
        EXPECT_FALSE(prefs.hasKey("brief"));
        EXPECT_EQ(prefs.getInt("b"), 2);
        EXPECT_EQ(prefs.getInt("c"), 30);

        prefs.setInt("d", 4);
        // Has to drop both "b", which is in the file, and "d", which is only waiting to be
        // written.
        prefs.deleteAll();
        EXPECT_FALSE(prefs.hasKey("b"));
        EXPECT_FALSE(prefs.hasKey("d"));
        // A key the file still holds, set again after deleteAll in the same frame.
        prefs.setInt("b", 20);
        prefs.flush();
    }
    Preferences prefs(file());
    EXPECT_EQ(prefs.getInt("b"), 20);
    for (const char* gone : {"a", "c", "d"}) EXPECT_FALSE(prefs.hasKey(gone)) << gone;
}

// Big frames are written in groups of rows; the deletes between them and the rows left over at
// the end must all land.
TEST_F(PreferencesTest, LargeFlushMixingSetsAndDeletes) {
    constexpr int kCount = 150;
    auto key = [](int i) { return "ADjust_Level_Complete_" + std::to_string(i); };
    {
        Preferences prefs(file());
        for (int i = 0; i < kCount; ++i) prefs.setInt(key(i), i);
        prefs.flush();
        // Of every three keys the first is deleted and the other two turn from int to string: key
        // 0 goes, key 1 becomes "7" and key 2 becomes "14". That makes 50 deletes with 100 sets
        // spread between them.
        for (int i = 0; i < kCount; ++i) {
            if (i % 3 == 0)
                prefs.deleteKey(key(i));
            else
                prefs.setString(key(i), std::to_string(i * 7));
        }
        prefs.flush();
    }
    Preferences prefs(file());
    for (int i = 0; i < kCount; ++i) {
        if (i % 3 == 0)
            EXPECT_FALSE(prefs.hasKey(key(i))) << i;
        else
            EXPECT_EQ(prefs.getString(key(i)), std::to_string(i * 7)) << i;
    }
}

TEST_F(PreferencesTest, FailedFlushKeepsItsChangesForTheNextOne) {
    {
        Preferences prefs(file());
        prefs.setInt("a", 1);
        prefs.flush();

        // Another process holding the write lock makes the next flushes fail.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything, so prefs
        // can still be read but its commits fail.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        LogCapture log;
        prefs.setInt("a", 2);
        prefs.setInt("b", 3);
        prefs.flush();
        // The second flush fails like the first, with the same changes still waiting; it must add
        // no second error line.
        prefs.flush();
        int errors = 0;
        for (const auto& line : log.lines())
            if (line.level == LogLevel::Error &&
                line.text.find("cannot write") != std::string::npos)
                ++errors;
        EXPECT_EQ(errors, 1) << "a failing flush is logged once, not every frame";

        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // Nothing was set since the failures, so whatever this writes are the changes kept from
        // them. The first success after a failure is logged as well.
        prefs.flush();
        EXPECT_TRUE(log.contains(LogLevel::Info, "works again"));
    }
    Preferences reopened(file());
    EXPECT_EQ(reopened.getInt("a"), 2);
    EXPECT_EQ(reopened.getInt("b"), 3);
}

TEST_F(PreferencesTest, DestroyingTheStoreSavesWhatWasNotFlushed) {
    {
        Preferences prefs(file());
        prefs.setInt("flushed", 1);
        prefs.flush();
        // One set and one delete are left waiting when the block ends, so the destructor has to
        // write both kinds of change.
        prefs.setInt("pending", 2);
        prefs.deleteKey("flushed");
    }
    Preferences reopened(file());
    EXPECT_FALSE(reopened.hasKey("flushed"));
    EXPECT_EQ(reopened.getInt("pending"), 2);
}

// What another reader of the file finds under `key` now, or "" when the file has no such row.
std::string storedValue(const fs::path& path, const std::string& key) {
    // A connection of its own sees only what was committed, which tells a change in the file from
    // one the store still holds in memory.
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return "";
    sqlite3_stmt* statement = nullptr;
    std::string value;
    const std::string sql = "SELECT value FROM prefs WHERE key = '" + key + "'";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = std::to_string(sqlite3_column_int(statement, 0));
    // Also right after a failed prepare: statement is null then, and sqlite3_finalize does nothing
    // with null.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

TEST_F(PreferencesTest, OneSaveWritesChangesMadeTogetherInOneGo) {
    Preferences prefs(file());
    {
        // While a OneSave lives, save() and flush() write nothing. Holds nest, and the end of the
        // outermost one writes everything at once.
        Preferences::OneSave outer(prefs);
        prefs.setInt("coin", 40);
        prefs.save();
        {
            Preferences::OneSave inner(prefs);
            prefs.setInt("hinted", 1);
            prefs.save();
        }
        // By now a save in each hold, the end of the inner hold and this flush have all passed
        // without a write.
        prefs.flush();
        // Neither change reaches the file while the outer hold lasts: a kill now loses both.
        EXPECT_EQ(storedValue(file(), "coin"), "");
        EXPECT_EQ(storedValue(file(), "hinted"), "");
    }
    // No call was made since the outer hold ended, so its destructor did the writing.
    EXPECT_EQ(storedValue(file(), "coin"), "40");
    EXPECT_EQ(storedValue(file(), "hinted"), "1");
}

// A healthy store with enough rows to span many pages, cut short as a full disk or a bad copy
// would leave it.
void writeTruncatedStore(const fs::path& path) {
    {
        Preferences prefs(path);
        // 3000 values of 100 characters are at least 300000 bytes, so the cut to half goes through
        // rows and not just through free space at the end.
        for (int i = 0; i < 3000; ++i)
            prefs.setString("key" + std::to_string(i), std::string(100, 'x'));
    }
    // Done after the block, when the store is closed and no longer writes to the file.
    fs::resize_file(path, fs::file_size(path) / 2);
}

void writeForeignDatabase(const fs::path& path) {
    fs::create_directories(path.parent_path());
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // A sound SQLite file with a table of the expected name but other columns, so it opens without
    // error and only the table's shape gives it away.
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, score INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string garbage(8192, '\x5a');
    const std::string garbageWal = "not a write-ahead log";
    // One way to spoil the file at the given path; strayWal says that a "-wal" file was put beside
    // it and must be moved along.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        bool strayWal = false;
    };
    // SQLite itself opens a file of 0 bytes as a new, empty database, yet the last case expects
    // the store to report it as damaged.
    const Case cases[] = {
        {"garbage bytes with a stray WAL",
         [&](const fs::path& path) {
             writeBytes(path, garbage);
             // SQLite looks for a database's write-ahead log under this name. Left in place, it
             // would lie beside the new store.
             writeBytes(path.string() + "-wal", garbageWal);
         },
         true},
        {"truncated store", writeTruncatedStore},
        {"database of another shape", writeForeignDatabase},
        {"store cut to 0 bytes", [](const fs::path& path) { writeBytes(path, ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the files moved aside by the case before, which asideFiles would otherwise find
        // again.
        fs::remove_all(file().parent_path());
        c.damage(file());
        // Read before the store opens, since opening it moves the file away.
        const std::string damagedBytes = readBytes(file());
        std::size_t asideCount = 0;
        {
            LogCapture log;
            Preferences prefs(file());
            EXPECT_TRUE(log.contains(LogLevel::Error, file().string() + " is damaged"));
            const auto aside = asideFiles();
            ASSERT_FALSE(aside.empty());
            const fs::path moved = file().parent_path() / aside[0];
            // Compared with == inside EXPECT_TRUE, so a failure prints the message and not the
            // whole contents.
            EXPECT_TRUE(readBytes(moved) == damagedBytes) << "the moved file was changed";
            if (c.strayWal) {
                // The companion keeps its suffix after the new name, so the two still belong
                // together.
                EXPECT_EQ(readBytes(moved.string() + "-wal"), garbageWal);
            }

            asideCount = aside.size();
            // The truncated case did write "key1": nothing is carried over from a damaged file.
            EXPECT_FALSE(prefs.hasKey("key1"));
            prefs.setInt("fresh", 7);
            prefs.flush();
        }
        LogCapture log;
        Preferences reopened(file());
        EXPECT_EQ(reopened.getInt("fresh"), 7);
        expectNoErrors(log);
        // The same count as before means the new store was not itself taken for damaged on its
        // second opening.
        EXPECT_EQ(asideFiles().size(), asideCount);
    }
}

// A row whose value is not of its stored type: the key is there (no first run), it alone reads
// as the default, it is logged by name, and writing or deleting it mends the file.
TEST_F(PreferencesTest, AnUnreadableRowIsPresentAndOnlyItReadsAsTheDefault) {
    {
        Preferences prefs(file());
        prefs.setInt("Totalcoin", 5);
        prefs.setInt("Coins", 3);
        prefs.setInt("finishnum", 40);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    // Done behind the store's back, once it is closed: the rows keep their stored type but now
    // hold text where a number belongs. "finishnum" is left alone to show that its neighbours do
    // no harm.
    sqlite3_exec(db, "UPDATE prefs SET value = 'lots' WHERE key IN ('Totalcoin', 'Coins')", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    {
        LogCapture log;
        Preferences prefs(file());
        EXPECT_TRUE(log.contains(LogLevel::Error, "\"Totalcoin\" in " + file().string()));
        EXPECT_TRUE(prefs.hasKey("Totalcoin"));
        // The default passed in is 8 and not the old 5, so the old value cannot be mistaken for
        // it.
        EXPECT_EQ(prefs.getInt("Totalcoin", 8), 8);
        EXPECT_EQ(prefs.getString("Totalcoin", "none"), "none");
        EXPECT_EQ(prefs.getInt("finishnum", 0), 40);
        // One bad row is mended by writing it and the other by deleting it; both changes reach the
        // file when the block ends.
        prefs.setInt("Totalcoin", 6);
        prefs.deleteKey("Coins");
        EXPECT_FALSE(prefs.hasKey("Coins"));
    }
    LogCapture log;
    Preferences reopened(file());
    // A row still unreadable would be logged again on this opening.
    expectNoErrors(log);
    EXPECT_EQ(reopened.getInt("Totalcoin", 0), 6);
    EXPECT_FALSE(reopened.hasKey("Coins"));
    EXPECT_EQ(reopened.getInt("finishnum", 0), 40);
}

TEST_F(PreferencesTest, WithoutAUsableFolderTheStoreWorksInMemory) {
    // The data folder's place is taken by a file, so neither the folder nor the store can be made.
    writeBytes(dir_ / "data", "a file");
    LogCapture log;
    Preferences prefs(file());
    EXPECT_TRUE(log.contains(LogLevel::Error, "in memory only"));

    prefs.setInt("level", 3);
    // With no file to write to, flush and save must still leave the values in memory as they are.
    prefs.flush();
    prefs.deleteKey("level");
    prefs.setString("name", "x");
    prefs.save();
    EXPECT_FALSE(prefs.hasKey("level"));
    EXPECT_EQ(prefs.getString("name"), "x");
    // The file in the folder's place belongs to someone else, so the store must not replace it
    // with a folder.
    EXPECT_TRUE(fs::is_regular_file(dir_ / "data"));
}

}  // namespace
}  // namespace engine
