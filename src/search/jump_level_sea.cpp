/*
 * Turns a typed puzzle count into solved puzzles for testing: the store's puzzles are walked in
 * pack order, given a time in memory, and written by one final saveBestTime.
 */
#include "search/jump_level_sea.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/io/format.h"
#include "frame/state/share_class.h"
#include "search/read_puzzle_sea.h"

void JumpLevel_Sea::start() {
    if (!ShareClass::isTestMode) world().destroy(&object());
}

void JumpLevel_Sea::OnConfirmBtnClick() {
    const engine::InputField* field = inputF.get();
    const std::string text = field ? field->text() : std::string();
    const std::optional<int> count = engine::culture::parseInt(text);
    if (!count) {
        engine::log::warning("Search test panel: '" + text + "' is not a puzzle count");
        return;
    }
    ReadPuzzle_Sea* store = ReadPuzzle_Sea::Instance();
    int i = 0;
    for (PuzzlePack& pack : store->PuzzlePackList())
        for (Puzzle& puzzle : pack.Puzzles()) {
            // The index runs on across packs: a count of 5 marks indexes 0 to 3, and play
            // continues at the fifth puzzle.
            if (i < *count - 1) puzzle.Time(1);
            ++i;
        }
    // saveBestTime indexes with at(), which throws when there is no first puzzle.
    if (store->PuzzlePackList().empty() || store->PuzzlePackList().front().Puzzles().empty()) {
        engine::log::warning("Search test panel: no puzzles are loaded");
        return;
    }
    store->saveBestTime(0, 0, 1);
}
