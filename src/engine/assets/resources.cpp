/*
 * Finds assets by extension-less path through cached folder listings. A path is normalised and
 * split into folder and stem; folder() supplies the sorted listing, resolve() picks a file from it
 * and readAsset() reads that file. loadText, loadBytes and exists all resolve with the default
 * extensions, so they agree on which file a name means, while loadAllText walks a listing
 * directly. One mutex guards the listings and the record of warnings given; files are read outside
 * it.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/assets/files.h"
#include "engine/assets/resource_path.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void stripByteOrderMark(std::string& text) {
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
}

bool isTextAssetExtension(std::string_view extension) {
    return std::find(kTextAssetExtensions.begin(), kTextAssetExtensions.end(), extension) !=
           kTextAssetExtensions.end();
}

// "a/b/c" -> {"a/b", "c"}; "c" -> {"", "c"}.
std::pair<std::string_view, std::string_view> splitLast(std::string_view path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {{}, path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

// One scanned folder: its regular files sorted by (stem, name), so the files of one asset name
// sit together and a listing comes out in byte order.
struct Resources::Folder {
    struct File {
        std::string name;
        std::string stem;
        std::string extension;
    };
    std::vector<File> files;

    // withStem's binary search depends on this order. The name breaks ties between equal stems, so
    // the result does not depend on the order in which the directory is read.
    static bool before(const File& a, const File& b) {
        return a.stem != b.stem ? a.stem < b.stem : a.name < b.name;
    }

    // The span points into `files`, so it is valid only while the Folder lives. It is empty when
    // no stem matches.
    std::span<const File> withStem(std::string_view stem) const {
        auto first = std::lower_bound(files.begin(), files.end(), stem,
                                      [](const File& f, std::string_view s) { return f.stem < s; });
        auto last = first;
        while (last != files.end() && last->stem == stem) ++last;
        return {first, last};
    }
};

// A missing root is logged but not fatal: later lookups scan nothing and report no asset.
Resources::Resources(fs::path root) : root_(std::move(root)) {
    std::error_code ec;
    if (!fs::is_directory(root_, ec))
        log::error("Resources: the resource folder '" + root_.string() + "' does not exist");
}

std::optional<std::string> Resources::normalized(std::string_view path) const {
    std::optional<std::string> out = normalizeResourcePath(path);
    if (!out)
        log::error("Resources: refused the resource path '" + std::string(path) +
                   "': it leaves the resource folder");
    return out;
}

// `relative` must already be canonical, or one folder would be scanned and kept under several
// keys. The lock is held through the scan, so two threads asking for the same folder cannot both
// scan it.
std::shared_ptr<const Resources::Folder> Resources::folder(const std::string& relative) const {
    std::lock_guard lock(mutex_);
    if (auto it = folders_.find(relative); it != folders_.end()) return it->second;

    auto scanned = std::make_shared<Folder>();
    std::error_code ec;
    // A missing folder sets `ec` at once, and its empty listing is cached like any other.
    for (fs::directory_iterator it(root_ / relative, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Hidden files (".gitkeep") are housekeeping, never assets.
        std::error_code fileError;
        if (name.starts_with('.') || !it->is_regular_file(fileError)) continue;
        // The last dot starts the extension: "level.1.txt" has the stem "level.1" and the
        // extension "txt".
        std::size_t dot = name.rfind('.');
        Folder::File file{name, name, ""};
        if (dot != std::string::npos) {
            file.stem = name.substr(0, dot);
            file.extension = name.substr(dot + 1);
        }
        scanned->files.push_back(std::move(file));
    }
    std::sort(scanned->files.begin(), scanned->files.end(), Folder::before);
    folders_.emplace(relative, scanned);
    return scanned;
}

std::optional<fs::path> Resources::resolve(std::string_view path,
                                           std::span<const std::string_view> extensions) const {
    std::optional<std::string> canonical = normalized(path);
    // An empty path names the root folder itself, which is not an asset.
    if (!canonical || canonical->empty()) return std::nullopt;
    // Both parts are views into `canonical`, and `chosen` below points into `listing`, so these
    // two locals must live until the result is built.
    auto [folderPath, stem] = splitLast(*canonical);
    std::shared_ptr<const Folder> listing = folder(std::string(folderPath));

    std::span<const Folder::File> candidates = listing->withStem(stem);
    const Folder::File* chosen = nullptr;
    std::string matching;
    int matches = 0;
    // Extensions form the outer loop so that their order decides. With level.json and level.txt
    // present and the default list, level.txt is chosen and `matching` reads "level.txt,
    // level.json".
    for (std::string_view extension : extensions) {
        for (const Folder::File& file : candidates) {
            if (file.extension != extension) continue;
            if (chosen == nullptr) chosen = &file;
            matching += (matches++ == 0 ? "" : ", ") + file.name;
        }
    }
    if (chosen == nullptr) return std::nullopt;
    if (matches > 1) {
        // folder() has released the mutex by now; it is not recursive, so it must not still be
        // held here.
        std::lock_guard lock(mutex_);
        // The key holds the chosen file as well as the path, so another extension list that picks
        // a different file gets its own warning.
        if (warnedAmbiguous_.insert(*canonical + '\n' + chosen->name).second)
            log::warning("Resources: '" + *canonical + "' matches several files (" + matching +
                         "); using " + chosen->name);
    }
    return root_ / folderPath / chosen->name;
}

std::optional<std::string> Resources::readAsset(std::string_view path) const {
    std::optional<fs::path> file = resolve(path);
    if (!file) return std::nullopt;
    std::optional<std::string> contents = readFile(*file);
    if (!contents)
        log::warning("Resources: the asset file '" + file->string() + "' cannot be read");
    return contents;
}

std::optional<std::string> Resources::loadText(std::string_view path) const {
    std::optional<std::string> text = readAsset(path);
    if (text) stripByteOrderMark(*text);
    return text;
}

std::optional<std::vector<std::uint8_t>> Resources::loadBytes(std::string_view path) const {
    // The bytes are passed on as read: a leading byte order mark is kept here, unlike in loadText.
    std::optional<std::string> bytes = readAsset(path);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

bool Resources::exists(std::string_view path) const {
    // Answers from the folder listing without opening the file.
    return resolve(path).has_value();
}

std::vector<TextAsset> Resources::loadAllText(std::string_view folderPath) const {
    std::vector<TextAsset> assets;
    std::optional<std::string> canonical = normalized(folderPath);
    if (!canonical) return assets;
    std::shared_ptr<const Folder> listing = folder(*canonical);
    // No choice is made between files of one stem: a.json and a.txt give two entries named "a",
    // the json one first.
    for (const Folder::File& file : listing->files) {
        if (!isTextAssetExtension(file.extension)) continue;
        fs::path full = root_ / *canonical / file.name;
        std::optional<std::string> text = readFile(full);
        if (!text) {
            log::warning("Resources: the asset file '" + full.string() + "' cannot be read");
            continue;
        }
        stripByteOrderMark(*text);
        assets.push_back({file.stem, std::move(*text)});
    }
    return assets;
}

}  // namespace engine
