#pragma once
// The label of the Search text service that re-reads its text when the puzzle language changes
// (UserSettingModel::LanguageChange).

#include "frame/language/language_service_sea.h"
#include "frame/language/language_texts.h"

namespace Language {

class LanguageText_Sea final : public LanguageLabel<LanguageService_Sea> {
    ENGINE_COMPONENT("LanguageText_Sea", "Language.LanguageText_Sea")

protected:
    void subscribe() override;
    // Only while the Search settings can still be had: not while the app quits.
    void unsubscribe() override;
};

}  // namespace Language
