#pragma once
// The resources shared by all languages: the strategy configurations, the localization tables and
// their folder lists, and the notes on where the word data came from.

#include <string>

#include "wordgen/output.h"

namespace wordgen {

bool writeSharedFiles(Output& out);

// The Cross strategy file with one chapter weight per English pack.
std::string crossStrategy(const std::string& baseJson, int variant);

}  // namespace wordgen
