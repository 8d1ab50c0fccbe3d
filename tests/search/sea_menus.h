#pragma once
// The Search menus in the app harness (the real resources, statics as in a fresh process): the
// sprite table loaded, the menus' scenes registered, and packs made to measure in the puzzle
// store, so a test states exactly which packs and puzzles are open and solved.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_harness.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/state/game_resources.h"
#include "frame/state/share_class.h"
#include "search/read_puzzle_sea.h"
#include "search/scenes/sea_menu_scenes.h"

namespace seatest {

// One made-up pack: open or not, and each puzzle's best time (0 unsolved; a puzzle is open when
// it is solved or the first unsolved one of an open pack).
struct PackSpec {
    bool open;
    std::vector<int> times;
};

class SeaMenus {
public:
    explicit SeaMenus(Theme theme = Theme::Ocean) {
        ShareClass::theme = theme;
        DialogManager::Init();
        enginetest::loadGameResources(app);
        search::scenes::registerSeaMenuScenes(app.world());
    }
    SeaMenus(const SeaMenus&) = delete;
    SeaMenus& operator=(const SeaMenus&) = delete;

    ReadPuzzle_Sea& store() { return *ReadPuzzle_Sea::Instance(); }

    void packs(const std::vector<PackSpec>& specs) {
        std::vector<PuzzlePack>& list = store().PuzzlePackList();
        list.clear();
        for (std::size_t g = 0; g < specs.size(); ++g) {
            PuzzlePack pack("Pack " + std::to_string(g + 1));
            pack.CanPlay = specs[g].open;
            bool firstUnsolved = true;
            for (std::size_t c = 0; c < specs[g].times.size(); ++c) {
                Puzzle puzzle("Puzzle " + std::to_string(c + 1));
                puzzle.Time(specs[g].times[c]);
                puzzle.CanPlay = specs[g].open && (specs[g].times[c] > 0 || firstUnsolved);
                if (specs[g].times[c] <= 0) firstUnsolved = false;
                pack.AddPuzzle(std::move(puzzle));
            }
            list.push_back(std::move(pack));
        }
    }
    // `n` packs of `size` unsolved puzzles, the first `open` of them open.
    static std::vector<PackSpec> fresh(int n, int size, int open = 1) {
        std::vector<PackSpec> specs;
        for (int g = 0; g < n; ++g) specs.push_back({g < open, std::vector<int>(size, 0)});
        return specs;
    }

    // Loads the scene of the current theme and lets it start.
    void open(const std::string& scene, double seconds = 0.1) {
        app.world().loadScene(scene + "_" + std::to_string(static_cast<int>(ShareClass::theme)));
        app.step(seconds);
    }

    enginetest::AppHarness app;
};

}  // namespace seatest
