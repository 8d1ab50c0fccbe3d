/*
 * Cuts a path into segments at either separator and rebuilds it with '/', judging it by its text
 * alone. The two public functions make their own checks first and then share joinSegments; they
 * differ only in whether a leading separator is refused.
 */
#include "engine/assets/resource_path.h"

#include <cctype>

namespace engine {
namespace {

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

bool hasDrivePrefix(std::string_view path) {
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) &&
           path[1] == ':' && (path.size() == 2 || isSeparator(path[2]));
}

std::optional<std::string> joinSegments(std::string_view path) {
    std::string out;
    std::size_t pos = 0;
    // The `<=` allows a last pass at the very end, where the segment is empty and adds nothing:
    // "/a\.\b/" yields "a/b", and an empty path yields "".
    while (pos <= path.size()) {
        std::size_t end = pos;
        while (end < path.size() && !isSeparator(path[end])) ++end;
        std::string_view segment = path.substr(pos, end - pos);
        if (segment == "..") return std::nullopt;
        if (!segment.empty() && segment != ".") {
            if (!out.empty()) out += '/';
            out += segment;
        }
        pos = end + 1;
    }
    return out;
}

}  // namespace

std::optional<std::string> normalizeResourcePath(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return std::nullopt;
    if (!path.empty() && isSeparator(path.front())) return std::nullopt;
    if (hasDrivePrefix(path)) return std::nullopt;
    return joinSegments(path);
}

std::optional<std::string> normalizeRelativeName(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    if (hasDrivePrefix(name)) return std::nullopt;
    return joinSegments(name);
}

}  // namespace engine
