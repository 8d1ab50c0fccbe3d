#pragma once
// The process-wide statics of the Connect game (its level reader's data, the level screen and its
// dialogs) back at the values a fresh process starts with, for tests (many apps in one process) and
// a restart within one process; call it with no engine running.

namespace connect {

void resetStatics();

}  // namespace connect
