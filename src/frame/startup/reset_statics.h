#pragma once
// The process-wide statics of the frame's start-up back at the values a fresh process starts
// with, for tests (many apps in one process) and a restart within one process; call it with no
// engine running.

namespace frame {

void resetStartupStatics();

}  // namespace frame
