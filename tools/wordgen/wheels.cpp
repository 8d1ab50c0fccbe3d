/*
 * Turns the common words of a lexicon into letter wheels, finds the words a wheel spells and mixes
 * its letters. The pool sorts the wheels by size and shuffles them once, when it is built; after
 * that, take only moves a cursor forward through each list. Wheels leave the pool with sorted
 * letters, the form that wordsOf and scramble take.
 */
#include "wordgen/wheels.h"

#include <algorithm>
#include <set>

namespace wordgen {

WheelPool::WheelPool(const Language& language, const Lexicon& lexicon, Rng& rng) {
    std::map<int, std::set<std::u32string>> distinct;
    const auto& words = lexicon.words();
    for (std::size_t i = 0; i < words.size(); ++i) {
        auto n = static_cast<int>(words[i].size());
        if (n < 3 || n > language.maxWheel || !lexicon.isCommon(static_cast<int>(i))) continue;
        // Words with the same letters, such as "stop" and "post", share one signature and so give
        // one wheel.
        distinct[n].insert(signatureOf(words[i]));
    }
    // Map and set iterate in sorted order, so the shuffles start from the same lists for the same
    // words and depend only on the state of `rng`.
    for (auto& [size, set] : distinct) {
        std::vector<std::u32string> list(set.begin(), set.end());
        rng.shuffle(list);
        bySize_[size] = std::move(list);
        cursor_[size] = 0;
    }
}

std::size_t WheelPool::remaining(int size) const {
    auto it = bySize_.find(size);
    if (it == bySize_.end()) return 0;
    return it->second.size() - cursor_.at(size);
}

std::optional<std::u32string> WheelPool::take(
    int size, const std::function<bool(const std::u32string&)>& accept) {
    // Sizes in order of distance from the wanted one, the smaller first on a tie.
    std::vector<int> sizes;
    // The map yields ascending sizes and the stable sort keeps that order on a tie: wanting 5 from
    // sizes 4 to 7 gives 5, 4, 6, 7.
    for (const auto& [s, list] : bySize_) sizes.push_back(s);
    std::stable_sort(sizes.begin(), sizes.end(),
                     [size](int a, int b) { return std::abs(a - size) < std::abs(b - size); });
    for (int s : sizes) {
        std::vector<std::u32string>& list = bySize_[s];
        std::size_t& cursor = cursor_[s];
        while (cursor < list.size()) {
            const std::u32string& wheel = list[cursor++];
            if (accept(wheel)) return wheel;
        }
    }
    return std::nullopt;
}

WheelWords wordsOf(const Lexicon& lexicon, const std::u32string& sortedLetters, int minLength) {
    WheelWords out;
    for (int id : lexicon.formable(sortedLetters, minLength)) {
        const std::u32string& w = lexicon.words()[static_cast<std::size_t>(id)];
        (lexicon.isCommon(id) ? out.common : out.other).push_back(w);
    }
    auto order = [](const std::u32string& a, const std::u32string& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    };
    std::sort(out.common.begin(), out.common.end(), order);
    std::sort(out.other.begin(), out.other.end(), order);
    return out;
}

std::u32string scramble(const std::u32string& sortedLetters,
                        const std::vector<std::u32string>& avoid, Rng& rng) {
    std::u32string letters = sortedLetters;
    // The limit ends the search when `avoid` holds every order of the letters; the twelfth shuffle
    // is then returned as it is.
    for (int tries = 0; tries < 12; ++tries) {
        rng.shuffleString(letters);
        if (std::find(avoid.begin(), avoid.end(), letters) == avoid.end()) break;
    }
    return letters;
}

}  // namespace wordgen
