/*
 * Cuts the text into lines and each line into comma-separated fields, and groups the puzzles into
 * packs as it goes. "Animals,Cats,,LION,TIGER" adds the puzzle Cats with two words to the pack
 * Animals. The fields are views into the text and are copied into strings, so the result does not
 * depend on the buffer.
 */
#include "search/pack_file.h"

#include <string>

#include "engine/core/log.h"
#include "frame/util/text_split.h"

namespace search {

std::vector<PuzzlePack> parsePackFile(std::string_view text, std::string_view source) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());

    std::vector<PuzzlePack> packs;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines are skipped, so warnings give the line as an editor shows it.
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;

        std::vector<std::string_view> fields = frame::splitViews(line, ',');
        if (fields.size() < 2) {
            engine::log::warning("Search pack file " + std::string(source) + ", line " +
                                 std::to_string(lineNumber) +
                                 " has no puzzle name and is skipped: '" + std::string(line) + "'");
            continue;
        }
        Puzzle puzzle{std::string(fields[1])};
        // Words start at index 3; the field at index 2 is passed over unread, whatever it holds.
        for (std::size_t i = 3; i < fields.size(); ++i) {
            // An empty field (a doubled or trailing comma) is no word: nothing could find it.
            if (fields[i].empty()) {
                engine::log::warning("Search pack file " + std::string(source) + ", line " +
                                     std::to_string(lineNumber) + " has an empty word field");
                continue;
            }
            puzzle.addWord(std::string(fields[i]));
        }
        // A pack name that comes back after another pack starts a pack of its own.
        if (packs.empty() || packs.back().Name != fields[0])
            packs.emplace_back(std::string(fields[0]));
        packs.back().AddPuzzle(std::move(puzzle));
    }
    return packs;
}

}  // namespace search
