// A progress file that cannot be opened for a moment keeps the player's progress.

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/assets/files.h"
#include "harness.h"
#include "search/read_puzzle_sea.h"
#include "search/serch_data.h"

namespace fs = std::filesystem;

namespace {

class ProgressReadFailure : public ::testing::Test {
protected:
    static enginetest::HarnessOptions withPacks(const fs::path& root) {
        fs::create_directories(root / "package" / "puzzles");
        std::ofstream(root / "package" / "puzzles" / "puzzle_en.pack")
            << "A,a1,,CAT\nA,a2,,DOG\nA,a3,,COW\n";
        enginetest::HarnessOptions options;
        options.resourceRoot = root;
        return options;
    }
    void TearDown() override { fs::remove_all(root); }

    ReadPuzzle_Sea& store() { return *ReadPuzzle_Sea::Instance(); }
    fs::path progressFile() const { return h.dataDir() / "playerData_puzzle_en.pack"; }

    fs::path root = enginetest::makeTempDir("sea-progress");
    enginetest::Harness h{withPacks(root)};
};

// Runs `fn` while no further file can be opened (the process is at its descriptor limit).
template <typename Fn>
void withoutFreeDescriptors(Fn fn) {
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    // New descriptors take the lowest free number; a limit at that number leaves none.
    int lowestFree = 0;
    while (fcntl(lowestFree, F_GETFD) != -1) ++lowestFree;
    rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    fn();
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &old), 0);
}

TEST_F(ProgressReadFailure, AProgressFileThatCannotBeReadForAMomentKeepsItsBestTimes) {
    store().Init(PuzzleLanguage::English);
    store().saveBestTime(0, 0, 42);
    store().saveBestTime(0, 1, 17);
    const std::optional<std::string> before = engine::readFile(progressFile());
    ASSERT_TRUE(before);

    // The file is sound; only opening it fails this once.
    withoutFreeDescriptors([&] { store().Init(PuzzleLanguage::English); });
    // Whatever the store does now, a win must not replace the player's file.
    if (!store().PuzzlePackList().empty()) store().saveBestTime(0, 2, 99);
    // Nor may a save of what is loaded then (the import saves after its Init).
    store().saveToFile();
    EXPECT_EQ(engine::readFile(progressFile()), before);

    h.restart();
    store().Init(PuzzleLanguage::English);
    EXPECT_EQ(store().GetBestTime(0, 0), 42);
    EXPECT_EQ(store().GetBestTime(0, 1), 17);
}

}  // namespace
