#include "engine/assets/files.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string reason(int err) {
    return std::strerror(err);
}

void logFailure(std::string_view what, const std::filesystem::path& path, int err) {
    log::error(std::string(what) + " '" + path.string() + "': " + reason(err));
}

// Writes all of it, riding over short writes and signals.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::filesystem::path tempPathFor(const std::filesystem::path& path) {
    // Unique within the process and across processes, so two writers never share a temp file.
    static std::atomic<unsigned> counter{0};
    // Built by appending: g++ 12 at -O2 warns falsely (-Wrestrict) on "." + std::string.
    // The target's name is cut short so the temporary name fits where the target's own does
    // (255 bytes on most file systems); uniqueness comes from the suffix.
    std::string name = ".";
    name += path.filename().string().substr(0, 200);
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    return path.parent_path() / name;
}

// Makes the rename itself durable; a failure here only weakens durability, so it is not an error.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

namespace {

// The name tempPathFor gives: ".<name>.tmp-<pid>-<counter>".
bool isTemporaryName(const std::string& name) {
    const std::size_t at = name.rfind(".tmp-");
    if (name.size() < 2 || name.front() != '.' || at == std::string::npos || at == 0) return false;
    const std::string_view tail = std::string_view(name).substr(at + 5);
    const std::size_t dash = tail.find('-');
    auto digits = [](std::string_view t) {
        return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && digits(tail.substr(0, dash)) &&
           digits(tail.substr(dash + 1));
}

}  // namespace

int removeStaleTemporaryFiles(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || !isTemporaryName(it->path().filename().string())) continue;
        if (std::filesystem::remove(it->path(), ec)) {
            log::info("Removed the temporary file '" + it->path().string() +
                      "' of a write that never finished");
            ++removed;
        }
    }
    return removed;
}

bool writeFileAtomic(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path temp = tempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        logFailure("Cannot create a temporary file to write", path, errno);
        return false;
    }
    const char* step = nullptr;
    if (!writeAll(fd, contents.data(), contents.size()))
        step = "Cannot write";
    else if (::fsync(fd) != 0)
        step = "Cannot flush";
    int err = errno;
    if (::close(fd) != 0 && step == nullptr) {
        step = "Cannot close";
        err = errno;
    }
    if (step == nullptr && ::rename(temp.c_str(), path.c_str()) != 0) {
        step = "Cannot replace";
        err = errno;
    }
    if (step != nullptr) {
        ::unlink(temp.c_str());
        logFailure(step, path, err);
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

bool writeFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return writeFileAtomic(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) logFailure("Cannot open", path, errno);
        return std::nullopt;
    }
    std::string out;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            logFailure("Cannot read", path, errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

bool appendLine(const std::filesystem::path& path, std::string_view line) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        logFailure("Cannot open for appending", path, errno);
        return false;
    }
    // The line and its line feed go out in one write, so appenders never interleave inside a line.
    std::string text(line);
    text += '\n';
    bool ok = writeAll(fd, text.data(), text.size());
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) logFailure("Cannot append to", path, err);
    return ok;
}

}  // namespace engine
