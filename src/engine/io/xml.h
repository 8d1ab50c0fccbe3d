#pragma once
// XML files the games keep in the data folder (pugixml): parsing that says where a document is
// broken, and saving that writes a UTF-8 declaration and replaces the file atomically.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace engine::xml {

struct Error {
    std::string message;
    std::size_t line = 0, column = 0;  // from 1; 0 when there is no position (a missing file)
    bool missing = false;              // the file does not exist

    std::string describe() const;
};

struct Parsed {
    std::unique_ptr<pugi::xml_document> document;  // null on failure
    Error error;

    explicit operator bool() const { return document != nullptr; }
};

Parsed parse(std::string_view text);

// A missing file is an error with `missing` set and no log line (a first run has none); a file
// that cannot be read or parsed is logged with its path and position.
Parsed load(const std::filesystem::path& path);

// The document as the file holds it: the declaration `<?xml version="1.0" encoding="utf-8"?>`,
// then the tree indented by two spaces.
std::string toText(const pugi::xml_document& document);

// Writes toText() through a temporary file and a rename; false (logged) when that fails.
bool save(const pugi::xml_document& document, const std::filesystem::path& path);

}  // namespace engine::xml
