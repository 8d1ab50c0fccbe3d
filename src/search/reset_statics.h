#pragma once
// The process-wide statics of the Search game (board sizes, the cells' shared touch state, the
// chosen puzzle, the grid generator's choosers) back at the values a fresh process starts with,
// for tests (many apps in one process) and a restart within one process; call it with no engine
// running.

namespace search {

void resetStatics();

}  // namespace search
