#pragma once
// One full run of the generator: every language side by side on a few threads, each writing its
// Cross and Connect files, then the files shared by all languages.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/secret.h"
#include "wordgen/sources.h"

namespace wordgen {

inline constexpr std::uint64_t kDefaultSeed = 20261227;

struct GenerateOptions {
    std::filesystem::path root;
    std::uint64_t seed = kDefaultSeed;
    std::vector<std::string> languages;  // Cross codes; empty = all
    int jobs = 0;                        // 0 = the machine's cores
    engine::Secret password;
    WordInputs inputs = defaultInputs();
    // Where the records the validation reads (rankings, blocklists) are written.
    std::filesystem::path records = WORDGEN_RECORDS_DIR;
};

// The archive password from a settings file (the app's "settings.json"); nullopt (logged, without
// the value) when the file or the setting is missing.
std::optional<engine::Secret> archivePassword(const std::filesystem::path& settingsFile);

bool generateAll(const GenerateOptions& options);

}  // namespace wordgen
