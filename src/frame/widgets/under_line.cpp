/*
 * Sizes a row of underscores by measurement: the link gets its translated text first, since its
 * width depends on it, then one underscore is measured and repeated to match.
 */
#include "frame/widgets/under_line.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "frame/language/sp_language_service.h"

int UnderLine::UnderscoreCount(float textWidth, float underscoreWidth) {
    // Written as a negation so that NaN is caught along with zero and negatives before the
    // division.
    if (!(underscoreWidth > 0)) return 1;
    // nearbyint rounds halves to even under the default rounding mode.
    const int n = static_cast<int>(std::nearbyint(textWidth / underscoreWidth));
    // Widths 105 and 10 give 10.5 and so 10 underscores; 115 and 10 give 12.
    return n >= 2 ? n : 1;
}

void UnderLine::SetURLUnderLine() {
    engine::Text* link = URL ? URL->getComponent<engine::Text>() : nullptr;
    engine::Text* line = URL_UderLine ? URL_UderLine->getComponent<engine::Text>() : nullptr;
    if (!link || !line) {
        engine::log::warning("UnderLine: the link or the underline label is missing on " +
                             object().path());
        return;
    }
    link->setText(Language::sp_LanguageService::Instance().GetStringByKey("Privacy Policy", ""));
    const float w = link->preferredWidth();
    line->setText("_");
    const float u = line->preferredWidth();
    const int n = UnderscoreCount(w, u);
    if (n >= 2) line->setText(std::string(static_cast<std::size_t>(n), '_'));
}
