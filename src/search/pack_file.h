#pragma once
// The read-only Search pack file of one language: one puzzle a line, "pack,puzzle,,WORD,WORD,...";
// consecutive lines of one pack name form a pack.

#include <string_view>
#include <vector>

#include "search/puzzle_pack.h"

namespace search {

// The packs in file order. A byte-order mark and CR LF line ends are accepted; blank lines are
// skipped, and a line without a puzzle name or an empty word field is skipped with a warning naming
// `source` and the line. Words are kept exactly as written otherwise.
std::vector<PuzzlePack> parsePackFile(std::string_view text, std::string_view source);

}  // namespace search
