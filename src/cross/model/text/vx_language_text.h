#pragma once
// Cross labels whose text comes from the Cross text service. Each registers with the service when
// it is created, so the service refreshes it after a Cross language change.

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Language {

class vx_LanguageText : public engine::Component {
    ENGINE_COMPONENT("vx_LanguageText", "Language.vx_LanguageText")

public:
    // Carried for the scene designer; no logic reads Language or Value.
    std::string Language;
    std::string File;
    std::string Key;
    std::string Value;
    bool Uppercase = false;

    // Re-reads the text of File and Key into the object's label; a missing text keeps the label.
    virtual void UpdateText();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    // Shows `key` of File on the label, upper-cased (en-US) when Uppercase is set.
    void ShowText(const std::string& key);
};

}  // namespace Language
