#include "wordgen/themes.h"

#include <string>
#include <vector>

namespace wordgen {

std::span<const WordTheme> wordThemes() {
    static constexpr WordTheme kThemes[] = {
        {"Animals", 5, false, "zool. ornith. entom. ichth.", ""},
        {"Food", 13, false, "cook. gastr.", ""},
        {"Plants", 20, false, "bot.", ""},
        {"Body", 8, false, "anat.", ""},
        {"Things", 6, false, "", ""},
        {"People", 18, false, "", ""},
        {"Places", 15, false, "geogr.", ""},
        {"Nature", 17, false, "geogr. geol.", ""},
        {"Time", 28, false, "", ""},
        {"Feelings", 12, false, "psych.", ""},
        {"Ideas", 9, false, "", ""},
        {"Moving", 38, true, "", ""},
    };
    return kThemes;
}

bool inTheme(const WordNet& wordnet, const std::string& lemma, const WordTheme& theme,
             bool attested) {
    // With no sense tagged in WordNet's corpus, the first sense is only the order WordNet lists
    // them in ("cod" lists the seed pod before the fish), not the common one.
    if (attested && wordnet.taggedSenses(lemma) == 0) return false;
    if (wordnet.commonestLexFile(lemma) != theme.lexFile) return false;
    if (theme.roots.empty()) return true;
    std::vector<std::string> roots;
    std::size_t start = 0;
    while (start < theme.roots.size()) {
        std::size_t end = theme.roots.find(' ', start);
        if (end == std::string_view::npos) end = theme.roots.size();
        roots.emplace_back(theme.roots.substr(start, end - start));
        start = end + 1;
    }
    return wordnet.nounBelow(lemma, roots);
}

}  // namespace wordgen
