#pragma once
// Wheels of letters for Connect and Cross levels: every distinct letter multiset of a common word,
// handed out in a seeded order, each at most once per game so no two levels share a wheel.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "wordgen/languages.h"
#include "wordgen/lexicon.h"
#include "wordgen/random.h"

namespace wordgen {

class WheelPool {
public:
    WheelPool(const Language& language, const Lexicon& lexicon, Rng& rng);

    // The next unused wheel (its letters sorted) that `accept` takes, of the wanted size when
    // there is one left, else of the nearest size that still has one. Every wheel offered is
    // used up, taken or not.
    std::optional<std::u32string> take(int size,
                                       const std::function<bool(const std::u32string&)>& accept);

    std::size_t remaining(int size) const;

private:
    std::map<int, std::vector<std::u32string>> bySize_;
    std::map<int, std::size_t> cursor_;
};

// The words a wheel spells, split into common words (answers) and the rest (bonus only), each
// longest first and then in alphabet order.
struct WheelWords {
    std::vector<std::u32string> common;
    std::vector<std::u32string> other;
};
WheelWords wordsOf(const Lexicon& lexicon, const std::u32string& sortedLetters, int minLength);

// The wheel's letters in a seeded order that spells none of the given words.
std::u32string scramble(const std::u32string& sortedLetters,
                        const std::vector<std::u32string>& avoid, Rng& rng);

}  // namespace wordgen
