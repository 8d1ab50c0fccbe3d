/*
 * Parses a word list into exact words and stems, and tells whether a given word is matched by
 * either. The parser normalizes each line and passes it to the list, which sorts the entry in by
 * its trailing star.
 */
#include "wordgen/blocklist.h"

#include <algorithm>

#include "wordgen/text.h"

namespace wordgen {

void Blocklist::add(std::u32string entry) {
    if (entry.empty()) return;
    // A star with nothing before it is dropped, since an empty stem would be a prefix of every
    // word.
    if (entry.back() == U'*') {
        entry.pop_back();
        if (!entry.empty()) stems_.push_back(std::move(entry));
        return;
    }
    exact_.push_back(std::move(entry));
    // blocks() searches by halves, which needs this order after each add.
    std::sort(exact_.begin(), exact_.end());
}

bool Blocklist::blocks(std::u32string_view word) const {
    if (std::binary_search(exact_.begin(), exact_.end(), word)) return true;
    return std::any_of(stems_.begin(), stems_.end(),
                       [&](const std::u32string& s) { return word.starts_with(s); });
}

Blocklist parseBlocklist(std::string_view text,
                         const std::function<std::u32string(std::u32string_view)>& normalize) {
    Blocklist list;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        std::u32string entry = toU32(line);
        bool stem = entry.back() == U'*';
        // The star comes off so that normalize sees the bare stem, and goes back on below for
        // add() to recognize.
        if (stem) entry.pop_back();
        std::u32string normal = normalize(entry);
        if (normal.empty()) continue;
        if (stem) normal.push_back(U'*');
        list.add(std::move(normal));
    }
    return list;
}

}  // namespace wordgen
