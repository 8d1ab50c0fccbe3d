/*
 * Converts the pack list to its XML form and back. Writing cannot be refused, while reading checks
 * each number and boolean and gives up on the whole file at the first bad one, so a caller gets
 * either complete data or a reason in problem. Elements that are absent need no special case, as
 * pugixml answers lookups on a null node with empty values.
 */
#include "search/progress_file.h"

#include <charconv>
#include <string_view>

namespace search {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    std::size_t first = text.find_first_not_of(kBlank);
    // Text of blanks alone ends here; the subtraction below needs a first position that exists.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// The serializer's integer form: optional sign, decimal digits, blanks around.
std::optional<int> readInt(std::string_view text) {
    text = trimmed(text);
    // std::from_chars accepts a minus but no plus, so the plus is taken off first.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: " +42 " reads as 42, but "42s" stops early and is
    // refused, as is a value too large for int.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The comparison is case-sensitive, so "True" is refused rather than read as false.
std::optional<bool> readBool(std::string_view text) {
    text = trimmed(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

}  // namespace

pugi::xml_document toProgressXml(const Glimmerash& data) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Glimmerash");
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    pugi::xml_node packs = root.append_child("PuzzlePacks");
    for (const PuzzlePack& pack : data.PuzzlePacks) {
        pugi::xml_node packNode = packs.append_child("PuzzlePack");
        packNode.append_attribute("CanPlay") = pack.CanPlay ? "true" : "false";
        packNode.append_attribute("Name") = pack.Name.c_str();
        pugi::xml_node puzzles = packNode.append_child("Puzzles");
        // Only name, time and words are written for a puzzle; its CanPlay is left out and has to
        // be worked out again from the times after loading.
        for (const Puzzle& puzzle : pack.Puzzles()) {
            pugi::xml_node puzzleNode = puzzles.append_child("Puzzle");
            puzzleNode.append_child("Name").text() = puzzle.Name.c_str();
            puzzleNode.append_child("Time").text() = puzzle.Time();
            pugi::xml_node words = puzzleNode.append_child("Words");
            for (const std::string& word : puzzle.Words())
                words.append_child("Word").text() = word.c_str();
        }
    }
    return document;
}

std::optional<Glimmerash> fromProgressXml(const pugi::xml_document& document,
                                          std::string& problem) {
    // A document without any element gives a null node with an empty name, which fails the root
    // check too.
    pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "Glimmerash") {
        problem = "the root element is '" + std::string(root.name()) + "', not 'Glimmerash'";
        return std::nullopt;
    }
    Glimmerash data;
    int puzzleCount = 0;
    for (pugi::xml_node packNode : root.child("PuzzlePacks").children("PuzzlePack")) {
        PuzzlePack pack(packNode.attribute("Name").value());
        // An absent attribute leaves the pack locked, whereas one that is present but unreadable
        // rejects the file.
        if (pugi::xml_attribute canPlay = packNode.attribute("CanPlay")) {
            std::optional<bool> value = readBool(canPlay.value());
            if (!value) {
                problem = "pack '" + pack.Name + "' has CanPlay '" + canPlay.value() + "'";
                return std::nullopt;
            }
            pack.CanPlay = *value;
        }
        for (pugi::xml_node puzzleNode : packNode.child("Puzzles").children("Puzzle")) {
            Puzzle puzzle(puzzleNode.child("Name").text().get());
            if (pugi::xml_node time = puzzleNode.child("Time")) {
                std::optional<int> value = readInt(time.text().get());
                if (!value) {
                    problem = "puzzle '" + puzzle.Name + "' of pack '" + pack.Name +
                              "' has the time '" + time.text().get() + "'";
                    return std::nullopt;
                }
                // The setter ignores 0 and negative numbers, so such a puzzle simply stays
                // unsolved.
                puzzle.Time(*value);
            }
            for (pugi::xml_node word : puzzleNode.child("Words").children("Word"))
                puzzle.addWord(word.text().get());
            pack.AddPuzzle(std::move(puzzle));
        }
        // An empty pack is a pack like any other; only a file with no puzzle at all holds nothing.
        puzzleCount += pack.GetSize();
        data.PuzzlePacks.push_back(std::move(pack));
    }
    if (puzzleCount == 0) {
        problem = "it holds no puzzles";
        return std::nullopt;
    }
    return data;
}

}  // namespace search
