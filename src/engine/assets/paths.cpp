/*
 * Turns overrides or defaults into a complete Paths value, and joins file names onto its folders.
 * makePaths settles the resource root first, because the package folder defaults to a child of it,
 * and the data folder last, the one step that writes to disk. A failure at either returns nullopt,
 * so a caller never receives a half-filled Paths. Joining works on the text of the name alone,
 * through joinUnder and normalizeRelativeName, and does not ask the file system.
 */
#include "engine/assets/paths.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "engine/assets/resource_path.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The error_code overload keeps a missing or unreadable path from throwing; it simply counts as
// not a folder.
bool isFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// lexically_normal resolves ".." by text, without following symbolic links: "/a/b/../c/" becomes
// "/a/c/" and then "/a/c". The root "/" has no relative part, so it is left whole.
fs::path absoluteOf(const fs::path& path) {
    std::error_code ec;
    fs::path out = fs::absolute(path, ec);
    out = (ec ? path : out).lexically_normal();
    // "dir/" normalises to "dir/" with an empty file name; drop it so folders compare equal.
    if (!out.has_filename() && out.has_relative_path()) out = out.parent_path();
    return out;
}

std::optional<fs::path> joinLogged(const fs::path& folder, std::string_view name,
                                   std::string_view folderKind) {
    std::optional<fs::path> out = joinUnder(folder, name);
    if (!out)
        log::error("Paths: refused the file name '" + std::string(name) + "': it leaves the " +
                   std::string(folderKind));
    return out;
}

fs::path homeDir() {
    // An empty HOME counts as unset, since joining onto it would give a relative data folder.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr)
        return pw->pw_dir;
    return fs::current_path();
}

}  // namespace

std::optional<fs::path> Paths::dataFile(std::string_view name) const {
    return joinLogged(persistentDataDir, name, "persistent data folder");
}

std::optional<fs::path> Paths::packageFile(std::string_view name) const {
    return joinLogged(packageFilesDir, name, "package files folder");
}

std::optional<fs::path> joinUnder(const fs::path& folder, std::string_view name) {
    std::optional<std::string> relative = normalizeRelativeName(name);
    if (!relative) return std::nullopt;
    if (relative->empty()) return folder;
    return folder / *relative;
}

std::optional<fs::path> findResourceRoot(const fs::path& startDir) {
    // The start must be absolute, or parent_path would run out before reaching the folders above.
    // From /opt/wg/bin the second step tests /opt/wg and can find
    // /opt/wg/share/wordgames/resources.
    for (fs::path dir = absoluteOf(startDir);; dir = dir.parent_path()) {
        if (isFolder(dir / "resources")) return dir / "resources";
        if (isFolder(dir / "share" / "wordgames" / "resources"))
            return dir / "share" / "wordgames" / "resources";
        // The root is its own parent, so the climb ends here, after the root itself has been
        // tested.
        if (dir == dir.parent_path()) return std::nullopt;
    }
}

fs::path executableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path();
    return exe.parent_path();
}

fs::path defaultPersistentDataDir() {
    // The XDG rule: a relative value is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        return fs::path(xdg) / "wordgames";
    return homeDir() / ".local" / "share" / "wordgames";
}

std::optional<Paths> makePaths(const PathOverrides& overrides) {
    Paths paths;
    if (overrides.resourceRoot) {
        paths.resourceRoot = absoluteOf(*overrides.resourceRoot);
        if (!isFolder(paths.resourceRoot)) {
            log::error("Paths: the resource folder '" + paths.resourceRoot.string() +
                       "' does not exist");
            return std::nullopt;
        }
    } else {
        std::optional<fs::path> found = findResourceRoot(executableDir());
        if (!found) {
            log::error("Paths: no resources folder found above '" + executableDir().string() +
                       "'; pass --resources DIR");
            return std::nullopt;
        }
        paths.resourceRoot = *found;
    }
    // Unlike the other two folders, this one is neither checked nor created here, so it may be
    // absent.
    paths.packageFilesDir = overrides.packageFilesDir ? absoluteOf(*overrides.packageFilesDir)
                                                      : paths.resourceRoot / "package";
    paths.persistentDataDir = absoluteOf(overrides.persistentDataDir ? *overrides.persistentDataDir
                                                                     : defaultPersistentDataDir());
    std::error_code ec;
    // Missing parent folders are created too, and a folder that already exists is not an error.
    fs::create_directories(paths.persistentDataDir, ec);
    if (ec || !isFolder(paths.persistentDataDir)) {
        log::error("Paths: cannot create the data folder '" + paths.persistentDataDir.string() +
                   "': " + (ec ? ec.message() : std::string("not a folder")));
        return std::nullopt;
    }
    return paths;
}

}  // namespace engine
