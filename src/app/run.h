#pragma once
// Builds the engine from the options and runs it until the player or the time limit ends it.

#include "app/options.h"

namespace app {

// The process exit code.
int run(const Options& options);

}  // namespace app
