#include "cross/model/word_list_file.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/assets/files.h"
#include "engine/core/log.h"

namespace Model {

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07, min = 0x10000;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace

bool OrderedTextSet::add(const std::string& text) {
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
    const bool exists = std::filesystem::exists(path, ec);
    std::optional<std::string> contents = engine::readFile(path);
    if (!contents) {
        // readFile has logged why; keep the file as it is rather than overwrite it on save.
        read.readFailed = exists || ec;
        return read;
    }

    bool damaged = false;
    std::size_t start = 0;
    while (start < contents->size()) {
        const std::size_t end = contents->find('\n', start);
        if (end == std::string::npos) {
            // A last line without its line feed was cut short while written.
            damaged = true;
            break;
        }
        std::string_view line(contents->data() + start, end - start);
        if (isValidUtf8(line))
            read.words.add(std::string(line));
        else
            damaged = true;
        start = end + 1;
    }

    read.damaged = damaged;
    if (damaged) {
        const std::string aside = path + ".damaged";
        const bool copied = engine::writeFileAtomic(aside, *contents);
        engine::log::warning(what + " " + path + " is damaged; kept " +
                             std::to_string(read.words.items().size()) + " readable words" +
                             (copied ? ", the original copied to " + aside : ""));
    }
    return read;
}

}  // namespace Model
