/*
 * Turns an archive from a resource, from memory or from a stream into one text. The three
 * UnzipFile forms differ in how they get the bytes; readArchive() then opens the archive with the
 * settings' password and walks the entries. A missing input gives false before any reading begins,
 * and only the resource form turns exceptions into a log line and false.
 */
#include "frame/util/zip_compress.h"

#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/zip.h"

namespace {

std::string_view archivePassword() {
    engine::Engine* e = engine::Engine::current();
    return e ? e->settings().archivePassword.reveal() : std::string_view();
}

// The stream form's work over bytes already read.
bool readArchive(std::span<const std::uint8_t> bytes, std::string& backStr,
                 std::string_view origin) {
    engine::ZipReader zip(bytes, archivePassword(), engine::ZipReader::kDefaultMaxEntryBytes,
                          origin);
    if (!zip.isOpen()) {
        engine::log::info("get file faild");
        return false;
    }
    for (std::size_t i = 0; i < zip.entries().size(); ++i) {
        const engine::ZipEntry& entry = zip.entries()[i];
        // Folders and empty files have nothing to read.
        if (entry.name.empty() || entry.size < 1) continue;
        // One unreadable entry ends the whole read, and the entries after it are not tried.
        std::optional<std::string> text = zip.read(i);
        if (!text) {
            engine::log::info("get file faild");
            return false;
        }
        if (text->empty()) continue;
        backStr = std::move(*text);
    }
    return true;
}

}  // namespace

bool ZipCompress::UnzipFile(const std::string& _filePathName, std::string& backStr) {
    if (_filePathName.empty()) return false;
    try {
        engine::Engine* e = engine::Engine::current();
        // Thrown to reach the catch below, so a missing engine, a missing resource and an
        // exception from the reader are logged in the same form.
        if (!e) throw std::runtime_error("there is no running engine to load resources from");
        std::optional<std::vector<std::uint8_t>> bytes = e->resources().loadBytes(_filePathName);
        if (!bytes) throw std::runtime_error("no raw-bytes resource at '" + _filePathName + "'");
        return readArchive(*bytes, backStr, _filePathName);
    } catch (const std::exception& ex) {
        engine::log::info(std::string("[ZipUtility.UnzipFile]: ") + ex.what());
        return false;
    }
}

bool ZipCompress::UnzipFile(const std::vector<std::uint8_t>* _fileBytes, std::string& backStr) {
    if (!_fileBytes) return false;
    return readArchive(*_fileBytes, backStr, {});
}

bool ZipCompress::UnzipFile(std::istream* _inputStream, std::string& backStr) {
    if (!_inputStream) return false;
    // The state is cleared first because a stream that was read to its end earlier can hold
    // failbit, and seekg would then not move it.
    _inputStream->clear();
    _inputStream->seekg(0);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(*_inputStream),
                                    std::istreambuf_iterator<char>()};
    if (_inputStream->bad()) {
        engine::log::info("get file faild");
        return false;
    }
    return readArchive(bytes, backStr, {});
}
