#pragma once
// A file mapped read-only into memory: its pages are read from disk only when first touched and
// are shared with the system's file cache, so a large file of which little is used (a font
// collection) costs little. A failure to open or map it is logged with the path and the reason.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

class MappedFile {
public:
    // Null (logged) when the file cannot be opened or mapped, or is empty.
    static std::shared_ptr<const MappedFile> open(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    MappedFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace engine
