#pragma once
// Resource paths as the games write them ("SPACE\Language\English\English_chapter",
// "Tanglewick/level words") turned into one canonical form, and the same safety rule for names
// joined onto a folder.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The canonical form of a relative path: '\' becomes '/', empty and "." segments are dropped, a
// trailing separator is dropped, spaces and case are kept. Nullopt when the path could leave its
// folder: a ".." segment, a leading separator, a drive prefix ("C:") or a NUL byte. The empty path
// normalises to "" (the folder itself).
std::optional<std::string> normalizeResourcePath(std::string_view path);

// The same rule for the games' "/name" style file names: leading separators are taken as relative
// to the folder, so "/PushAsset/pkg" gives "PushAsset/pkg". Nullopt on "..", a drive prefix or NUL.
std::optional<std::string> normalizeRelativeName(std::string_view name);

}  // namespace engine
