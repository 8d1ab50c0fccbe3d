/*
 * Checks where the program looks for its resources, its package files and its persistent data, and
 * how game file names are joined to those folders. The folder search and the environment rules are
 * tested alone, then makePaths, which combines such defaults with overrides and reports failure as
 * nullopt plus a logged error. The last test builds a Paths value by hand and checks that names
 * cannot climb out of their folder. ScopedEnv and temporary folders keep the results independent
 * of the machine's own settings.
 */
#include "engine/assets/paths.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once setenv or unsetenv runs below. A variable that was not set leaves old_ empty,
        // which differs from one set to an empty string.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value asks for the variable to be absent during the scope.
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        // A variable that did not exist before is removed again, not left behind as an empty one.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // The pointer is kept without a copy, so the name must outlive this object, as a string
    // literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Paths, FindsTheResourceRootAboveTheProgram) {
    testing::TempFolder tree;
    fs::create_directories(tree.path() / "checkout/resources/Config");
    // A build tree: the search has to climb four levels, from app through src, debug and build to
    // checkout, before it meets resources/.
    fs::create_directories(tree.path() / "checkout/build/debug/src/app");
    fs::create_directories(tree.path() / "prefix/bin");
    // An installed tree: from prefix/bin the answer lies in a sibling branch, so climbing and
    // looking for resources/ alone would miss it.
    fs::create_directories(tree.path() / "prefix/share/wordgames/resources");
    fs::create_directories(tree.path() / "lonely/bin");

    EXPECT_EQ(findResourceRoot(tree.path() / "checkout/build/debug/src/app"),
              tree.path() / "checkout/resources");
    // The starting folder itself counts, not just its parents.
    EXPECT_EQ(findResourceRoot(tree.path() / "checkout"), tree.path() / "checkout/resources");
    EXPECT_EQ(findResourceRoot(tree.path() / "prefix/bin"),
              tree.path() / "prefix/share/wordgames/resources");
    // A folder called resources/ deeper down is not a root for what sits above it.
    EXPECT_EQ(findResourceRoot(tree.path() / "lonely/bin"), std::nullopt);
}

TEST(Paths, DefaultDataFolderFollowsXdgThenHome) {
    // HOME stays fixed for the whole test, while each block sets its own XDG value and restores it
    // on leaving.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(defaultPersistentDataDir(), fs::path("/data/xdg/wordgames"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/xdg");  // invalid by the XDG rules
        // The relative value is ignored outright, not joined to HOME or to the working directory.
        EXPECT_EQ(defaultPersistentDataDir(), fs::path("/home/player/.local/share/wordgames"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(defaultPersistentDataDir(), fs::path("/home/player/.local/share/wordgames"));
}

TEST(Paths, MakePathsAppliesOverridesAndCreatesTheDataFolder) {
    testing::TempFolder tree;
    fs::create_directories(tree.path() / "res");
    ScopedEnv xdg("XDG_DATA_HOME", (tree.path() / "xdg").c_str());

    std::optional<Paths> paths = makePaths({.resourceRoot = tree.path() / "res/"});
    ASSERT_TRUE(paths.has_value());
    // Paths compare element by element and a trailing slash adds an empty last element, so "res/"
    // and "res" are unequal. This passes because makePaths drops the slash.
    EXPECT_EQ(paths->resourceRoot, tree.path() / "res");
    // The test never creates this folder, yet makePaths succeeds, so a missing package folder is
    // no failure.
    EXPECT_EQ(paths->packageFilesDir, tree.path() / "res/package");
    EXPECT_EQ(paths->persistentDataDir, tree.path() / "xdg/wordgames");
    EXPECT_TRUE(fs::is_directory(paths->persistentDataDir));

    // XDG_DATA_HOME is still set here, so this also shows that an explicit data folder wins over
    // the environment.
    paths = makePaths({.resourceRoot = tree.path() / "res",
                       .packageFilesDir = tree.path() / "pkg",
                       .persistentDataDir = tree.path() / "deep/er/data"});
    ASSERT_TRUE(paths.has_value());
    EXPECT_EQ(paths->packageFilesDir, tree.path() / "pkg");
    EXPECT_TRUE(fs::is_directory(tree.path() / "deep/er/data"));
}

TEST(Paths, MakePathsFailsWithAnErrorWhenAFolderIsUnusable) {
    testing::TempFolder tree;
    fs::create_directories(tree.path() / "res");
    // A plain file in the place of a parent folder makes creating file/data fail whatever rights
    // the test runs with.
    tree.write("file", "not a folder");
    {
        LogCapture log;
        // Each of the two calls has one bad folder and one usable one, so the failure can be
        // pinned on the bad one.
        EXPECT_EQ(makePaths({.resourceRoot = tree.path() / "missing",
                             .persistentDataDir = tree.path() / "data"}),
                  std::nullopt);
        EXPECT_TRUE(log.contains(LogLevel::Error, "the resource folder"));
    }
    {
        LogCapture log;
        EXPECT_EQ(makePaths({.resourceRoot = tree.path() / "res",
                             .persistentDataDir = tree.path() / "file/data"}),
                  std::nullopt);
        EXPECT_TRUE(log.contains(LogLevel::Error, "Paths: cannot create the data folder"));
    }
}

TEST(Paths, JoinsGameFileNamesInsideTheFolderOnly) {
    const Paths paths{"/res", "/res/package", "/data"};
    struct Case {
        const char* name;
        std::optional<fs::path> file;
    };
    // A leading slash stands for the data folder, not for the root of the file system, so "/"
    // gives /data itself. In "/PushAsset/../../etc/passwd" the first ".." returns to /data and the
    // second would leave it, so the name is refused. Backslashes count as separators too,
    // otherwise the last name would pass as one odd file name.
    const Case cases[] = {
        {"/glimmer_ash_config", fs::path("/data/glimmer_ash_config")},
        {"/PushAsset/com.maker.tile", fs::path("/data/PushAsset/com.maker.tile")},
        {"playerData_puzzle_en.pack", fs::path("/data/playerData_puzzle_en.pack")},
        {"/DebugerLog/", fs::path("/data/DebugerLog")},
        {"/", fs::path("/data")},
        {"/PushAsset/../../etc/passwd", std::nullopt},
        {"..", std::nullopt},
        {"/PushAsset/..\\..\\x", std::nullopt},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier refusal from satisfying a later check.
        LogCapture log;
        EXPECT_EQ(paths.dataFile(c.name), c.file) << c.name;
        // Compares two truth values: the error must appear for a refused name and must be absent
        // for an accepted one. The message quotes the name as it was given.
        EXPECT_EQ(
            log.contains(LogLevel::Error, std::string("Paths: refused the file name '") + c.name +
                                              "': it leaves the persistent data folder"),
            !c.file.has_value())
            << c.name;
    }
    EXPECT_EQ(paths.packageFile("puzzles/puzzle_en.pack"),
              fs::path("/res/package/puzzles/puzzle_en.pack"));
    LogCapture log;
    EXPECT_EQ(paths.packageFile("../secret"), std::nullopt);
    EXPECT_TRUE(log.contains(LogLevel::Error, "it leaves the package files folder"));
}

}  // namespace
}  // namespace engine
