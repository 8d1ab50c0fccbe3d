#pragma once
// The text service of the Cross screens and services: the folders "Localization/<language>/",
// starting in the Cross language, which has no Thai texts (Thai shows English). It also keeps the
// Cross labels to refresh after a language change.

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "frame/language/language_info.h"
#include "frame/language/language_service_base.h"
#include "frame/state/language_type.h"

namespace Language {

class vx_LanguageText;

class vx_LanguageService final : public LanguageServiceBase<vx_LanguageInfo> {
public:
    static vx_LanguageService& Instance();
    static void DropInstance();

    void AddLanguageText(vx_LanguageText* text);
    void RemoveLanguageText(vx_LanguageText* text);
    // Every registered label re-reads its text, in registration order.
    void UpdateText();
    const std::vector<engine::Handle<vx_LanguageText>>& LanguageTextPool() const {
        return languageTextPool_;
    }

    // 1 to 15 give their language; every other value (US, TH, NONE, beyond) gives English.
    static vx_LanguageInfo LanguageTypeToLanguageInfo(vx_LanguageType languageType);

private:
    vx_LanguageService();
    vx_LanguageInfo initialLanguage() const override;

    std::vector<engine::Handle<vx_LanguageText>> languageTextPool_;
    static std::unique_ptr<vx_LanguageService> _instance;
};

}  // namespace Language
