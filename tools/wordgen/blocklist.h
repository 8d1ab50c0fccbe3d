#pragma once
// The hand-written lists of offensive and vulgar words kept out of every game: one file per
// language code in the generator's data folder, one word per line, "stem*" for every word that
// starts with the stem, "#" for comments.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wordgen {

class Blocklist {
public:
    // Entries are given upper-cased in the game alphabet.
    void add(std::u32string entry);
    bool blocks(std::u32string_view word) const;
    std::size_t size() const { return exact_.size() + stems_.size(); }

private:
    std::vector<std::u32string> exact_;  // sorted
    std::vector<std::u32string> stems_;
};

// The lines of a blocklist file; `normalize` maps an entry to the game alphabet ("" = drop).
Blocklist parseBlocklist(std::string_view text,
                         const std::function<std::u32string(std::u32string_view)>& normalize);

}  // namespace wordgen
