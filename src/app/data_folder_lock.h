#pragma once
// One app per data folder: an exclusive lock on a file in the folder, held as long as this object
// lives. Two copies of the app on one folder would each keep their own preferences in memory and
// the last to write would win, so the second one must not start.

#include <filesystem>
#include <optional>

namespace app {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "wordgames.lock";

    // Nullopt when another process holds the folder, or when the lock cannot be taken (`busy`
    // tells which). Creates the lock file when missing, and nothing else.
    static std::optional<DataFolderLock> take(const std::filesystem::path& folder, bool& busy);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace app
