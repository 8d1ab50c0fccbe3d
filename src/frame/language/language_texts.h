#pragma once
// Labels that show a text of a language file and re-read it when their game's language changes:
// the shared base, and sp_LanguageText (Connect, on ShareClass::changeEvent). The Cross and Search
// labels (LanguageText, LanguageText_Sea) live with the models whose language they follow.
// LanuageDynamicText reads its key once.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "frame/events/del_send_msg.h"
#include "frame/language/language_service.h"
#include "frame/language/sp_language_service.h"

namespace Language {

// What the three refreshing labels share: the file and key, the service and the label.
template <class Service>
class LanguageLabel : public engine::Component {
public:
    // Carried for the scene designer; no logic reads Language or Value.
    std::string Language;
    std::string File;
    std::string Key;
    std::string Value;
    Service* Localization = nullptr;
    engine::Handle<engine::Text> label;

    // Re-reads the text; a missing one leaves the label as it is.
    void ShareClass_changeEvent() {
        if (!Localization || !label) return;
        label->setText(Localization->GetFromFile(File, Key, label->text()));
    }

protected:
    void start() override {
        Localization = &Service::Instance();
        label = object().template getComponent<engine::Text>();
        ShareClass_changeEvent();
        subscribe();
    }
    void onDestroy() override { unsubscribe(); }

    // The refresh as a callback that the label's signal can add and remove.
    DelSendMsg refresh() { return DelSendMsg(this, &LanguageLabel::ShareClass_changeEvent); }
    virtual void subscribe() = 0;
    virtual void unsubscribe() = 0;
};

class sp_LanguageText final : public LanguageLabel<sp_LanguageService> {
    ENGINE_COMPONENT("sp_LanguageText", "Language.sp_LanguageText")

protected:
    void subscribe() override;
    void unsubscribe() override;
};

}  // namespace Language

// The text of `key` in the shared service's current language, set once when it starts; the empty
// text when the key is missing.
class LanuageDynamicText final : public engine::Component {
    ENGINE_COMPONENT("LanuageDynamicText", "LanuageDynamicText")

public:
    std::string key;

protected:
    void start() override;
};
