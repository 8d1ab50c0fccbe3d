/*
 * Cuts text in a single forward pass, dropping empty lines but keeping empty fields.
 */
#include "frame/util/text_split.h"

namespace frame {

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) lines.emplace_back(text.substr(start, end - start));
        // Steps over one break character; the empty stretch between CR and LF is then dropped, so
        // "a\r\n\r\nb" gives "a" and "b".
        start = end + 1;
    }
    return lines;
}

// The views point into the text, which must outlive them. "a,,b" gives three fields, and empty
// text gives one empty field.
std::vector<std::string_view> splitViews(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (std::string_view field : splitViews(text, separator)) fields.emplace_back(field);
    return fields;
}

}  // namespace frame
