#pragma once
// Zip archives held in memory (libzip). Reading gives the entries in archive order with name and
// uncompressed size known before any data is read, and decrypts traditional or AES entries with
// the password; writing makes archives (AES-256 for the resource generator's files).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct zip;  // libzip's archive

namespace engine {

struct ZipEntry {
    std::string name;        // as stored, parts separated by '/'; a folder's name ends with '/'
    std::uint64_t size = 0;  // uncompressed bytes
    bool encrypted = false;

    bool isFolder() const { return !name.empty() && name.back() == '/'; }
};

// Reads one archive. Every failure (damaged archive, wrong or missing password, damaged data, an
// entry over the size cap) is a result with a reason in error(), also logged as a warning; the
// reason never holds the password.
class ZipReader {
public:
    // Guards against archives that claim absurd sizes; the games' largest entry is a few MB.
    static constexpr std::uint64_t kDefaultMaxEntryBytes = 64u << 20;

    // The bytes must outlive the reader. An empty password gives the archive no password.
    // `origin` names the archive (its file or resource) in the log lines.
    ZipReader(std::span<const std::uint8_t> archive, std::string_view password,
              std::uint64_t maxEntryBytes = kDefaultMaxEntryBytes, std::string_view origin = {});
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool isOpen() const { return archive_ != nullptr; }
    // Why opening, or the last read, failed; empty after a success.
    const std::string& error() const { return error_; }
    // In archive order; empty when the archive did not open.
    const std::vector<ZipEntry>& entries() const { return entries_; }

    // The whole uncompressed entry, checked against its checksum or authentication code; nullopt
    // with error() set when it cannot be read.
    std::optional<std::string> read(std::size_t index);

private:
    void open(std::span<const std::uint8_t> archive, std::string_view password);
    std::optional<std::string> readEntry(std::size_t index);

    struct Methods {
        std::uint16_t compression = 0;
        std::uint16_t encryption = 0;
    };

    std::string logPrefix_;
    ::zip* archive_ = nullptr;
    std::vector<ZipEntry> entries_;
    std::vector<Methods> methods_;  // per entry, checked before libzip is asked to open it
    std::string error_;
    std::uint64_t maxEntryBytes_;
};

enum class ZipEncryption { None, Traditional, Aes256 };

struct ZipFileToWrite {
    std::string name;  // a name ending with '/' adds a folder; its data is ignored
    std::string_view data;
};

// An archive of the files in the given order, deflated, each file encrypted with the password
// (folders are never encrypted). Nullopt, with the reason in `error` when given, when libzip
// refuses; an encryption other than None needs a non-empty password.
std::optional<std::vector<std::uint8_t>> writeZip(std::span<const ZipFileToWrite> files,
                                                  std::string_view password,
                                                  ZipEncryption encryption,
                                                  std::string* error = nullptr);

}  // namespace engine
