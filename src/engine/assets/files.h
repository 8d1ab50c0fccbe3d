#pragma once
// Whole-file reads and crash-safe writes for files the app keeps in its data folder. Every failure
// is logged here with the path and the system's reason, so callers only decide what to do next.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Removes the temporary files that writeFileAtomic leaves when its process is killed mid-write,
// anywhere under `folder`; the count removed. Only for a folder no other process writes into
// (the app holds its data folder's lock).
int removeStaleTemporaryFiles(const std::filesystem::path& folder);

// Writes through a temporary file in the same folder (write, flush, fsync, rename), so a crash or a
// failed write leaves either the old file or the new one, never a mix. The folder must exist.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view contents);
bool writeFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The whole file as bytes. A file that does not exist gives nullopt without a log line (absence is
// usually an expected state, such as a first run); any other failure is logged as an error.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Appends the line and a line feed, creating the file when missing; the line has reached the
// system when this returns, as a log file needs after every line.
bool appendLine(const std::filesystem::path& path, std::string_view line);

}  // namespace engine
