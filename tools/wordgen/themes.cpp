#include "wordgen/themes.h"

namespace wordgen {

std::span<const WordTheme> wordThemes() {
    static constexpr WordTheme kThemes[] = {
        {"Animals", 5, false, "zool. ornith. entom. ichth."},
        {"Food", 13, false, "cook. gastr."},
        {"Plants", 20, false, "bot."},
        {"Body", 8, false, "anat."},
        {"Things", 6, false, ""},
        {"People", 18, false, ""},
        {"Places", 15, false, "geogr."},
        {"Nature", 17, false, "geogr. geol."},
        {"Weather", 19, false, "meteo."},
        {"Feelings", 12, false, "psych."},
        {"Ideas", 9, false, ""},
        {"Moving", 38, true, ""},
    };
    return kThemes;
}

}  // namespace wordgen
