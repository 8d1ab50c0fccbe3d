/*
 * Reads and writes zip archives in memory through libzip. A ZipReader opens its archive once, in
 * the constructor, and lists the entries up front; read then checks an entry's size and methods
 * before unpacking it, and leaves the reason for a failure in error_. writeZip collects files into
 * a new archive whose bytes are produced only when it is closed, then copies them out of the
 * memory target.
 */
#include "engine/io/zip.h"

#include <memory>

#include <zip.h>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string zipErrorText(zip_error_t* error) {
    return zip_error_strerror(error);
}

// The message can belong to the temporary error, so it is copied before zip_error_fini releases
// it.
std::string zipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

ZipReader::ZipReader(std::span<const std::uint8_t> archive, std::string_view password,
                     std::uint64_t maxEntryBytes, std::string_view origin)
    : logPrefix_(origin.empty() ? "Zip archive: " : "Zip archive '" + std::string(origin) + "': "),
      maxEntryBytes_(maxEntryBytes) {
    open(archive, password);
    if (archive_ == nullptr) log::warning(logPrefix_ + error_);
}

// Either fills the entry lists completely or leaves archive_ null and both lists empty, with the
// reason in error_.
void ZipReader::open(std::span<const std::uint8_t> archive, std::string_view password) {
    // libzip takes no bytes for a new, empty archive; as input it is a damaged one.
    if (archive.empty()) {
        error_ = "not a readable zip archive: no data";
        return;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the bytes. It does not copy them either, which is why they
    // must outlive the reader.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    if (source == nullptr) {
        error_ = "cannot read the archive: " + zipErrorText(&error);
        zip_error_fini(&error);
        return;
    }
    // CHECKCONS compares the local headers with the central directory, so a damaged archive is
    // refused here rather than half-read later.
    archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive_ == nullptr) {
        // The archive takes over the source only when opening succeeds, so here it is still ours
        // to free.
        zip_source_free(source);
        error_ = "not a readable zip archive: " + zipErrorText(&error);
        zip_error_fini(&error);
        return;
    }
    zip_error_fini(&error);
    if (!password.empty()) {
        // libzip wants a C string; the copy lives only for this call.
        std::string copy(password);
        zip_set_default_password(archive_, copy.c_str());
    }
    zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            (stat.valid & ZIP_STAT_NAME) == 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
            error_ = "damaged archive: entry " + std::to_string(i) + " has no name or size";
            zip_discard(archive_);
            archive_ = nullptr;
            entries_.clear();
            methods_.clear();
            return;
        }
        // Methods that libzip does not report stay 0, which means stored and not encrypted.
        Methods methods;
        if ((stat.valid & ZIP_STAT_COMP_METHOD) != 0) methods.compression = stat.comp_method;
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0)
            methods.encryption = stat.encryption_method;
        // Both lists grow together and in libzip's order, so one index serves entries_, methods_
        // and the archive itself.
        entries_.push_back({stat.name, stat.size, methods.encryption != ZIP_EM_NONE});
        methods_.push_back(methods);
    }
}

ZipReader::~ZipReader() {
    if (archive_ != nullptr) zip_discard(archive_);
}

// Wraps readEntry so that each of its failures is logged in one place. One failed entry does not
// close the archive, and others can still be read.
std::optional<std::string> ZipReader::read(std::size_t index) {
    if (archive_ == nullptr) return std::nullopt;  // error_ still says why it did not open
    std::optional<std::string> data = readEntry(index);
    if (!data) log::warning(logPrefix_ + error_);
    return data;
}

