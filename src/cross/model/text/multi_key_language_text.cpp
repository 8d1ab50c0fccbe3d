/*
 * Replaces the base label's single key with Keys[KeyIndex] and leaves lookup and display to
 * ShowText(), so the first display and later service refreshes both follow the chosen key.
 */
#include "cross/model/text/multi_key_language_text.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace Language::Language {

void MultiKeyLanguageText::UpdateText() {
    if (KeyIndex < 0 || static_cast<std::size_t>(KeyIndex) >= Keys.size()) {
        engine::log::error("MultiKeyLanguageText: key index " + std::to_string(KeyIndex) +
                           " outside its " + std::to_string(Keys.size()) + " keys on " +
                           object().name());
        return;
    }
    ShowText(Keys[static_cast<std::size_t>(KeyIndex)]);
}

}  // namespace Language::Language
