#pragma once
// What a server strategy document must hold before it may replace the configuration in use:
// every member the start-up and the rules read, of its type, with counts, prices and balances in
// sane ranges. The ranges are stated once, in the source beside the checks.

#include <string>
#include <vector>

#include "engine/io/json.h"

namespace Server::Data {

// One line per fault ("Strategies.InitialCoins is -2147483648, outside 0 to 1000000"); empty
// when the document may be used.
std::vector<std::string> configProblems(const engine::json::Value& root);

}  // namespace Server::Data
