#pragma once
// The label of the shared text service that re-reads its text when the Cross language changes
// (Model::vx_GameDataManager::changeEvent).

#include "frame/language/language_texts.h"

namespace Language {

class LanguageText final : public LanguageLabel<LanguageService> {
    ENGINE_COMPONENT("LanguageText", "Language.LanguageText")

protected:
    void subscribe() override;
    void unsubscribe() override;
};

}  // namespace Language
