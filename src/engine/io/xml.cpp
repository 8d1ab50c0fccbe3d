/*
 * Moves XML between text, pugixml trees and files. load reads a file and hands its text to parse,
 * which returns either a tree or an error with a position; save turns the tree into text with
 * toText and writes that. Failures come back as values in Parsed, whose document is null exactly
 * when parsing or reading failed.
 */
#include "engine/io/xml.h"

#include "engine/assets/files.h"
#include "engine/core/log.h"

namespace engine::xml {
namespace {

struct StringWriter final : pugi::xml_writer {
    std::string text;
    // pugixml delivers its output in pieces, so each call appends.
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

void position(std::string_view text, std::ptrdiff_t offset, Error& error) {
    error.line = 1;
    error.column = 1;
    for (std::ptrdiff_t i = 0; i < offset && static_cast<std::size_t>(i) < text.size(); ++i) {
        if (text[static_cast<std::size_t>(i)] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
}

}  // namespace

std::string Error::describe() const {
    if (line == 0) return message;
    return "at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
           message;
}

Parsed parse(std::string_view text) {
    Parsed result;
    auto document = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result parsed =
        document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        result.error.message = parsed.description();
        position(text, parsed.offset, result.error);
        return result;
    }
    if (!document->document_element()) {
        result.error.message = "no root element";
        position(text, static_cast<std::ptrdiff_t>(text.size()), result.error);
        return result;
    }
    result.document = std::move(document);
    return result;
}

Parsed load(const std::filesystem::path& path) {
    std::optional<std::string> text = readFile(path);
    if (!text) {
        Parsed result;
        std::error_code ec;
        result.error.missing = !std::filesystem::exists(path, ec);
        result.error.message = result.error.missing ? "no such file" : "cannot read the file";
        return result;
    }
    Parsed result = parse(*text);
    // Logged here because parse does not know the path.
    if (!result)
        log::error("XML file '" + path.string() + "' is malformed " + result.error.describe());
    return result;
}

std::string toText(const pugi::xml_document& document) {
    StringWriter writer;
    writer.text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    for (pugi::xml_node node : document.children()) {
        // A declaration read from an older file would print a second one.
        if (node.type() == pugi::node_declaration) continue;
        node.print(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    }
    // A member is not moved out by a plain return, so the move avoids copying the whole text.
    return std::move(writer.text);
}

bool save(const pugi::xml_document& document, const std::filesystem::path& path) {
    return writeFileAtomic(path, toText(document));
}

}  // namespace engine::xml
