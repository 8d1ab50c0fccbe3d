// The preferences store against its budgets: 1,000 sets and the end-of-frame flush within 2 ms;
// the work of a save, before its fsync, within 1 ms. A game's save() costs the frame only its
// commit (the store's worker thread runs the checkpoint and its fsyncs); saveAndWait(), on pause
// and quit, waits for that checkpoint too.

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/store/preferences.h"

namespace {

namespace fs = std::filesystem;

// A fresh store folder under root, removed with the object.
class ScratchStore {
public:
    explicit ScratchStore(const fs::path& root)
        : dir_(root / ("wg-bench-store-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
    }
    ~ScratchStore() { fs::remove_all(dir_); }
    fs::path file() const { return dir_ / "prefs.db"; }

private:
    fs::path dir_;
};

// On tmpfs an fsync returns at once, so timing a save there leaves only the work before it.
fs::path noSyncRoot(benchmark::State& state) {
    if (fs::is_directory("/dev/shm")) return "/dev/shm";
    state.SetLabel("no tmpfs: includes the fsync");
    return fs::temp_directory_path();
}

std::vector<std::string> keys(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("ADjust_Level_Complete_" + std::to_string(i));
    return names;
}

// A frame's worth of changes, a third of each type, new values every time.
void setAll(engine::Preferences& prefs, const std::vector<std::string>& names, int round) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int value = round + static_cast<int>(i);
        switch (i % 3) {
            case 0: prefs.setInt(names[i], value); break;
            case 1: prefs.setFloat(names[i], static_cast<float>(value) * 0.5f); break;
            default: prefs.setString(names[i], "word list " + std::to_string(value)); break;
        }
    }
}

void BM_ThousandSetsThenFlush(benchmark::State& state) {
    ScratchStore scratch(fs::temp_directory_path());
    engine::Preferences prefs(scratch.file());
    const auto names = keys(1000);
    setAll(prefs, names, 0);
    prefs.save();
    int round = 1;
    for (auto _ : state) {
        setAll(prefs, names, round++);
        prefs.flush();
    }
}
BENCHMARK(BM_ThousandSetsThenFlush)->Unit(benchmark::kMicrosecond);

// A store of 1,000 keys, range(0) of them changed, saved. With range(1) set, the changes were
// already flushed at the end of the frame, as on a pause, and a waiting save is only the
// checkpoint.
template <bool kWait>
void saveWith(benchmark::State& state, const fs::path& root) {
    ScratchStore scratch(root);
    engine::Preferences prefs(scratch.file());
    auto names = keys(1000);
    setAll(prefs, names, 0);
    prefs.saveAndWait();
    names.resize(static_cast<std::size_t>(state.range(0)));
    const bool flushedFirst = state.range(1) != 0;
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        setAll(prefs, names, round++);
        if (flushedFirst) prefs.flush();
        state.ResumeTiming();
        if constexpr (kWait)
            prefs.saveAndWait();
        else
            prefs.save();
    }
}

void BM_SaveWithoutSync(benchmark::State& state) {
    saveWith<false>(state, noSyncRoot(state));
}
BENCHMARK(BM_SaveWithoutSync)
    ->ArgNames({"changes", "flushed"})
    ->Args({10, 0})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Unit(benchmark::kMicrosecond);

void BM_SaveAndWaitWithoutSync(benchmark::State& state) {
    saveWith<true>(state, noSyncRoot(state));
}
BENCHMARK(BM_SaveAndWaitWithoutSync)
    ->ArgNames({"changes", "flushed"})
    ->Args({10, 0})
    ->Args({1000, 0})
    ->Args({10, 1})
    ->Args({1000, 1})
    ->UseRealTime()  // the wait is the point, and it runs on no processor of this thread
    ->Unit(benchmark::kMicrosecond);

// The first save after a pause, whose commit is the first into the log the pause emptied: the
// one a game makes on resuming, timed on the disk, where an fsync costs.
void BM_FirstSaveAfterPauseOnDisk(benchmark::State& state) {
    ScratchStore scratch(fs::temp_directory_path());
    engine::Preferences prefs(scratch.file());
    auto names = keys(1000);
    setAll(prefs, names, 0);
    names.resize(static_cast<std::size_t>(state.range(0)));
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        prefs.saveAndWait();
        setAll(prefs, names, round++);
        state.ResumeTiming();
        prefs.save();
    }
}
BENCHMARK(BM_FirstSaveAfterPauseOnDisk)
    ->ArgNames({"changes"})
    ->Arg(10)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// A game's saves come a frame apart at most. Back to back (BM_SaveOnDisk) they outrun the
// worker's copies of a long log, which then holds them off until all is copied; a frame apart
// the copy catches up and only the opening of the next log holds commits off, between frames.
void BM_SaveOnDiskEachFrame(benchmark::State& state) {
    ScratchStore scratch(fs::temp_directory_path());
    engine::Preferences prefs(scratch.file());
    auto names = keys(1000);
    setAll(prefs, names, 0);
    prefs.saveAndWait();
    names.resize(static_cast<std::size_t>(state.range(0)));
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        setAll(prefs, names, round++);
        state.ResumeTiming();
        prefs.save();
    }
}
BENCHMARK(BM_SaveOnDiskEachFrame)
    ->ArgNames({"changes"})
    ->Arg(100)
    ->Iterations(150)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// For reference: the same on the disk the temporary folder is on. A game's save leaves the fsyncs
// to the worker; a waiting one includes them.
void BM_SaveOnDisk(benchmark::State& state) {
    saveWith<false>(state, fs::temp_directory_path());
}
BENCHMARK(BM_SaveOnDisk)
    ->ArgNames({"changes", "flushed"})
    ->Args({10, 0})
    ->Unit(benchmark::kMicrosecond);

void BM_SaveAndWaitOnDisk(benchmark::State& state) {
    saveWith<true>(state, fs::temp_directory_path());
}
BENCHMARK(BM_SaveAndWaitOnDisk)
    ->ArgNames({"changes", "flushed"})
    ->Args({10, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
