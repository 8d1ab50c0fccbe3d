/*
 * Reads and formats word lists stored one word per line, held in a set that keeps insertion order.
 * Reading tells a missing file, an unreadable one and a damaged one apart, and salvages each
 * complete, valid line of a damaged file. It never changes the file itself: the contents are
 * copied aside, and the caller decides whether to write the salvaged words back.
 */
#include "cross/model/word_list_file.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/io/text.h"

namespace Model {

bool OrderedTextSet::add(const std::string& text) {
    // The index decides whether the text is new, so a duplicate leaves the order of the list as it
    // was.
    if (!index_.insert(text).second) return false;
    items_.push_back(text);
    return true;
}

void OrderedTextSet::clear() {
    items_.clear();
    index_.clear();
}

std::string wordListText(const OrderedTextSet& words) {
    std::string text;
    for (const std::string& word : words.items()) {
        text += word;
        text += '\n';
    }
    return text;
}

WordListRead readWordListFile(const std::string& path, const std::string& what) {
    WordListRead read;
    std::error_code ec;
    // A file that doesn't exist is an ordinary empty list; readFailed is set only if the file is
    // there or its presence can't be determined.
    const bool exists = std::filesystem::exists(path, ec);
    std::optional<std::string> contents = engine::readFile(path);
    if (!contents) {
        // readFile has logged why; keep the file as it is rather than overwrite it on save.
        read.readFailed = exists || ec;
        return read;
    }

    bool damaged = false;
    std::size_t start = 0;
    // "CAT\nDO" yields CAT and marks the file damaged, since DO has no line feed; an empty file
    // yields no words and no damage.
    while (start < contents->size()) {
        const std::size_t end = contents->find('\n', start);
        if (end == std::string::npos) {
            // A last line without its line feed was cut short while written.
            damaged = true;
            break;
        }
        std::string_view line(contents->data() + start, end - start);
        if (engine::culture::isValidUtf8(line))
            read.words.add(std::string(line));
        else
            damaged = true;
        start = end + 1;
    }

    read.damaged = damaged;
    if (damaged) {
        const std::string aside = path + ".damaged";
        // Writes the contents as they were read, bad lines included, so nothing is lost if the
        // caller then rewrites the file.
        const bool copied = engine::writeFileAtomic(aside, *contents);
        engine::log::warning(what + " " + path + " is damaged; kept " +
                             std::to_string(read.words.items().size()) + " readable words" +
                             (copied ? ", the original copied to " + aside : ""));
    }
    return read;
}

}  // namespace Model
