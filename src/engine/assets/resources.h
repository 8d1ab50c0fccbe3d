#pragma once
// The app's read-only resources under one root folder, found by extension-less resource paths
// ("Config/search_test", "SPACE\Language\English\English_chapter"), as text, bytes or file paths.
//
// Resources are immutable while the app runs: each folder is scanned once, on first use, and its
// listing is kept, so a file added later is not seen. File contents are not cached; every load
// reads the file.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The file extensions of text and byte assets, in the order that decides between two files of one
// name; "" is a file without extension.
inline constexpr std::array<std::string_view, 6> kTextAssetExtensions{"txt", "json", "bytes",
                                                                      "xml", "csv",  ""};

struct TextAsset {
    std::string name;  // the file name without its extension
    std::string text;
};

class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // UTF-8 text with a leading byte order mark removed; nullopt when there is no such asset.
    std::optional<std::string> loadText(std::string_view path) const;
    std::optional<std::vector<std::uint8_t>> loadBytes(std::string_view path) const;
    bool exists(std::string_view path) const;

    // Every text asset directly in the folder (not in its subfolders), sorted by name in byte
    // order; a missing folder gives an empty list.
    std::vector<TextAsset> loadAllText(std::string_view folder) const;

    // The file of the asset among files with the given extensions, earlier ones preferred: the
    // way to other kinds of asset (an image: {"png", "jpg"}). When several files match, the
    // choice is logged once as a warning.
    std::optional<std::filesystem::path> resolve(
        std::string_view path, std::span<const std::string_view> extensions) const;
    std::optional<std::filesystem::path> resolve(std::string_view path) const {
        return resolve(path, kTextAssetExtensions);
    }

private:
    struct Folder;

    std::optional<std::string> normalized(std::string_view path) const;  // logs a refusal
    std::shared_ptr<const Folder> folder(const std::string& relative) const;
    std::optional<std::string> readAsset(std::string_view path) const;

    std::filesystem::path root_;
    mutable std::mutex mutex_;  // guards the caches, so loads may come from any thread
    mutable std::map<std::string, std::shared_ptr<const Folder>, std::less<>> folders_;
    mutable std::set<std::string, std::less<>> warnedAmbiguous_;
};

}  // namespace engine
