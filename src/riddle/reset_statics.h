#pragma once
// The process-wide statics of the Riddle game (the board's blocks and touch state, the level
// screen, the level list's pages, the level data) back at the values a fresh process starts
// with, for tests (many apps in one process) and a restart within one process; call it with no
// engine running.

namespace riddle {

void resetStatics();

}  // namespace riddle
