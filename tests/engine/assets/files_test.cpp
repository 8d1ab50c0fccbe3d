/*
 * Runs the file helpers against real temporary folders: replacing a whole file, reading it,
 * appending a line and clearing up after killed writes. A replacing write goes through a temporary
 * file that is then renamed over the target, so the tests check the folder's listing as well as
 * the contents. Failures come back as false or an empty optional and are also logged, which is why
 * a LogCapture has to be alive during the call. Each test has its own folder, but the file size
 * limit holds for the whole process and is kept to a single write.
 */
#include "engine/assets/files.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/core/log.h"
#include "temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sorted because a directory is listed in no fixed order, and the tests compare whole lists.
std::vector<std::string> fileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Caps the size of any file this process writes, as a full disk would; SIGXFSZ is ignored so the
// write fails with EFBIG instead of ending the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // Starts from the old limits and lowers only the soft one. A process without privileges
        // could not raise a lowered hard limit again, so the destructor could not undo it.
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        // The signal is given back after the limit has been lifted, so there is no moment when the
        // cap applies with the default, fatal action.
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(Files, WriteReplacesAndReadsBack) {
    testing::TempFolder folder;
    const fs::path file = folder.path() / "glimmer_ash_config";
    ASSERT_TRUE(writeFileAtomic(file, std::string_view("first")));
    ASSERT_TRUE(writeFileAtomic(file, std::string("second, longer")));
    EXPECT_EQ(readFile(file), "second, longer");

    const std::vector<std::uint8_t> bytes{0x00, 0xFF, 0x0A, 0x00};
    ASSERT_TRUE(writeFileAtomic(folder.path() / "bytes", bytes));
    // The length is given because the text starts with a zero byte, at which the plain constructor
    // would stop and yield an empty string.
    EXPECT_EQ(readFile(folder.path() / "bytes"), std::string("\0\xFF\n\0", 4));
    ASSERT_TRUE(writeFileAtomic(file, std::string_view()));
    // Writing nothing still leaves a file: the result is an empty string, not the empty optional
    // of a missing one.
    EXPECT_EQ(readFile(file), "");
    EXPECT_EQ(fileNames(folder.path()), (std::vector<std::string>{"bytes", "glimmer_ash_config"}));
}

TEST(Files, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    testing::TempFolder folder;
    const fs::path file = folder.path() / "state";
    const std::string big(std::size_t{64} * 1024, 'x');
    // Each case stops the write at a different stage: creating the temporary file, filling it, and
    // renaming it over the target.
    struct Case {
        const char* name;
        fs::path target;
        std::function<bool()> write;
        const char* logged;
    };
    const Case cases[] = {
        {"missing folder", folder.path() / "none/state",
         [&] { return writeFileAtomic(folder.path() / "none/state", std::string_view("new")); },
         "Cannot create a temporary file to write"},
        {"disk full mid-write", file,
         [&] {
             // The limit of 1024 bytes lets the temporary file be created but not hold the 65536
             // bytes of text. It ends with the lambda, before the checks run.
             FileSizeLimit limit(1024);
             return writeFileAtomic(file, big);
         },
         "Cannot write '"},
        {"target is a folder", folder.path() / "folder",
         [&] { return writeFileAtomic(folder.path() / "folder", std::string_view("new")); },
         "Cannot replace '"},
    };
    // The lambdas run only in the loop below, so the folder in the way and the old contents can be
    // set up after the table.
    fs::create_directories(folder.path() / "folder");
    ASSERT_TRUE(writeFileAtomic(file, std::string_view("old")));

    for (const Case& c : cases) {
        // A new capture for each case, so that a message from an earlier failure can't satisfy a
        // later check.
        LogCapture log;
        EXPECT_FALSE(c.write()) << c.name;
        EXPECT_TRUE(log.contains(LogLevel::Error, std::string(c.logged))) << c.name;
        EXPECT_TRUE(log.contains(LogLevel::Error, c.target.string())) << c.name;
        EXPECT_EQ(readFile(file), "old") << c.name;
        EXPECT_EQ(fileNames(folder.path()), (std::vector<std::string>{"folder", "state"}))
            << c.name << ": no temporary file left behind";
    }
}

TEST(Files, ANameNearTheFileSystemsLimitIsWritten) {
    testing::TempFolder folder;
    // 255 bytes is the longest name most file systems take; the temporary file must fit too.
    const fs::path file = folder.path() / std::string(255, 'n');
    ASSERT_TRUE(writeFileAtomic(file, std::string_view("contents")));
    EXPECT_EQ(readFile(file), "contents");
    // Adding anything to a 255-byte name would make it too long, so the temporary name can't be
    // the full name with extra parts. One file in the folder also shows that it was renamed, not
    // left behind.
    EXPECT_EQ(fileNames(folder.path()).size(), 1u);
}

// What a write killed before its rename leaves is removed; anything else of a like name stays.
TEST(Files, StaleTemporaryFilesOfKilledWritesAreRemoved) {
    testing::TempFolder dir;
    // A leftover has a leading dot, the target's name, ".tmp-" and two numbers joined by a dash.
    // The second lies in a subfolder, so the search has to go down into folders.
    const std::vector<std::string> stale = {".glimmer_ash_config.tmp-4242-0",
                                            "PushAsset/.icon.png.tmp-17-3"};
    // Each near miss breaks one part of the pattern: "notes.tmp-1-2" has no leading dot,
    // ".a.tmp-12-" lacks the last number and ".b.tmp-x-1" has a letter where the first belongs.
    const std::vector<std::string> kept = {"glimmer_ash_config", "notes.tmp-1-2", ".a.tmp-12-",
                                           ".b.tmp-x-1", "PushAsset/icon.png"};
    for (const auto& name : stale) dir.write(name, "half");
    for (const auto& name : kept) dir.write(name, "whole");
    EXPECT_EQ(removeStaleTemporaryFiles(dir.path()), 2);
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir.path() / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir.path() / name)) << name;
}

TEST(Files, ReadFileReportsFailuresButNotAbsence) {
    testing::TempFolder folder;
    LogCapture log;
    EXPECT_EQ(readFile(folder.path() / "missing"), std::nullopt);
    // A missing file is an ordinary answer and logs nothing, so callers must not count on a
    // message to notice it.
    EXPECT_TRUE(log.lines().empty());
    // A folder exists but can't be read as a file. The result is the same empty optional, and only
    // the log tells the two cases apart.
    EXPECT_EQ(readFile(folder.path()), std::nullopt);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Cannot read '" + folder.path().string()));
}

TEST(Files, AppendLineAddsLinesToANewOrExistingFile) {
    testing::TempFolder folder;
    const fs::path file = folder.path() / "2024_05_01T14_03_07.log";
    // The first call creates the file, and each call adds the newline itself, so callers pass the
    // text without one.
    ASSERT_TRUE(appendLine(file, "[E] first"));
    ASSERT_TRUE(appendLine(file, "[W] second"));
    EXPECT_EQ(readFile(file), "[E] first\n[W] second\n");

    LogCapture log;
    // Only the file is created on demand, not its folder, so the line is lost and the call says
    // so.
    EXPECT_FALSE(appendLine(folder.path() / "none/x.log", "lost"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Cannot open for appending"));
}

}  // namespace
}  // namespace engine
