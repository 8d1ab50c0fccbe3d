/*
 * Maps a whole file read-only into memory and shares it through a counted pointer. A failure is
 * logged and gives a null pointer, which callers must check.
 */
#include "engine/assets/mapped_file.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<const MappedFile> MappedFile::open(const std::filesystem::path& path) {
    auto fail = [&](const char* what) {
        log::error("engine: cannot " + std::string(what) + " '" + path.string() +
                   "': " + std::strerror(errno));
        return nullptr;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail("open");
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return fail("read the size of");
    }
    // An empty file is rejected here because mmap refuses a length of zero. It has its own
    // message, as no system call failed and errno would mislead.
    if (info.st_size <= 0) {
        ::close(fd);
        log::error("engine: the file '" + path.string() + "' is empty");
        return nullptr;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping keeps the file; the descriptor is not needed past this.
    ::close(fd);
    if (data == MAP_FAILED) return fail("map");
    return std::shared_ptr<const MappedFile>(
        new MappedFile(static_cast<const std::uint8_t*>(data), size));
}

// Runs when the last shared owner lets go; pointers into the mapped bytes are invalid from then
// on.
MappedFile::~MappedFile() {
    ::munmap(const_cast<std::uint8_t*>(data_), size_);
}

}  // namespace engine
