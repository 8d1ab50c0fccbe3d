/*
 * Maps resource paths to files below a root and writes them, leaving a file untouched when it
 * already holds the wanted content. Plain files are compared byte for byte; archives are opened
 * and compared by entry text and name, because encrypting the same text again gives other bytes.
 * New content passes through writeAtomically. A file is recorded only after it was kept or written
 * successfully, so a failed write appears neither in the list nor in the count, and a mutex guards
 * both.
 */
#include "wordgen/output.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/zip.h"
#include "wordgen/sources.h"

namespace wordgen {

// The extension is appended, never substituted: "a\b.1" with "json" becomes a/b.1.json below the
// root. An empty extension leaves the path as it is.
std::filesystem::path resourceFile(const std::filesystem::path& root, std::string_view path,
                                   std::string_view extension) {
    std::string relative(path);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    if (!extension.empty()) {
        relative += '.';
        relative += extension;
    }
    return root / relative;
}

bool writeAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    // The error code isn't examined here: if the folder can't be made, opening the file below
    // fails and is reported there.
    std::filesystem::create_directories(file.parent_path(), ec);
    // The temporary file lies beside its target, and so normally on the same file system, which a
    // rename needs to replace the target in one step.
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing first brings errors from buffered data, such as a full disk, to light before
        // the check.
        out.flush();
        if (!out) {
            engine::log::error("Cannot write " + temp.string());
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        engine::log::error("Cannot replace " + file.string() + ": " + ec.message());
        return false;
    }
    return true;
}

std::optional<std::string> readZipped(const std::filesystem::path& file,
                                      std::string_view password) {
    std::optional<std::string> bytes = readWholeFile(file.string());
    if (!bytes) return std::nullopt;
    // The span only points into `bytes`, which therefore has to stay alive as long as the reader.
    std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                       bytes->size());
    engine::ZipReader reader(data, password);
    if (!reader.isOpen()) return std::nullopt;
    std::optional<std::string> text;
    for (std::size_t i = 0; i < reader.entries().size(); ++i) {
        if (reader.entries()[i].name.empty() || reader.entries()[i].isFolder()) continue;
        std::optional<std::string> entry = reader.read(i);
        // One unreadable entry fails the whole archive, even if an earlier entry was read. An
        // archive with only folders or unnamed entries gives nullopt as well.
        if (!entry) return std::nullopt;
        text = std::move(entry);
    }
    return text;
}

Output::Output(std::filesystem::path root, engine::Secret password)
    : root_(std::move(root)), password_(std::move(password)) {}

// Only this bookkeeping is locked; comparing and writing happen outside, so threads writing
// different files don't wait for each other's disk work.
void Output::record(const std::filesystem::path& file, bool changed) {
    std::lock_guard lock(mutex_);
    files_.push_back(std::filesystem::relative(file, root_).generic_string());
    if (changed) ++changed_;
}

bool Output::writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::optional<std::string> existing = readWholeFile(file.string());
    if (existing && *existing == bytes) {
        record(file, false);
        return true;
    }
    if (!writeAtomically(file, bytes)) return false;
    record(file, true);
    return true;
}

bool Output::writeText(std::string_view path, std::string_view extension, const std::string& text) {
    return writeFile(resourceFile(root_, path, extension), text);
}

// The name brings its own extension and is used as given, without resourceFile's conversion.
bool Output::writePackageFile(std::string_view name, const std::string& text) {
    return writeFile(root_ / "package" / std::string(name), text);
}

bool Output::writeZipped(std::string_view path, const std::string& entryName,
                         const std::string& text) {
    const std::filesystem::path file = resourceFile(root_, path, kZipExtension);
    // A missing archive, or one that doesn't open with the current password, gives nullopt and is
    // written anew, so a changed password reaches existing archives.
    if (std::optional<std::string> old = readZipped(file, password_.reveal());
        old && *old == text) {
        // Same entry name too, or a renamed entry would never reach the file.
        std::optional<std::string> bytes = readWholeFile(file.string());
        std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                           bytes->size());
        engine::ZipReader reader(data, password_.reveal());
        // Further entries would be ignored by the text comparison, so exactly one is required for
        // keeping the file.
        if (reader.entries().size() == 1 && reader.entries()[0].name == entryName) {
            record(file, false);
            return true;
        }
    }
    engine::ZipFileToWrite entry{entryName, text};
    std::string error;
    // An empty password means a plain archive instead of an encrypted one.
    std::optional<std::vector<std::uint8_t>> archive = writeZip(
        std::span<const engine::ZipFileToWrite>(&entry, 1), password_.reveal(),
        password_.empty() ? engine::ZipEncryption::None : engine::ZipEncryption::Aes256, &error);
    if (!archive) {
        engine::log::error("Cannot make the archive " + file.string() + ": " + error);
        return false;
    }
    std::string_view bytes(reinterpret_cast<const char*>(archive->data()), archive->size());
    if (!writeAtomically(file, bytes)) return false;
    record(file, true);
    return true;
}

// Returns a sorted copy, because the order of recording depends on which thread finishes first.
std::vector<std::string> Output::files() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> sorted = files_;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Counts the files really written; those kept as they were are only in files().
int Output::changed() const {
    std::lock_guard lock(mutex_);
    return changed_;
}

}  // namespace wordgen