std::optional<std::string> ZipReader::readEntry(std::size_t index) {
    if (index >= entries_.size()) {
        error_ = "no entry " + std::to_string(index);
        return std::nullopt;
    }
    const ZipEntry& entry = entries_[index];
    const std::string where = "cannot read entry '" + entry.name + "': ";
    // Checked before the buffer is allocated, since the recorded size decides how much memory is
    // taken. A size equal to the limit is accepted.
    if (entry.size > maxEntryBytes_) {
        error_ = where + "its size " + std::to_string(entry.size) + " is over the limit of " +
                 std::to_string(maxEntryBytes_) + " bytes";
        return std::nullopt;
    }
    // Refused here rather than by libzip, whose failed open of such an entry leaks (1.7).
    const Methods& methods = methods_[index];
    if (zip_compression_method_supported(static_cast<zip_int32_t>(methods.compression), 0) == 0) {
        error_ = where + "compression method " + std::to_string(methods.compression) +
                 " is not supported";
        return std::nullopt;
    }
    if (methods.encryption != ZIP_EM_NONE &&
        zip_encryption_method_supported(methods.encryption, 0) == 0) {
        error_ =
            where + "encryption method " + std::to_string(methods.encryption) + " is not supported";
        return std::nullopt;
    }
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive_, index, 0));
    if (!file) {
        error_ = where + zipErrorText(zip_error_code_zip(zip_get_error(archive_)));
        // The error is stored in the archive, so it is cleared once its text is taken and cannot
        // linger into later reads.
        zip_error_clear(archive_);
        return std::nullopt;
    }
    // Read to the end even though the size is known: libzip checks the checksum (or the AES
    // authentication code) only once the whole entry has gone through.
    std::string data(static_cast<std::size_t>(entry.size), '\0');
    std::size_t filled = 0;
    char scratch[1];
    // For a 5-byte entry the reads first fill data; then filled is 5 and the target becomes
    // scratch with room for one byte. A read of 0 there is the proper end, while a byte arriving
    // means the entry is longer than recorded. An empty entry goes straight to scratch.
    for (;;) {
        char* target = filled < data.size() ? data.data() + filled : scratch;
        zip_uint64_t room = filled < data.size() ? data.size() - filled : sizeof scratch;
        zip_int64_t n = zip_fread(file.get(), target, room);
        if (n < 0) {
            error_ = where + zipErrorText(zip_error_code_zip(zip_file_get_error(file.get())));
            return std::nullopt;
        }
        if (n == 0) break;
        if (filled >= data.size()) {
            error_ = where + "it holds more data than its recorded size";
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(n);
    }
    if (filled != data.size()) {
        error_ = where + "it holds less data than its recorded size";
        return std::nullopt;
    }
    // Cleared only here, after the end was reached and the size matched, so error() is empty after
    // a success.
    error_.clear();
    return data;
}

std::optional<std::vector<std::uint8_t>> writeZip(std::span<const ZipFileToWrite> files,
                                                  std::string_view password,
                                                  ZipEncryption encryption, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::vector<std::uint8_t>> {
        if (error != nullptr) *error = std::move(why);
        return std::nullopt;
    };
    const zip_uint16_t method = encryption == ZipEncryption::Aes256        ? ZIP_EM_AES_256
                                : encryption == ZipEncryption::Traditional ? ZIP_EM_TRAD_PKWARE
                                                                           : ZIP_EM_NONE;
    // Both encryption checks come before any libzip object is created, so they can return without
    // cleaning up.
    if (method != ZIP_EM_NONE && password.empty())
        return fail("an encrypted archive needs a password");
    if (method != ZIP_EM_NONE && zip_encryption_method_supported(method, 1) == 0)
        return fail("this libzip cannot write that encryption");
    // A string_view need not end in a zero byte, but libzip takes a C string.
    const std::string passwordCopy(password);

    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zerror);
    if (target == nullptr) return fail(zipErrorText(&zerror));
    // Kept past zip_close, which is when the archive's bytes land in it.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &zerror);
    if (archive == nullptr) {
        zip_source_free(target);
        std::string why = zipErrorText(&zerror);
        zip_error_fini(&zerror);
        return fail(why);
    }
    zip_error_fini(&zerror);

    // Shared exit for failures while the archive is open. The message is built first because its
    // text belongs to the archive, which zip_discard destroys; the free then gives up the
    // reference kept on the target.
    auto abandon = [&](const std::string& what) {
        std::string why = what + ": " + zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(target);
        return fail(why);
    };
    for (const ZipFileToWrite& file : files) {
        if (!file.name.empty() && file.name.back() == '/') {
            if (zip_dir_add(archive, file.name.c_str(), ZIP_FL_ENC_UTF_8) < 0)
                return abandon("cannot add folder '" + file.name + "'");
            continue;
        }
        // The file's bytes are not copied but read during zip_close, so the caller's data must
        // stay unchanged until then.
        zip_source_t* data = zip_source_buffer(archive, file.data.data(), file.data.size(), 0);
        if (data == nullptr) return abandon("cannot add file '" + file.name + "'");
        zip_int64_t index = zip_file_add(archive, file.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // zip_file_add takes over the source only on success.
            zip_source_free(data);
            return abandon("cannot add file '" + file.name + "'");
        }
        auto at = static_cast<zip_uint64_t>(index);
        // Set through the index that adding returned; the last 0 selects the default deflate
        // level.
        if (zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, 0) != 0 ||
            (method != ZIP_EM_NONE &&
             zip_file_set_encryption(archive, at, method, passwordCopy.c_str()) != 0))
            return abandon("cannot set up file '" + file.name + "'");
    }
    // A successful close frees the archive, so it must not be touched afterwards. After a failed
    // one it still exists, and abandon can read its error and discard it.
    if (zip_close(archive) != 0) return abandon("cannot write the archive");

    std::vector<std::uint8_t> bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    bool ok = zip_source_stat(target, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0 &&
              zip_source_open(target) == 0;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(stat.size));
        // The whole archive must arrive in this one read; a shorter count is treated as a failure.
        ok = zip_source_read(target, bytes.data(), bytes.size()) ==
             static_cast<zip_int64_t>(bytes.size());
        zip_source_close(target);
    }
    zip_source_free(target);
    if (!ok) return fail("cannot collect the written archive");
    return bytes;
}

}  // namespace engine
