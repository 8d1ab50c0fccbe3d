#pragma once
// The Search progress file: the XML form of a `Glimmerash` as the game's XML serializer writes it
// (root "Glimmerash", "PuzzlePacks", "PuzzlePack" with the attributes "CanPlay" and "Name",
// "Puzzles", "Puzzle" with "Name", "Time" and "Words" of "Word").

#include <optional>
#include <string>

#include <pugixml.hpp>

#include "search/puzzle_pack.h"

namespace search {

pugi::xml_document toProgressXml(const Glimmerash& data);

// Missing elements and attributes read as their defaults, unknown ones are ignored; a wrong root,
// a value that is not a number or a boolean, or a file without puzzles (or with an empty pack,
// which this game never writes) is damage: nullopt, with the reason in `problem`.
std::optional<Glimmerash> fromProgressXml(const pugi::xml_document& document, std::string& problem);

}  // namespace search
