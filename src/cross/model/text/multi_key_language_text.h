#pragma once
// A Cross label that shows one of several keys of its language file, chosen by KeyIndex.

#include <string>
#include <vector>

#include "cross/model/text/vx_language_text.h"

namespace Language::Language {

class MultiKeyLanguageText : public vx_LanguageText {
    ENGINE_COMPONENT("MultiKeyLanguageText", "Language.Language.MultiKeyLanguageText")

public:
    std::vector<std::string> Keys;
    // Carried for the scene designer, as Value is.
    std::vector<std::string> Values;
    int KeyCount = 1;
    int KeyIndex = 0;

    // Shows Keys[KeyIndex] of File; an index outside Keys is logged and leaves the label.
    void UpdateText() override;
};

}  // namespace Language::Language
