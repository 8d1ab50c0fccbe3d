#pragma once
// The crossword layout's search for boxes of at most 8 x 8 cells, where the whole board is one
// 64-bit mask per kind of cell.

#include <string>

#include "wordgen/layout.h"

namespace wordgen {

constexpr int kBoxSide = 8;

// Lays out the distinct words, longest first (at most 32, none longer than 8 letters), inside
// options.maxRows x options.maxColumns (both at most kBoxSide) into `result`, which starts empty.
void layOutInBox(const std::u32string* const* words, std::size_t count, Rng& rng,
                 const LayoutOptions& options, Layout& result);

}  // namespace wordgen
