#pragma once
// The process-wide statics of frame_base back at the values a fresh process starts with.
//
// The games keep much of their state in statics, as their own design names it. Tests run many
// apps one after another in one process, and a restart of the app within a process must see what
// a new process sees; both call this, with no engine running. Each library above keeps its own
// reset beside its statics; the test harness calls them all, the games' before the frame's.

namespace frame {

void resetStatics();

}  // namespace frame
