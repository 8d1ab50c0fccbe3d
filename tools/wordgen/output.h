#pragma once
// Writing the resource tree: each resource path becomes a file under the root ("\" and "/" both
// separate folders), written atomically and only when its content changed, so regenerating the
// same resources leaves every file, archives included, as it was.

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/secret.h"

namespace wordgen {

// The file extensions the resource loader maps paths to.
inline constexpr std::string_view kZipExtension = "bytes";
inline constexpr std::string_view kJsonExtension = "json";
inline constexpr std::string_view kTextExtension = "txt";

std::filesystem::path resourceFile(const std::filesystem::path& root, std::string_view path,
                                   std::string_view extension);

class Output {
public:
    Output(std::filesystem::path root, engine::Secret password);

    const std::filesystem::path& root() const { return root_; }
    const engine::Secret& password() const { return password_; }

    bool writeText(std::string_view path, std::string_view extension, const std::string& text);
    // One encrypted entry named `entryName`; an existing archive whose entry already holds the
    // text is kept, since every new archive gets fresh encryption salt.
    bool writeZipped(std::string_view path, const std::string& entryName, const std::string& text);
    // A file in the app package's files folder ("puzzles/puzzle_en.pack").
    bool writePackageFile(std::string_view name, const std::string& text);

    // Any file (the generator's records beside the resources): written only when it changed.
    bool writeFile(const std::filesystem::path& file, std::string_view bytes);

    // Every file written or kept, relative to the root, sorted.
    std::vector<std::string> files() const;
    int changed() const;

private:
    void record(const std::filesystem::path& file, bool changed);

    std::filesystem::path root_;
    engine::Secret password_;
    mutable std::mutex mutex_;
    std::vector<std::string> files_;
    int changed_ = 0;
};

// Reads the one text entry of an archive (the last non-empty entry wins, as the games read it);
// nullopt when the file is missing or does not open with the password.
std::optional<std::string> readZipped(const std::filesystem::path& file, std::string_view password);

// Writes bytes to a temporary file and renames it over the target.
bool writeAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace wordgen
