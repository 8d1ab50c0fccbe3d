// artgen: draws the games' sprite sheets (PNG atlas plus frame list under resources/Sprite/) and
// the 17 language bundles (zips of lettered PNGs in the app package's files folder). Files whose
// content is unchanged are left alone, so a rerun changes nothing.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "artgen/art.h"
#include "engine/io/image.h"
#include "engine/io/zip.h"

namespace {

// Draws pictures in memory, encodes them as PNG and puts them on disk in two passes: first a
// picture and a frame list for each sheet, then one zip per language. Both passes write through
// one helper that skips equal content and replaces the file by a rename; zips are first compared
// entry by entry, before a new one is built. A text renderer that does not start, or a bundle
// picture that cannot be encoded, ends the run at once, while other failures clear a flag that
// sets the exit code.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A missing file reads as nullopt, which equals no string, so even empty content is written the
// first time. New bytes go to a .tmp file beside the target and then take its name, so a failed
// write leaves the old file as it was. A folder that cannot be made shows up when the stream fails
// to open.
bool writeFile(const std::filesystem::path& file, const std::string& bytes) {
    if (readFile(file) == bytes) return true;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may fail only when they reach the disk; flushing here lets the test below
        // see that, where the destructor would swallow it.
        out.flush();
        if (!out) {
            std::cerr << "[error] Cannot write " << temp << "\n";
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) std::cerr << "[error] Cannot replace " << file << ": " << ec.message() << "\n";
    return !ec;
}

std::optional<std::string> png(const artgen::Canvas& c) {
    engine::PixelView view{c.pixels(), c.width(), c.height(), engine::PixelFormat::Rgba8, 0};
    std::string error;
    auto bytes = engine::encodePng(view, &error);
    if (!bytes) {
        std::cerr << "[error] PNG encoding failed: " << error << "\n";
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

// The archive's entries as written before; a zip carries write times, so equal entries mean the
// old file stays.
bool sameEntries(const std::filesystem::path& file,
                 const std::vector<std::pair<std::string, std::string>>& entries) {
    std::optional<std::string> bytes = readFile(file);
    if (!bytes) return false;
    // The span points into bytes, which therefore has to outlive the reader.
    std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                       bytes->size());
    engine::ZipReader reader(data, "");
    // Equal counts let the loop index both lists with one i. Entries are compared by position, so
    // the same pictures in another order count as a change.
    if (!reader.isOpen() || reader.entries().size() != entries.size()) return false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (reader.entries()[i].name != entries[i].first) return false;
        std::optional<std::string> content = reader.read(i);
        if (!content || *content != entries[i].second) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path root = argc > 1 ? argv[1] : ARTGEN_RESOURCE_DIR;
    bool ok = true;
    for (const artgen::Sheet& sheet : artgen::spriteSheets()) {
        artgen::Atlas atlas = artgen::packAtlas(sheet);
        std::optional<std::string> picture = png(atlas.picture);
        // The write stands before "&& ok" so that an earlier failure does not short-circuit it,
        // and the remaining sheets are still written. The test of picture comes first because it
        // guards the dereference.
        ok = picture && writeFile(root / (sheet.path + ".png"), *picture) && ok;
        ok = writeFile(root / (sheet.path + ".json"), atlas.frames) && ok;
    }
    artgen::TextRenderer text;
    if (!text.ready()) {
        std::cerr << "[error] SDL_ttf does not start; the language bundles are not drawn\n";
        return 1;
    }
    const auto& names = artgen::bundleNames();
    for (std::size_t n = 0; n < names.size(); ++n) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const artgen::NamedPicture& p : artgen::languageBundle(static_cast<int>(n), text)) {
            std::optional<std::string> picture = png(p.picture);
            // Leaving here means an incomplete bundle never replaces the one on disk.
            if (!picture) return 1;
            entries.emplace_back(p.name + ".png", std::move(*picture));
        }
        // n picks both the bundle's content and its file name, so bundleNames() has to keep the
        // order that languageBundle() counts in.
        const std::filesystem::path file = root / "package" / names[n];
        if (sameEntries(file, entries)) continue;
        std::vector<engine::ZipFileToWrite> files;
        for (const auto& [name, data] : entries) files.push_back({name, data});
        std::string error;
        auto archive = engine::writeZip(files, "", engine::ZipEncryption::None, &error);
        if (!archive) {
            std::cerr << "[error] Cannot make the bundle " << file << ": " << error << "\n";
            ok = false;
            continue;
        }
        ok = writeFile(file, std::string(archive->begin(), archive->end())) && ok;
    }
    return ok ? 0 : 1;
}
